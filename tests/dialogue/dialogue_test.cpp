#include "dialogue/dialogue.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/memory_console.hpp"
#include "support/text.hpp"

namespace {

using testing_support::occurrences;
using testing_support::ScriptedSource;
using testing_support::StringSink;
using testing_support::WatchedSource;

const std::string pause_prompt = "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";

TEST(Dialogue, EveryWaitComesAfterItsPromptIsShown) {
    StringSink screen;
    std::vector<std::string> typed{"j\n", "-1\n", "1\n"};
    typed.resize(typed.size() + 40, "\n");
    WatchedSource keyboard(typed, screen);
    console::Console io(keyboard, screen);
    ASSERT_EQ(0, dialogue::run_dialogue(io));

    const std::vector<std::string>& waits = keyboard.seen_at_wait();
    ASSERT_GE(waits.size(), 4u);
    EXPECT_TRUE(waits[0].ends_with("Wollen Sie die Grenzen aendern (j/n)?\n"));
    EXPECT_TRUE(waits[1].ends_with("untere Grenze eingeben\n"));
    EXPECT_TRUE(waits[2].ends_with("obere Grenze eingeben\n"));
    // The newline after the upper bound serves the first pause, so the first
    // wait after the bounds is for the second exercise.
    const std::size_t exercises = occurrences(screen.text(), "Die Parabel");
    ASSERT_GT(exercises, 2u);
    EXPECT_EQ(3 + (exercises - 1) + 1, waits.size());
    for (std::size_t i = 3; i + 1 < waits.size(); ++i) {
        EXPECT_TRUE(waits[i].ends_with(pause_prompt)) << "wait " << i;
        EXPECT_EQ(i - 1, occurrences(waits[i], "Die Parabel")) << "wait " << i;
    }
    EXPECT_TRUE(waits.back().ends_with("\n\nBitte Programm beenden mit ENTER\n"));
    EXPECT_TRUE(screen.text().ends_with("\n\nBitte Programm beenden mit ENTER\n"));
}

TEST(Dialogue, CountLineMatchesThePrintedExercises) {
    for (const char* bounds : {"n", "j\n-3\n2\n", "j\n4\n4\n", "j\n0\n0\n", "j\n3\n1\n"}) {
        ScriptedSource input(bounds);
        StringSink output;
        console::Console io(input, output);
        ASSERT_EQ(0, dialogue::run_dialogue(io));
        const std::string& text = output.text();
        const std::size_t exercises = occurrences(text, "Die Parabel");
        EXPECT_EQ(exercises, occurrences(text, pause_prompt)) << bounds;
        EXPECT_TRUE(text.ends_with("Anzahl Aufgaben = " + std::to_string(exercises) +
                                   "\n\n\nBitte Programm beenden mit ENTER\n"))
            << bounds;
    }
}

TEST(Dialogue, WriteErrorStopsTheRunWithStatusOne) {
    ScriptedSource full_run("n");
    StringSink reference;
    console::Console reference_io(full_run, reference);
    ASSERT_EQ(0, dialogue::run_dialogue(reference_io));

    for (std::size_t limit : {std::size_t{0}, std::size_t{100}, std::size_t{70000}}) {
        ScriptedSource input("n");
        StringSink output(limit);
        console::Console io(input, output, console::Console::minimum_output_capacity);
        EXPECT_EQ(dialogue::EXIT_WRITE_ERROR, dialogue::run_dialogue(io)) << limit;
        EXPECT_EQ(ENOSPC, io.write_error());
        EXPECT_EQ(reference.text().substr(0, limit), output.text()) << limit;
    }
}

// The walk over the family ends as soon as an exercise could not be shown:
// with bounds as wide as -600..600 the rest would take minutes unseen.
TEST(Dialogue, AnExerciseThatCannotBeShownEndsTheWalk) {
    ScriptedSource input("\n\n");
    StringSink screen;
    console::Console io(input, screen, console::Console::minimum_output_capacity);
    char key = '\0';
    EXPECT_TRUE(dialogue::present_exercise(io, {-1, 0, 1}, key));
    io.flush();
    EXPECT_EQ(1u, occurrences(screen.text(), "Die Parabel"));

    // Into a full device: once the buffer has been written out and failed,
    // the next exercise says stop (a buffer holds about ten of them).
    ScriptedSource more_input(std::string(100, '\n'));
    StringSink full(0);
    console::Console failing(more_input, full, console::Console::minimum_output_capacity);
    int shown = 0;
    while (shown < 100 && dialogue::present_exercise(failing, {-1, 0, 1}, key)) {
        ++shown;
    }
    EXPECT_TRUE(failing.failed());
    EXPECT_LT(shown, 20);
}

}  // namespace
