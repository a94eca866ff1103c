#include "curve/exact.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "curve/analysis.hpp"
#include "solution/numbers.hpp"
#include "support/polynomial_text.hpp"
#include "worksheet/selection.hpp"

namespace {

using worksheet::analyse_exactly;
using worksheet::Candidate;
using worksheet::ExactAnalysis;
using worksheet::Fraction;
using worksheet::Verdict;

TEST(WorkedSolution, DerivativesInTheUsualNotation) {
    struct Case {
        curve::Coefficients k;  // a (x²), b (x³), c (x⁴)
        const char* f1;
        const char* f2;
        const char* f3;
    };
    const std::vector<Case> cases = {
        {{-1, -1, -1},
         "\u22124x\u00B3 \u2212 3x\u00B2 \u2212 2x",
         "\u221212x\u00B2 \u2212 6x \u2212 2",
         "\u221224x \u2212 6"},
        {{0, 1, 0}, "3x\u00B2", "6x", "6"},  // a = 0, c = 0
        {{1, 0, 0}, "2x", "2", "0"},         // f′ is x¹
        {{0, 0, -1}, "\u22124x\u00B3", "\u221212x\u00B2", "\u221224x"},
        {{5, 0, 1}, "4x\u00B3 + 10x", "12x\u00B2 + 10", "24x"},  // zero terms inside
        {{0, 0, 0}, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        const ExactAnalysis e = analyse_exactly(c.k);
        EXPECT_EQ(c.f1, support::polynomial_text(e.f1)) << c.k.a << " " << c.k.b << " " << c.k.c;
        EXPECT_EQ(c.f2, support::polynomial_text(e.f2)) << c.k.a << " " << c.k.b << " " << c.k.c;
        EXPECT_EQ(c.f3, support::polynomial_text(e.f3)) << c.k.a << " " << c.k.b << " " << c.k.c;
    }
}

struct Point {
    long long x;
    long long y;
    Verdict verdict;
    bool operator==(const Point&) const = default;
};

std::vector<Point> decided(const ExactAnalysis& e, bool extrema) {
    std::vector<Point> points;
    const int count = extrema ? e.extremum_candidate_count : e.inflection_candidate_count;
    for (int i = 0; i < count; ++i) {
        const Candidate& c = extrema ? e.extremum_candidates[static_cast<std::size_t>(i)]
                                     : e.inflection_candidates[static_cast<std::size_t>(i)];
        EXPECT_TRUE(c.x.is_whole() && c.y && c.y->is_whole());
        points.push_back({static_cast<long long>(c.x.numerator),
                          static_cast<long long>(c.y->numerator), c.verdict});
    }
    return points;
}

// Worked out by hand, not by the program.
TEST(WorkedSolution, DecisionsWhereTheSecondOrThirdDerivativeIsZero) {
    // x⁴: f″(0) = 0, f′ changes from − to +: a minimum. f″ = 12x² keeps its
    // sign at 0: no inflection point.
    const ExactAnalysis x4 = analyse_exactly({0, 0, 1});
    EXPECT_EQ((std::vector<Point>{{0, 0, Verdict::minimum}}), decided(x4, true));
    EXPECT_EQ((std::vector<Point>{{0, 0, Verdict::no_inflection}}), decided(x4, false));
    EXPECT_EQ(1, x4.extreme_points());
    EXPECT_EQ(0, x4.inflection_points());

    const ExactAnalysis minus_x4 = analyse_exactly({0, 0, -1});
    EXPECT_EQ((std::vector<Point>{{0, 0, Verdict::maximum}}), decided(minus_x4, true));

    // x³: f′ = 3x² ≥ 0, no sign change: a saddle point, and f″ = 6x
    // changes its sign: one inflection point.
    const ExactAnalysis x3 = analyse_exactly({0, 1, 0});
    EXPECT_EQ((std::vector<Point>{{0, 0, Verdict::saddle}}), decided(x3, true));
    EXPECT_EQ((std::vector<Point>{{0, 0, Verdict::inflection}}), decided(x3, false));
    EXPECT_EQ(0, x3.extreme_points());
    EXPECT_EQ(1, x3.inflection_points());

    // x⁴ − 4x³: f′ = 4x²(x − 3), so 0 is a saddle point and T(3|81 − 108)
    // = T(3|−27) a minimum (f″(3) = 108 − 72 = 36 > 0); f″ = 12x(x − 2)
    // gives W(0|0) and W(2|16 − 32) = W(2|−16), f‴ = 24x − 24 ≠ 0 at both.
    const ExactAnalysis e = analyse_exactly({0, -4, 1});
    EXPECT_EQ((std::vector<Point>{{0, 0, Verdict::saddle}, {3, -27, Verdict::minimum}}),
              decided(e, true));
    EXPECT_EQ((std::vector<Point>{{0, 0, Verdict::inflection}, {2, -16, Verdict::inflection}}),
              decided(e, false));
    EXPECT_EQ(2, e.zeros);  // 0 (threefold) and 4
    EXPECT_EQ(3, e.zero_power);
}

TEST(WorkedSolution, LargeCoefficientsNearThe32BitBoundsDoNotOverflow) {
    // (0, −4k, −k) scales −x⁴ − 4x³: H(−3|27k), saddle at 0, W(−2|16k) and W(0|0).
    const long long k = 79536431;
    const ExactAnalysis e =
        analyse_exactly({0, -4.0 * static_cast<double>(k), -static_cast<double>(k)});
    EXPECT_EQ((std::vector<Point>{{-3, 27 * k, Verdict::maximum}, {0, 0, Verdict::saddle}}),
              decided(e, true));
    EXPECT_EQ((std::vector<Point>{{-2, 16 * k, Verdict::inflection}, {0, 0, Verdict::inflection}}),
              decided(e, false));
    // The extremes of the coefficient range: only the origin, a minimum or
    // maximum by f″(0) = 2a.
    for (const double a : {2147483647.0, -2147483648.0}) {
        const ExactAnalysis big = analyse_exactly({a, -2147483648.0, 2147483647.0});
        ASSERT_GE(big.extremum_candidate_count, 1);
        EXPECT_TRUE(big.extremum_candidates[0].next.has_value());
    }
}

std::set<double> doubles_of(const ExactAnalysis& e, bool extrema, bool heights) {
    std::set<double> values;
    const int count = extrema ? e.extremum_candidate_count : e.inflection_candidate_count;
    for (int i = 0; i < count; ++i) {
        const Candidate& c = extrema ? e.extremum_candidates[static_cast<std::size_t>(i)]
                                     : e.inflection_candidates[static_cast<std::size_t>(i)];
        values.insert(worksheet::to_double(heights ? *c.y : c.x) + 0.0);
    }
    return values;
}

// Every exact zero, candidate and height of a whole bank equals the double
// the generator's analysis computed (as sets: the analysis lists some twice).
TEST(WorkedSolution, ExactPointsEqualTheAnalysisOverAWholeBank) {
    int checked = 0;
    for (double a = -20; a <= 20; ++a) {
        for (double b = -20; b <= 20; ++b) {
            for (double c = -20; c <= 20; ++c) {
                const curve::ExerciseAnalysis analysis = curve::analyse_exercise({a, b, c});
                if (!curve::is_nice_exercise(analysis)) {
                    continue;
                }
                ++checked;
                const ExactAnalysis e = analyse_exactly({a, b, c});
                std::set<double> xs;
                std::set<double> ys;
                for (int i = 0; i < analysis.extremum_count; ++i) {
                    xs.insert(analysis.extrema[static_cast<std::size_t>(i)].x + 0.0);
                    ys.insert(analysis.extrema[static_cast<std::size_t>(i)].y + 0.0);
                }
                EXPECT_EQ(xs, doubles_of(e, true, false)) << a << " " << b << " " << c;
                EXPECT_EQ(ys, doubles_of(e, true, true)) << a << " " << b << " " << c;
                xs.clear();
                ys.clear();
                for (int i = 0; i < analysis.inflection_count; ++i) {
                    xs.insert(analysis.inflections[static_cast<std::size_t>(i)].x + 0.0);
                    ys.insert(analysis.inflections[static_cast<std::size_t>(i)].y + 0.0);
                }
                EXPECT_EQ(xs, doubles_of(e, false, false)) << a << " " << b << " " << c;
                EXPECT_EQ(ys, doubles_of(e, false, true)) << a << " " << b << " " << c;
                // Zeros: every zero is whole, and they are the solver's.
                std::set<double> zeros;
                if (analysis.zeros.zero_code != curve::ROOTS_ALL) {
                    zeros.insert(0.0);
                }
                if (analysis.zeros.zero_code == curve::ROOTS_ONE ||
                    analysis.zeros.zero_code == curve::ROOTS_TWO) {
                    zeros.insert(analysis.zeros.zero_root1 + 0.0);
                }
                if (analysis.zeros.zero_code == curve::ROOTS_TWO) {
                    zeros.insert(analysis.zeros.zero_root2 + 0.0);
                }
                std::set<double> exact_zeros;
                if (!e.zero_polynomial) {
                    exact_zeros.insert(0.0);
                }
                for (int i = 0; i < e.rest.count; ++i) {
                    const worksheet::Root& root = e.rest.roots[static_cast<std::size_t>(i)];
                    ASSERT_TRUE(root.rational && root.value.is_whole())
                        << a << " " << b << " " << c;
                    exact_zeros.insert(worksheet::to_double(root.value) + 0.0);
                }
                EXPECT_EQ(zeros, exact_zeros) << a << " " << b << " " << c;
            }
        }
    }
    EXPECT_GT(checked, 5000);
}

// The counts of each kind on the bank of −5..5, against counts taken
// straight from the coefficients: every point there is whole and lies
// within ±10, so a point is a whole x where the function or derivative is
// 0, and a sign change is one between x − ½ and x + ½.
// The shape reasoned from the discriminants equals the one the analysis
// decides: every triple of a cube (every sign and every case of square,
// zero and negative discriminants), the same cases scaled up to the largest
// coefficients reasoned about and beyond, and a random sample of those.
TEST(ExerciseShape, ReasonedShapeEqualsTheAnalysedOne) {
    const auto check = [](double a, double b, double c) {
        const curve::Coefficients k{a, b, c};
        ASSERT_EQ(curve::exact::shape_of(analyse_exactly(k)), curve::exact::family_shape(k))
            << a << " " << b << " " << c;
    };
    for (int a = -30; a <= 30; ++a) {
        for (int b = -30; b <= 30; ++b) {
            for (int c = -30; c <= 30; ++c) {
                check(a, b, c);
            }
        }
    }
    for (const double scale : {1000.0, 4096.0, 5461.0, 8192.0, 10922.0}) {
        for (int a = -6; a <= 6; ++a) {
            for (int b = -6; b <= 6; ++b) {
                for (int c = -6; c <= 6; ++c) {
                    check(a * scale, b * scale, c * scale);
                }
            }
        }
    }
    for (const double edge : {32767.0, 32768.0, 32769.0, 2147483647.0}) {
        for (const double other : {-edge, -3.0, 0.0, 1.0, edge}) {
            check(edge, other, 1.0);
            check(other, edge, -edge);
            check(-4.0, other, edge);
        }
    }
    worksheet::RandomSequence random(2024);
    for (int i = 0; i < 100000; ++i) {
        const auto draw = [&random] { return static_cast<double>(random.below(65537)) - 32768.0; };
        check(draw(), draw(), draw());
    }
}

TEST(KindFilter, CountsOfTheDefaultBankMatchIndependentCounts) {
    const auto f = [](double x, double a, double b, double c) {
        return a * x * x + b * x * x * x + c * x * x * x * x;
    };
    const auto f1 = [](double x, double a, double b, double c) {
        return 2 * a * x + 3 * b * x * x + 4 * c * x * x * x;
    };
    const auto f2 = [](double x, double a, double b, double c) {
        return 2 * a + 6 * b * x + 12 * c * x * x;
    };
    std::vector<int> by_zeros(5, 0);
    std::vector<int> by_extrema(5, 0);
    std::vector<int> by_inflections(5, 0);
    int exercises = 0;
    for (double a = -5; a <= 5; ++a) {
        for (double b = -5; b <= 5; ++b) {
            for (double c = -5; c <= 5; ++c) {
                if (!curve::is_nice_exercise(curve::analyse_exercise({a, b, c}))) {
                    continue;
                }
                ++exercises;
                int zeros = 0;
                int extrema = 0;
                int inflections = 0;
                for (double x = -10; x <= 10; ++x) {
                    zeros += f(x, a, b, c) == 0 ? 1 : 0;
                    const bool changes = f1(x - 0.5, a, b, c) * f1(x + 0.5, a, b, c) < 0;
                    extrema += f1(x, a, b, c) == 0 && changes ? 1 : 0;
                    const bool bends = f2(x - 0.5, a, b, c) * f2(x + 0.5, a, b, c) < 0;
                    inflections += f2(x, a, b, c) == 0 && bends ? 1 : 0;
                }
                const bool zero_polynomial = a == 0 && b == 0 && c == 0;
                const ExactAnalysis e = analyse_exactly({a, b, c});
                for (int n = 0; n < 5; ++n) {
                    const bool z = worksheet::matches({.zeros = n}, e);
                    EXPECT_EQ(!zero_polynomial && zeros == n, z) << a << " " << b << " " << c;
                    by_zeros[static_cast<std::size_t>(n)] += z ? 1 : 0;
                    const bool x = worksheet::matches({.extrema = n}, e);
                    EXPECT_EQ(extrema == n, x) << a << " " << b << " " << c;
                    by_extrema[static_cast<std::size_t>(n)] += x ? 1 : 0;
                    const bool w = worksheet::matches({.inflections = n}, e);
                    EXPECT_EQ(inflections == n, w) << a << " " << b << " " << c;
                    by_inflections[static_cast<std::size_t>(n)] += w ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(457, exercises);
    const auto sum = [](const std::vector<int>& v) { return v[0] + v[1] + v[2] + v[3] + v[4]; };
    EXPECT_EQ(456, sum(by_zeros));
    EXPECT_EQ(457, sum(by_extrema));
    EXPECT_EQ(457, sum(by_inflections));
    EXPECT_EQ(4, by_extrema[2]);
    EXPECT_EQ(18, by_inflections[1] + by_inflections[2]);
}

// The oracle the tests read sheets back with.
TEST(Notation, PolynomialInTheUsualForm) {
    struct Case {
        curve::Coefficients k;  // a (x²), b (x³), c (x⁴)
        std::string text;
    };
    const std::vector<Case> cases = {
        {{-1, -1, -1}, "\u2212x\u2074 \u2212 x\u00B3 \u2212 x\u00B2"},
        {{4, 0, 2}, "2x\u2074 + 4x\u00B2"},
        {{0, -1, 0}, "\u2212x\u00B3"},
        {{0, 0, 0}, "0"},
        {{1, 0, 0}, "x\u00B2"},
        {{-3, 1, 0}, "x\u00B3 \u2212 3x\u00B2"},
        {{5, -5, 1}, "x\u2074 \u2212 5x\u00B3 + 5x\u00B2"},
        {{-2147483648.0, 2147483647.0, -2147483648.0},
         "\u22122147483648x\u2074 + 2147483647x\u00B3 \u2212 2147483648x\u00B2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, support::polynomial_text(c.k)) << c.k.a << " " << c.k.b << " " << c.k.c;
    }
}

}  // namespace
