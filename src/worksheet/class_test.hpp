#pragma once

// A class test: a header to fill in, points for every part of every
// exercise, their sums, and the grade key under the total.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/shape.hpp"
#include "worksheet/parts.hpp"

namespace worksheet {

inline constexpr std::size_t part_count = textbook_order.size();

struct ClassTest {
    bool on = false;
    std::optional<int> minutes;  // Bearbeitungszeit
    std::string aids;            // Hilfsmittel, UTF-8; empty: none named
    // Points per part (index: the Part) given for every exercise; a part
    // without gets them from the default scheme, which follows the steps.
    std::array<std::optional<int>, part_count> points{};
    // The lowest share in percent for the grades 1 to 5.
    std::array<int, 5> shares = {85, 70, 55, 40, 20};
    bool upper_school = false;  // 15 to 0 Notenpunkte instead of grades 1 to 6
};

// The points of one part of an exercise of this shape. The default scheme
// counts the steps: the zeros 1 for the equation and 1 for each zero; the
// extreme and the inflection points 1 for the necessary condition and 2
// for each point (its kind and its height); monotonicity and curvature 1
// for the test and 1 for each interval; symmetry and the behaviour for
// x → ±∞ 1 each. Versions of the same shape get the same points.
[[nodiscard]] int part_points(const ClassTest& test, Part part, const curve::Shape& shape);

// "nullstellen:4,extrempunkte:6": the points of the parts named; a German
// message where the text is wrong. A part named twice keeps one value (the
// same again is fine, another a contradiction); "alle" gives the parts
// asked for their points, a part named by itself must be asked.
struct PointsChoice {
    std::array<std::optional<int>, part_count> points{};
    Parts named;        // the parts named by themselves, not through "alle"
    std::string error;  // empty when the text is right
};
[[nodiscard]] PointsChoice parse_points(std::string_view typed);

// "87,73,59,45,18": the lowest share in percent for the grades 1 to 5,
// falling.
struct SharesChoice {
    std::optional<std::array<int, 5>> shares;
    std::string error;
};
[[nodiscard]] SharesChoice parse_shares(std::string_view typed);

// The answer key gives each step of a worked solution its share of the
// part's points: a step, the line (<li>) of the solution it is written on,
// weighs as much as the default scheme counts for it (the condition 1, a
// point 2, a zero or an interval 1).
struct StepWeight {
    Part part = Part::zeros;
    std::size_t line = 0;  // how many lines of the solution come before it
    int weight = 0;
};
using StepWeights = std::vector<StepWeight>;

// Notes that the next line written after `text` weighs `weight`; nothing
// where no answer key is made (weights null).
void weigh_next_line(StepWeights* weights, std::string_view text, Part part, int weight);

// `points` shared out in proportion to the weights, as whole numbers that
// add up to `points`: each its whole part, the rest one by one to the
// largest remainders (the earlier first). Without weight, all to the last.
[[nodiscard]] std::vector<int> share_out(int points, const std::vector<int>& weights);

// One row of the grade key: the grade and the points from `from` to `to`.
struct GradeRow {
    std::string grade;
    int from = 0;
    int to = 0;
};

// Every grade with its points, best first; a grade needs the smallest whole
// number of points that reaches its share of the total. A grade no number
// of points reaches is left out.
[[nodiscard]] std::vector<GradeRow> grade_key(const ClassTest& test, int total);

}  // namespace worksheet
