/*
 * Replaces each ASCII digit by its raised or lowered UTF-8 glyph through a table indexed by the
 * digit's value; a whole number is split into sign and magnitude first.
 */
#include "text/digits.hpp"

namespace text {
namespace {

std::string digits_in(std::string_view digits, const std::array<std::string_view, 10>& glyphs) {
    std::string out;
    for (const char c : digits) {
        if (c >= '0' && c <= '9') {
            out += glyphs[static_cast<std::size_t>(c - '0')];
        }
    }
    return out;
}

}  // namespace

std::string raised_text(std::string_view digits) { return digits_in(digits, raised_digits); }

std::string lowered_text(std::string_view digits) { return digits_in(digits, lowered_digits); }

std::string raised_number(long long n) {
    // The magnitude in unsigned arithmetic, so that the most negative value
    // does not overflow.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // The minus is added here because the digit lookup drops every character that is not a digit.
    return (n < 0 ? std::string(raised_minus) : std::string()) +
           raised_text(std::to_string(magnitude));
}

}  // namespace text
