/*
 * Checks UTF-8 decoding and the raised and lowered digits built on it. One table of byte strings
 * goes through both text::utf8_sequence, which answers a bad start with length 0, and
 * text::next_character, which has to step over it. The digit test then decodes the entries of
 * text::raised_digits with the same function and turns them back into their values.
 */
#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "text/digits.hpp"

namespace {

TEST(Utf8, SequencesDecodedAndBadOnesRefused) {
    struct Case {
        std::string bytes;
        std::size_t length;  // 0: no sequence
        char32_t code;
    };
    const std::vector<Case> cases = {
        {"a", 1, U'a'},
        {"\u00E4x", 2, U'\u00E4'},
        {"\u2212", 3, U'\u2212'},
        {"\u0800", 3, U'\u0800'},  // the first of three bytes led by E0
        {"\U0001F600", 4, U'\U0001F600'},
        {"\xC0\xAF", 0, 0},          // overlong "/"
        {"\xE0\x80\xAF", 0, 0},      // overlong, three bytes
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
        {"\xE2\x88", 0, 0},          // cut off
        {"\xE2\x41\x92", 0, 0},      // no continuation
        {"\x80", 0, 0},              // a stray continuation
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const text::Utf8Sequence s = text::utf8_sequence(c.bytes);
        EXPECT_EQ(c.length, s.length) << c.bytes;
        // In a refused row the code is only a filler, so it is not compared.
        if (c.length > 0) {
            EXPECT_EQ(c.code, s.code) << c.bytes;
        }
        // The empty row stops here: one byte for a refused sequence cannot hold where there is no
        // byte.
        if (!c.bytes.empty()) {
            // A reader that goes on takes a bad byte for U+FFFD, one byte long.
            const text::Utf8Sequence next = text::next_character(c.bytes);
            EXPECT_EQ(c.length == 0 ? 1 : c.length, next.length) << c.bytes;
            EXPECT_EQ(c.length == 0 ? U'\uFFFD' : c.code, next.code) << c.bytes;
        }
    }
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the b
    // would belong to \xAF. C0 and AF are replaced one by one, hence two U+FFFD.
    EXPECT_EQ("a\uFFFD\uFFFDb\u00E4", text::valid_utf8("a\xC0\xAF"
                                                       "b\u00E4"));
    EXPECT_EQ("\u00FCber \u00C4pfel", text::composed_umlauts("u\u0308ber A\u0308pfel"));
}

TEST(Digits, RaisedAndLoweredWithTheirValues) {
    for (int d = 0; d < 10; ++d) {
        const text::Utf8Sequence s =
            text::utf8_sequence(text::raised_digits[static_cast<std::size_t>(d)]);
        // The value is found from the decoded code point as well as from the table's entry itself.
        EXPECT_EQ(d, text::raised_digit_value(s.code));
        EXPECT_EQ(d, text::raised_digit_value(text::raised_digits[static_cast<std::size_t>(d)]));
    }
    // -1 cannot be mistaken for a digit's value, 0 to 9.
    EXPECT_EQ(-1, text::raised_digit_value(U'2'));
    EXPECT_EQ(-1, text::raised_digit_value(text::raised_minus_code));
    EXPECT_EQ("\u00B9\u00B2", text::raised_text("1,2"));
    EXPECT_EQ("\u2081\u2080", text::lowered_text("10"));
    EXPECT_EQ("\u207B\u00B3", text::raised_number(-3));
    EXPECT_EQ("\u2070", text::raised_number(0));
    // The smallest long long has no positive counterpart, so negating it before taking its digits
    // would overflow.
    EXPECT_EQ(
        "\u207B\u2079\u00B2\u00B2\u00B3\u00B3\u2077\u00B2\u2070\u00B3\u2076\u2078\u2075"
        "\u2074\u2077\u2077\u2075\u2078\u2070\u2078",
        text::raised_number(LLONG_MIN));
}

}  // namespace
