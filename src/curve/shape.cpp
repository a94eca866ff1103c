/*
 * Reduces a finished discussion to a few counts and orders such counts from plain to rich.
 */
#include "curve/shape.hpp"

#include <array>

#include "curve/polynomial_discussion.hpp"

namespace curve {

Shape shape_of(const PolynomialDiscussion& d) {
    Shape s;
    s.degree = d.f.degree() < 0 ? 0 : d.f.degree();
    // A function that is zero for every x has no countable roots, so it counts as having none.
    s.zeros = d.zeros.every_x ? 0 : static_cast<int>(d.zeros.roots.size());
    for (const CurvePoint& p : d.extrema) {
        s.maxima += p.type == PointType::maximum ? 1 : 0;
        s.minima += p.type == PointType::minimum ? 1 : 0;
        s.saddles += p.type == PointType::saddle ? 1 : 0;
    }
    for (const CurvePoint& p : d.inflections) {
        s.inflections += p.type == PointType::inflection ? 1 : 0;
    }
    return s;
}

bool plainer(const Shape& x, const Shape& y) {
    const auto order = [](const Shape& s) {
        // Arrays compare entry by entry, so the first difference decides. Minima need no entry:
        // they follow from maxima + minima and maxima, so only equal shapes tie.
        return std::array{s.degree,     s.zeros + s.maxima + s.minima + s.saddles + s.inflections,
                          s.zeros,      s.maxima + s.minima,
                          s.saddles,    s.maxima,
                          s.inflections};
    };
    return order(x) < order(y);
}

}  // namespace curve
