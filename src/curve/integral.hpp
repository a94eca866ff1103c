#pragma once

// Antiderivatives, integrals and areas of a polynomial up to degree 4,
// exactly: the antiderivative with its fractions in lowest terms, the
// definite integral over rational or r + s·√d bounds, the area between a
// graph and the x-axis split at every zero inside, the area the graph
// encloses with the x-axis, the intersections of two graphs and the area
// between them; and the givens of such a task chosen from nice points, so
// that every bound, zero and area a student meets is whole or a simple
// fraction.

#include <optional>
#include <utility>
#include <vector>

#include "curve/built_exercises.hpp"
#include "curve/equation.hpp"
#include "curve/polynomial.hpp"
#include "curve/polynomial_discussion.hpp"
#include "curve/rational.hpp"
#include "curve/surd.hpp"

namespace curve {

// An antiderivative of a polynomial of degree 4 reaches degree 5.
using Antiderivative = Polynomial<Rational, RationalPolynomial::most_terms + 1>;

// The antiderivative F with F(0) = 0: a_k·x^k becomes a_k/(k+1)·x^(k+1).
[[nodiscard]] Antiderivative antiderivative(const RationalPolynomial& f);

// F(x), exactly, by the Horner scheme.
[[nodiscard]] Surd value_at(const Antiderivative& p, const Surd& x);

// r + s₁·√d₁ + s₂·√d₂ + …: what F takes at the roots of two different
// quadratics together, as an area over both does. The radicands ascend,
// each free of squares and above 1, each factor not 0.
struct RootSum {
    Rational rational_part;
    std::vector<std::pair<BigInteger, Rational>> roots;  // (d, s)

    [[nodiscard]] bool is_rational() const { return roots.empty(); }
};
[[nodiscard]] RootSum root_sum_of(const Surd& x);
[[nodiscard]] RootSum operator+(const RootSum& x, const RootSum& y);
[[nodiscard]] RootSum operator-(const RootSum& x, const RootSum& y);
[[nodiscard]] RootSum operator-(const RootSum& x);
// The sum as one surd, where it has one radicand at most.
[[nodiscard]] std::optional<Surd> as_surd(const RootSum& x);
// 10^places·x rounded to a whole number, a half away from 0, exactly.
[[nodiscard]] BigInteger decimals_of(const RootSum& x, int places);
// For pictures only.
[[nodiscard]] double to_double(const RootSum& x);

// An integral's value: exact, or, where a bound is a root found
// numerically, `value` a rational within far less than its last shown
// decimal.
struct IntegralValue {
    bool exact = true;
    RootSum value;
};

// ∫ from a to b of f: F(b) − F(a). The bounds are roots (a rational bound
// is an exact root).
[[nodiscard]] IntegralValue definite_integral(const Antiderivative& F, const RealRoot& a,
                                              const RealRoot& b);

// A rational number as an exact root, to be a bound.
[[nodiscard]] RealRoot bound_at(const Rational& x);

// One piece of an area: from one border to the next, where h has one sign.
struct AreaPiece {
    RealRoot from;
    RealRoot to;
    IntegralValue integral;
    int side = 0;  // h's sign on the piece: 1 above the axis, −1 below, 0 where h = 0
};

// The area between h's graph and the x-axis from a to b (a < b): split at
// every zero of h strictly inside where h changes its sign (of odd
// multiplicity), each piece's integral, and the sum of
// their absolute values. For the area between two graphs h is f − g. The
// borders ascend (else std::domain_error).
struct Area {
    Solving zeros;                  // h = 0
    std::vector<RealRoot> splits;   // its sign changes strictly between a and b
    std::vector<AreaPiece> pieces;  // one more than splits
    IntegralValue total;            // the sum of |piece|
    IntegralValue integral;         // ∫ from a to b of h, for comparison
};
[[nodiscard]] Area area_between(const RationalPolynomial& h, const RealRoot& a, const RealRoot& b);
// The same with h = 0 solved already (zeros.p is h).
[[nodiscard]] Area area_between(const Solving& zeros, const RealRoot& a, const RealRoot& b);

// The area the graph of h encloses with the x-axis: between its smallest and
// its largest zero. None where h has fewer than two zeros (or is 0).
[[nodiscard]] std::optional<Area> enclosed_area(const RationalPolynomial& h);

// f − g, whose zeros are the places where the graphs of f and g meet.
[[nodiscard]] RationalPolynomial difference(const RationalPolynomial& f,
                                            const RationalPolynomial& g);

// What an area task gives the student. Each is chosen from the function
// where the teacher gave none.
struct IntegralGivens {
    std::optional<std::pair<Rational, Rational>> bounds;    // ∫ from a to b
    std::optional<std::pair<Rational, Rational>> interval;  // the area over [a; b]
    std::optional<RationalPolynomial> other;                // g, whose area with f is asked
    // Set by nice_integral_givens: every given it chose is nice; false where
    // one had to be taken as it came, or f encloses no nice area with the
    // x-axis.
    bool nice = true;
};

// The givens completed from nice points: whole bounds near 0 with a small
// integral; a whole interval holding a sign change, all zeros in it
// rational and the area a small fraction; a line g through two whole points
// of the graph that meets it only at rational places, with a small area
// between; and whether the area f encloses with the x-axis is nice too.
[[nodiscard]] IntegralGivens nice_integral_givens(const PolynomialDiscussion& d,
                                                  IntegralGivens typed = {});

// Functions for area tasks, nice by construction: a·(x − p)(x − q)(x − r)
// with a = ±1, ±2, ±3 and zeros from −5 to 5, and ±(x − p)(x − q)(x − r)(x − s)
// with zeros from −4 to 4 (two distinct at least, so that the graph
// encloses an area), their coefficients up to `largest_number` and every
// given of an area task nice for them (nice_integral_givens), the plain
// ones first (small coefficients), each once. Each one's shape holds its
// degree alone.
[[nodiscard]] const std::vector<BuiltExercise>& area_exercises();

// The textbook's cubics for guessing a zero: a·(x − p)(x − q)(x − r) with
// three distinct whole zeros from −5 to 5 and a = ±1, ±2, ±3, coefficients
// up to `largest_number`, whose discussion fits Values::roots (the extreme
// points may be roots), plain ones first; each with its shape.
[[nodiscard]] const std::vector<BuiltExercise>& whole_zero_cubics();

// What makes two area tasks equally hard, for the givens there are (and
// the enclosed area, where asked): the number of pieces, the sides they
// lie on, the kinds of numbers of bounds, zeros and areas, and how the
// equations are solved.
[[nodiscard]] std::vector<int> integral_route(const PolynomialDiscussion& d,
                                              const IntegralGivens& givens, bool enclosed);

}  // namespace curve
