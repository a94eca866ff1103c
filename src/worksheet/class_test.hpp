#pragma once

// A class test: a header to fill in, points for every part of every
// exercise, their sums, and the grade key under the total.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/part_choice.hpp"

namespace worksheet {

inline constexpr std::size_t part_count = textbook_order.size();

struct ClassTest {
    bool on = false;
    std::optional<int> minutes;  // Bearbeitungszeit
    std::string aids;            // Hilfsmittel, UTF-8; empty: none named
    // Points per part (index: the Part) given for every exercise; a part
    // without gets them from the default scheme, which follows the steps.
    std::array<std::optional<int>, part_count> points{};
    std::optional<int> derivative_points;  // the derivatives', where given
    // The lowest share in percent for the grades 1 to 5.
    std::array<int, 5> shares = {85, 70, 55, 40, 20};
    bool upper_school = false;  // 15 to 0 Notenpunkte instead of grades 1 to 6
    bool units = false;         // "BE" (Bewertungseinheiten) instead of "P." and "Punkte"
};

// The points of one part of every exercise. They are fixed by the part
// alone, never by the function: the students' sheet must not tell how many
// zeros, extreme or inflection points there are, and every version at a
// position earns the same. The default scheme weighs what a part asks of a
// student: the domain, symmetry, the behaviour for x → ±∞ and the
// intercept with the y-axis 1 each, the zeros 4, the extreme points 5, the
// inflection points 4, monotonicity and curvature 2 each; the tangent at a
// point 4 (the point, the slope, the form, the line), the normal 5 (the
// same and its slope), the inflection tangent 5, the places of a slope 4,
// a touching line 5, the tangents from outside 6, the angle 3; the
// antiderivative 2, an integral 3 (the bracket, the values, the
// difference), the area with the x-axis 6 (the zeros 2, the antiderivative,
// each piece and the sum 1), over an interval 9 (the sign changes too, and
// up to four pieces), between two graphs 8 (the equation 1, the
// intersections 2, up to three pieces);
// the sketch 3 (the points drawn, the course); the function from its properties
// 10 (the ansatz, each condition, the elimination twice, the function,
// each check). `--punkte` sets any of them.
inline constexpr int default_derivative_points = 1;
inline constexpr std::string_view derivatives_name = "ableitungen";  // in --punkte
inline constexpr std::array<int, part_count> default_points = {10, 1, 1, 1, 1, 4, 5, 4, 2, 2, 4, 5,
                                                               5,  4, 5, 6, 3, 2, 3, 6, 9, 8, 3};
[[nodiscard]] int part_points(const ClassTest& test, Part part);

// The derivatives of a function whose parts need them earn points of their
// own, 1 unless `--punkte` says otherwise: their own sub-task, before all
// others. None after a function found from its properties, whose
// derivatives are part of finding it.
[[nodiscard]] int derivative_points(const ClassTest& test, Parts parts);

// Points as the test counts them: "4 P." or "4 BE"; long, "4 Punkte" or
// "4 BE"; and the word alone, "Punkte" or "BE".
[[nodiscard]] std::string points_short(const ClassTest& test, int points);
[[nodiscard]] std::string points_long(const ClassTest& test, int points);
[[nodiscard]] std::string points_word(const ClassTest& test);

// A test should take about this many minutes for every two points: a whole
// discussion of a cubic or a quartic (19 points) is half an hour's work.
inline constexpr int minutes_per_two_points = 3;

// The points a test of `minutes` minutes holds at that rate.
[[nodiscard]] constexpr int points_in_time(int minutes) {
    return minutes * 2 / minutes_per_two_points;
}

// "nullstellen:4,extrempunkte:6": the points of the parts named; a German
// message where the text is wrong. A part named twice keeps one value (the
// same again is fine, another a contradiction); "alle" gives the parts
// asked for their points, a part named by itself must be asked.
struct PointsChoice {
    std::array<std::optional<int>, part_count> points{};
    std::optional<int> derivatives;  // "ableitungen", or through "alle"
    bool derivatives_named = false;  // "ableitungen" by itself
    Parts named;                     // the parts named by themselves, not through "alle"
    std::string error;               // empty when the text is right
};
[[nodiscard]] PointsChoice parse_points(std::string_view typed);

// "87,73,59,45,18": the lowest share in percent for the grades 1 to 5,
// falling.
struct SharesChoice {
    std::optional<std::array<int, 5>> shares;
    std::string error;
};
[[nodiscard]] SharesChoice parse_shares(std::string_view typed);

// `points` shared out in proportion to the weights, as whole numbers that
// add up to `points`: each its whole part; the rest to the steps with the
// largest remainders, those of equal weight together (equal results earn
// equal points) where the rest suffices for all of them; what is still
// left first to the last step (the result) where it has none, then one by
// one to the steps from the first on. Without weight, all to the last.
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
