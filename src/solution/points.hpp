#pragma once

// What a sheet's graph shows of one exercise: its points, each listed once
// and ordered from left to right with their kinds, and how its curve is
// computed.

#include <array>
#include <cstddef>
#include <string>

#include "curve/analysis.hpp"

namespace solution {

enum class PointKind : unsigned char {
    zero,        // Nullstelle
    maximum,     // Hochpunkt
    minimum,     // Tiefpunkt
    saddle,      // f' = 0 without a sign change: Sattelpunkt
    inflection,  // Wendepunkt
};

struct SheetPoint {
    double x = 0.0;  // where the point is drawn
    double y = 0.0;
    PointKind kind = PointKind::zero;
    // A teacher's own function: the coordinates its label shows, to two
    // decimals, rounded from the exact values (the doubles above only place
    // the point).
    std::string x_label = {};
    std::string y_label = {};
};

// At most three points of each group (zeros: the origin and two roots).
template <std::size_t Capacity>
struct PointList {
    std::array<SheetPoint, Capacity> points{};
    std::size_t count = 0;

    [[nodiscard]] const SheetPoint* begin() const { return points.data(); }
    [[nodiscard]] const SheetPoint* end() const { return points.data() + count; }
    [[nodiscard]] bool empty() const { return count == 0; }
};

struct SheetSolution {
    curve::Coefficients coefficients;
    // The function shown is f(x) = g(x − shift) for g of the coefficients
    // above; the points are f's.
    int shift = 0;
    bool every_x_is_zero = false;  // the zero polynomial
    // A teacher's own function instead: its coefficients, x⁰ first.
    bool own = false;
    std::array<double, 5> own_terms{};
    PointList<4> zeros;
    PointList<3> extrema;
    PointList<2> inflections;
    // Further points the window holds, which the caller marks: a tangent's
    // point P, a point Q off the graph.
    PointList<8> inside;
    // Where the graph meets the y-axis, marked where it is asked (its kind
    // unused).
    SheetPoint y_intercept;
};

// f at x: g at x − shift.
[[nodiscard]] double value_of(const SheetSolution& solution, double x);

}  // namespace solution
