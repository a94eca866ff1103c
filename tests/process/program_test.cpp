/*
 * Runs the program as a child process and checks its output, error text and exit status. Some
 * tests hand over the whole input at once and examine the finished output, in one case against a
 * second run. The pipe and terminal tests hold a conversation instead, reading up to a prompt
 * before typing the answer. The last ones take the output away, by a full device or a closed pipe,
 * and tell a reported write error from death by signal.
 */
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "process/run_program.hpp"

namespace {

using testing_support::occurrences;
using testing_support::Outcome;
using testing_support::read_until;
using testing_support::run_program;
using testing_support::spawn_program;
using testing_support::wait_status;

const std::string banner =
    "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n"
    "Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n"
    "FAST alle gegebenen und gesuchten Werte sind \"schoene\", ganze Zahlen\n"
    "d.h. liegen zwischen den Grenzen -5 und 5\n"
    "Wollen Sie die Grenzen aendern (j/n)?\n";
const std::string pause_prompt = "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
const std::string closing_prompt = "\n\nBitte Programm beenden mit ENTER\n";

std::size_t exercises_in(const std::string& text) { return occurrences(text, "Die Parabel"); }

std::string ending_with_count(long count) {
    return "Anzahl Aufgaben = " + std::to_string(count) + "\n" + closing_prompt;
}

// The bounds -5 to 5 give 11 · 11 · 11 = 1331 triples, of which 457 pass as exercises.
TEST(Program, DefaultBoundsGive457ExercisesFromFirstToLast) {
    const Outcome run = run_program("n\n");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", run.err);
    // For (-5, -5, -5) the slope is -5x(2 + 3x + 4x²). The bracket has discriminant 9 - 32 = -23,
    // so the origin is the one extremum, and f''(0) = -10 makes it a maximum.
    const std::string first =
        "Die Parabel: f(x) = -5*x*x + -5*x*x*x + -5*x*x*x*x\n"
        "hat die folgenden Nullstellen, Extrempunkte bzw. Wendepunkte:\n"
        "N(0.000000|0.000000) ist eine Nullstelle\n"
        "H(0|0) ist ein Hochpunkt\n"
        "Es gibt keine Wendepunkte\n" +
        pause_prompt;
    const std::string last =
        "Die Parabel: f(x) = 5*x*x + 5*x*x*x + 5*x*x*x*x\n"
        "hat die folgenden Nullstellen, Extrempunkte bzw. Wendepunkte:\n"
        "N(0.000000|0.000000) ist eine Nullstelle\n"
        "T(0|0) ist ein TiefpunktH\n"
        "Es gibt keine Wendepunkte\n" +
        pause_prompt;
    EXPECT_EQ(banner + first, run.out.substr(0, banner.size() + first.size()));
    EXPECT_TRUE(run.out.ends_with(last + ending_with_count(457)));
    EXPECT_EQ(457u, exercises_in(run.out));
}

TEST(Program, BoundsFromTheDialogue) {
    struct Case {
        const char* input;
        long count;
    };
    const Case cases[] = {
        {"j\n3\n1\n", 0},    // lower above upper: nothing examined
        {"j\n0\n0\n", 1},    // only the zero polynomial
        {"j\n2\n2\n", 1},    // one triple, accepted
        {"ja\n", 457},       // the letter makes both bound reads fail
        {"J\n0\n0\n", 457},  // only a lowercase j is yes
        {"y\n", 457},
    };
    for (const Case& t : cases) {
        const Outcome run = run_program(t.input);
        EXPECT_EQ(0, run.status) << t.input;
        EXPECT_TRUE(run.out.ends_with(ending_with_count(t.count))) << t.input;
        EXPECT_EQ(static_cast<std::size_t>(t.count), exercises_in(run.out)) << t.input;
    }
}

TEST(Program, SameOutputForEquivalentInputs) {
    struct Case {
        const char* input;
        const char* equivalent;
    };
    // An out-of-range bound must not be clamped: 2147483647 as the lower bound would lie above 3
    // and leave no exercises, where -5 gives some.
    const Case cases[] = {
        {"", "n\n"},                            // input ended before the answer
        {"j", "ja\n"},                          // ended before the lower bound
        {"j\n-2", "j\n-2\n5\n"},                // ended before the upper bound
        {"j\n-2\n1", "j\n-2\n1\n"},             // ended before the first pause
        {"j\n99999999999\n3\n", "j\n-5\n3\n"},  // out-of-range bound keeps its value
        {"j\n-99999999999\n-3\n", "j\n-5\n-3\n"},
        {"j\r\n-2\r\n1\r\n", "j\n-2\n1\n"},  // CRLF line ends
        {"j -2 1", "j\n-2\n1\n"},
    };
    for (const Case& t : cases) {
        const Outcome run = run_program(t.input);
        const Outcome reference = run_program(t.equivalent);
        EXPECT_EQ(0, run.status) << t.input;
        EXPECT_EQ(reference.out, run.out) << t.input;
        // Two outputs without exercises could also be equal, so a run has to show at least one.
        EXPECT_GT(exercises_in(run.out), 0u) << t.input;
    }
}

// An int counter cannot pass 2147483647, so a plain loop up to and including this bound would
// overflow; the walk has to stop before that step.
TEST(Program, UpperBoundAtTheTopOfTheRangeEnds) {
    const Outcome run = run_program("j\n2147483647\n2147483647\n");
    EXPECT_EQ(0, run.status);
    // (m, m, m) with m = 2^31 - 1 has only the origin, a minimum.
    EXPECT_TRUE(run.out.ends_with("T(0|0) ist ein TiefpunktH\nEs gibt keine Wendepunkte\n" +
                                  pause_prompt + ending_with_count(1)));
}

TEST(Program, DialogueThroughPipesShowsEveryPromptBeforeWaiting) {
    testing_support::PipedProgram program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.read_until("(j/n)?\n")) << program.screen();
    ASSERT_TRUE(program.type("j\n"));
    ASSERT_TRUE(program.read_until("untere Grenze eingeben\n")) << program.screen();
    ASSERT_TRUE(program.type("-1\n"));
    ASSERT_TRUE(program.read_until("obere Grenze eingeben\n")) << program.screen();
    ASSERT_TRUE(program.type("1\n"));
    // The newline after the upper bound serves the first pause; every later
    // pause waits for its own key, after its exercise is on the screen.
    std::size_t pauses = 2;
    // At least, not exactly, because a read may bring in more than one piece; the closing prompt
    // ends the search when no exercise is left.
    auto next_wait = [&](const std::string& t) {
        return occurrences(t, pause_prompt) >= pauses || occurrences(t, closing_prompt) == 1;
    };
    while (program.read_until(next_wait) && occurrences(program.screen(), closing_prompt) == 0) {
        // As many exercises as pauses: one fewer means a prompt before its exercise, one more
        // means the program went on without a key.
        ASSERT_EQ(pauses, exercises_in(program.screen()));
        ASSERT_TRUE(program.type("\n"));
        ++pauses;
    }
    ASSERT_EQ(1u, occurrences(program.screen(), closing_prompt)) << program.screen();
    // The last key raised pauses once more although no exercise followed, hence the minus one.
    EXPECT_TRUE(program.screen().ends_with(ending_with_count(static_cast<long>(pauses - 1))));
    ASSERT_TRUE(program.type("\n"));
    std::string rest;
    EXPECT_EQ(0, program.finish(&rest));
    EXPECT_EQ("", rest);
}

