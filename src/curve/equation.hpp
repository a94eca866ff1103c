#pragma once

// p(x) = 0 for any polynomial of degree up to 4 with rational coefficients,
// solved as at school, every step recorded for the worked solution: a power
// of x factored out; a biquadratic equation by the substitution z = x²; a
// rational root guessed among the divisors of the constant term (over those
// of the leading coefficient) and divided off by the Horner scheme; the
// quadratic formula. What is left without a rational root, or with too many
// candidates to try, is solved numerically: each real root bracketed between
// rational places by a sign change (their number known exactly, so that
// none is missed or counted twice) and halved down to two decimal places
// that are certainly right.

#include <cstddef>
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
    // root of `isolating` there, which has opposite signs at both; then
    // narrowed to low < root < high within one rounding (see `decimals`),
    // again with opposite signs at both ends.
    RationalPolynomial isolating;
    Rational isolated_low;
    Rational isolated_high;
    Rational low;
    Rational high;
    // The root rounded to two decimals (exact or not), as 100·x rounded, a
    // half away from 0.
    BigInteger hundredths = 0;
    // The root rounded so to `places` decimals, as 10^places·x: two, or as
    // many more as it takes to tell it from the other roots of its equation
    // and from 0. For a root found numerically, low and high are then the
    // borders of this rounding.
    BigInteger decimals = 0;
    int places = 2;
    double approximate = 0.0;  // for pictures only
    int multiplicity = 1;
};

// One division by the Horner scheme: dividend = (x − root) · quotient.
struct HornerStep {
    // The candidates were the divisors of the constant term of the whole
    // multiple of the dividend guessed on, over those of its leading term.
    BigInteger constant_term = 0;
    BigInteger leading_term = 0;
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
    numeric,      // a cubic or quartic without a rational root, or too many candidates
};

// Beyond these the rational roots are not guessed: the equation is solved
// numerically instead. A constant term or leading coefficient (of the whole
// multiple) above `largest_guessed_term` has divisors no one lists, and more
// than `most_candidates` candidates are no guess any more.
inline constexpr long long largest_guessed_term = 1'000'000'000'000;
inline constexpr std::size_t most_candidates = 1000;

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
    // Not guessed: the candidates were too many (their number, or 0 where
    // a term was too large to list its divisors).
    bool too_many_candidates = false;
    std::size_t candidate_count = 0;
    RationalPolynomial remaining;  // what the last step solves
    // numeric: the polynomial whose roots are bracketed, with the same roots
    // as `remaining` but each once (remaining divided by its greatest common
    // divisor with its derivative); equal to it where every root is simple.
    RationalPolynomial square_free;
    Method method = Method::none;
    Quadratic formula;               // for linear, quadratic, biquadratic (in z), square (of g)
    std::vector<Surd> z_roots;       // biquadratic: the roots for z
    RationalPolynomial square_base;  // square: g
    std::vector<RealRoot> roots;     // every distinct real root, ascending
};

[[nodiscard]] Solving solve(const RationalPolynomial& p);

// The real roots the formula gives, ascending: (−b ± √D) / (2a), or −c/b
// where a = 0.
[[nodiscard]] std::vector<Surd> formula_roots(const Quadratic& q);

// Exact comparisons of a root with a rational place and of two distinct
// roots.
[[nodiscard]] int compare(const RealRoot& root, const Rational& x);  // sign of root − x
[[nodiscard]] bool root_less(const RealRoot& a, const RealRoot& b);
// Rationals low ≤ root ≤ high, high − low at most about 2^−bits.
void narrowed(const RealRoot& root, unsigned bits, Rational& low, Rational& high);
// Two decimals of p(root) that are certainly right: 100·p(root) rounded, a
// half away from 0.
[[nodiscard]] BigInteger hundredths_of_value(const RationalPolynomial& p, const RealRoot& root);

}  // namespace curve
