#pragma once

// The exact curve discussion of any polynomial of degree up to 4 with
// rational coefficients: the zeros, the extreme and inflection points with
// their kinds decided exactly (the sign of the next derivative as a number
// r + s·√d, or the sign change of the derivative before it), symmetry, the
// behaviour for x → ±∞, and where f rises, falls and is curved which way.

#include <vector>

#include "curve/equation.hpp"

namespace curve {

enum class PointType : unsigned char {
    maximum,        // Hochpunkt
    minimum,        // Tiefpunkt
    saddle,         // f′ = 0 without a sign change
    inflection,     // Wendepunkt
    no_inflection,  // f″ = 0 without a sign change
};

// How a candidate was decided.
enum class Decision : unsigned char {
    next_derivative,  // f″ (or f‴) is not 0 there: its sign
    sign_change,      // the sign of f′ (or f″) left and right, at rational places
};

struct CurvePoint {
    RealRoot x;                   // a root of f′ or f″
    Surd y;                       // f(x), when x is exact
    BigInteger y_hundredths = 0;  // f(x) rounded to two decimals, certainly right
    double approximate_y = 0.0;   // for pictures only
    PointType type = PointType::minimum;
    Decision decision = Decision::next_derivative;
    Surd next;  // f″(x) or f‴(x), when x is exact
    // For the sign change: a rational place on each side, inside the
    // neighbouring gaps, and the values and signs of the derivative there.
    Rational left;
    Rational right;
    Rational left_value;
    Rational right_value;
    int left_sign = 0;
    int right_sign = 0;
};

// An interval on which f′ (or f″) keeps its sign, with a rational test
// place inside; its borders are points above (none: ±∞).
struct SignInterval {
    const CurvePoint* left = nullptr;
    const CurvePoint* right = nullptr;
    Rational test;
    Rational value;  // the derivative at the test place
};

// Symmetry from the exponents of f's terms: only even ones, f(−x) = f(x);
// only odd ones, f(−x) = −f(x); none at all (the zero function), both.
enum class Symmetry : unsigned char { y_axis, origin, both, neither };

// Where f goes for x → −∞ and x → +∞ (+1 or −1), decided by its term of
// highest power; for a constant (degree 0, or −1 for the zero function)
// both are 0, f keeps its value.
struct Ends {
    int degree = -1;
    int at_minus_infinity = 0;
    int at_plus_infinity = 0;
};

struct PolynomialDiscussion {
    RationalPolynomial f;
    RationalPolynomial f1;
    RationalPolynomial f2;
    RationalPolynomial f3;
    Solving zeros;
    Solving critical;                     // f′ = 0
    Solving flex;                         // f″ = 0
    std::vector<CurvePoint> extrema;      // every root of f′, decided
    std::vector<CurvePoint> inflections;  // every root of f″, decided
    std::vector<SignInterval> monotonic;  // split at Hoch- and Tiefpunkte
    std::vector<SignInterval> curvature;  // split at Wendepunkte
    // The exponents of f's terms that are not 0, highest first.
    std::vector<int> even_exponents;
    std::vector<int> odd_exponents;
    Symmetry symmetry = Symmetry::both;
    Ends ends;
};

[[nodiscard]] PolynomialDiscussion discuss(const RationalPolynomial& f);

// Whether an exact root lies left of a rational place.
[[nodiscard]] bool left_of(const RealRoot& root, const Rational& x);

}  // namespace curve
