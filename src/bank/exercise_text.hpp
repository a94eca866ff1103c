#pragma once

// The text of one accepted exercise: the polynomial, a heading, the zeros,
// the critical points with their type and the inflection points.

#include "console/console.hpp"
#include "curve/analysis.hpp"

namespace bank {

void print_solution(console::Console& out, const curve::ExerciseAnalysis& analysis);

// How many lines print_solution writes for the analysis.
[[nodiscard]] int solution_line_count(const curve::ExerciseAnalysis& analysis);

}  // namespace bank
