#include "curve/surd.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using curve::BigInteger;

// √v = m·√k: squares taken out by hand, k = 1 for every whole square,
// however large its prime factors, in 64 bits and beyond.
TEST(Surd, RootsAreSimplified) {
    struct Case {
        const char* v;
        const char* outside;
        const char* inside;
    };
    const std::vector<Case> cases = {
        {"0", "0", "1"},
        {"1", "1", "1"},
        {"49", "7", "1"},
        {"72", "6", "2"},
        {"35", "1", "35"},
        // 100003 is prime, above the primes tried one by one.
        {"10000600009", "100003", "1"},
        {"40002400036", "200006", "1"},
        // 18446744073709551557 is the largest prime below 2⁶⁴.
        {"340282366920938461286658806734041124249", "18446744073709551557", "1"},
        // 2⁷⁰ · 3
        {"3541774862152233910272", "34359738368", "3"},
    };
    for (const Case& c : cases) {
        const curve::SimplifiedRoot root = curve::simplified_root(BigInteger(c.v));
        EXPECT_EQ(BigInteger(c.outside), root.outside) << c.v;
        EXPECT_EQ(BigInteger(c.inside), root.inside) << c.v;
        EXPECT_EQ(BigInteger(c.v), root.outside * root.outside * root.inside) << c.v;
    }
}

}  // namespace

// The sign of r + s·√d in every branch: either part zero, both of one
// sign, and opposite signs where either part is the larger.
TEST(Surd, SignIsExactInEveryBranch) {
    struct Case {
        long long r_numerator;
        long long r_denominator;
        long long s;
        long long d;
        int sign;
    };
    const std::vector<Case> cases = {
        {0, 1, 0, 1, 0},
        {5, 2, 0, 1, 1},
        {-5, 2, 0, 1, -1},
        {0, 1, 1, 2, 1},
        {0, 1, -3, 7, -1},
        {1, 1, 1, 2, 1},
        {-1, 1, -1, 2, -1},
        // 1 − √2 < 0 and −1 + √2 > 0: the root is the larger part.
        {1, 1, -1, 2, -1},
        {-1, 1, 1, 2, 1},
        // 3/2 − √2 > 0 (9/4 > 2) and −3/2 + √2 < 0: the rational part is.
        {3, 2, -1, 2, 1},
        {-3, 2, 1, 2, -1},
        // 7 − 5√2 < 0, however near to 0, as 49 < 50.
        {7, 1, -5, 2, -1},
        {-7, 1, 5, 2, 1},
    };
    for (const Case& c : cases) {
        const curve::Surd x{curve::rational(c.r_numerator, c.r_denominator), curve::rational(c.s),
                            BigInteger(c.d)};
        EXPECT_EQ(c.sign, curve::sign(x))
            << c.r_numerator << "/" << c.r_denominator << " + " << c.s << "·√" << c.d;
    }
}
