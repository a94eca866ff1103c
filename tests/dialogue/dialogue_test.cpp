#include "dialogue/dialogue.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/memory_console.hpp"

namespace {

using testing_support::ScriptedSource;
using testing_support::StringSink;
using testing_support::WatchedSource;

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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
    EXPECT_TRUE(ends_with(waits[0], "Wollen Sie die Grenzen aendern (j/n)?\n"));
    EXPECT_TRUE(ends_with(waits[1], "untere Grenze eingeben\n"));
    EXPECT_TRUE(ends_with(waits[2], "obere Grenze eingeben\n"));
    // The newline after the upper bound serves the first pause, so the first
    // wait after the bounds is for the second exercise.
    const std::size_t exercises = occurrences(screen.text(), "Die Parabel");
    ASSERT_GT(exercises, 2u);
    EXPECT_EQ(3 + (exercises - 1) + 1, waits.size());
    for (std::size_t i = 3; i + 1 < waits.size(); ++i) {
        EXPECT_TRUE(ends_with(waits[i], pause_prompt)) << "wait " << i;
        EXPECT_EQ(i - 1, occurrences(waits[i], "Die Parabel")) << "wait " << i;
    }
    EXPECT_TRUE(ends_with(waits.back(), "\n\nBitte Programm beenden mit ENTER\n"));
    EXPECT_TRUE(ends_with(screen.text(), "\n\nBitte Programm beenden mit ENTER\n"));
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
        EXPECT_TRUE(ends_with(text, "Anzahl Aufgaben = " + std::to_string(exercises) +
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

}  // namespace
