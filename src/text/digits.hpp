#pragma once

// The raised and lowered digits of Unicode (x², x₁) with their values, and
// whole numbers written in them.

#include <array>
#include <string>
#include <string_view>

namespace text {

inline constexpr std::array<std::string_view, 10> raised_digits = {
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
inline constexpr std::array<std::string_view, 10> lowered_digits = {
    "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
    "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
inline constexpr std::string_view raised_minus = "\u207B";
inline constexpr std::string_view lowered_minus = "\u208B";
inline constexpr char32_t raised_minus_code = U'\u207B';

// The value of a raised digit, or −1 for any other character.
[[nodiscard]] constexpr int raised_digit_value(char32_t c) {
    switch (c) {
        case U'\u2070':
            return 0;
        case U'\u00B9':
            return 1;
        case U'\u00B2':
            return 2;
        case U'\u00B3':
            return 3;
        default:
            return c >= U'\u2074' && c <= U'\u2079' ? static_cast<int>(c - U'\u2070') : -1;
    }
}

// The same for one character in UTF-8.
[[nodiscard]] constexpr int raised_digit_value(std::string_view character) {
    for (std::size_t d = 0; d < raised_digits.size(); ++d) {
        if (character == raised_digits[d]) {
            return static_cast<int>(d);
        }
    }
    return -1;
}

// The decimal digits of text (anything else left out) raised or lowered:
// "12" becomes "¹²".
[[nodiscard]] std::string raised_text(std::string_view digits);
[[nodiscard]] std::string lowered_text(std::string_view digits);

// A whole number raised, its minus too: −3 becomes "⁻³".
[[nodiscard]] std::string raised_number(long long n);

}  // namespace text
