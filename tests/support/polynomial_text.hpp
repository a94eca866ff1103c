#pragma once

// A test's oracle: a polynomial with whole coefficients written as a German
// teacher writes it ("−x⁴ − x³ − x²", "2x⁴ + 4x²", "0"), highest power
// first, factors 1 and −1 and zero terms left out. Written here apart from
// the program's own formulas, so that tests can read its sheets back.

#include <array>
#include <string>

#include "curve/analysis.hpp"
#include "curve/exact.hpp"

namespace support {

inline std::string polynomial_text(const std::array<curve::exact::Integer, 5>& terms) {
    static constexpr std::array<const char*, 5> powers = {"", "x", "x\u00B2", "x\u00B3", "x\u2074"};
    std::string text;
    for (std::size_t k = terms.size(); k-- > 0;) {
        const curve::exact::Integer c = terms[k];
        if (c == 0) {
            continue;
        }
        const bool negative = c < 0;
        text += text.empty() ? (negative ? "\u2212" : "") : (negative ? " \u2212 " : " + ");
        curve::exact::Integer magnitude = negative ? -c : c;
        std::string digits;
        do {
            digits.insert(digits.begin(),
                          static_cast<char>('0' + static_cast<int>(magnitude % 10)));
            magnitude /= 10;
        } while (magnitude != 0);
        text += (digits == "1" && k > 0 ? "" : digits) + powers[k];
    }
    return text.empty() ? "0" : text;
}

inline std::string polynomial_text(const curve::exact::Polynomial& p) {
    return polynomial_text(p.terms);
}

inline std::string polynomial_text(const curve::Coefficients& k) {
    return polynomial_text(curve::exact::polynomial_of(k));
}

}  // namespace support
