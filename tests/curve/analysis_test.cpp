/*
 * Checks the analysis of f(x) = a·x² + b·x³ + c·x⁴, given as the triple {a, b, c}, and the filter
 * that accepts an exercise if its points have whole coordinates. Single triples fix the order of
 * the slots, the kinds and even the signs of zero. The counts over whole cubes of coefficients
 * then guard the filter, and the last tests hold the shortcut is_nice_triple to the verdict of
 * analyse_exercise followed by is_nice_exercise.
 */
#include "curve/analysis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <utility>

namespace {

using curve::analyse_exercise;
using curve::ExerciseAnalysis;
using curve::is_nice_exercise;
using curve::is_nice_triple;
using curve::is_nice_value;
using curve::KIND_INFLECTION;
using curve::KIND_MAX;
using curve::KIND_MIN;
using curve::KIND_NONE;
using curve::PointSlot;
using curve::ROOTS_ALL;
using curve::ROOTS_NONE;
using curve::ROOTS_TWO;

// Compares the sign bits as well, since 0.0 == -0.0 holds and a lost minus would go unnoticed. A
// NaN coordinate matches nothing, not even another NaN.
testing::AssertionResult same_slot(const PointSlot& expected, const PointSlot& actual) {
    auto same = [](double e, double a) { return e == a && std::signbit(e) == std::signbit(a); };
    if (same(expected.x, actual.x) && same(expected.y, actual.y) && expected.kind == actual.kind) {
        return testing::AssertionSuccess();
    }
    auto show = [](const PointSlot& p) {
        // The sign is printed from the sign bit and the number from fabs, so that the message
        // tells the two zeros apart.
        return testing::Message() << "(" << (std::signbit(p.x) ? "-" : "") << std::fabs(p.x) << ", "
                                  << (std::signbit(p.y) ? "-" : "") << std::fabs(p.y) << ", kind "
                                  << p.kind << ")";
    };
    return testing::AssertionFailure() << "expected " << show(expected) << ", got " << show(actual);
}

// Every x is a zero of this function, and even the origin is not listed as an extremum, so the
// filter has no fractional coordinate to object to.
TEST(AnalyseExercise, ZeroPolynomialListsNothingAndIsAccepted) {
    const ExerciseAnalysis analysis = analyse_exercise({0, 0, 0});
    EXPECT_EQ(ROOTS_ALL, analysis.zeros.zero_code);
    EXPECT_EQ(0, analysis.extremum_count);
    EXPECT_EQ(0, analysis.inflection_count);
    EXPECT_TRUE(is_nice_exercise(analysis));
}

TEST(AnalyseExercise, OnlyTheOriginWithNegativeZeroHeight) {
    // Apart from the double zero at the origin, zeros solve c·x² + b·x + a = 0; here 25 - 100 < 0,
    // so there are none. The origin is a maximum since f″(0) = 2a = -10.
    const ExerciseAnalysis analysis = analyse_exercise({-5, -5, -5});
    EXPECT_EQ(ROOTS_NONE, analysis.zeros.zero_code);
    EXPECT_EQ(1, analysis.extremum_count);
    EXPECT_TRUE(same_slot({0, -0.0, KIND_MAX}, analysis.extrema[0]));
    EXPECT_EQ(0, analysis.inflection_count);
    EXPECT_TRUE(is_nice_exercise(analysis));
}

TEST(AnalyseExercise, ThreeCriticalPointsIncludingTheOriginTwice) {
    const ExerciseAnalysis analysis = analyse_exercise({0, -4, -1});
    EXPECT_EQ(ROOTS_TWO, analysis.zeros.zero_code);
    // The solver gets -x² - 4x = 0 with discriminant 16: (4 + 4) / -2 = -4 and (4 - 4) / -2 =
    // -0.0.
    EXPECT_EQ(-4, analysis.zeros.zero_root1);
    EXPECT_EQ(0.0, analysis.zeros.zero_root2);
    EXPECT_TRUE(std::signbit(analysis.zeros.zero_root2));
    ASSERT_EQ(3, analysis.extremum_count);
    // The origin takes the first slot because x is a factor of f′. The remaining factor -4x² - 12x
    // has the roots -3 and -0.0, so the origin appears again in the last slot. It has no kind, as
    // f″(0) = 0.
    EXPECT_TRUE(same_slot({0, 0, KIND_NONE}, analysis.extrema[0]));
    EXPECT_TRUE(same_slot({-3, 27, KIND_MAX}, analysis.extrema[1]));
    EXPECT_TRUE(same_slot({-0.0, 0, KIND_NONE}, analysis.extrema[2]));
    ASSERT_EQ(2, analysis.inflection_count);
    EXPECT_TRUE(same_slot({-2, 16, KIND_INFLECTION}, analysis.inflections[0]));
    EXPECT_TRUE(same_slot({-0.0, 0, KIND_INFLECTION}, analysis.inflections[1]));
    EXPECT_TRUE(is_nice_exercise(analysis));
}

TEST(AnalyseExercise, OriginFromTheSolverComesFirstWhenItIsTheLargerRoot) {
    // The leading coefficient is now positive, so the solver's first root is the larger one: 4x² +
    // 12x gives 0, then -3. The repeated origin therefore moves to slot 1, ahead of the minimum.
    const ExerciseAnalysis analysis = analyse_exercise({0, 4, 1});
    ASSERT_EQ(3, analysis.extremum_count);
    EXPECT_TRUE(same_slot({0, 0, KIND_NONE}, analysis.extrema[0]));
    EXPECT_TRUE(same_slot({0, 0, KIND_NONE}, analysis.extrema[1]));
    EXPECT_TRUE(same_slot({-3, -27, KIND_MIN}, analysis.extrema[2]));
    ASSERT_EQ(2, analysis.inflection_count);
    EXPECT_TRUE(same_slot({0, 0, KIND_INFLECTION}, analysis.inflections[0]));
    EXPECT_TRUE(same_slot({-2, -16, KIND_INFLECTION}, analysis.inflections[1]));
    EXPECT_TRUE(is_nice_exercise(analysis));
}

TEST(AnalyseExercise, UndecidedInflectionCandidate) {
    // f'' of (-6, -4, -1) has a double root at -1, where f''' vanishes too.
    const ExerciseAnalysis analysis = analyse_exercise({-6, -4, -1});
    // The candidate stays listed and counted although its kind is undecided.
    ASSERT_EQ(1, analysis.inflection_count);
    EXPECT_EQ(KIND_NONE, analysis.inflections[0].kind);
    EXPECT_TRUE(same_slot({-1, -3, KIND_NONE}, analysis.inflections[0]));
}

TEST(IsNiceExercise, RejectsFractionalCoordinates) {
    // f′ = x·(4x² - 4) gives whole extrema at ±1, but f″ = 12x² - 4 does not have whole roots.
    // Whole extrema alone are not enough.
    const ExerciseAnalysis whole_extrema = analyse_exercise({-2, 0, 1});
    ASSERT_EQ(3, whole_extrema.extremum_count);
    EXPECT_TRUE(same_slot({1, -1, KIND_MIN}, whole_extrema.extrema[1]));
    EXPECT_TRUE(same_slot({-1, -1, KIND_MIN}, whole_extrema.extrema[2]));
    EXPECT_FALSE(is_nice_exercise(whole_extrema)) << "inflection candidates are +-1/sqrt(3)";

    EXPECT_FALSE(is_nice_exercise(analyse_exercise({1, 0, -1}))) << "extrema at +-1/sqrt(2)";
}

TEST(IsNiceExercise, IgnoresZerosAndUnlistedSlots) {
    // The changes build on each other: the first two leave the verdict as it was, so the refusal
    // at the end is due to the third alone.
    ExerciseAnalysis analysis = analyse_exercise({-5, -4, -5});
    EXPECT_TRUE(is_nice_exercise(analysis));
    EXPECT_EQ(1, analysis.extremum_count);
    EXPECT_EQ(0, analysis.inflection_count);
    analysis.zeros.zero_root1 = 0.5;
    analysis.inflections[0].kind = 0.5;
    EXPECT_TRUE(is_nice_exercise(analysis));
    analysis.extrema[2].y = 0.5;  // unlisted, but still examined
    EXPECT_FALSE(is_nice_exercise(analysis));
}

// Of the 11³ = 1331 triples 457 pass, grouped by the counts of extrema and inflection points. {3,
// 1, 0} counts under {2, 1}: besides the origin it has an extremum at (-2, 4) and its inflection
// point at (-1, 2). The single {0, 0} is the zero polynomial.
TEST(IsNiceExercise, DefaultBoundsAcceptTheKnownNumberOfTriples) {
    std::map<std::pair<int, int>, int> by_shape;
    int accepted = 0;
    for (double a = -5; a <= 5; a += 1) {
        for (double b = -5; b <= 5; b += 1) {
            for (double c = -5; c <= 5; c += 1) {
                const ExerciseAnalysis analysis = analyse_exercise({a, b, c});
                if (is_nice_exercise(analysis)) {
                    ++accepted;
                    ++by_shape[{analysis.extremum_count, analysis.inflection_count}];
                }
            }
        }
    }
    EXPECT_EQ(457, accepted);
    const std::map<std::pair<int, int>, int> expected{
        {{1, 0}, 428}, {{2, 1}, 24}, {{3, 2}, 4}, {{0, 0}, 1}};
    EXPECT_EQ(expected, by_shape);
}

// The range has to be checked before any conversion to a 32-bit integer, which is undefined in C++
// for NaN and for values outside it. The smallest positive double must not pass as 0.
TEST(IsNiceValue, WholeNumbersOfThe32BitRangeOnly) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, bool> cases[] = {
        {0.0, true},
        {-0.0, true},
        {2147483647.0, true},
        {-2147483648.0, true},
        {2147483648.0, false},
        {-2147483649.0, false},
        {0.5, false},
        {-2147483647.5, false},
        {2147483646.5, false},
        {std::numeric_limits<double>::denorm_min(), false},
        {1e300, false},
        {-1e300, false},
        {inf, false},
        {-inf, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& [value, nice] : cases) {
        EXPECT_EQ(nice, is_nice_value(value)) << value;
    }
}

// The shortcut the dialogue takes must agree with the full analysis and the
// filter on every triple it can meet.
TEST(IsNiceTriple, SameVerdictAsTheFullAnalysisOverAWholeCube) {
    long accepted = 0;
    for (double a = -100; a <= 100; a += 1) {
        for (double b = -100; b <= 100; b += 1) {
            for (double c = -100; c <= 100; c += 1) {
                const bool full = is_nice_exercise(analyse_exercise({a, b, c}));
                // ASSERT_EQ ends the test at the first triple with different verdicts, so the
                // count below is reached only if both ways agree on all 201³ = 8120601 triples.
                ASSERT_EQ(full, is_nice_triple({a, b, c})) << a << ", " << b << ", " << c;
                accepted += full ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(2715305, accepted);
}

// The coefficients themselves are exact as doubles, but their squares reach 2^62, beyond the 53
// bits a double holds. The shortcut must give the same verdict even where the full analysis
// rounds.
TEST(IsNiceTriple, SameVerdictForCoefficientsAcrossThe32BitRange) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> small(-3000, 3000);
    const double edges[] = {INT32_MIN, INT32_MIN + 1.0, -65536,          -1,       0,
                            1,         65536,           INT32_MAX - 1.0, INT32_MAX};
    // ASSERT_EQ returns from the lambda, not from the test, so the loops go on after a mismatch
    // and report the others too.
    auto check = [](double a, double b, double c) {
        ASSERT_EQ(is_nice_exercise(analyse_exercise({a, b, c})), is_nice_triple({a, b, c}))
            << a << ", " << b << ", " << c;
    };
    for (double a : edges) {
        for (double b : edges) {
            for (double c : edges) {
                check(a, b, c);
            }
        }
    }
    for (int i = 0; i < 300000; ++i) {
        // Three mixtures of sizes: all coefficients from the full range, all small, and a b from
        // the full range between small neighbours.
        check(any(random), any(random), any(random));
        check(small(random), small(random), small(random));
        check(small(random), any(random), small(random));
    }
}

}  // namespace
