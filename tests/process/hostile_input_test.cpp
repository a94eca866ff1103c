// What a careless or hostile user types, each with what it must give: a
// sheet without non-finite numbers, or a message and the status of a wrong
// command line.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "process/run_program.hpp"
#include "support/text.hpp"

namespace {

using testing_support::Outcome;
using testing_support::run_command;

const std::string worksheet_path = AUFGABENBLATT_PATH;
const std::string generator_path = AUFGABENGENERATOR_PATH;

Outcome run_worksheet(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), worksheet_path);
    return run_command(arguments, "");
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether "nan" or "inf", in any case, stands in the text as a word.
bool names_a_non_finite_number(const std::string& text) {
    for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
        std::string word = text.substr(at, 3);
        for (char& c : word) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
        const bool alone = (at == 0 || !is_letter(text[at - 1])) &&
                           (at + 3 == text.size() || !is_letter(text[at + 3]));
        if (alone && (word == "nan" || word == "inf")) {
            return true;
        }
    }
    return false;
}

std::string without_tags(const std::string& html) {
    std::string text;
    bool in_tag = false;
    for (const char c : html) {
        in_tag = c == '<' || (in_tag && c != '>');
        if (!in_tag && c != '>') {
            text += c;
        }
    }
    return text;
}

// The intervals of a text as the school writes them, "]−∞; 3]", "[1; 2]":
// a bracket, up to 24 bytes, "; ", up to 24 bytes and a bracket, all in
// one line.
std::vector<std::string> intervals_in(const std::string& text) {
    const auto bracket = [&](std::size_t i) {
        return i < text.size() && (text[i] == '[' || text[i] == ']');
    };
    // The end of a run of 1 to 24 bytes that are neither brackets, ";" nor
    // line ends, or npos.
    const auto run_end = [&](std::size_t from) {
        std::size_t at = from;
        while (at < text.size() && at - from < 24 &&
               std::string_view("[];\n").find(text[at]) == std::string_view::npos) {
            ++at;
        }
        return at == from ? std::string::npos : at;
    };
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!bracket(at)) {
            continue;
        }
        const std::size_t left = run_end(at + 1);
        if (left == std::string::npos || text.compare(left, 2, "; ") != 0) {
            continue;
        }
        const std::size_t right = run_end(left + 2);
        if (right != std::string::npos && bracket(right)) {
            found.push_back(text.substr(at, right + 1 - at));
            at = right;
        }
    }
    return found;
}

bool holds_a_decimal(const std::string& text) {
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(text[at])) != 0 && text[at + 1] == ',' &&
            std::isdigit(static_cast<unsigned char>(text[at + 2])) != 0) {
            return true;
        }
    }
    return false;
}

// Points far from the origin: the graph, which doubles cannot draw there,
// is left out with the reason, in every format, and no number of the sheet
// is infinite or not a number.
TEST(HostileInput, FarAwayPointsGiveASheetWithoutAGraph) {
    for (const char* function :
         {"x - 100000000000000000", "x^2 + 100000000000000000", "x - 1000000000000000000000"}) {
        for (const char* format : {"html", "latex"}) {
            const Outcome sheet =
                run_worksheet({std::string("--funktion=") + function, "--teile=alle",
                               "--format=" + std::string(format), "--klassenarbeit"});
            EXPECT_EQ(0, sheet.status) << function << " " << format << ": " << sheet.err;
            EXPECT_FALSE(names_a_non_finite_number(sheet.out)) << function << " " << format;
            EXPECT_NE(std::string::npos, sheet.out.find("Der Graph ist nicht gezeichnet"))
                << function << " " << format;
        }
        const Outcome word =
            run_worksheet({std::string("--funktion=") + function, "--teile=alle", "--format=docx"});
        EXPECT_EQ(0, word.status) << function << ": " << word.err;
    }
    // Near the origin the graph stays, however steep.
    const Outcome steep = run_worksheet({"--funktion=1000000000000x^4 - x"});
    EXPECT_EQ(0, steep.status);
    EXPECT_NE(std::string::npos, steep.out.find("<svg"));
    EXPECT_EQ(std::string::npos, steep.out.find("Der Graph ist nicht gezeichnet"));
}

// An interval border known only as a decimal is named, and the interval is
// written with the name: "]−∞; 0,46]" would hold 0,46, where f′ > 0.
TEST(HostileInput, IntervalsNeverEndInARoundedValue) {
    for (const char* brief : {"--teile=monotonie,kruemmung", "--kurz"}) {
        const Outcome sheet = run_worksheet(
            {"--funktion=x^4 + x^3 - x", "--funktion=x^4 - 2x^3 + 5x", "--funktion=x^3 - 3x + 1",
             "--funktion=0,2x^4 + x^3 - x^2 + 1", "--teile=monotonie,kruemmung", brief});
        ASSERT_EQ(0, sheet.status) << sheet.err;
        const std::string shown = without_tags(testing_support::shown_only(sheet.out));
        const std::vector<std::string> intervals = intervals_in(shown);
        for (const std::string& interval : intervals) {
            EXPECT_FALSE(holds_a_decimal(interval)) << interval << " " << brief;
        }
        EXPECT_GE(intervals.size(), 12U) << brief;
        EXPECT_NE(std::string::npos, shown.find("x1 \u2248 0,46")) << brief;
        EXPECT_NE(std::string::npos, shown.find("]\u2212\u221E; x1]")) << brief;
        // Exact borders stay numbers.
        EXPECT_NE(std::string::npos, shown.find("[\u22121; 1]")) << brief;
    }
}

