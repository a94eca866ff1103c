#pragma once

// Exercises of degree 3 and 4 built as teachers build them, from nice
// points rather than found by a blind search: f′ written as a product of
// small factors (whole roots, or a quadratic with small whole
// coefficients), integrated, and the constant chosen so that f has a small
// whole zero (for an even quartic, any small constant, solved by the
// substitution z = x²). Of these, the ones kept are those a student solves
// by hand, with the points of the kind asked for, and with numbers a
// student can handle.

#include <string>
#include <vector>

#include "curve/polynomial_discussion.hpp"
#include "curve/shape.hpp"

namespace curve {

// What the points of an exercise may be. Every point is always found by
// hand and exact, never only numerically.
enum class Values : unsigned char {
    whole,       // extreme and inflection points whole (x and y)
    class_test,  // extreme points whole; zeros whole, fractions or square
                 // roots (from the formula or x² = c); inflection points
                 // with a rational height, a fraction of at most 27ths
    roots,       // square roots for extreme points too
};

// The largest magnitude of a coefficient and of a coordinate of any point.
inline constexpr int largest_number = 100;

struct BuiltExercise {
    RationalPolynomial f;  // whole coefficients
    Shape shape;
};

// Whether the discussion of f is one a student does by hand, with points
// of the kind asked for and no number above `largest_number`.
[[nodiscard]] bool fits(const PolynomialDiscussion& d, Values values);

// Every exercise of the degree (3 or 4) built so that fits: plain ones
// first (small coefficients), in the same order on every platform, each
// function once. Read from a table made by build_exercises, so that it is
// at hand at once.
[[nodiscard]] std::vector<BuiltExercise> built_exercises(int degree, Values values);

// The same built anew by the rules above, which takes seconds: for writing
// and checking the table.
[[nodiscard]] std::vector<BuiltExercise> build_exercises(int degree, Values values);

// The table's text, from build_exercises: one number per exercise of either
// degree with its coefficients, shape and the least values it fits.
[[nodiscard]] std::string built_table_text();

}  // namespace curve
