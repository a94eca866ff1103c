#pragma once

// Numbers r + s·√d with rational r and s and a whole d > 1 free of squares:
// the roots a quadratic formula gives, and the values of polynomials there,
// computed and compared exactly.

#include <cstddef>
#include <functional>
#include <vector>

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
// 10^places·x rounded so.
[[nodiscard]] BigInteger decimals_of(const Surd& x, int places);
// How many decimals each of ascending numbers is shown with: two, or more
// where it would round like a neighbour or, not being 0, to 0 (at most
// `most_places`). `decimals(i, places)` is 10^places times the i-th rounded.
inline constexpr int most_places = 60;
[[nodiscard]] std::vector<int> places_to_tell_apart(
    std::size_t count, const std::function<BigInteger(std::size_t, int)>& decimals,
    const std::function<bool(std::size_t)>& is_zero);
[[nodiscard]] std::vector<int> places_to_tell_apart(const std::vector<Surd>& ascending);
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

// √c for a rational c ≥ 0, exactly and simplified: √8 = 2√2, √(1/2) =
// √(1·2)/2 = √2/2, √(9/4) = 3/2.
[[nodiscard]] Surd square_root(const Rational& c);

// The whole square root of v ≥ 0 rounded down (0 for v < 0).
[[nodiscard]] BigInteger whole_root(const BigInteger& v);

}  // namespace curve
