#include "worksheet/discussion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "curve/analysis.hpp"
#include "worksheet/parts.hpp"

namespace {

using worksheet::analyse_exactly;
using worksheet::ExactAnalysis;
using worksheet::SignIntervals;
using worksheet::Symmetry;

// An interval by its whole borders (empty: ±∞) and the sign there.
struct Expected {
    std::optional<long long> left;
    std::optional<long long> right;
    int sign;
    bool operator==(const Expected&) const = default;
};

std::vector<Expected> intervals(const SignIntervals& s) {
    std::vector<Expected> found;
    for (int i = 0; i < s.count; ++i) {
        const worksheet::SignInterval& in = s.intervals[static_cast<std::size_t>(i)];
        EXPECT_TRUE(!in.left || in.left->is_whole());
        EXPECT_TRUE(!in.right || in.right->is_whole());
        found.push_back(
            {in.left ? std::optional<long long>(static_cast<long long>(in.left->numerator))
                     : std::nullopt,
             in.right ? std::optional<long long>(static_cast<long long>(in.right->numerator))
                      : std::nullopt,
             in.sign});
    }
    return found;
}

// Worked out by hand from the derivatives, not by the program.
TEST(Discussion, SymmetryLimitsAndIntervalsOfTextbookFunctions) {
    constexpr std::nullopt_t inf = std::nullopt;
    struct Case {
        const char* f;
        curve::Coefficients k;  // a (x²), b (x³), c (x⁴)
        Symmetry symmetry;
        int at_minus_infinity;
        int at_plus_infinity;
        std::vector<Expected> monotonic;  // sign of f′: + rising, − falling
        std::vector<Expected> curvature;  // sign of f″: + left, − right
    };
    const std::vector<Case> cases = {
        // f′ = 4x³ changes from − to + at 0; f″ = 12x² ≥ 0 keeps its sign.
        {"x^4", {0, 0, 1}, Symmetry::y_axis, 1, 1, {{inf, 0, -1}, {0, inf, 1}}, {{inf, inf, 1}}},
        // f′ = −2x, f″ = −2.
        {"-x^2",
         {-1, 0, 0},
         Symmetry::y_axis,
         -1,
         -1,
         {{inf, 0, 1}, {0, inf, -1}},
         {{inf, inf, -1}}},
        // f′ = 3x² ≥ 0: rising on all of ℝ (0 is a saddle point); f″ = 6x.
        {"x^3", {0, 1, 0}, Symmetry::origin, -1, 1, {{inf, inf, 1}}, {{inf, 0, -1}, {0, inf, 1}}},
        // f′ = 4x²(x − 3): falls up to 3 (the saddle point at 0 splits
        // nothing); f″ = 12x(x − 2).
        {"x^4 - 4x^3",
         {0, -4, 1},
         Symmetry::neither,
         1,
         1,
         {{inf, 3, -1}, {3, inf, 1}},
         {{inf, 0, 1}, {0, 2, -1}, {2, inf, 1}}},
        // f′ = 6x(x + 2), f″ = 12(x + 1).
        {"2x^3 + 6x^2",
         {6, 2, 0},
         Symmetry::neither,
         -1,
         1,
         {{inf, -2, 1}, {-2, 0, -1}, {0, inf, 1}},
         {{inf, -1, -1}, {-1, inf, 1}}},
        // f′ = −2x(2x² + 9x + 12) has only the root 0; f″ = −12(x + 1)(x + 2):
        // two inflection points one apart, so the place between them is
        // x = −3/2, where f″ = 3, not a border where f″ = 0.
        {"-x^4 - 6x^3 - 12x^2",
         {-12, -6, -1},
         Symmetry::neither,
         -1,
         -1,
         {{inf, 0, 1}, {0, inf, -1}},
         {{inf, -2, -1}, {-2, -1, 1}, {-1, inf, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const ExactAnalysis e = analyse_exactly(c.k);
        EXPECT_EQ(c.symmetry, worksheet::symmetry_of(e.f));
        const worksheet::Limits limits = worksheet::limits_of(e.f);
        EXPECT_EQ(c.at_minus_infinity, limits.at_minus_infinity);
        EXPECT_EQ(c.at_plus_infinity, limits.at_plus_infinity);
        EXPECT_EQ(c.monotonic, intervals(worksheet::monotonic_intervals(e)));
        EXPECT_EQ(c.curvature, intervals(worksheet::curvature_intervals(e)));
    }
    // The zero function is symmetric both ways and has no sign anywhere.
    const ExactAnalysis zero = analyse_exactly({0, 0, 0});
    EXPECT_EQ(Symmetry::both, worksheet::symmetry_of(zero.f));
    EXPECT_EQ(0, worksheet::limits_of(zero.f).at_plus_infinity);
    EXPECT_TRUE(worksheet::monotonic_intervals(zero).derivative_is_zero);
    EXPECT_EQ(0, worksheet::curvature_intervals(zero).count);
}

// Over a whole bank: each test place lies inside its interval, and the
// derivative, sampled in doubles across the interval, has the interval's
// sign wherever it is not 0.
TEST(Discussion, IntervalSignsHoldAcrossEachIntervalOfABank) {
    int checked = 0;
    for (double a = -6; a <= 6; ++a) {
        for (double b = -6; b <= 6; ++b) {
            for (double c = -6; c <= 6; ++c) {
                if (!curve::is_nice_exercise(curve::analyse_exercise({a, b, c})) ||
                    (a == 0 && b == 0 && c == 0)) {
                    continue;
                }
                const ExactAnalysis e = analyse_exactly({a, b, c});
                for (const bool rising : {true, false}) {
                    const SignIntervals s = rising ? worksheet::monotonic_intervals(e)
                                                   : worksheet::curvature_intervals(e);
                    ASSERT_TRUE(s.exact);
                    ASSERT_GE(s.count, 1);
                    for (int i = 0; i < s.count; ++i) {
                        const worksheet::SignInterval& in =
                            s.intervals[static_cast<std::size_t>(i)];
                        const double left = in.left ? worksheet::to_double(*in.left) : -50.0;
                        const double right = in.right ? worksheet::to_double(*in.right) : 50.0;
                        const double test = worksheet::to_double(in.test);
                        EXPECT_LT(left, test);
                        EXPECT_LT(test, right);
                        ASSERT_NE(0, in.sign);
                        for (int step = 1; step < 200; ++step) {
                            const double x = left + (right - left) * step / 200.0;
                            const double d = rising ? 2 * a * x + 3 * b * x * x + 4 * c * x * x * x
                                                    : 2 * a + 6 * b * x + 12 * c * x * x;
                            if (std::abs(d) > 1e-9) {
                                EXPECT_EQ(in.sign, d > 0 ? 1 : -1)
                                    << a << " " << b << " " << c << " at " << x;
                            }
                        }
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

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
                  worksheet::task_sentence(*choice.parts));
    }
    EXPECT_EQ(worksheet::Parts::standard(),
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
