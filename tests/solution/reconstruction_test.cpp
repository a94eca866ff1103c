/*
 * Checks the German wording produced for a Steckbrief, a curve described by its degree, symmetry
 * and conditions such as a maximum at (2|4). One test passes conditions to
 * reconstruction_statement and compares the whole sentence; the other two go through steps_of,
 * which runs add_reconstruction_steps and flattens the nested result into plain lines. Expected
 * texts are literals, so changed wording or spacing in them fails a test, as does a changed order
 * where lines are picked by index. The tests share helpers but no state.
 */
#include "solution/reconstruction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using curve::Condition;
using curve::ConditionKind;
using curve::Conditions;
using curve::rational;
using curve::StatedSymmetry;
using Kind = ConditionKind;

// y stays 0 for kinds that name only a place, such as zero or extreme_place, and the expected
// texts show no height for them. Slopes and tangents are written as braces instead, since their
// last two fields carry values: −1 and 2 stand for the tangent y = −x + 2.
Condition at(Kind kind, long long x, long long y = 0) {
    return {kind, rational(x), rational(y), {}, {}};
}

std::string statement(const Conditions& c) {
    return document::plain_text(solution::reconstruction_statement(c));
}

// Every line of the steps, nested ones too, as plain text.
void collect(const std::vector<document::Block>& blocks, std::vector<std::string>& lines) {
    // Depth first: a block's own lines come before those of its steps. Indexes in the tests, such
    // as even[3] or flat[2], count in this order.
    for (const document::Block& b : blocks) {
        for (const document::Line& l : b.lines) {
            lines.push_back(document::plain_text(l));
        }
        for (const document::Step& s : b.steps) {
            collect(s.content, lines);
        }
    }
}

std::vector<std::string> steps_of(const Conditions& c, bool brief) {
    document::StepList steps;
    solution::add_reconstruction_steps(steps, c, brief, 0);
    std::vector<document::Block> blocks;
    // block() is called on an rvalue, so steps must not be used afterwards. The single block is
    // put in a vector because collect recurses over vectors of blocks.
    blocks.push_back(std::move(steps).block());
    std::vector<std::string> lines;
    collect(blocks, lines);
    return lines;
}

