#include "curve/rational.hpp"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <random>
#include <string>

namespace {

using boost::multiprecision::cpp_rational;
using curve::BigInteger;
using curve::Rational;

cpp_rational reference(const Rational& x) { return {x.numerator, x.denominator}; }

// Sums, products, quotients and comparisons, whether their parts fit 64
// bits or not, against Boost's own rationals: the same value, in lowest
// terms with a positive denominator.
TEST(Rational, AgreesWithAnIndependentRationalAroundTheSixtyFourBitBoundary) {
    std::mt19937_64 random(20261216);
    const BigInteger two_62 = BigInteger(1) << 62;
    const auto part = [&](bool denominator) {
        // Near 2^31, 2^62 and 2^63 (where the 64-bit way must give up), or small.
        const int shift = std::array<int, 5>{0, 31, 61, 62, 63}[random() % 5];
        BigInteger v = (BigInteger(1) << shift) + static_cast<long long>(random() % 7) - 3;
        if (denominator) {
            return v > 0 ? v : BigInteger(1);
        }
        return random() % 2 == 0 ? v : BigInteger(-v);
    };
    int beyond = 0;
    for (int i = 0; i < 4000; ++i) {
        const Rational x = curve::rational(part(false), part(true));
        const Rational y = curve::rational(part(false), part(true));
        beyond += x.numerator >= two_62 || y.denominator >= two_62 ? 1 : 0;
        const cpp_rational rx = reference(x);
        const cpp_rational ry = reference(y);
        for (const auto& [got, expected] :
             {std::pair{x + y, cpp_rational(rx + ry)}, std::pair{x - y, cpp_rational(rx - ry)},
              std::pair{x * y, cpp_rational(rx * ry)}}) {
            ASSERT_EQ(numerator(expected), got.numerator) << i;
            ASSERT_EQ(denominator(expected), got.denominator) << i;
        }
        if (!y.is_zero()) {
            const Rational q = x / y;
            ASSERT_EQ(numerator(cpp_rational(rx / ry)), q.numerator) << i;
            ASSERT_EQ(denominator(cpp_rational(rx / ry)), q.denominator) << i;
        }
        ASSERT_EQ(rx < ry, curve::less(x, y)) << i;
    }
    EXPECT_GT(beyond, 100);  // the big way was taken too
}

// Rounding a half away from 0, and the floor of negative fractions.
TEST(Rational, RoundsAndFloorsExactly) {
    const struct {
        long long n, d, floor, rounded;
    } cases[] = {{7, 2, 3, 4},   {-7, 2, -4, -4}, {5, 3, 1, 2},    {-5, 3, -2, -2}, {1, 3, 0, 0},
                 {-1, 3, -1, 0}, {6, 3, 2, 2},    {-1, 2, -1, -1}, {1, 2, 0, 1}};
    for (const auto& c : cases) {
        const Rational x = curve::rational(c.n, c.d);
        EXPECT_EQ(BigInteger(c.floor), curve::floor_of(x)) << c.n << "/" << c.d;
        EXPECT_EQ(BigInteger(c.rounded), curve::rounded(x)) << c.n << "/" << c.d;
    }
    // Beyond a double's range in both parts (no common factor to cancel),
    // the quotient within it.
    const BigInteger huge = BigInteger(1) << 1100;
    const Rational three_quarters = curve::rational(3 * huge + 1, 4 * huge + 3);
    EXPECT_GT(curve::decimal_digits(three_quarters.denominator), 300U);
    EXPECT_DOUBLE_EQ(0.75, curve::to_double(three_quarters));
    EXPECT_DOUBLE_EQ(
        -1.5e-300,
        curve::to_double(
            curve::rational(-3 * huge - 1, 2 * huge) * curve::rational(1, 10) *
            curve::rational(BigInteger(1), boost::multiprecision::pow(BigInteger(10), 299))));
}

}  // namespace
