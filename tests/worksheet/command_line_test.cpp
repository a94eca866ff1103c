/*
 * Checks how worksheet::read_command_line takes arguments apart, with a small option table and a
 * receiver that writes down each call as text. Every row of the test gives the arguments and
 * expects three results: the calls the receiver got, in their order, the arguments kept for making
 * the command again, and the error message, empty on success.
 */
#include "worksheet/command_line.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using worksheet::OptionFound;
using worksheet::OptionSyntax;
using worksheet::OptionValue;

// A table of the syntax's own, apart from aufgabenblatt's options.
constexpr std::array<OptionSyntax, 6> options = {{
    {0, "farbe", 'f', OptionValue::required},
    {1, "laut", 'l', OptionValue::none},
    {2, "leise", '\0', OptionValue::none},
    {3, "datei", 'd', OptionValue::required, false, true},
    {4, "hilfe", 'h', OptionValue::none, true},
    {4, "hilfsweise", '\0', OptionValue::none, true},
}};

// Turns each call into one string, so that a whole reading can be compared as a vector. Options
// and operands share the vector, which makes their order part of the check.
struct Collected final : worksheet::CommandLineReceiver {
    void option(const OptionFound& found) override {
        // The option is noted as it was typed, with the id it was resolved to: "--fa=gelb" gives
        // "--fa#0=gelb", which shows that the abbreviation found id 0. A missing value is noted as
        // "-".
        seen.push_back(found.written + "#" + std::to_string(found.option->id) + "=" +
                       found.value.value_or("-"));
    }
    void operand(const std::string& word, const std::string& option_before) override {
        // The rows expect operands without the suffix, so a non-empty option_before would show up
        // as a difference.
        seen.push_back("operand " + word +
                       (option_before.empty() ? "" : " after " + option_before));
    }
    // The receiver reports no failure of its own, so the errors in the rows come from the reading
    // itself.
    [[nodiscard]] bool failed() const override { return false; }
    std::vector<std::string> seen;
};

TEST(CommandLine, ReadsLongShortAndClusteredOptionsAndOperands) {
    struct Case {
        std::vector<std::string> arguments;  // after the program's name
        std::vector<std::string> seen;
        std::vector<std::string> kept;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"--farbe=rot", "--farbe", "blau", "--fa=gelb"},
         {"--farbe#0=rot", "--farbe#0=blau", "--fa#0=gelb"},
         {"--farbe=rot", "--farbe", "blau", "--fa=gelb"},
         ""},
        // A cluster: letters without value, then one with its value.
        {{"-lfgrün", "-lf", "weiß"},
         {"-l#1=-", "-f#0=grün", "-l#1=-", "-f#0=weiß"},
         {"-lfgrün", "-lf", "weiß"},
         ""},
        // After "--" and "-" everything is an operand.
        {{"-", "--", "--laut", "x"},
         {"operand -", "operand --laut", "operand x"},
         {"-", "--", "--laut", "x"},
         ""},
        // A file's name is kept out of the command made again, with its
        // option; the short options before it stay.
        {{"-ld", "blatt.html", "--datei=a.tex", "--laut"},
         {"-l#1=-", "-d#3=blatt.html", "--datei#3=a.tex", "--laut#1=-"},
         {"-l", "--laut"},
         ""},
        // The help wins an abbreviation it shares; its synonyms are one option.
        {{"--h", "--hilf"}, {"--h#4=-", "--hilf#4=-"}, {"--h", "--hilf"}, ""},
        {{"--l"},
         {},
         {},
         "die Option \u201E--l\u201C ist mehrdeutig; m\u00F6glich sind \u201E--laut\u201C, "
         "\u201E--leise\u201C"},
        {{"--laut=ja"}, {}, {}, "die Option \u201E--laut\u201C nimmt keinen Wert"},
        {{"--farbe"}, {}, {}, "die Option \u201E--farbe\u201C braucht einen Wert"},
        {{"-lx"}, {"-l#1=-"}, {}, "unbekannte Option \u201E-x\u201C"},
        {{"-l\u00E4"}, {"-l#1=-"}, {}, "unbekannte Option \u201E-\u00E4\u201C"},
        {{"--gibtsnicht"}, {}, {}, "unbekannte Option \u201E--gibtsnicht\u201C"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"programm"};
        // The program's name goes first, as in argv; the expected kept arguments do not contain
        // it.
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        Collected collected;
        std::vector<std::string> kept;
        const std::string error = worksheet::read_command_line(arguments, options, collected, kept);
        EXPECT_EQ(c.error, error) << c.arguments.front();
        // Compared after an error too, since what was read before it has already been passed on:
        // "-lx" delivers -l and then fails at x.
        EXPECT_EQ(c.seen, collected.seen) << c.arguments.front();
        // What is kept counts only when the reading succeeded; the empty lists in the failing rows
        // are not checked.
        if (c.error.empty()) {
            EXPECT_EQ(c.kept, kept) << c.arguments.front();
        }
    }
}

}  // namespace
