#pragma once

// Analysis of one coefficient triple into zeros, critical points and
// inflection candidates, and the filter that keeps the triples whose sought
// points all have whole-number coordinates.

#include <array>
#include <cstdint>

#include "curve/arithmetic.hpp"

namespace curve {

// Kind codes are doubles like every other quantity of the analysis; the
// filter examines them together with the coordinates.
inline constexpr double KIND_MAX = 2.0;         // f'' < 0
inline constexpr double KIND_MIN = 1.0;         // f'' > 0
inline constexpr double KIND_INFLECTION = 1.0;  // f''' != 0
inline constexpr double KIND_NONE = 0.0;        // the derivative tells nothing

struct PointSlot {
    double x = 0.0;
    double y = 0.0;
    double kind = KIND_NONE;
};

// Slot 0 is always the origin.
using ExtremumTable = std::array<PointSlot, 3>;
using InflectionTable = std::array<PointSlot, 2>;

// The origin is always the first zero; the others are the roots of
// c*x^2 + b*x + a, exactly as the solver delivered them.
struct ZeroList {
    double origin_x = 0.0;
    double origin_y = 0.0;
    int zero_code = ROOTS_NONE;
    double zero_root1 = 0.0;
    double zero_root2 = 0.0;
};

struct ExerciseAnalysis {
    Coefficients coefficients;
    ZeroList zeros;
    ExtremumTable extrema{};
    int extremum_count = 0;  // listed slots of extrema, from slot 0 upward
    InflectionTable inflections{};
    int inflection_count = 0;  // listed slots of inflections, from slot 0 upward
};

[[nodiscard]] ExerciseAnalysis analyse_exercise(Coefficients coefficients);

// A whole number in the range of a signed 32-bit integer; -0 counts, NaN and
// infinities do not.
[[nodiscard]] constexpr bool is_nice_value(double v) {
    // The range test comes first so that the conversion below is always defined.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) {
        return false;
    }
    return static_cast<double>(static_cast<std::int32_t>(v)) == v;
}

[[nodiscard]] bool is_nice_exercise(const ExerciseAnalysis& analysis);

// The verdict of is_nice_exercise(analyse_exercise(coefficients)) for finite
// coefficients, reached without building the analysis: it computes the same
// values by the same operations, but stops at the first one that fails.
[[nodiscard]] bool is_nice_triple(Coefficients coefficients);

}  // namespace curve
