// What a careless or hostile user types, each with what it must give: a
// sheet without non-finite numbers, or a message and the status of a wrong
// command line.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "process/run_program.hpp"

namespace {

using testing_support::Outcome;
using testing_support::run_command;

Outcome run_worksheet(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), AUFGABENBLATT_PATH);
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

}  // namespace
