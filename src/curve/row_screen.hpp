#pragma once

// A screen for one row of triples (a and b fixed, c rising) that passes every
// triple the filter can accept and stops most of the others with two
// multiplications, without solving anything.
//
// Why it is sound. Let |a|, |b| and |c| be at most 2^20. The solver's
// discriminant D = 36b^2 - 96ac for f'' = 12c x^2 + 6b x + 2a is then an
// exact integer below 2^48, and a root is x = (+-s - 6b) / (24c) with s the
// rounded square root of D.
// - If D is no perfect square, sqrt(D) lies at least 1/(2^25 + 1) from any
//   integer, and the roundings of the square root and of the sum move it by
//   at most 2^-29 each, so the rounded numerator t stays more than 2^-26
//   from any integer.
//   For x to round to a whole m, t would have to lie within |24c m| 2^-53 <
//   2^-28 of the integer 24c m. So x is not whole.
// - If D is a perfect square, t is an exact integer and t / (24c), when not
//   an integer, is at least 1/|24c| > 2^-25 from one, while rounding the
//   quotient moves it by less than 2^-28. So x is whole exactly when the
//   true root is an integer.
// So when D > 0 and c != 0, both inflection candidates are whole only if both
// true roots are integers, and then their sum -b/(2c) and their product
// a/(6c) are integers: 2c divides b and 6c divides a. A c that fails that
// test cannot be accepted. A negative D, on the other hand, means acceptance
// (see screen_triple). Everything else (c = 0, D = 0, the c values that pass
// the divisor test, rows outside the range) needs the full test.

#include <array>
#include <cmath>
#include <cstddef>

namespace curve {

struct RowScreen {
    // The divisor test below is only sound inside this range.
    static constexpr double exact_limit = 1048576.0;  // 2^20
    // More divisors than any number up to 2^19 has, with both signs.
    static constexpr std::size_t max_candidates = 512;

    double a = 0.0;
    double b = 0.0;
    bool screens = false;  // false: every triple of the row must be tested
    // Rising: the c != 0 with 2c | b and 6c | a. Only the first
    // candidate_count are set; the rest is left uncleared on purpose, as
    // every row makes a new screen.
    std::array<double, max_candidates> candidates;
    std::size_t candidate_count = 0;
    std::size_t cursor = 0;  // first candidate not below the last c asked about
    double last_c = 0.0;
};

// Prepares the screen for the row of a and b (whole numbers).
[[nodiscard]] RowScreen screen_row(double a, double b);

// What the screen knows about one triple of the row.
inline constexpr int SCREEN_REJECTED = 0;  // the filter rejects it
inline constexpr int SCREEN_ACCEPTED = 1;  // the filter accepts it
inline constexpr int SCREEN_UNKNOWN = 2;   // only the full test can tell

// Screens (a, b, c). Rising values of c cost a few operations each; a
// falling c still gets the right answer.
[[nodiscard]] inline int screen_triple(RowScreen& row, double c) {
    if (!row.screens || c == 0.0 || !(std::fabs(c) <= RowScreen::exact_limit) ||
        std::trunc(c) != c) {
        return SCREEN_UNKNOWN;
    }
    // 36b^2 - 96ac, exact in this range.
    const double discriminant = (6.0 * row.b) * (6.0 * row.b) - (96.0 * row.a) * c;
    if (discriminant < 0.0) {
        // 3b^2 < 8ac makes ac > 0 and so 9b^2 < 32ac as well: neither f''
        // nor the factor of f' has a real root, and only the origin is listed.
        return SCREEN_ACCEPTED;
    }
    if (discriminant == 0.0) {
        return SCREEN_UNKNOWN;
    }
    if (c < row.last_c) {
        row.cursor = 0;
    }
    row.last_c = c;
    while (row.cursor < row.candidate_count && row.candidates[row.cursor] < c) {
        ++row.cursor;
    }
    const bool candidate = row.cursor < row.candidate_count && row.candidates[row.cursor] == c;
    return candidate ? SCREEN_UNKNOWN : SCREEN_REJECTED;
}

}  // namespace curve
