// The whole output of the dialogue against a plain reference: every triple
// analysed in full and filtered, every line printed with the C library's
// snprintf from the same formats. This checks the dialogue's shortcuts (the
// row screen, the early-exit verdict) and the console's own formatting over
// a wide range of exercises at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "curve/analysis.hpp"
#include "dialogue/dialogue.hpp"
#include "support/memory_console.hpp"

namespace {

using curve::ExerciseAnalysis;
using curve::PointSlot;

// vsnprintf returns the length the whole line needs, even when it had to cut it, and that length
// is what gets copied. A formatted line must therefore stay below 512 bytes.
void append(std::string& out, const char* format, ...) {
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    const int size = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    out.append(line, static_cast<std::size_t>(size));
}

// Adding +0 turns a negative zero into a positive one and changes nothing else.
double shown(double value) { return value + 0.0; }

void append_exercise(std::string& out, const ExerciseAnalysis& e) {
    const auto& k = e.coefficients;
    // The powers rise from left to right: a belongs to x², b to x³ and c to x⁴. With no constant
    // term, the origin is a zero of every such curve.
    append(out, "Die Parabel: f(x) = %.0f*x*x + %.0f*x*x*x + %.0f*x*x*x*x\n", shown(k.a),
           shown(k.b), shown(k.c));
    append(out, "hat die folgenden Nullstellen, Extrempunkte bzw. Wendepunkte:\n");
    if (e.zeros.zero_code == curve::ROOTS_ALL) {
        append(out, "unendlich viele L\xF6sungen, weil die Kurve die x-Achse ist\n");
    } else {
        // %0f has a zero flag but no width, so it prints like %f: N(0.000000|0.000000).
        append(out, "N(%f|%0f) ist eine Nullstelle\n", 0.0, 0.0);
        // Counts printed roots, not slots. With roots 0 and -1.5 the first is skipped, as the
        // origin already has its line, and the second becomes N1(-1.500000|0.000000).
        int number = 0;
        const double roots[] = {e.zeros.zero_root1, e.zeros.zero_root2};
        const int listed = e.zeros.zero_code == curve::ROOTS_TWO   ? 2
                           : e.zeros.zero_code == curve::ROOTS_ONE ? 1
                                                                   : 0;
        for (int i = 0; i < listed; ++i) {
            if (roots[i] != 0.0) {
                append(out,
                       ++number == 1 ? "N1(%f|%f) ist eine Nullstelle\n"
                                     : "N2(%f|%f) ist eine Nullstelle\n",
                       shown(roots[i]), 0.0);
            }
        }
    }
    // Labels by slot: the only point, then the first, second and third of several.
    const char* const maximum[] = {"H", "H1", "H2", "H3"};
    const char* const minimum[] = {"T", "T1", "T2", "T3"};
    if (e.extremum_count == 0) {
        append(out, "Es gibt keine Extrempunkte \n");
    }
    for (int slot = 0; slot < e.extremum_count; ++slot) {
        const PointSlot& p = e.extrema[static_cast<std::size_t>(slot)];
        // A single extremum takes index 0 and has no number; with three, slots 0 to 2 give 1 to 3.
        // The label tables end at 3, the most extrema a quartic can have.
        const int label = e.extremum_count == 1 ? 0 : slot + 1;
        if (p.kind == curve::KIND_MAX) {
            // %0.f means precision zero, so coordinates are rounded to whole numbers: 2.6 prints
            // as 3. shown() clears just an exact negative zero; -0.3 still prints as -0.
            append(out, "%s(%0.f|%0.f) ist ein Hochpunkt\n", maximum[label], shown(p.x),
                   shown(p.y));
        } else if (p.kind == curve::KIND_MIN) {
            append(out, "%s(%0.f|%0.f) ist ein TiefpunktH\n", minimum[label], shown(p.x),
                   shown(p.y));
        } else {
            append(out, "Keine Aussage %s E(%0.f|%0.f) moeglich: 2.Ableitug ist 0\n",
                   slot == 2 ? "ueber" : "uber", shown(p.x), shown(p.y));
        }
    }
    if (e.inflection_count == 0) {
        append(out, "Es gibt keine Wendepunkte\n");
    }
    for (int slot = 0; slot < e.inflection_count; ++slot) {
        const PointSlot& p = e.inflections[static_cast<std::size_t>(slot)];
        append(out,
               p.kind == curve::KIND_INFLECTION
                   ? "W(%0.f|%0.f) ist ein Wendepunkt\n"
                   : "Keine Aussage ueber P(%0.f|%0.f) moeglich: 3.Ableitug ist 0\n",
               shown(p.x), shown(p.y));
    }
}

// Contains both bound prompts, so it matches a run answered with j.
std::string reference_output(int lower, int upper) {
    std::string out =
        "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n"
        "Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n"
        "FAST alle gegebenen und gesuchten Werte sind \"schoene\", ganze Zahlen\n"
        "d.h. liegen zwischen den Grenzen -5 und 5\n"
        "Wollen Sie die Grenzen aendern (j/n)?\n"
        "untere Grenze eingeben\n"
        "obere Grenze eingeben\n";
    long count = 0;
    // upper must stay below the largest int, or ++a would overflow before the comparison could end
    // the loop.
    for (int a = lower; a <= upper; ++a) {
        for (int b = lower; b <= upper; ++b) {
            for (int c = lower; c <= upper; ++c) {
                const ExerciseAnalysis analysis =
                    curve::analyse_exercise({1.0 * a, 1.0 * b, 1.0 * c});
                // The filter sees the finished analysis, so a wrong early exit in the dialogue
                // shows up as an exercise too many or too few.
                if (curve::is_nice_exercise(analysis)) {
                    ++count;
                    append_exercise(out, analysis);
                    out += "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
                }
            }
        }
    }
    append(out, "Anzahl Aufgaben = %ld\n", count);
    out += "\n\nBitte Programm beenden mit ENTER\n";
    return out;
}

TEST(DialogueAgainstReference, WholeOutputForWideBounds) {
    // One range spans zero, one is all positive, one all negative. The first alone covers 81 · 81
    // · 81 = 531441 triples.
    for (const auto& [lower, upper] : {std::pair{-40, 40}, std::pair{7, 60}, std::pair{-63, -20}}) {
        // No keys follow the upper bound: later pauses meet the end of input, which must not stop
        // the walk.
        const std::string typed =
            "j\n" + std::to_string(lower) + "\n" + std::to_string(upper) + "\n";
        testing_support::ScriptedSource input(typed);
        testing_support::StringSink output;
        console::Console io(input, output);
        ASSERT_EQ(0, dialogue::run_dialogue(io));
        const std::string expected = reference_output(lower, upper);
        const std::string& actual = output.text();
        // With both ends given, mismatch stops at the end of the shorter text, so the offset lies
        // within both strings and substr cannot throw.
        const auto [differs, _] =
            std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
        const auto at = static_cast<std::size_t>(differs - expected.begin());
        EXPECT_EQ(expected.size(), at)
            << lower << ".." << upper << ": first difference at byte " << at << ", expected \""
            << expected.substr(at, 80) << "\", got \"" << actual.substr(at, 80) << "\"";
        // Catches surplus output: if expected is a mere prefix of actual, the check above still
        // passes.
        EXPECT_EQ(expected.size(), actual.size());
    }
}

}  // namespace
