// What a careless or hostile user types, each with what it must give: a
// sheet without non-finite numbers, or a message and the status of a wrong
// command line.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "process/run_program.hpp"
#include "support/text.hpp"

namespace {

using testing_support::Outcome;
using testing_support::run_command;

const std::string worksheet_path = AUFGABENBLATT_PATH;

Outcome run_worksheet(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), worksheet_path);
    return run_command(arguments, "");
}

// Points far from the origin: the graph, which doubles cannot draw there,
// is left out with the reason, in every format, and no number of the sheet
// is infinite or not a number.
TEST(HostileInput, FarAwayPointsGiveASheetWithoutAGraph) {
    const std::regex not_finite(R"((^|[^A-Za-z])(nan|inf)([^A-Za-z]|$))", std::regex::icase);
    for (const char* function :
         {"x - 100000000000000000", "x^2 + 100000000000000000", "x - 1000000000000000000000"}) {
        for (const char* format : {"html", "latex"}) {
            const Outcome sheet =
                run_worksheet({std::string("--funktion=") + function, "--teile=alle",
                               "--format=" + std::string(format), "--klassenarbeit"});
            EXPECT_EQ(0, sheet.status) << function << " " << format << ": " << sheet.err;
            EXPECT_FALSE(std::regex_search(sheet.out, not_finite)) << function << " " << format;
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
    const std::regex tag("<[^>]*>");
    const std::regex interval(R"([\]\[]([^\]\[;\n]{1,24}); ([^\]\[;\n]{1,24})[\]\[])");
    const std::regex decimal(R"(\d,\d)");
    for (const char* brief : {"--teile=monotonie,kruemmung", "--kurz"}) {
        const Outcome sheet = run_worksheet(
            {"--funktion=x^4 + x^3 - x", "--funktion=x^4 - 2x^3 + 5x", "--funktion=x^3 - 3x + 1",
             "--funktion=0,2x^4 + x^3 - x^2 + 1", "--teile=monotonie,kruemmung", brief});
        ASSERT_EQ(0, sheet.status) << sheet.err;
        const std::string shown =
            std::regex_replace(testing_support::shown_only(sheet.out), tag, "");
        int intervals = 0;
        for (auto at = std::sregex_iterator(shown.begin(), shown.end(), interval);
             at != std::sregex_iterator(); ++at, ++intervals) {
            EXPECT_FALSE(std::regex_search(at->str(), decimal)) << at->str() << " " << brief;
        }
        EXPECT_GE(intervals, 12) << brief;
        EXPECT_NE(std::string::npos, shown.find("x1 \u2248 0,46")) << brief;
        EXPECT_NE(std::string::npos, shown.find("]\u2212\u221E; x1]")) << brief;
        // Exact borders stay numbers.
        EXPECT_NE(std::string::npos, shown.find("[\u22121; 1]")) << brief;
    }
}

}  // namespace
