/*
 * Drives a Console with in-memory sources and sinks, so that a test can see which bytes were
 * consumed, what was written and in how many writes. The read tests go through run_reads, which
 * turns a sequence of reads into one comparable string. The output tests count writes or let a
 * watching source record the screen, and so pin down the order: text stays buffered, is flushed
 * before a read has to wait, and is dropped once a write has failed.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "support/memory_console.hpp"

namespace {

using console::Console;
using testing_support::ScriptedSource;
using testing_support::StringSink;
using testing_support::WatchedSource;

// Runs reads described by ops ('c' = "%c", 'd' = "%d") over input and
// renders every variable afterwards: chars as their byte value, ints as
// numbers, "-" for a variable that kept its start value.
std::string run_reads(const std::string& input, const std::string& ops, std::size_t chunk) {
    ScriptedSource source(input, chunk);
    StringSink sink;
    Console io(source, sink);
    std::string rendered;
    for (char op : ops) {
        if (!rendered.empty()) {
            rendered += ' ';
        }
        if (op == 'c') {
            // The start value marks an untouched variable, so no input may deliver '#' to a char
            // read or 777 to an int read: it would be rendered as "-".
            constexpr char start = '#';
            char value = start;
            io.read_char(value);
            // The step through unsigned char renders 0xFF as 255 and not as -1 where char is
            // signed.
            rendered += value == start ? std::string("-")
                                       : std::to_string(int{static_cast<unsigned char>(value)});
        } else {
            constexpr std::int32_t start = 777;
            std::int32_t value = start;
            io.read_int(value);
            rendered += value == start ? std::string("-") : std::to_string(value);
        }
    }
    return rendered;
}

struct ReadCase {
    const char* name;
    std::string input;
    const char* ops;
    const char* expected;
};

// A failed number read leaves the offending character for the next read. With "ja\n" and "cddcc",
// %c takes j (106), both %d stop at a, the next %c takes it (97) and the last one the newline
// (10).
TEST(ConsoleReads, FollowTheScanfRules) {
    const ReadCase cases[] = {
        {"answer, bounds and pauses", "j\n-10\n10\n", "cddcc", "106 -10 10 10 -"},
        {"whitespace skipped, sign, digits", " \t\v\f\r\n+42x", "dc", "42 120"},
        {"leading zeros and minus zero", "0007 -0", "dd", "7 0"},
        {"sign without digits consumes only the sign", "-x", "dc", "- 120"},
        {"letter fails both reads and stays", "abc", "ddc", "- - 97"},
        {"letter after j", "ja\n", "cddcc", "106 - - 97 10"},
        {"32-bit limits", "2147483647 -2147483648", "dd", "2147483647 -2147483648"},
        {"just outside the limits", "2147483648 -2147483649 5", "ddd", "- - 5"},
        {"oversized number is consumed whole", "99999999999999999999999 3", "dd", "- 3"},
        {"end of input changes nothing", "", "cdc", "- - -"},
        {"whitespace up to the end", "  \n", "dc", "- -"},
        {"CRLF line ends", "j\r\n-1\r\n1\r\n", "cddcc", "106 -1 1 13 10"},
        {"NUL and 0xFF are ordinary characters", std::string("\0\xFF", 2), "cdc", "0 - 255"},
        {"a second sign is not a digit", "--5", "ddc", "- -5 -"},
    };
    for (const ReadCase& t : cases) {
        // Chunks of 1 and 3 bytes split numbers and signs between refills, 4096 delivers each case
        // at once; the results must not depend on the split.
        for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
            EXPECT_EQ(t.expected, run_reads(t.input, t.ops, chunk))
                << t.name << ", read in chunks of " << chunk;
        }
    }
}

TEST(ConsoleReads, LongNumberAcrossManyRefills) {
    // The read must use up all the nines before it fails, or 12 would not come next. The zeros
    // show that the value decides about overflow, not the number of digits.
    const std::string digits(100000, '9');
    EXPECT_EQ("- 12", run_reads(digits + " 12", "dd", 7));
    EXPECT_EQ("0", run_reads(std::string(100000, '0') + "\n", "d", 4096));
}

TEST(ConsoleOutput, PromptIsShownBeforeEveryWaitingRead) {
    StringSink screen;
    WatchedSource keyboard({"j\n", "-3\n", "4\n"}, screen);
    Console io(keyboard, screen);
    char answer = 'n';
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    io.put("Frage\n");
    io.read_char(answer);
    io.put("untere\n");
    io.read_int(lower);  // the newline after j is skipped, then it waits
    io.put("obere\n");
    io.read_int(upper);
    EXPECT_EQ('j', answer);
    EXPECT_EQ(-3, lower);
    EXPECT_EQ(4, upper);
    // One snapshot of the screen for each wait, with every prompt put so far.
    const std::vector<std::string> expected{"Frage\n", "Frage\nuntere\n", "Frage\nuntere\nobere\n"};
    EXPECT_EQ(expected, keyboard.seen_at_wait());
}

TEST(ConsoleOutput, BatchInputDoesNotFlushPerRead) {
    ScriptedSource source(std::string(500, '\n'));
    StringSink sink;
    Console io(source, sink);
    char key = 0;
    // The first 500 reads take a newline each, the other 500 meet the end of input; neither kind
    // may cause a write.
    for (int i = 0; i < 1000; ++i) {  // runs past the end of input as well
        io.put("Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n");
        io.read_char(key);
    }
    EXPECT_EQ(0u, sink.writes());
    io.flush();
    EXPECT_EQ(1u, sink.writes());
    // The prompt has 51 characters, so 51000 of them sat in the default buffer until the flush.
    EXPECT_EQ(51u * 1000, sink.text().size());
}

TEST(ConsoleOutput, FullBufferIsWrittenInOnePiece) {
    ScriptedSource source("");
    StringSink sink;
    Console io(source, sink, Console::minimum_output_capacity);
    for (int i = 0; i < 1000; ++i) {
        io.print<"%d\n">(i);
    }
    io.flush();
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        expected += std::to_string(i) + "\n";
    }
    EXPECT_EQ(expected, sink.text());
    // The numbers take 10·2 + 90·3 + 900·4 = 3890 bytes: one write when the buffer is full, one
    // for the rest at the flush.
    EXPECT_EQ(2u, sink.writes());
}

TEST(ConsoleOutput, AfterAWriteErrorNothingMoreIsWrittenOrRead) {
    ScriptedSource source("abc");
    // The sink takes 100 bytes and then fails. The lines come to 9890 bytes, so the error occurs
    // inside the loop.
    StringSink sink(100);
    Console io(source, sink, Console::minimum_output_capacity);
    for (int i = 0; i < 1000; ++i) {
        io.print<"Zeile %d\n">(i);
    }
    ASSERT_TRUE(io.failed());
    EXPECT_EQ(ENOSPC, io.write_error());
    const std::size_t writes = sink.writes();
    io.put("mehr\n");
    io.flush();
    char key = '#';
    // The source still holds "abc", yet the read after the error leaves key as it was.
    io.read_char(key);
    EXPECT_EQ('#', key);
    EXPECT_EQ(writes, sink.writes());
    EXPECT_EQ(100u, sink.text().size());
}

TEST(ConsoleOutput, WriteErrorBeforeAWaitEndsTheInput) {
    // With room for 0 bytes the flush before the first wait fails, and the read ends as at the end
    // of input although j is ready.
    StringSink screen(0);
    WatchedSource keyboard({"j\n"}, screen);
    Console io(keyboard, screen);
    io.put("Frage\n");
    char answer = 'n';
    io.read_char(answer);
    EXPECT_TRUE(io.failed());
    EXPECT_EQ('n', answer);
    EXPECT_TRUE(keyboard.seen_at_wait().empty()) << "must not wait for an unseen prompt";
}

}  // namespace
