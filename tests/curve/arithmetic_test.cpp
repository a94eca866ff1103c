/*
 * Checks the quadratic solver and the evaluators of f(x) = a·x² + b·x³ + c·x⁴ and its second and
 * third derivatives. Tables of exact values fix results down to the sign of zero, which the
 * analysis passes on into its points. Further tests pin the order of the floating-point
 * operations, because a mathematically equal formula may round differently.
 */
#include "curve/arithmetic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using curve::poly_d2;
using curve::poly_d3;
using curve::poly_value;
using curve::ROOTS_ALL;
using curve::ROOTS_NONE;
using curve::ROOTS_ONE;
using curve::ROOTS_TWO;
using curve::solve_quadratic;

// Outputs the solver must not write keep this value.
constexpr double untouched = 1234.5;

// Exact equality including the sign of zero.
testing::AssertionResult same_double(double expected, double actual) {
    if (expected == actual && std::signbit(expected) == std::signbit(actual)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "expected " << expected << (std::signbit(expected) ? " (negative)" : "") << ", got "
           << actual << (std::signbit(actual) ? " (negative)" : "");
}

// Coefficients of qa·x² + qb·x + qc = 0, then the expected code and outputs. A root the code
// doesn't announce is expected to stay untouched.
struct SolverCase {
    double qa, qb, qc;
    int code;
    double x1, x2;
};

// The root with the plus sign comes first, so the order turns with the sign of qa: {1, 0, -1}
// gives 1, -1 and {-1, 0, 1} gives -1, 1. For {2, 3, -2} the discriminant is 25, hence (-3 + 5) /
// 4 = 0.5 and (-3 - 5) / 4 = -2.
TEST(SolveQuadratic, CodesRootsAndSignsOfZero) {
    const SolverCase cases[] = {
        {0, 0, 0, ROOTS_ALL, untouched, untouched},
        {0, 0, 5, ROOTS_NONE, untouched, untouched},
        {0, 2, -4, ROOTS_ONE, 2, untouched},
        {0, 2, 0, ROOTS_ONE, -0.0, untouched},  // (-0) / 2
        {0, -2, 0, ROOTS_ONE, 0.0, untouched},  // (-0) / -2
        {1, 0, -1, ROOTS_TWO, 1, -1},
        {-1, 0, 1, ROOTS_TWO, -1, 1},
        {-4, -12, 0, ROOTS_TWO, -3, -0.0},
        {4, 0, 0, ROOTS_ONE, -0.0, untouched},
        {4, 12, 0, ROOTS_TWO, 0.0, -3},
        {1, 2, 1, ROOTS_ONE, -1, untouched},
        {1, 0, 1, ROOTS_NONE, untouched, untouched},
        {2, 3, -2, ROOTS_TWO, 0.5, -2},
        {-4, 0, 0, ROOTS_ONE, 0.0, untouched},  // (-0) / -8
    };
    for (const SolverCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "(" << t.qa << ", " << t.qb << ", " << t.qc << ")");
        double x1 = untouched;
        double x2 = untouched;
        EXPECT_EQ(t.code, solve_quadratic(t.qa, t.qb, t.qc, x1, x2));
        EXPECT_TRUE(same_double(t.x1, x1));
        EXPECT_TRUE(same_double(t.x2, x2));
    }
}

TEST(SolveQuadratic, IrrationalRootsAreRoundedSquareRoots) {
    double x1 = 0;
    double x2 = 0;
    ASSERT_EQ(ROOTS_TWO, solve_quadratic(2, 0, -1, x1, x2));
    // The discriminant is 8 and the divisor 2·2 = 4. The comparison is exact, so the solver has to
    // take the root before it divides.
    EXPECT_EQ(std::sqrt(8.0) / 4.0, x1);
    EXPECT_EQ(-std::sqrt(8.0) / 4.0, x2);
}

struct EvaluatorCase {
    double x, a, b, c;
    double value, d2, d3;
};

// For x = -3 and (0, -4, -1) the value is 108 - 81 = 27, f″ = 72 - 108 = -36 and f‴ = -24 + 72 =
// 48. A sum of zeros is -0.0 only if all its terms are, so a = 1 turns the value at 0 into 0.0.
TEST(Evaluators, ValuesAndSignsOfZero) {
    const EvaluatorCase cases[] = {
        {0, -1, -1, -1, -0.0, -2, -6},   {0, 1, -1, -1, 0.0, 2, -6}, {-3, 0, -4, -1, 27, -36, 48},
        {0, -5, -5, -5, -0.0, -10, -30}, {2, 1, 1, 1, 28, 62, 54},   {-0.0, 0, 4, 1, 0.0, 0.0, 24},
    };
    for (const EvaluatorCase& t : cases) {
        SCOPED_TRACE(testing::Message()
                     << "x=" << t.x << " (" << t.a << ", " << t.b << ", " << t.c << ")");
        EXPECT_TRUE(same_double(t.value, poly_value(t.x, t.a, t.b, t.c)));
        EXPECT_TRUE(same_double(t.d2, poly_d2(t.x, t.a, t.b, t.c)));
        EXPECT_TRUE(same_double(t.d3, poly_d3(t.x, t.a, t.b, t.c)));
    }
}

TEST(Evaluators, SecondDerivativeAtOriginIsTwiceA) {
    for (double a = -5; a <= 5; a += 1) {
        EXPECT_EQ(2 * a, poly_d2(0.0, a, 3, -4));
    }
}

TEST(Evaluators, ThirdDerivativeIgnoresA) {
    // With a infinite, even a term 0·a would turn the result into NaN, which equals nothing.
    for (double a : {-7.0, 0.0, 3.0, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(poly_d3(1.5, 0, 2, -3), poly_d3(1.5, a, 2, -3));
    }
}

// Near 1e16 neighbouring doubles are 2 apart, so 1 + 1e16 falls back to 1e16 and the second sum
// ends at 0. Compiler options that let floating-point sums be regrouped would break this.
TEST(Evaluators, OperationOrderIsLeftToRight) {
    // Summed as (a + b) + c the small term is lost; any other order keeps it.
    EXPECT_EQ(1.0, poly_value(1, 1e16, -1e16, 1));
    EXPECT_EQ(0.0, poly_value(1, 1, 1e16, -1e16));
}

}  // namespace
