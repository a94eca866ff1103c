/*
 * Checks how a comma-separated list of part names becomes a choice of parts, and how that choice
 * is worded as a task. parse_parts yields either the parts or an error, so each test confirms that
 * parts is present before reading it. The first test passes the parts on to task_sentence and
 * compares whole sentences; the second reads the values typed after an equals sign from the
 * givens. Both end with lists that must be refused, matched by a fragment of the message.
 */
#include "worksheet/part_choice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A function is examined "auf Symmetrie, Nullstellen, …"; its domain, its
// behaviour for x → ±∞ and its y-intercept are determined, each with its
// article.
TEST(Parts, TaskSentenceNamesThePartsInTextbookOrder) {
    const std::string examine = "Untersuchen Sie die folgenden Funktionen auf ";
    const std::string determine = "Bestimmen Sie f\u00FCr die folgenden Funktionen ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nullstellen,extrempunkte,wendepunkte",
         examine + "Nullstellen, Extrempunkte und Wendepunkte."},
        {"wendepunkte", examine + "Wendepunkte."},
        {"kruemmung,symmetrie", examine + "Symmetrie und Kr\u00FCmmung."},
        {"nullstellen,graph", examine + "Nullstellen und skizzieren Sie ihre Graphen."},
        {"kr\u00FCmmung,monotonie,unendlich",
         determine + "das Verhalten f\u00FCr x \u2192 \u00B1\u221E und untersuchen Sie sie auf "
                     "Monotonie und Kr\u00FCmmung."},
        {"wendepunkte,alle",
         determine + "den Definitionsbereich, das Verhalten f\u00FCr x \u2192 \u00B1\u221E und "
                     "den Schnittpunkt des Graphen mit der y-Achse und untersuchen Sie sie auf "
                     "Symmetrie, Nullstellen, Extrempunkte, Wendepunkte, Monotonie und "
                     "Kr\u00FCmmung."},
        {"alle,graph",
         determine + "den Definitionsbereich, das Verhalten f\u00FCr x \u2192 \u00B1\u221E und "
                     "den Schnittpunkt des Graphen mit der y-Achse, untersuchen Sie sie auf "
                     "Symmetrie, Nullstellen, Extrempunkte, Wendepunkte, Monotonie und "
                     "Kr\u00FCmmung und skizzieren Sie ihre Graphen."},
        {"y-achse,definitionsbereich",
         determine + "den Definitionsbereich und den Schnittpunkt des Graphen mit der y-Achse."},
        {"y-achse,graph",
         determine + "den Schnittpunkt des Graphen mit der y-Achse und skizzieren Sie ihre "
                     "Graphen."},
        {"graph", "Skizzieren Sie die Graphen der folgenden Funktionen."},
    };
    for (const auto& [list, sentence] : cases) {
        const worksheet::PartsChoice choice = worksheet::parse_parts(list);
        ASSERT_TRUE(choice.parts) << list << ": " << choice.error;
        EXPECT_EQ(sentence, solution::task_sentence(*choice.parts));
    }
    EXPECT_EQ(solution::Parts::standard(),
              worksheet::parse_parts("nullstellen,extrempunkte,wendepunkte").parts);
    // An empty list, a trailing comma and a doubled comma each leave an empty name, which is
    // refused like an unknown one. Capital letters matter, so Nullstellen fails as well.
    for (const char* wrong :
         {"", "nullstellen,", "symmetrie,,monotonie", "kurven", "Nullstellen"}) {
        const worksheet::PartsChoice choice = worksheet::parse_parts(wrong);
        EXPECT_FALSE(choice.parts) << wrong;
        // The fragment is a stretch of the accepted names, so the message has to list what could
        // have been typed.
        EXPECT_NE(std::string::npos,
                  choice.error.find("symmetrie, unendlich, y-achse, nullstellen"))
            << wrong;
    }
    EXPECT_NE(std::string::npos, worksheet::parse_parts("kurven").error.find("\u201Ekurven\u201C"));
}

TEST(Parts, TangentPartsReadTheirGivens) {
    // tangente and normale share one place, so both may give it as long as they agree on 2. The
    // point is split at the bar, and -2.5 has a decimal point since the comma separates the parts.
    const worksheet::PartsChoice choice = worksheet::parse_parts(
        "tangente=2,normale=2,steigung=-1/2,ber\u00FChrung=3x-2,von-au\u00DFen=0|-2.5,"
        "schnittwinkel=3,wendetangente");
    ASSERT_TRUE(choice.parts) << choice.error;
    EXPECT_TRUE(choice.given);
    // Going through the whole order checks both directions: every tangent part was chosen and no
    // other part came along.
    for (const solution::Part p : solution::textbook_order) {
        EXPECT_EQ(solution::is_tangent_part(p), choice.parts->has(p)) << solution::part_name(p);
    }
    const curve::TangentGivens& g = choice.givens.tangent;
    EXPECT_EQ(curve::rational(2), g.at);
    EXPECT_EQ(curve::rational(-1, 2), g.slope);
    EXPECT_EQ(curve::rational(3), g.line_slope);
    EXPECT_EQ(curve::rational(-2), g.line_intercept);
    // from and zero are dereferenced below, so a missing value must end the test here.
    ASSERT_TRUE(g.from);
    EXPECT_EQ(curve::rational(0), g.from->x);
    EXPECT_EQ(curve::rational(-5, 2), g.from->y);
    ASSERT_TRUE(g.zero);
    EXPECT_EQ(curve::rational(3), g.zero->rational_part);
    // Names without values are a valid choice, but given then stays false.
    EXPECT_FALSE(worksheet::parse_parts("tangente,normale").given);
    // Each wrong given is named, and nothing is read.
    const std::vector<std::pair<const char*, const char*>> wrong = {
        {"tangente=x", "wird eine Zahl erwartet"},
        {"tangente=1,normale=2", "zu zwei Stellen"},
        {"beruehrung=x^2", "wird eine Gerade erwartet"},
        {"von-aussen=0", "wird ein Punkt erwartet"},
        {"von-aussen=0|", "wird ein Punkt erwartet"},
        {"nullstellen=2", "hat keine Vorgabe"},
        {"alle=2", "unbekannter Teil"},
        {"steigung=", "wird eine Zahl erwartet"},
    };
    for (const auto& [typed, message] : wrong) {
        const worksheet::PartsChoice c = worksheet::parse_parts(typed);
        EXPECT_FALSE(c.parts) << typed;
        EXPECT_NE(std::string::npos, c.error.find(message)) << typed << ": " << c.error;
    }
}

}  // namespace
