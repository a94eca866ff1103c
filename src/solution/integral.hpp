#pragma once

// The German school steps of the integral parts: an antiderivative, a
// definite integral by its evaluation bracket, the area the graph encloses
// with the x-axis, the area over an interval with a sign change (and why
// the integral is not that area), and the area between the graphs of f and
// a given g; each sub-task with its givens, and what the graph of the
// answer key shades. Every number exact, with its decimals beside it.

#include "curve/integral.hpp"
#include "curve/polynomial_discussion.hpp"
#include "document/document.hpp"
#include "solution/parts.hpp"
#include "solution/task_parts.hpp"

namespace solution {

// The sub-task of an integral part on the students' sheet, its givens
// named: "Berechnen Sie ∫₋₁² f(x) dx."
[[nodiscard]] document::Line integral_subtask_line(Part part, const curve::PolynomialDiscussion& d,
                                                   const curve::IntegralGivens& givens);

// The steps of an integral part, worked or (brief) the results alone; each
// step that earns points weighs for `group`. The givens are complete
// (curve::nice_integral_givens).
void add_integral_steps(document::StepList& steps, Part part, const curve::PolynomialDiscussion& d,
                        const curve::IntegralGivens& givens, bool brief, SolvingMethods formula,
                        int group);

// What the graph of the parts asked adds to the curve: g's curve, each
// piece of an area shaded, the intersections marked.
void add_integral_drawing(PartDrawing& drawing, Parts parts, const curve::PolynomialDiscussion& d,
                          const curve::IntegralGivens& givens);

}  // namespace solution