// The sheet states each property as textbooks do, a verb shared with the
// property before said once.
TEST(ReconstructionWords, StateEachPropertyAsTextbooksDo) {
    const std::string begin = "Der Graph einer ganzrationalen Funktion f ";
    // Coordinates and neighbours decide the wording: (0|0) becomes "im Ursprung", the point (0|−4)
    // a cut with the y-axis, and a slope at the place of the inflection point before it a
    // Wendetangente. The last case cannot be met by any parabola, which has no saddle point; it
    // works here because only the sentence is built and nothing is solved.
    const struct {
        Conditions conditions;
        std::string said;
    } cases[] = {
        {{3, StatedSymmetry::none, {at(Kind::inflection, 0, 0), at(Kind::maximum, 2, 4)}},
         "3. Grades hat im Ursprung einen Wendepunkt und in H(2|4) einen Hochpunkt."},
        {{3, StatedSymmetry::origin, {at(Kind::minimum, 1, -2)}},
         "3. Grades ist punktsymmetrisch zum Ursprung und hat in T(1|\u22122) einen Tiefpunkt."},
        {{3, StatedSymmetry::origin, {at(Kind::extreme_point, 1, 2)}},
         "3. Grades ist punktsymmetrisch zum Ursprung und hat in E(1|2) einen Extrempunkt."},
        {{4, StatedSymmetry::y_axis, {at(Kind::maximum, 0, 0), at(Kind::point, 1, 2)}},
         "4. Grades ist achsensymmetrisch zur y-Achse, hat im Ursprung einen Hochpunkt und geht "
         "durch den Punkt P(1|2)."},
        {{3,
          StatedSymmetry::none,
          {at(Kind::saddle, 1, 2), at(Kind::zero, 3), at(Kind::point, 0, 0)}},
         "3. Grades hat in S(1|2) einen Sattelpunkt, bei x = 3 eine Nullstelle und geht durch "
         "den Ursprung."},
        {{3,
          StatedSymmetry::none,
          {at(Kind::double_zero, 2), at(Kind::extreme_place, 0), at(Kind::inflection_place, 1),
           at(Kind::point, 0, -4)}},
         "3. Grades ber\u00FChrt die x-Achse bei x = 2, hat bei x = 0 eine Extremstelle, bei x = 1 "
         "eine Wendestelle und schneidet die y-Achse bei y = \u22124."},
        {{3,
          StatedSymmetry::none,
          {at(Kind::inflection, 1, 0),
           {Kind::slope, rational(1), {}, rational(6), {}},
           {Kind::tangent, rational(0), {}, rational(-1), rational(2)}}},
         "3. Grades hat in W(1|0) einen Wendepunkt, dort eine Wendetangente mit der Steigung 6 "
         "und an der Stelle x = 0 die Tangente y = \u2212x + 2."},
        {{2,
          StatedSymmetry::none,
          {at(Kind::extreme_point, 1, 3),
           {Kind::slope, rational(0), {}, rational(2), {}},
           at(Kind::saddle, 0, 0),
           at(Kind::minimum, 0, 0)}},
         "2. Grades hat in S(1|3) seinen Scheitelpunkt, an der Stelle x = 0 die Steigung 2, im "
         "Ursprung einen Sattelpunkt und im Ursprung einen Tiefpunkt."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(begin + c.said, statement(c.conditions));
    }
}

// A symmetry reduces the ansatz, with the reason; a place given without
// its height asks only for the derivative there.
TEST(ReconstructionWords, SymmetryReducesTheAnsatz) {
    const std::vector<std::string> even = steps_of(
        {4, StatedSymmetry::y_axis, {at(Kind::minimum, 1, -1), at(Kind::point, 0, 0)}}, false);
    // Stops the test before even[0] to even[3] are read from a list that is too short.
    ASSERT_GE(even.size(), 4u);
    EXPECT_EQ("Der Graph ist symmetrisch zur y-Achse, also hat f nur gerade Exponenten.", even[0]);
    EXPECT_EQ("Ansatz: f(x) = ax\u2074 + bx\u00B2 + c", even[1]);
    EXPECT_EQ("f\u2032(x) = 4ax\u00B3 + 2bx", even[2]);
    // The height −1 gives the first equation. With 4a + 2b = 0 from the minimum and c = 0 from the
    // origin, the system has the solution a = 1, b = −2.
    EXPECT_EQ("T(1|\u22121): f(1) = \u22121 \u21D2 a + b + c = \u22121 (I)", even[3]);
    const std::vector<std::string> odd =
        steps_of({3, StatedSymmetry::origin, {at(Kind::extreme_point, 1, 2)}}, false);
    EXPECT_EQ("Der Graph ist punktsymmetrisch zum Ursprung, also hat f nur ungerade Exponenten.",
              odd[0]);
    EXPECT_EQ("Ansatz: f(x) = ax\u00B3 + bx", odd[1]);
    // Searched for instead of indexed, so the number of solving steps before the result may
    // change. The values follow from a + b = 2 and 3a + b = 0, hence a = −1 and b = 3.
    EXPECT_NE(odd.end(), std::find(odd.begin(), odd.end(), "Also: f(x) = \u2212x\u00B3 + 3x"));
    // Brief: no ansatz, no reason.
    const std::vector<std::string> brief =
        steps_of({3, StatedSymmetry::origin, {at(Kind::extreme_point, 1, 2)}}, true);
    EXPECT_EQ("Also: f(x) = \u2212x\u00B3 + 3x", brief.front());
}

// Only claims are checked, each by what decides it; a Steckbrief of points
// alone says that there is nothing to check.
TEST(ReconstructionWords, ChecksEveryClaimAndNothingElse) {
    const std::vector<std::string> places =
        steps_of({3,
                  StatedSymmetry::none,
                  {at(Kind::extreme_place, 1), at(Kind::inflection_place, 0),
                   at(Kind::point, 1, -2), at(Kind::point, 2, 2)}},
                 true);
    // The whole list is compared, so an extra line for one of the two plain points would fail.
    // From f″(x) = 6x come f″(1) = 6 and f‴(0) = 6. The blank after each check mark is part of the
    // expected text.
    EXPECT_EQ((std::vector<std::string>{
                  "Also: f(x) = x\u00B3 \u2212 3x",
                  "Pr\u00FCfung der Art der Punkte:", "f\u2033(1) = 6 > 0 \u21D2 Tiefpunkt \u2713 ",
                  "f\u2034(0) = 6 \u2260 0 \u21D2 Wendepunkt \u2713 "}),
              places);
    // x⁴ has its Tiefpunkt where f″(0) = 0: decided by the sign change of f′.
    const std::vector<std::string> flat =
        steps_of({4,
                  StatedSymmetry::none,
                  {at(Kind::minimum, 0, 0), at(Kind::point, 1, 1), at(Kind::point, -1, 1),
                   at(Kind::point, 2, 16)}},
                 true);
    ASSERT_EQ("Also: f(x) = x\u2074", flat.front());
    EXPECT_NE(std::string::npos, flat[2].find("f\u2033(0) = 0, f\u2032(")) << flat[2];
    const std::vector<std::string> points =
        steps_of({2,
                  StatedSymmetry::none,
                  {at(Kind::point, 0, 0), at(Kind::point, 1, 1), at(Kind::point, 2, 4)}},
                 false);
    EXPECT_EQ("Die Bedingungen nennen keine Art von Punkt, die zu pr\u00FCfen w\u00E4re.",
              points.back());
}

}  // namespace
