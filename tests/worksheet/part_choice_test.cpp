#include "worksheet/part_choice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Parts, TaskSentenceNamesThePartsInTextbookOrder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nullstellen,extrempunkte,wendepunkte", "Nullstellen, Extrempunkte und Wendepunkte"},
        {"wendepunkte", "Wendepunkte"},
        {"kruemmung,symmetrie", "Symmetrie und Kr\u00FCmmung"},
        {"kr\u00FCmmung,monotonie,unendlich",
         "ihr Verhalten f\u00FCr x \u2192 \u00B1\u221E, Monotonie und Kr\u00FCmmung"},
        {"wendepunkte,alle",
         "ihren Definitionsbereich, Symmetrie, ihr Verhalten f\u00FCr x \u2192 \u00B1\u221E, "
         "ihren Schnittpunkt mit der y-Achse, Nullstellen, Extrempunkte, Wendepunkte, Monotonie "
         "und Kr\u00FCmmung"},
        {"y-achse,definitionsbereich",
         "ihren Definitionsbereich und ihren Schnittpunkt mit der y-Achse"},
    };
    for (const auto& [list, named] : cases) {
        const worksheet::PartsChoice choice = worksheet::parse_parts(list);
        ASSERT_TRUE(choice.parts) << list << ": " << choice.error;
        EXPECT_EQ("Untersuchen Sie die folgenden Funktionen auf " + named + ".",
                  solution::task_sentence(*choice.parts));
    }
    EXPECT_EQ(solution::Parts::standard(),
              worksheet::parse_parts("nullstellen,extrempunkte,wendepunkte").parts);
    for (const char* wrong :
         {"", "nullstellen,", "symmetrie,,monotonie", "kurven", "Nullstellen"}) {
        const worksheet::PartsChoice choice = worksheet::parse_parts(wrong);
        EXPECT_FALSE(choice.parts) << wrong;
        EXPECT_NE(std::string::npos,
                  choice.error.find("symmetrie, unendlich, y-achse, nullstellen"))
            << wrong;
    }
    EXPECT_NE(std::string::npos, worksheet::parse_parts("kurven").error.find("\u201Ekurven\u201C"));
}

}  // namespace