TEST(Program, RunsOnATerminal) {
    int terminal = -1;
    int device = -1;
    // openpty leaves both descriptors inheritable; close-on-exec, set next, keeps spare copies out
    // of the child, which gets the device as its three streams.
    ASSERT_EQ(0, ::openpty(&terminal, &device, nullptr, nullptr, nullptr));
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    ::fcntl(device, F_SETFD, FD_CLOEXEC);
    const pid_t pid = spawn_program(device, device, device);
    ::close(device);
    auto type = [&](const char* line) {
        ASSERT_EQ(static_cast<ssize_t>(std::strlen(line)),
                  ::write(terminal, line, std::strlen(line)));
    };
    // The terminal shows output lines ending in CR LF and echoes what is typed.
    std::string screen;
    ASSERT_TRUE(read_until(terminal, screen, "(j/n)?\r\n", 1)) << screen;
    type("j\n");
    ASSERT_TRUE(read_until(terminal, screen, "untere Grenze eingeben\r\n", 1)) << screen;
    type("2\n");
    ASSERT_TRUE(read_until(terminal, screen, "obere Grenze eingeben\r\n", 1)) << screen;
    type("2\n");
    ASSERT_TRUE(read_until(terminal, screen, "Bitte Programm beenden mit ENTER\r\n", 1)) << screen;
    EXPECT_NE(std::string::npos,
              screen.find("Die Parabel: f(x) = 2*x*x + 2*x*x*x + 2*x*x*x*x\r\n"));
    EXPECT_NE(std::string::npos, screen.find("Anzahl Aufgaben = 1\r\n"));
    type("\n");
    // The terminal stays open until the program has ended, so that its last read can find the
    // ENTER.
    EXPECT_EQ(0, wait_status(pid));
    ::close(terminal);
}

TEST(Program, WriteErrorIsReportedWithStatusOne) {
    // Linux lets /dev/full be opened for writing but fails each write with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const Outcome run = run_program("n\n", full);
    ::close(full);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(std::string("aufgabengenerator: Schreibfehler: ") + std::strerror(ENOSPC) + "\n",
              run.err);
}

// The reader goes away after the first exercise while plenty is left to write.
Outcome run_into_closed_pipe(bool ignore_sigpipe) {
    // Close-on-exec matters here: a child holding its own copy of the read end would keep the pipe
    // alive and meet no error.
    int from_program[2];
    EXPECT_EQ(0, ::pipe2(from_program, O_CLOEXEC));
    // 61 · 61 · 61 = 226981 triples give far more text than a pipe holds, so the program still has
    // output to write when the reader leaves.
    const int in = testing_support::memory_file("j\n-30\n30\n");
    const int err = testing_support::memory_file("");
    const pid_t pid = spawn_program(in, from_program[1], err, ignore_sigpipe);
    ::close(from_program[1]);
    std::string screen;
    EXPECT_TRUE(read_until(from_program[0], screen, "Die Parabel"));
    ::close(from_program[0]);
    Outcome outcome;
    // Waiting first makes sure the error text is complete before it is read.
    outcome.status = wait_status(pid);
    outcome.err = testing_support::read_all(err);
    ::close(in);
    ::close(err);
    return outcome;
}

TEST(Program, ClosedPipeEndsTheProgramBySignal) {
    const Outcome run = run_into_closed_pipe(false);
    // The status follows the shell's convention for a signal: with SIGPIPE as 13 on Linux, 141.
    EXPECT_EQ(128 + SIGPIPE, run.status);
    EXPECT_EQ("", run.err);
}

TEST(Program, ClosedPipeWithSigpipeIgnoredIsAWriteError) {
    // An ignored signal stays ignored across exec, so the write itself fails with EPIPE and the
    // program can report it.
    const Outcome run = run_into_closed_pipe(true);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(std::string("aufgabengenerator: Schreibfehler: ") + std::strerror(EPIPE) + "\n",
              run.err);
}

}  // namespace
