#pragma once

// Numbers and polynomials as a German teacher writes them, as formulas and
// as text: true minus sign, decimal comma, superscript powers, roots and
// fractions, exact values with their decimals.

#include <cstdint>
#include <string>
#include <string_view>

#include "curve/arithmetic.hpp"
#include "curve/exact.hpp"
#include "curve/polynomial_discussion.hpp"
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

// The numbers of a worked solution, as formulas.

// −5/9, 3, 1/2: a rational number.
[[nodiscard]] document::Formula number_formula(const curve::Rational& q);
// A surd r + s·√d: "1 + √3", "−√3/3", "2√6".
[[nodiscard]] document::Formula surd_formula(const curve::Surd& v);
// A place where a sign is tested: as a decimal where it has few places (5/4
// as 1,25, the border of a rounding 0,0015), else as a fraction.
[[nodiscard]] document::Formula place_formula(const curve::Rational& q);
// x as a student writes it: exact where known ("= 1 + √3 ≈ 2,73"), else
// "≈ 1,53"; with_decimal false leaves out the decimals of an exact root.
[[nodiscard]] document::Formula root_formula(const curve::RealRoot& r, bool with_decimal = true);
// An exact value with its decimals where it is irrational.
[[nodiscard]] document::Formula value_formula(const curve::Surd& exact);
// A coordinate: exact, or rounded where the root was found numerically.
[[nodiscard]] document::Formula coordinate(const curve::RealRoot& x);
// "T(3|−27)".
[[nodiscard]] document::Formula point_at(std::string_view letter, const document::Formula& x,
                                         const document::Formula& y);
// A point whose name is a formula: "S_y(0|4)".
[[nodiscard]] document::Formula point_at(const document::Formula& name, const document::Formula& x,
                                         const document::Formula& y);
[[nodiscard]] document::Formula point_formula(std::string_view letter, const curve::CurvePoint& p);
// f at a point: "f(2/3) = 32/9", or for a place found numerically
// "f(x) ≈ −0,47".
[[nodiscard]] document::Formula height_formula(const curve::CurvePoint& p);
// "+∞" or "−∞" for s > 0 or s < 0.
[[nodiscard]] document::Formula infinity(int s);
// "< 0", "= 0" or "> 0".
[[nodiscard]] document::Formula sign_relation(int s);
// A constant factor before a bracket: "2 · ", "−", or nothing for 1.
[[nodiscard]] document::Formula leading_factor(const curve::Rational& c);
// A number as a factor, a divisor or a base: a negative one or a fraction in
// brackets, "4 · (−3) · (1/2)", "(3/2)²".
[[nodiscard]] document::Formula bracketed_number(const curve::Rational& q);
// Whether √radicand is written again simplified: √8 = 2√2, √(1/4) = 1/2,
// √(5/3) = √15/3, but √3 stays as it is.
[[nodiscard]] bool simpler_root(const curve::Rational& radicand, const curve::Surd& root);
// An irrational number's decimals, as many as tell it from 0: "0,71",
// "0,000001".
[[nodiscard]] document::Formula told_decimals(const curve::Surd& v);

}  // namespace solution
