#pragma once

// The German school steps of the tangent parts: the tangent and the normal
// at a point, the tangent at each inflection point, the places of a given
// slope, a line that touches the graph, the tangents through a point off
// the graph and the angle at a zero; each sub-task with its givens, and
// the lines and points the graph of the answer key shows. Every number
// exact, but for the angle's degrees.

#include <vector>

#include "curve/polynomial_discussion.hpp"
#include "curve/tangent.hpp"
#include "document/document.hpp"
#include "document/graph.hpp"
#include "solution/parts.hpp"
#include "solution/task_parts.hpp"

namespace solution {

// The sub-task of a tangent part on the students' sheet, its givens named:
// "Bestimmen Sie die Gleichung der Tangente … im Punkt P(1|f(1))."
[[nodiscard]] document::Line tangent_subtask_line(Part part, const curve::PolynomialDiscussion& d,
                                                  const curve::TangentGivens& givens);

// The steps of a tangent part, worked or (brief) the results alone; each
// step that earns points weighs for `group`. The givens are complete
// (curve::nice_givens).
void add_tangent_steps(document::StepList& steps, Part part, const curve::PolynomialDiscussion& d,
                       const curve::TangentGivens& givens, bool brief, SolvingMethods formula,
                       int group);

// What the graph of the parts asked adds to the curve: each line found
// and each point named (P, Q, the touching points).
[[nodiscard]] PartDrawing tangent_drawing(Parts parts, const curve::PolynomialDiscussion& d,
                                          const curve::TangentGivens& givens);

}  // namespace solution
