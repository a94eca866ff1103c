#pragma once

// Tangents and normals of a polynomial up to degree 4, exactly: at a place
// (rational or r + s·√d), at the inflection points, the places of a given
// slope, whether a line touches the graph, the tangents through a point off
// the graph and the angle at which the graph cuts the x-axis; and the
// givens of such a task chosen from nice points, so that every number a
// student meets is whole or a simple fraction.

#include <optional>
#include <vector>

#include "curve/equation.hpp"
#include "curve/polynomial_discussion.hpp"
#include "curve/rational.hpp"
#include "curve/surd.hpp"

namespace curve {

// y = slope·x + intercept, or the vertical line x = place.
struct StraightLine {
    bool vertical = false;
    Surd slope;
    Surd intercept;
    Surd place;  // vertical only
};

// The graph's tangent at a place: the point (at|height), f′ there and the
// line through it.
struct Tangency {
    Surd at;
    Surd height;
    Surd slope;
    StraightLine tangent;
};

[[nodiscard]] Surd reciprocal(const Surd& x);  // x ≠ 0 (else std::domain_error)

[[nodiscard]] Tangency tangent_at(const RationalPolynomial& f, const Surd& at);

// The normal at the same point: slope −1/m, or x = at where m = 0.
[[nodiscard]] StraightLine normal_of(const Tangency& t);

// The line's y at x (not vertical).
[[nodiscard]] Surd line_value(const StraightLine& line, const Surd& x);

// f′(x) = m, as the equation f′(x) − m = 0.
[[nodiscard]] Solving slope_places(const RationalPolynomial& f, const Rational& m);

// For the line g: y = m·x + n: the places u with f′(u) = m (the candidates)
// and, of them, those with f(u) = g(u), where g touches the graph.
struct Touching {
    Solving candidates;
    std::vector<bool> on_line;  // for each of candidates.roots
    [[nodiscard]] bool touches() const;
};
[[nodiscard]] Touching touching(const RationalPolynomial& f, const Rational& m, const Rational& n);

// A point of the plane with rational coordinates.
struct PlanePoint {
    Rational x;
    Rational y;
    bool operator==(const PlanePoint&) const = default;
};

// The tangent at u passes through Q when f(u) + f′(u)·(x_Q − u) = y_Q: that
// equation in u, and its solving. Each real root is a touching point.
[[nodiscard]] RationalPolynomial through_point_condition(const RationalPolynomial& f,
                                                         const PlanePoint& q);

// The angle between a line of slope m and the x-axis, 0° to 90°, in
// hundredths of a degree rounded (a half away from 0). An angle is no
// algebraic number (but for 0°, 45°, 90°): it is the one value here
// computed in floating point, to far more digits than the two it shows.
[[nodiscard]] long long angle_hundredths(const Surd& slope);

// What a tangent task gives the student. Each is chosen from the function
// where the teacher gave none.
struct TangentGivens {
    std::optional<Rational> at;     // the point P(x₀|f(x₀)) of tangent and normal
    std::optional<Rational> slope;  // the places with this slope
    std::optional<Rational> line_slope;
    std::optional<Rational> line_intercept;  // the line g said to touch the graph
    std::optional<PlanePoint> from;          // the point Q the tangents go through
    std::optional<Surd> zero;                // where the angle with the x-axis is asked
    // Set by nice_givens: every given it chose is nice (a rational zero
    // where the graph cuts the axis at an angle among them); false where
    // one had to be taken as it came.
    bool nice = true;
};

// The givens completed from nice points: P at a whole place of small
// height and slope, not an inflection point; a whole slope that f′ takes at
// whole places only; a line g that is the tangent at another whole place
// with another slope; a whole point Q off the graph whose tangents touch at
// whole places with moderate numbers; a zero where the graph is not flat,
// rational if there is one. Every given but the zero is always there: one
// that cannot be nice is taken as it comes (see `nice`).
[[nodiscard]] TangentGivens nice_givens(const PolynomialDiscussion& d, TangentGivens typed = {});

// What makes two tangent tasks equally hard: for each given there is (and
// the inflection points, where their tangents are asked), the kind of its
// numbers (whole, fraction, root) and the counts of its solutions.
[[nodiscard]] std::vector<int> tangent_route(const PolynomialDiscussion& d,
                                             const TangentGivens& givens, bool inflections);

}  // namespace curve
