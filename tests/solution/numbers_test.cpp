#include "solution/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using solution::polynomial_text;
using solution::tick_text;
using solution::zero_text;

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
        EXPECT_EQ(c.text, polynomial_text(c.k)) << c.k.a << " " << c.k.b << " " << c.k.c;
    }
}

TEST(Notation, ZerosExactWhereExactAndMarkedWhereRounded) {
    struct Case {
        double root;
        curve::Coefficients k;  // the root is one of c·x² + b·x + a
        std::string text;
    };
    const std::vector<Case> cases = {
        {-4.0, {0, -4, -1}, "\u22124"},               // -x⁴ - 4x³ = -x³(x + 4)
        {1.5, {-3, 2, 0}, "1,5"},                     // 2x - 3
        {-0.25, {1, 4, 0}, "\u22120,25"},             // 4x + 1
        {0.1, {-1, 10, 0}, "0,1"},                    // 10x - 1: 0.1 is no double
        {std::sqrt(2.0), {-2, 0, 1}, "\u2248 1,41"},  // x² - 2
        {-std::sqrt(2.0), {-2, 0, 1}, "\u2248 \u22121,41"},
        {1.0 / 3.0, {-1, 3, 0}, "\u2248 0,33"},               // 3x - 1
        {2147483647.0, {-2147483647.0, 1, 0}, "2147483647"},  // x - (2^31 - 1)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, zero_text(c.root, c.k)) << c.root;
    }
}

TEST(Notation, TickLabels) {
    struct Case {
        long long multiple;
        int exponent;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 5, "0"},
        {-3, 0, "\u22123"},
        {15, 1, "150"},
        {5, -1, "0,5"},
        {-25, -2, "\u22120,25"},
        {12, -1, "1,2"},
        {2, 5, "200000"},
        {2, 6, "2\u00B710\u2076"},
        {-1, 46, "\u22121\u00B710\u2074\u2076"},
        {5, -3, "5\u00B710\u207B\u00B3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, tick_text(c.multiple, c.exponent)) << c.multiple << "e" << c.exponent;
    }
}

}  // namespace
