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
