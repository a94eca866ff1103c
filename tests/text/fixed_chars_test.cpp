/*
 * Holds text::fixed_to_chars to the behaviour of std::to_chars in fixed notation, character for
 * character and error for error. Both are wrapped by helpers that turn a result into a string, so
 * one string comparison covers digits, signs, infinities, NaN and failures alike. Literal examples
 * pin the rounding without the standard library; the other tests use it as the reference, over
 * many values and over buffers of critical size.
 */
#include "text/fixed_chars.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The default room of 400 holds −DBL_MAX with its sign, 309 digits and point, and leaves 89
// characters for decimals.
std::string ours(double value, int precision, std::size_t room = 400) {
    std::vector<char> buffer(room);
    const auto result = text::fixed_to_chars(buffer.data(), buffer.data() + room, value, precision);
    // The error code becomes part of the string, so two failures compare equal only if their codes
    // agree.
    if (result.ec != std::errc{}) {
        return "error " + std::to_string(static_cast<int>(result.ec));
    }
    // ptr is one past the last character written and no terminator is relied on, so the string is
    // built from the range.
    return {buffer.data(), result.ptr};
}

std::string standard(double value, int precision, std::size_t room = 400) {
    std::vector<char> buffer(room);
    const auto result = std::to_chars(buffer.data(), buffer.data() + room, value,
                                      std::chars_format::fixed, precision);
    if (result.ec != std::errc{}) {
        return "error " + std::to_string(static_cast<int>(result.ec));
    }
    return {buffer.data(), result.ptr};
}

constexpr int precisions[] = {0, 1, 2, 3, 6, 9, 17, text::max_fixed_precision};

TEST(FixedChars, WorkedExamplesRoundTheExactValueHalfToEven) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12
    // and 0.38. 2.675 is stored slightly below its decimal form, so it is no tie and gives 2.67. A
    // negative sign survives rounding to zero.
    const Case cases[] = {
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {-0.0, 0, "-0"},
        {-0.0, 2, "-0.00"},
        {-0.001, 2, "-0.00"},
        {0.0, 6, "0.000000"},
        // 0.1 is a little above a tenth, 0.15 a little below 0.15.
        {0.1, 20, "0.10000000000000000555"},
        {0.15, 1, "0.1"},
        {2.675, 2, "2.67"},
        {1e21, 0, "1000000000000000000000"},
        {123.456, 6, "123.456000"},
        {std::numeric_limits<double>::infinity(), 2, "inf"},
        {-std::numeric_limits<double>::infinity(), 0, "-inf"},
        {std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0), 2, "-nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ours(c.value, c.precision), c.text) << c.value << " with " << c.precision;
    }
}

TEST(FixedChars, SameCharactersAsTheStandardLibrary) {
    std::vector<double> values = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        0.25,
        1e-300,
        5e-324,
        -5e-324,
        DBL_MIN,
        DBL_MAX,
        -DBL_MAX,
        9007199254740993.0,
        9223372036854775808.0,
        1.8446744073709552e19,
        1e308,
        123456789.987654321,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0),
    };
    // Exact halves at every precision: k/2 / 10^p written as binary ties
    // where they are representable.
    for (int k = -41; k <= 41; k += 2) {
        // k is odd, so this is a tie at precision 0: 41 / 2 = 20.5 must give 20.
        values.push_back(k / 2.0);
        values.push_back(k / 8.0);
        values.push_back(k / 2048.0);
        // Whole numbers that outgrow 64 bits once |k| reaches 17.
        values.push_back(std::ldexp(k, 60));
    }
    // The fixed seed repeats the same bit patterns on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        // Every bit pattern that is a finite number, all magnitudes alike.
        double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        values.push_back(value);
    }
    std::uniform_real_distribution<double> near_whole(-1e7, 1e7);
    for (int i = 0; i < 200000; ++i) {
        values.push_back(near_whole(random));
        // At this size a whole number plus 0.5 is exact in a double, which makes it a tie at
        // precision 0.
        values.push_back(std::round(near_whole(random)) + 0.5);
    }
    for (const double value : values) {
        for (const int precision : precisions) {
            // Comparing text lets NaN match NaN. ASSERT stops at the first mismatch among millions
            // of comparisons, and hexfloat shows the exact value.
            ASSERT_EQ(ours(value, precision), standard(value, precision))
                << std::hexfloat << value << " with " << precision;
        }
    }
}

TEST(FixedChars, TooSmallABufferIsReportedAsTheStandardLibraryDoes) {
    for (const double value : {0.0, -1.5, 123.456, DBL_MAX}) {
        for (const int precision : {0, 2, 6}) {
            // The reference sets the exact length: −1.5 at precision 2 is "-1.50", so 5 characters
            // must suffice and 4 must fail. For 0.0 at precision 0 the shorter buffer is empty.
            const std::size_t needed = standard(value, precision).size();
            EXPECT_EQ(ours(value, precision, needed), standard(value, precision, needed));
            EXPECT_EQ(ours(value, precision, needed - 1), standard(value, precision, needed - 1))
                << value;
        }
    }
}

}  // namespace
