#pragma once

// Exact rational numbers and polynomials of degree up to 4 with rational
// coefficients, for the discussion of any function a teacher types in.
// The numbers have 128 bits; a result that does not fit makes the number
// invalid, and every operation on an invalid number gives an invalid one,
// so that a whole computation is checked once, at its end, and a wrong
// number is never shown.

#include <array>
#include <cstddef>
#include <vector>

namespace curve {

__extension__ using Wide = __int128;

// |v|, and the greatest common divisor of |a| and |b| (0 for two zeros).
[[nodiscard]] Wide magnitude(Wide v);
[[nodiscard]] Wide greatest_common_divisor(Wide a, Wide b);

struct Rational {
    Wide numerator = 0;
    Wide denominator = 1;  // > 0; numerator and denominator without common factor
    bool valid = true;

    [[nodiscard]] bool is_whole() const { return valid && denominator == 1; }
    [[nodiscard]] bool is_zero() const { return valid && numerator == 0; }
    friend bool operator==(const Rational&, const Rational&) = default;
};

// n/d in lowest terms; invalid for d = 0.
[[nodiscard]] Rational rational(Wide n, Wide d = 1);
[[nodiscard]] Rational invalid_rational();

[[nodiscard]] Rational operator+(const Rational& x, const Rational& y);
[[nodiscard]] Rational operator-(const Rational& x, const Rational& y);
[[nodiscard]] Rational operator-(const Rational& x);
[[nodiscard]] Rational operator*(const Rational& x, const Rational& y);
// Invalid for y = 0.
[[nodiscard]] Rational operator/(const Rational& x, const Rational& y);

// −1, 0 or 1; 0 for an invalid number.
[[nodiscard]] int sign(const Rational& x);
// x < y for two valid numbers.
[[nodiscard]] bool less(const Rational& x, const Rational& y);
[[nodiscard]] double to_double(const Rational& x);

// a0 + a1·x + … + a4·x⁴.
struct RationalPolynomial {
    static constexpr std::size_t most_terms = 5;
    std::array<Rational, most_terms> terms{};  // terms[k]: the coefficient of x^k

    [[nodiscard]] bool valid() const;
    // The highest power with a coefficient that is not 0; −1 for the zero
    // polynomial.
    [[nodiscard]] int degree() const;
    friend bool operator==(const RationalPolynomial&, const RationalPolynomial&) = default;
};

// A polynomial as the product it was written as: constant · base₁^power₁ · …
struct PolynomialFactor {
    RationalPolynomial base;  // degree 1 or more
    int power = 1;
};
struct FactoredForm {
    Rational constant;
    std::vector<PolynomialFactor> factors;  // none: not written as a product
};

[[nodiscard]] RationalPolynomial derivative(const RationalPolynomial& p);
// p(x), by the Horner scheme.
[[nodiscard]] Rational value_at(const RationalPolynomial& p, const Rational& x);

}  // namespace curve
