#pragma once

// Exact rational numbers and polynomials of degree up to 4 with rational
// coefficients, for the discussion of any function a teacher types in.
// The integers have arbitrary precision (Boost.Multiprecision), so that no
// step of a discussion can overflow: how large a function may be is
// decided once, where its text is read.

#include <array>
#include <cstddef>
#include <vector>

#include "curve/polynomial.hpp"

// GCC 12 takes the inline limbs of a moved cpp_int for uninitialized, and
// their copy for out of bounds or overread, where it inlines them with some
// options (the sanitizers, MinGW's): known false positives inside Boost.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace curve {

using BigInteger = boost::multiprecision::cpp_int;

// |v|, and the greatest common divisor of |a| and |b| (0 for two zeros).
[[nodiscard]] BigInteger magnitude(const BigInteger& v);
[[nodiscard]] BigInteger greatest_common_divisor(const BigInteger& a, const BigInteger& b);
// The number of decimal digits of |v| (1 for 0).
[[nodiscard]] std::size_t decimal_digits(const BigInteger& v);

struct Rational {
    BigInteger numerator = 0;
    BigInteger denominator = 1;  // > 0; numerator and denominator without common factor

    [[nodiscard]] bool is_whole() const { return denominator == 1; }
    [[nodiscard]] bool is_zero() const { return numerator == 0; }
    friend bool operator==(const Rational&, const Rational&) = default;
};

// n/d in lowest terms; d must not be 0 (std::domain_error).
[[nodiscard]] Rational rational(const BigInteger& n, const BigInteger& d = 1);
[[nodiscard]] inline Rational rational(long long n, long long d = 1) {
    return rational(BigInteger(n), BigInteger(d));
}

[[nodiscard]] Rational operator+(const Rational& x, const Rational& y);
[[nodiscard]] Rational operator-(const Rational& x, const Rational& y);
[[nodiscard]] Rational operator-(const Rational& x);
[[nodiscard]] Rational operator*(const Rational& x, const Rational& y);
// y must not be 0 (std::domain_error).
[[nodiscard]] Rational operator/(const Rational& x, const Rational& y);

// −1, 0 or 1.
[[nodiscard]] int sign(const Rational& x);
[[nodiscard]] bool less(const Rational& x, const Rational& y);
[[nodiscard]] Rational absolute(const Rational& x);
// |x| ≤ bound.
[[nodiscard]] bool within(const Rational& x, long long bound);
// The largest whole number ≤ x, and the smallest ≥ x.
[[nodiscard]] BigInteger floor_of(const Rational& x);
[[nodiscard]] BigInteger ceiling_of(const Rational& x);
// x rounded to a whole number, a half away from 0.
[[nodiscard]] BigInteger rounded(const Rational& x);
// For pictures and the order of roots only: the nearest double, ±infinity
// beyond its range. Never shown as a number.
[[nodiscard]] double to_double(const Rational& x);

// a0 + a1·x + … + a4·x⁴.
using RationalPolynomial = Polynomial<Rational>;

// A polynomial as the product it was written as: constant · base₁^power₁ · …
struct PolynomialFactor {
    RationalPolynomial base;  // degree 1 or more
    int power = 1;            // 1 or more
};
struct FactoredForm {
    Rational constant;
    std::vector<PolynomialFactor> factors;  // none: not written as a product
};

[[nodiscard]] RationalPolynomial derivative(const RationalPolynomial& p);
// p(x), by the Horner scheme.
[[nodiscard]] Rational value_at(const RationalPolynomial& p, const Rational& x);
// The remainder of a divided by b (b not the zero polynomial), and the
// greatest common divisor of a and b made monic (the zero polynomial for
// two zero polynomials).
[[nodiscard]] RationalPolynomial remainder(RationalPolynomial a, const RationalPolynomial& b);
[[nodiscard]] RationalPolynomial quotient(RationalPolynomial a, const RationalPolynomial& b);
[[nodiscard]] RationalPolynomial common_divisor(RationalPolynomial a, RationalPolynomial b);

}  // namespace curve
