// The whole dialogue on an in-memory console with any input: it must end
// normally, with the count line and the closing prompt, and the count must
// equal the number of exercises printed, each followed by its pause prompt.
// Inputs whose bounds would span more than a few values are skipped so that
// every run stays small.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "dialogue/dialogue.hpp"
#include "support/memory_console.hpp"
#include "support/text.hpp"

namespace {

constexpr std::int64_t widest_span = 3;  // at most 4 values, 64 triples

// The bounds a run will use: the reads of the dialogue on a throwaway console.
std::pair<std::int32_t, std::int32_t> bounds_for(std::string_view typed) {
    testing_support::ScriptedSource source(typed);
    testing_support::StringSink sink;
    console::Console io(source, sink, console::Console::minimum_output_capacity);
    char answer = '\0';
    std::int32_t lower = -5;
    std::int32_t upper = 5;
    io.read_char(answer);
    if (answer == 'j') {
        io.read_int(lower);
        io.read_int(upper);
    }
    return {lower, upper};
}

}  // namespace

using testing_support::occurrences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const auto [lower, upper] = bounds_for(typed);
    if (std::int64_t{upper} - std::int64_t{lower} > widest_span) {
        return 0;
    }

    // Small buffers, so that refills and flushes happen often.
    testing_support::ScriptedSource source(typed, 7);
    testing_support::StringSink sink;
    console::Console io(source, sink, console::Console::minimum_output_capacity, 5);
    if (dialogue::run_dialogue(io) != 0) {
        std::abort();
    }
    const std::string& text = sink.text();
    const std::size_t exercises = occurrences(text, "Die Parabel: f(x) = ");
    const std::string ending = "Anzahl Aufgaben = " + std::to_string(exercises) +
                               "\n\n\nBitte Programm beenden mit ENTER\n";
    const std::string_view banner = "Dies ist ein A U F G A B E N - G E N E R A T O R";
    if (!text.starts_with(banner) || !text.ends_with(ending) ||
        occurrences(text, "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n") != exercises ||
        occurrences(text, "Anzahl Aufgaben") != 1) {
        std::abort();
    }
    return 0;
}
