#pragma once

// What makes two exercises equally hard, and how they are ordered from
// plain to rich on a sheet that varies.

namespace curve {

struct PolynomialDiscussion;

// The degree and the numbers of distinct zeros, Hoch- and Tiefpunkte,
// Sattelpunkte and Wendepunkte (saddle points among them).
struct Shape {
    int degree = 0;  // 0 for the zero polynomial
    int zeros = 0;
    int maxima = 0;
    int minima = 0;
    int saddles = 0;
    int inflections = 0;
    bool operator==(const Shape&) const = default;
};

[[nodiscard]] Shape shape_of(const PolynomialDiscussion& d);

// Plain before rich: the lower degree, then fewer points in all, then
// fewer zeros, extreme points, saddle points; a total order.
[[nodiscard]] bool plainer(const Shape& x, const Shape& y);

}  // namespace curve
