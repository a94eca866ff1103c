#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "curve/analysis.hpp"
#include "curve/exact.hpp"

namespace {

using curve::exact::analyse_exactly;
using curve::exact::analyse_shifted_exactly;
using curve::exact::ExactAnalysis;
using curve::exact::Factoring;
using curve::exact::Fraction;
using curve::exact::Integer;
using curve::exact::Polynomial;
using curve::exact::Verdict;

struct Point {
    Integer x;
    Integer y;
    Verdict verdict;
    bool operator==(const Point&) const = default;
};

std::vector<Point> points(const ExactAnalysis& e, bool extrema, Integer moved_by = 0) {
    std::vector<Point> found;
    const int count = extrema ? e.extremum_candidate_count : e.inflection_candidate_count;
    for (int i = 0; i < count; ++i) {
        const curve::exact::Candidate& c =
            extrema ? e.extremum_candidates[static_cast<std::size_t>(i)]
                    : e.inflection_candidates[static_cast<std::size_t>(i)];
        EXPECT_TRUE(c.x.is_whole() && c.y && c.y->is_whole());
        found.push_back({c.x.numerator + moved_by, c.y ? c.y->numerator : 0, c.verdict});
    }
    return found;
}

// The real zeros with how often each occurs: the guessed roots, then those
// of the quadratic that is left (a double root of it twice).
std::vector<std::pair<Integer, int>> zeros_counted(const Factoring& f) {
    std::vector<std::pair<Integer, int>> counted;
    const auto add = [&](Integer x, int times) {
        for (auto& [known, n] : counted) {
            if (known == x) {
                n += times;
                return;
            }
        }
        counted.emplace_back(x, times);
    };
    for (int i = 0; i < f.step_count; ++i) {
        add(f.steps[static_cast<std::size_t>(i)].root, 1);
    }
    for (int i = 0; i < f.rest.count; ++i) {
        const curve::exact::Root& root = f.rest.roots[static_cast<std::size_t>(i)];
        EXPECT_TRUE(root.rational && root.value.is_whole());
        add(root.value.numerator, f.rest.discriminant == 0 && f.rest.p != 0 ? 2 : 1);
    }
    std::sort(counted.begin(), counted.end());
    return counted;
}

// Worked out by hand: f(x) = g(x − h) expanded, its zeros with their
// multiplicity, and its points, which are g's moved by h.
TEST(ShiftedExercise, TextbookCasesWorkedOutByHand) {
    const Integer k = 79536431;
    struct Case {
        const char* what;
        curve::Coefficients g;
        Integer h;
        std::array<Integer, 5> terms;  // constant term first
        std::vector<std::pair<Integer, int>> zeros;
        std::vector<Point> extrema;
        std::vector<Point> inflections;
    };
    const std::vector<Case> cases = {
        {"x^4 - 4x^3, h = 1",
         {0, -4, 1},
         1,
         {5, -16, 18, -8, 1},
         {{1, 3}, {5, 1}},
         {{1, 0, Verdict::saddle}, {4, -27, Verdict::minimum}},
         {{1, 0, Verdict::inflection}, {3, -16, Verdict::inflection}}},
        // −(x + 2)² = −x² − 4x − 4
        {"-x^2, h = -2",
         {-1, 0, 0},
         -2,
         {-4, -4, -1, 0, 0},
         {{-2, 2}},
         {{-2, 0, Verdict::maximum}},
         {}},
        // (x − 3)³ = x³ − 9x² + 27x − 27
        {"x^3, h = 3",
         {0, 1, 0},
         3,
         {-27, 27, -9, 1, 0},
         {{3, 3}},
         {{3, 0, Verdict::saddle}},
         {{3, 0, Verdict::inflection}}},
        // −k·((x − 20)⁴ + 4(x − 20)³) = −k·(x⁴ − 76x³ + 2160x² − 27200x + 128000)
        {"-k x^4 - 4k x^3 near the 32-bit bounds, h = 20",
         {0, -4.0 * static_cast<double>(k), -static_cast<double>(k)},
         20,
         {-128000 * k, 27200 * k, -2160 * k, 76 * k, -k},
         {{16, 1}, {20, 3}},
         {{17, 27 * k, Verdict::maximum}, {20, 0, Verdict::saddle}},
         {{18, 16 * k, Verdict::inflection}, {20, 0, Verdict::inflection}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExactAnalysis e = analyse_shifted_exactly(c.g, c.h);
        EXPECT_TRUE(e.f.terms == c.terms);
        EXPECT_EQ(c.zeros, zeros_counted(e.zero_factoring));
        EXPECT_EQ(static_cast<int>(c.zeros.size()), e.zeros);
        EXPECT_EQ(c.extrema, points(e, true));
        EXPECT_EQ(c.inflections, points(e, false));
    }
}

// Over a whole bank and every shift of −3..3: the points of f are those of g
// moved by h, each decided alike, and so are the zeros.
TEST(ShiftedExercise, PointsAreThoseOfTheExerciseMovedSideways) {
    int compared = 0;
    for (double a = -10; a <= 10; ++a) {
        for (double b = -10; b <= 10; ++b) {
            for (double c = -10; c <= 10; ++c) {
                if ((a == 0 && b == 0 && c == 0) ||
                    !curve::is_nice_exercise(curve::analyse_exercise({a, b, c}))) {
                    continue;
                }
                const ExactAnalysis g = analyse_exactly({a, b, c});
                for (Integer h = -3; h <= 3; ++h) {
                    if (h == 0) {
                        continue;
                    }
                    const ExactAnalysis f = analyse_shifted_exactly({a, b, c}, h);
                    ASSERT_EQ(points(g, true, h), points(f, true))
                        << a << " " << b << " " << c << " h=" << static_cast<int>(h);
                    ASSERT_EQ(points(g, false, h), points(f, false));
                    ASSERT_EQ(g.zeros, f.zeros);
                    // g's zeros: 0 and the rational roots of its rest.
                    std::vector<Fraction> expected{Fraction{h, 1}};
                    for (int i = 0; i < g.rest.count; ++i) {
                        const curve::exact::Root& root = g.rest.roots[static_cast<std::size_t>(i)];
                        if (root.rational) {
                            expected.push_back(*curve::exact::add(root.value, Fraction{h, 1}));
                        }
                    }
                    for (const Fraction& zero : expected) {
                        EXPECT_EQ(0, curve::exact::value_at(f.f, zero)->numerator);
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 5000);
}

// p = (x − r) · quotient + remainder, multiplied back by hand.
TEST(ShiftedExercise, PolynomialDivisionMultipliesBack) {
    const std::vector<std::pair<Polynomial, Integer>> cases = {
        {{{5, -16, 18, -8, 1}}, 1},  // x⁴ − 8x³ + 18x² − 16x + 5 by x − 1
        {{{-27, 27, -9, 1, 0}}, 3},  // (x − 3)³ by x − 3
        {{{7, 0, 0, 0, 2}}, -2},     // 2x⁴ + 7, not a root: remainder 39
        {{{-4, -4, -1, 0, 0}}, -2},  // −x² − 4x − 4 by x + 2
        {{{0, 3, 0, -1, 0}}, 0},     // −x³ + 3x by x
    };
    for (const auto& [p, r] : cases) {
        const auto division = curve::exact::divide_by_root(p, r);
        ASSERT_TRUE(division);
        Polynomial back;
        back.terms[0] = division->remainder;
        for (std::size_t k = 0; k + 1 < back.terms.size(); ++k) {
            back.terms[k + 1] += division->quotient.terms[k];
            back.terms[k] -= r * division->quotient.terms[k];
        }
        EXPECT_TRUE(back.terms == p.terms) << static_cast<int>(r);
        EXPECT_EQ(*curve::exact::value_at(p, Fraction{r, 1}), (Fraction{division->remainder, 1}));
    }
    EXPECT_EQ(39, static_cast<int>(curve::exact::divide_by_root({{7, 0, 0, 0, 2}}, -2)->remainder));
    // Guessing tries small divisors first, and 0 where there is no constant.
    EXPECT_EQ(1, static_cast<int>(*curve::exact::guessed_root({{5, -16, 18, -8, 1}})));
    EXPECT_EQ(0, static_cast<int>(*curve::exact::guessed_root({{0, 3, 0, -1, 0}})));
    EXPECT_FALSE(curve::exact::guessed_root({{7, 0, 0, 0, 2}}));
}

}  // namespace
