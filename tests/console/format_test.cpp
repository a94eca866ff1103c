/*
 * Checks the formatter whose format string is a template argument, against literal texts and
 * against the C library's snprintf. The helper formatted sizes its buffer with max_formatted_size
 * and cuts it at the end that format_to returns, so each call also relies on that bound. Negative
 * zero is the one intended difference from C; it has a test of its own and is left out of the
 * comparison with printf.
 */
#include "console/format.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <console::FormatString F, typename... Args>
std::string formatted(Args... args) {
    // format_to receives a start pointer and no end, so this size must be a true upper bound for
    // every argument, or the call would write past the string.
    std::string out(console::max_formatted_size<F>(), '\0');
    char* end = console::format_to<F>(out.data(), args...);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

std::string c_printf(const char* format, double value) {
    // The longest text here is "%f" of the lowest double: sign, 309 digits, point and 6 decimals,
    // 317 characters plus the NUL.
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    return {buffer, static_cast<std::size_t>(n)};
}

// The spellings %0f and %0.f must give the same as %f and %.0f, since a 0 flag without a width
// pads nothing. A byte above 0x7F in the literal text passes through unchanged.
TEST(Format, LiteralTextAndConversionsInOrder) {
    EXPECT_EQ(
        "Die Parabel: f(x) = -5*x*x + 0*x*x*x + 12*x*x*x*x\n",
        (formatted<"Die Parabel: f(x) = %.0f*x*x + %.0f*x*x*x + %.0f*x*x*x*x\n">(-5.0, 0.0, 12.0)));
    EXPECT_EQ("N(0.000000|0.000000) ist eine Nullstelle\n",
              (formatted<"N(%f|%0f) ist eine Nullstelle\n">(0.0, 0.0)));
    EXPECT_EQ("H(3|-27) ist", (formatted<"H(%0.f|%0.f) ist">(3.0, -27.0)));
    EXPECT_EQ("Anzahl Aufgaben = 2715305\n",
              (formatted<"Anzahl Aufgaben = %d\n">(std::int64_t{2715305})));
    EXPECT_EQ("\"schoene\" L\xF6sungen", (formatted<"\"schoene\" L\xF6sungen">()));
}

TEST(Format, IntegersOverTheirWholeRange) {
    EXPECT_EQ("-2147483648 2147483647", (formatted<"%d %d">(INT32_MIN, std::int32_t{INT32_MAX})));
    // The magnitude of INT64_MIN doesn't fit into int64_t, so simply negating the number before
    // writing its digits would overflow.
    EXPECT_EQ("-9223372036854775808", (formatted<"%d">(INT64_MIN)));
}

TEST(Format, NegativeZeroPrintsWithoutMinus) {
    EXPECT_EQ("0|0.000000|0.000000|0", (formatted<"%.0f|%f|%0f|%0.f">(-0.0, -0.0, -0.0, -0.0)));
    // Only an exact zero loses its sign; other negatives keep theirs as C does.
    EXPECT_EQ("-0.000000", formatted<"%f">(-1e-9));
    EXPECT_EQ("-0", formatted<"%.0f">(-0.25));
}

TEST(Format, AgreesWithPrintfForDoubles) {
    std::mt19937_64 random(20261215);
    // 0.5, 1.5 and 2.5 are exact ties for %.0f, while 0.0000005 and 0.0000015 have no exact binary
    // form, so their stored value decides the sixth decimal.
    std::vector<double> values = {
        0.5,
        1.5,
        2.5,
        -2.5,
        0.0000005,
        0.0000015,
        1e-7,
        123456.5,
        1e15,
        1e16,
        1e17,
        9007199254740993.0,
        9.2233720368547758e18,
        1e19,
        1e300,
        -1e300,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        -4.0,
        27.0,
        -0.3333333333333333,
        std::sqrt(2.0),
    };
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_real_distribution<double> moderate(-1e7, 1e7);
    for (int i = 0; i < 20000; ++i) {
        const double any = std::bit_cast<double>(bits(random));
        // The C standard leaves the spelling of a NaN partly to the implementation, so NaNs are no
        // use for an exact comparison.
        if (!std::isnan(any)) {
            values.push_back(any);
        }
        values.push_back(moderate(random));
        values.push_back(std::round(moderate(random)));
        values.push_back(std::round(moderate(random) * 1e6) / 1e6);
    }
    for (double v : values) {
        // Equality catches both zeros. std::round yields -0.0 for a value such as -0.3, which
        // printf writes as "-0" and the formatter as "0".
        if (v == 0.0) {
            continue;
        }
        ASSERT_EQ(c_printf("%.0f", v), formatted<"%.0f">(v)) << std::hexfloat << v;
        ASSERT_EQ(c_printf("%0.f", v), formatted<"%0.f">(v)) << std::hexfloat << v;
        ASSERT_EQ(c_printf("%f", v), formatted<"%f">(v)) << std::hexfloat << v;
        ASSERT_EQ(c_printf("%0f", v), formatted<"%0f">(v)) << std::hexfloat << v;
    }
}

TEST(Format, BoundOnFormattedSizeHoldsForTheWidestValue) {
    const std::string widest = formatted<"%f">(std::numeric_limits<double>::lowest());
    EXPECT_EQ(c_printf("%f", std::numeric_limits<double>::lowest()), widest);
    EXPECT_LE(widest.size(), console::max_formatted_size<"%f">());
}

}  // namespace
