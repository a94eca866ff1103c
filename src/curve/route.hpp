#pragma once

// The way a student goes through the discussion of a polynomial: how each
// equation is solved, which special cases arise and what kind of number
// each result is. Two versions of a class test at one position must take
// the same route, and neither may copy the other's x-values.

#include <tuple>
#include <utility>
#include <vector>

#include "curve/equation.hpp"
#include "curve/polynomial_discussion.hpp"
#include "curve/shape.hpp"

namespace curve {

// What a result is written as.
enum class NumberKind : unsigned char {
    whole,
    fraction,
    root,     // with a square root
    decimal,  // found numerically
};

[[nodiscard]] NumberKind kind_of(const Surd& x);
[[nodiscard]] NumberKind kind_of(const RealRoot& x);

// How one equation p(x) = 0 is solved.
struct SolvingRoute {
    bool every_x = false;
    int degree = 0;
    int x_power = 0;                // x^k factored out
    int guesses = 0;                // roots guessed and divided off by Horner
    bool candidates_tried = false;  // the rational-root test failed
    bool too_many_candidates = false;
    // The candidates to guess include fractions: the leading term is not ±1
    // ("Teiler von 66, auch geteilt durch die Teiler von −3").
    bool fractional_candidates = false;
    Method method = Method::none;
    bool direct = false;  // a·x² + c = 0 or b·x + c = 0: no formula
    // a = 1: the p-q formula needs no division by a first (and a student
    // of the a-b-c formula has the plainer numbers).
    bool monic = false;
    int discriminant_sign = 0;
    bool rational_root_of_discriminant = false;
    // biquadratic: the kinds of the roots for z and their signs
    std::vector<std::pair<NumberKind, int>> z_roots;
    // every root's kind and multiplicity, sorted (mirror images alike)
    std::vector<std::pair<NumberKind, int>> roots;
    bool operator==(const SolvingRoute&) const = default;
};

// How a candidate for an extreme or inflection point is decided, and what
// its coordinates are.
struct PointRoute {
    PointType type = PointType::minimum;
    Decision decision = Decision::next_derivative;
    NumberKind x = NumberKind::whole;
    NumberKind y = NumberKind::whole;
    bool operator==(const PointRoute&) const = default;
    // Any order, so that routes are compared as sets.
    bool operator<(const PointRoute& other) const {
        return std::tie(type, decision, x, y) <
               std::tie(other.type, other.decision, other.x, other.y);
    }
};

struct Route {
    Shape shape;
    bool even = false;  // symmetric to the y-axis
    bool odd = false;   // symmetric to the origin
    SolvingRoute zeros;
    SolvingRoute critical;                // f′ = 0
    SolvingRoute flex;                    // f″ = 0
    std::vector<PointRoute> extrema;      // sorted
    std::vector<PointRoute> inflections;  // sorted
    // The route of the further kinds' parts, where they are asked.
    std::vector<int> with_givens;
    bool operator==(const Route&) const = default;
};

[[nodiscard]] SolvingRoute route_of(const Solving& s);
[[nodiscard]] Route route_of(const PolynomialDiscussion& d);

// What a version must not share with another: its function and its
// x-values, exact.
struct XValues {
    RationalPolynomial f;
    std::vector<Surd> all;     // zeros, extreme and inflection places, ascending, each once
    std::vector<Surd> places;  // the extreme and inflection places alone
    bool exact = true;         // false where a place was found numerically
};

[[nodiscard]] XValues x_values_of(const PolynomialDiscussion& d);

// Whether g copies f's x-values: g = k·f(±x + h) (a multiple, mirror image
// or shift of f, whose every x-value follows from f's); g′ = k·f′(±x) (the
// same extreme and inflection places, or their mirror images, at another
// height); the same two or more extreme and inflection places, or their
// mirror images; or three or more x-values that are f's, mirrored or not,
// shifted by one number. Exact, for any rational coefficients.
[[nodiscard]] bool copies_x_values(const RationalPolynomial& f, const RationalPolynomial& g);
[[nodiscard]] bool copies_x_values(const XValues& f, const XValues& g);

}  // namespace curve
