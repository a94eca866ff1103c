/*
 * Checks tick_text, which writes multiple · 10^exponent with a decimal comma and U+2212 as the
 * minus sign.
 */
#include "solution/numbers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using solution::tick_text;

TEST(Notation, TickLabels) {
    struct Case {
        long long multiple;
        int exponent;
        std::string text;
    };
    // Exponents 5 and 6 pin both sides of the switch to power notation; −25 · 10⁻² stays decimal
    // as −0,25, and zero drops its exponent.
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
