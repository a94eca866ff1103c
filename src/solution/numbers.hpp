#pragma once

// How the worksheet writes numbers and functions: as a German teacher does,
// in UTF-8 (true minus sign, decimal comma, superscript powers).

#include <cstdint>
#include <string>
#include <string_view>

#include "curve/arithmetic.hpp"
#include "curve/exact.hpp"
#include "curve/rational.hpp"
#include "document/formula.hpp"

namespace solution {

using curve::exact::Fraction;
using curve::exact::Integer;
using curve::exact::Polynomial;

// The same numbers and polynomials as formulas, for a document; the texts
// below are these formulas as text.
[[nodiscard]] document::Formula whole_number_formula(Integer n);
[[nodiscard]] document::Formula whole_number_formula(const curve::BigInteger& n);
// x^k in the unknown: nothing for k = 0, "x" for 1, "x²" as a power.
[[nodiscard]] document::Formula power_of(std::string_view unknown, std::size_t k);
// scaled / 10^places with a decimal comma, its trailing zeros left out.
[[nodiscard]] document::Formula decimal_formula(const curve::BigInteger& scaled, int places);
[[nodiscard]] document::Formula hundredths_formula(const curve::BigInteger& m);
[[nodiscard]] document::Formula rounded_formula(const curve::BigInteger& hundredths);
[[nodiscard]] document::Formula rounded_formula(const curve::BigInteger& scaled, int places);
[[nodiscard]] document::Formula rounded_formula(double v);

inline constexpr std::string_view MINUS = "\u2212";
inline constexpr std::string_view APPROX = "\u2248";

// A whole number with a true minus sign: "−12", "0". Digits are not grouped.
[[nodiscard]] std::string whole_number_text(Integer n);
[[nodiscard]] std::string whole_number_text(const curve::BigInteger& n);

// A value the program computed as a double and knows to be whole (the
// coordinates the generator lists); a negative zero prints as "0".
[[nodiscard]] std::string coordinate_text(double v);

// m/100 with a decimal comma, trailing zeros of the fraction left out:
// "1,5", "−0,73", "2".
[[nodiscard]] std::string decimal_text(const curve::BigInteger& scaled, int places);
[[nodiscard]] std::string hundredths_text(std::int64_t m);
[[nodiscard]] std::string hundredths_text(const curve::BigInteger& m);

// A number for a graph's tick label: value = multiple · 10^exponent exactly.
// "−3", "0,25", "150", "2·10⁷".
[[nodiscard]] std::string tick_text(std::int64_t multiple, int exponent);

}  // namespace solution
