#pragma once

// A function as a teacher types it: "x^4-4x^3", "x⁴ − 4x³",
// "f(x) = 0,5x^3 - 2x + 1", "1/4x^4 - 2x^2", "-(1/3)x^3 + x", "2*x^3",
// "3x(x-2)^2", "(x^2-4)(x+1)": whole numbers, decimals with a comma or a
// point, fractions, brackets, powers (^n or superscript digits), products
// with or without a sign. Expanded, it must have degree 4 at most.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "curve/rational.hpp"
#include "curve/reconstruction.hpp"
#include "document/formula.hpp"

namespace worksheet {

// The size of a function that is discussed exactly: every number typed, and
// every coefficient of the expanded function (numerator and denominator of
// its lowest terms), has at most this many digits. A larger one is refused.
inline constexpr std::size_t largest_digits = 40;

struct FunctionText {
    curve::RationalPolynomial polynomial;
    // Where the text is one product of factors with x ("3x(x-2)^2"), those
    // factors, so that the zeros can be read from them.
    curve::FactoredForm factored;
    // The function as typed, set as a formula: its numbers as written (a
    // decimal stays a decimal, with a comma), its products and brackets,
    // "^3" as a power.
    document::Formula typed;
    // Written with decimals and no fraction: the solutions keep decimals
    // where they stay finite (1,5x², not ³⁄₂x²).
    bool decimals = false;
    // Empty when the text is a polynomial of degree 4 at most; else what is
    // wrong, in German, with the place (counted in characters from 1).
    std::string error;
    // Where the function was found from properties of its graph
    // (--steckbrief): they, which the sheet states instead of it.
    std::optional<curve::Conditions> conditions = std::nullopt;
};

// What is said of a number or coefficient beyond largest_digits.
[[nodiscard]] std::string too_large();

// The text in UTF-8. Places are counted from `first_place`: the text may
// stand behind a group's letter ("B:x^3") in what was typed.
[[nodiscard]] FunctionText parse_function(std::string_view text, std::size_t first_place = 1);

}  // namespace worksheet
