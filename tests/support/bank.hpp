#pragma once

// Exercise banks made by the generator itself, in memory, for the tests of
// the programs that read them.

#include <string>

#include "dialogue/dialogue.hpp"
#include "support/memory_console.hpp"

namespace testing_support {

// The whole transcript the generator writes for the bounds lower..upper.
inline std::string generator_transcript(int lower, int upper) {
    ScriptedSource keyboard("j\n" + std::to_string(lower) + "\n" + std::to_string(upper) + "\n");
    StringSink screen;
    console::Console io(keyboard, screen);
    [[maybe_unused]] const int status = dialogue::run_dialogue(io);
    return screen.text();
}

// The part of a transcript from the first exercise to the last pause: a
// bank without banner, prompts and count.
inline std::string bank_only(const std::string& transcript) {
    const std::size_t first = transcript.find("Die Parabel");
    const std::size_t count = transcript.rfind("Anzahl Aufgaben");
    return transcript.substr(first, count - first);
}

}  // namespace testing_support