// Each wrong command line is told for what it is, with the place as the
// quoted text shows it, and exits with 2.
TEST(HostileInput, WrongCommandLinesAreToldTruly) {
    struct Case {
        std::vector<std::string> arguments;
        std::string told;
    };
    const std::vector<Case> cases = {
        {{"--funktion=G:x^3"},
         "eine Gruppe \u201EG\u201C gibt es nicht, die Gruppen hei\u00DFen A bis F"},
        {{"--funktion=Z: x^2"}, "eine Gruppe \u201EZ\u201C gibt es nicht"},
        {{"--funktion=A:"}, "(die 1. mit --funktion): die Funktion ist leer"},
        {{"--funktion=B:x^3 $"}, "unerwartetes Zeichen \u201E$\u201C an Stelle 7"},
        {{"--funktion=2^17x"}, "Zahl 2^17 an Stelle 1: h\u00F6chstens die 16. Potenz einer Zahl"},
        {{"--funktion=x^17"}, "Grad 17 an Stelle 3: h\u00F6chstens Grad 4"},
        {{"--funktion=x^0 3"},
         "zwei Zahlen ohne Rechenzeichen dazwischen an Stelle 5: \u201E0 3\u201C"},
        {{"--funktion=x\u00B3 \u00B2"},
         "zwei Zahlen ohne Rechenzeichen dazwischen an Stelle 4: \u201E\u00B3 \u00B2\u201C"},
        {{"--funktion=2 ,5x"},
         "zwei Zahlen ohne Rechenzeichen dazwischen an Stelle 3: \u201E2 ,5\u201C"},
        {{"--aufgabe=w-form", "--werte=ganz"}, "in W-Form gibt es keine Aufgabe"},
        {{"--aufgabe=3", "--aufgabe=3", "--aufgabe=3", "--aufgabe=3", "--aufgabe=3", "--aufgabe=3",
          "--aufgabe=3", "--aufgabe=3", "--aufgabe=3", "--aufgabe=3", "--grenzen=-1,1"},
         "--aufgabe und --grenzen"},
        {{"--aufgabe=eigene", "--funktion=x^2", "--nullstellen=2"},
         "--nullstellen gilt nicht f\u00FCr eigene Funktionen"},
    };
    for (const Case& c : cases) {
        const Outcome run = run_worksheet(c.arguments);
        EXPECT_EQ(2, run.status) << c.arguments.front() << ": " << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.told)) << run.err;
        EXPECT_EQ("", run.out) << c.arguments.front();
    }
    // Beside a built task the kinds of point choose as before.
    EXPECT_EQ(0, run_worksheet({"--aufgabe=eigene", "--aufgabe=3", "--funktion=x^2",
                                "--nullstellen=2", "--zufall=1"})
                     .status);
    // Places of accepted notations stay as typed: "2,5x" is one number.
    EXPECT_EQ(0, run_worksheet({"--funktion=2,5x^3 - x^2"}).status);
}

// What the sheet says of itself: the command that makes it again names the
// format its file's name gave and the input it read, and in BE the key
// counts BE.
TEST(HostileInput, TheSheetSaysWhatMadeIt) {
    std::string pattern = testing::TempDir() + "blatt-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    const std::string file = pattern + "/blatt.tex";
    ASSERT_EQ(0, run_worksheet({"--grad=3", "-n", "1", "-o", file}).status);
    std::ifstream in(file);
    const std::string tex((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(pattern);
    EXPECT_NE(std::string::npos, tex.find("%   aufgabenblatt --grad=3 -n 1 --format=latex\n"));

    const Outcome bank =
        run_command({worksheet_path, "-n", "1"}, run_command({generator_path}, "-2\n2\n").out);
    EXPECT_EQ(0, bank.status) << bank.err;
    EXPECT_NE(std::string::npos,
              bank.out.find("aufgabenblatt -n 1 -</bdi> (mit denselben Aufgaben auf der "
                            "Standardeingabe)"));

    const Outcome units =
        run_worksheet({"--grad=3", "-n", "1", "--klassenarbeit", "--be", "--nur=loesungen"});
    EXPECT_NE(std::string::npos, units.out.find("erh\u00E4lt die BE der folgenden Schritte"));
    const Outcome points = run_worksheet({"--grad=3", "-n", "1", "--klassenarbeit"});
    EXPECT_NE(std::string::npos, points.out.find("erh\u00E4lt die Punkte der folgenden Schritte"));

    // The p-q formula of a monic equation in z shows the equation it solves.
    const Outcome pq = run_worksheet(
        {"--formel=pq", "--funktion=x^4 - 5x^2 + 4", "--teile=nullstellen", "--format=latex"});
    EXPECT_NE(std::string::npos, pq.out.find("z = x^2\\colon\\ z^2 - 5z + 4 = 0")) << pq.out;
}

}  // namespace
