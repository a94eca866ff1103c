#pragma once

// The rest of a curve discussion beside the points, decided exactly from the
// whole coefficients: symmetry, the behaviour for x → ±∞, and the intervals
// on which f rises or falls and is curved left or right.

#include <array>
#include <optional>

#include "curve/exact.hpp"

namespace curve::exact {

enum class Symmetry : unsigned char {
    y_axis,   // only even exponents: f(−x) = f(x)
    origin,   // only odd exponents: f(−x) = −f(x)
    both,     // the zero function
    neither,  // even and odd exponents
};

[[nodiscard]] Symmetry symmetry_of(const Polynomial& f);

// The term of highest power and where f goes for x → −∞ and x → +∞ (+1 or
// −1); for the zero function degree 0 and both 0.
struct Limits {
    int degree = 0;
    Integer leading = 0;
    int at_minus_infinity = 0;
    int at_plus_infinity = 0;
};

[[nodiscard]] Limits limits_of(const Polynomial& f);

// An interval of ℝ on which a derivative keeps its sign, bordered by the
// places where it changes it; an empty border is −∞ (left) or +∞ (right).
struct SignInterval {
    std::optional<Fraction> left;
    std::optional<Fraction> right;
    Fraction test;                  // a place inside, where the sign is taken
    std::optional<Fraction> value;  // the derivative there; empty if too large
    int sign = 0;
};

struct SignIntervals {
    // False where the derivative has roots that are no rational numbers:
    // then the borders cannot be given exactly.
    bool exact = true;
    bool derivative_is_zero = false;  // the zero function: no sign at all
    std::array<SignInterval, 4> intervals{};
    int count = 0;
};

// Where f rises and falls: f′ on the intervals between the Hoch- and
// Tiefpunkte (a saddle point splits nothing).
[[nodiscard]] SignIntervals monotonic_intervals(const ExactAnalysis& e);

// Where f is curved left and right: f″ on the intervals between the
// Wendepunkte.
[[nodiscard]] SignIntervals curvature_intervals(const ExactAnalysis& e);

}  // namespace curve::exact
