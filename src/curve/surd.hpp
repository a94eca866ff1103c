#pragma once

// Numbers r + s·√d with rational r and s and a whole d > 1 free of squares:
// the roots a quadratic formula gives, and the values of polynomials there,
// computed and compared exactly.

#include "curve/rational.hpp"

namespace curve {

struct Surd {
    Rational rational_part;
    Rational root_factor;  // s; 0 for a rational number
    Wide radicand = 1;     // d; 1 for a rational number

    [[nodiscard]] bool is_rational() const { return root_factor.is_zero() || radicand == 1; }
    [[nodiscard]] bool valid() const { return rational_part.valid && root_factor.valid; }
};

[[nodiscard]] Surd surd_of(const Rational& r);
[[nodiscard]] Surd operator+(const Surd& x, const Surd& y);  // the same d, or one rational
[[nodiscard]] Surd operator*(const Surd& x, const Surd& y);  // likewise
// −1, 0 or 1, exactly.
[[nodiscard]] int sign(const Surd& x);
[[nodiscard]] double to_double(const Surd& x);
[[nodiscard]] Surd value_at(const RationalPolynomial& p, const Surd& x);

// √v for v ≥ 0 as m·√k with k free of squares (of the primes below 10^5;
// a larger square factor, were there one, stays under the root, which
// keeps the value right); v = m² gives k = 1.
struct SimplifiedRoot {
    Wide outside = 0;  // m
    Wide inside = 1;   // k
};
[[nodiscard]] SimplifiedRoot simplified_root(Wide v);

// The whole square root of v ≥ 0 rounded down.
[[nodiscard]] Wide whole_root(Wide v);

}  // namespace curve
