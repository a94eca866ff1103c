#pragma once

// The generator's fixed lines around its exercises and the first line of
// each, written once: the dialogue and the text of an exercise print them,
// and the reader of banks recognises them.

#include <string_view>

#include "console/format.hpp"

namespace bank::lines {

inline constexpr char banner[] =
    "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n";
inline constexpr char purpose[] =
    "Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n";
inline constexpr char promise[] =
    "FAST alle gegebenen und gesuchten Werte sind \"schoene\", ganze Zahlen\n";
inline constexpr console::FormatString bounds_line{"d.h. liegen zwischen den Grenzen %d und %d\n"};
inline constexpr char change_question[] = "Wollen Sie die Grenzen aendern (j/n)?\n";
inline constexpr char lower_question[] = "untere Grenze eingeben\n";
inline constexpr char upper_question[] = "obere Grenze eingeben\n";
// After each exercise: the pause line and a blank line.
inline constexpr char pause[] = "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
inline constexpr console::FormatString count_line{"Anzahl Aufgaben = %d\n"};
// The first line of each exercise.
inline constexpr console::FormatString polynomial_line{
    "Die Parabel: f(x) = %.0f*x*x + %.0f*x*x*x + %.0f*x*x*x*x\n"};
// Before the closing question: two blank lines.
inline constexpr char closing[] = "\n\nBitte Programm beenden mit ENTER\n";

// A line of them without its line end (and without the blank lines that
// come with it), as a reader meets it. Counted by hand rather than with
// std::string_view::find, which the sanitizer build cannot evaluate at
// compile time.
template <std::size_t N>
constexpr std::string_view line_of(const char (&text)[N]) {
    std::size_t begin = 0;
    while (begin + 1 < N && text[begin] == '\n') {
        ++begin;
    }
    std::size_t end = begin;
    while (end + 1 < N && text[end] != '\n') {
        ++end;
    }
    return {text + begin, end - begin};
}

// A numbered line up to its first number: "Anzahl Aufgaben = ".
template <std::size_t N>
constexpr std::string_view prefix_of(const console::FormatString<N>& format) {
    std::size_t end = 0;
    while (end + 1 < N && format.text[end] != '%') {
        ++end;
    }
    return {format.text, end};
}

}  // namespace bank::lines
