#pragma once

// p(x) = 0 for any polynomial of degree up to 4 with rational coefficients,
// solved as at school, every step recorded for the worked solution: a power
// of x factored out; a biquadratic equation by the substitution z = x²; a
// rational root guessed among the divisors of the constant term (over those
// of the leading coefficient) and divided off by the Horner scheme; the
// quadratic formula. What is left without a rational root is solved
// numerically: each real root bracketed between rational places by a sign
// change (their number known exactly, so that none is missed or counted
// twice) and halved down to two decimal places that are certainly right.

#include <optional>
#include <vector>

#include "curve/rational.hpp"
#include "curve/surd.hpp"

namespace curve {

// a·x² + b·x + c = 0 by the formula (a ≠ 0), or b·x + c = 0.
struct Quadratic {
    Rational a;
    Rational b;
    Rational c;
    Rational discriminant;                // b² − 4ac, for a ≠ 0
    SimplifiedRoot root_of_discriminant;  // √D = outside/denominator · √inside, scaled below
    Rational root_scale;                  // √D = root_scale · √inside
};

struct RealRoot {
    bool exact = true;
    Surd value;  // when exact
    // When found numerically: isolated_low < root < isolated_high, the only
    // root there, with p of opposite signs at both; then narrowed to
    // low < root < high within one rounding to two decimals (hundredths),
    // again with p of opposite signs at both ends.
    Rational isolated_low;
    Rational isolated_high;
    Rational low;
    Rational high;
    Wide hundredths = 0;
    double approximate = 0.0;
    int multiplicity = 1;
};

// One division by the Horner scheme: dividend = (x − root) · quotient.
struct HornerStep {
    // The candidates were the divisors of the constant term of the whole
    // multiple of the dividend guessed on, over those of its leading term.
    Wide constant_term = 0;
    Wide leading_term = 0;
    Rational root;
    RationalPolynomial dividend;
    RationalPolynomial quotient;
};

enum class Method : unsigned char {
    none,         // a constant: no root, or every x
    linear,       // b·x + c = 0
    quadratic,    // the formula
    biquadratic,  // z = x², the formula for z
    square,       // c·g(x)² with a quadratic g: the formula for g
    numeric,      // a cubic or quartic without a rational root
};

struct Solving {
    RationalPolynomial p;
    bool every_x = false;     // p = 0
    int x_power = 0;          // x^k factored out: x = 0 a k-fold root
    RationalPolynomial rest;  // p / x^k
    // Rational roots guessed and divided off, in order.
    std::vector<HornerStep> guesses;
    // The candidates for a rational root of what was left when the guessing
    // found none (whole ones first), all tried in vain; empty otherwise.
    std::vector<Rational> tried;
    RationalPolynomial remaining;  // what the last step solves
    Method method = Method::none;
    Quadratic formula;               // for linear, quadratic, biquadratic (in z), square (of g)
    std::vector<Surd> z_roots;       // biquadratic: the roots for z
    RationalPolynomial square_base;  // square: g
    std::vector<RealRoot> roots;     // every distinct real root, ascending
    bool overflow = false;           // a number outgrew 128 bits: nothing here is shown
};

[[nodiscard]] Solving solve(const RationalPolynomial& p);

// The real roots the formula gives, ascending: (−b ± √D) / (2a), or −c/b
// where a = 0.
[[nodiscard]] std::vector<Surd> formula_roots(const Quadratic& q);

// The sign of p just right of x: of p(x), or where that is 0 of the first
// derivative that is not.
[[nodiscard]] int sign_right_of(const RationalPolynomial& p, const Rational& x);

}  // namespace curve
