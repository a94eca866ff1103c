#pragma once

// Numbers r + s·√d with rational r and s and a whole d > 1 free of squares:
// the roots a quadratic formula gives, and the values of polynomials there,
// computed and compared exactly.

#include "curve/rational.hpp"

namespace curve {

struct Surd {
    Rational rational_part;
    Rational root_factor;     // s; 0 for a rational number
    BigInteger radicand = 1;  // d; 1 for a rational number

    [[nodiscard]] bool is_rational() const { return root_factor.is_zero() || radicand == 1; }
};

[[nodiscard]] Surd surd_of(const Rational& r);
// Two surds with the same d, or one of them rational (else std::domain_error).
[[nodiscard]] Surd operator+(const Surd& x, const Surd& y);
[[nodiscard]] Surd operator-(const Surd& x, const Surd& y);
[[nodiscard]] Surd operator*(const Surd& x, const Surd& y);
// −1, 0 or 1, exactly.
[[nodiscard]] int sign(const Surd& x);
// For pictures and the order of roots only, never shown as a number.
[[nodiscard]] double to_double(const Surd& x);
// x rounded to a whole number, a half away from 0, exactly.
[[nodiscard]] BigInteger rounded(const Surd& x);
// 100·x rounded so: the hundredths of x's two decimals.
[[nodiscard]] BigInteger hundredths_of(const Surd& x);
[[nodiscard]] Surd value_at(const RationalPolynomial& p, const Surd& x);
// Rationals low ≤ x ≤ high with high − low ≤ 2^−bits · (1 + |s|).
void bracket(const Surd& x, unsigned bits, Rational& low, Rational& high);

// √v for v ≥ 0 as m·√k with k free of squares (of the primes below 10^5;
// a larger square factor, were there one, stays under the root, which
// keeps the value right); v = m² gives k = 1.
struct SimplifiedRoot {
    BigInteger outside = 0;  // m
    BigInteger inside = 1;   // k
};
[[nodiscard]] SimplifiedRoot simplified_root(const BigInteger& v);

// The whole square root of v ≥ 0 rounded down (0 for v < 0).
[[nodiscard]] BigInteger whole_root(const BigInteger& v);

}  // namespace curve
