// The program as a process under hostile conditions: broken streams, absurd
// input, bytes no keyboard sends.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>

#include "process/run_program.hpp"

namespace {

using testing_support::captured;
using testing_support::occurrences;
using testing_support::Outcome;
using testing_support::run_program;
using testing_support::run_program_on;

const std::string default_ending = "Anzahl Aufgaben = 457\n\n\nBitte Programm beenden mit ENTER\n";

TEST(Faults, ClosedStandardOutputIsAWriteError) {
    const int no_input = testing_support::memory_file("n\n");
    const Outcome run = run_program_on(no_input, -1);
    ::close(no_input);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(std::string("aufgabengenerator: Schreibfehler: ") + std::strerror(EBADF) + "\n",
              run.err);
}

TEST(Faults, UnreadableStandardInputCountsAsEndOfInput) {
    const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    for (const int in : {-1, directory}) {
        const Outcome run = run_program_on(in, captured);
        EXPECT_EQ(0, run.status) << "standard input " << in;
        EXPECT_EQ("", run.err);
        EXPECT_TRUE(run.out.ends_with(default_ending)) << "standard input " << in;
        EXPECT_EQ(0u, occurrences(run.out, "untere Grenze")) << "the answer counts as no";
    }
    ::close(directory);
}

// Peak resident memory of a running process, in KiB, from /proc.
long peak_resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

TEST(Faults, TwentyMillionDigitsKeepTheBoundInSmallMemory) {
    testing_support::PipedProgram program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.type("j\n" + std::string(20'000'000, '9') + "\n3\n"));
    // The newline after the 3 serves the first pause; at the second the
    // program waits, with the input still open, and can be looked at.
    ASSERT_TRUE(program.read_until("Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n", 2));
    const long peak_kib = peak_resident_kib(program.pid());
    EXPECT_EQ(0, program.finish());

    EXPECT_GT(peak_kib, 0);
    EXPECT_LT(peak_kib, 16 * 1024) << "peak resident memory in KiB";
    EXPECT_EQ(run_program("j\n-5\n3\n").out, program.screen());
}

TEST(Faults, NulAndFfBytesAtEveryRead) {
    const std::string nul(1, '\0');
    const std::string ff(1, '\xFF');
    struct Case {
        std::string input;
        std::string equivalent;
    };
    const Case cases[] = {
        {nul, "n"},
        {ff, "n"},
        {"j" + nul, "ja"},
        {"j" + ff + "\n-1\n1\n", "ja"},
        {"j\n" + nul + "5\n", "ja"},  // the NUL blocks both bound reads
        {"j\n-1" + nul + "\n1\n", "j\n-1\n5\n"},
        {"j\n-1\n1" + ff, "j\n-1\n1\n"},
        {"j\n-1\n1\n" + std::string(40, '\0') + std::string(40, '\xFF'), "j\n-1\n1\n"},
    };
    for (const Case& t : cases) {
        const Outcome run = run_program(t.input);
        const Outcome reference = run_program(t.equivalent);
        EXPECT_EQ(0, run.status);
        EXPECT_EQ(reference.out, run.out) << "input of " << t.input.size() << " bytes";
        EXPECT_GT(occurrences(run.out, "Die Parabel"), 0u);
    }
}

// Streams that another process left in non-blocking mode answer "try again"
// instead of waiting; that is neither the end of the input nor a write error.
TEST(Faults, NonBlockingStreamsAreWaitedFor) {
    testing_support::PipedProgram program(true);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.read_until("(j/n)?\n"));
    ::usleep(100'000);  // the program is waiting for the answer now
    const std::string typed = "j\n-20\n20\n";
    ASSERT_TRUE(program.type(typed));
    program.close_input();
    ::usleep(300'000);  // a slow reader: the output pipe fills up meanwhile
    EXPECT_EQ(0, program.finish());

    const Outcome reference = run_program(typed);
    EXPECT_GT(reference.out.size(), std::size_t{2} << 20) << "enough to fill the pipe";
    EXPECT_EQ(reference.out, program.screen());
}

}  // namespace
