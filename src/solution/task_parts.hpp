#pragma once

// The parts of the kinds of task beside the curve discussion, as the sheet,
// its versions and its answer key see them: what each kind gives the
// student, its sub-task, its steps, what its graph adds and what makes two
// versions equally hard. Each kind's mathematics and school steps are one
// file in curve/ and one in solution/; this table is where a further kind
// joins them to the sheet.

#include <vector>

#include "curve/polynomial_discussion.hpp"
#include "curve/tangent.hpp"
#include "document/document.hpp"
#include "document/graph.hpp"
#include "solution/parts.hpp"

namespace solution {

// What the parts of each kind give: as the teacher typed them, or
// (completed) chosen for the function.
struct Givens {
    curve::TangentGivens tangent;
};

// Every given the teacher left out chosen from nice points for d.
[[nodiscard]] Givens completed(const curve::PolynomialDiscussion& d, const Givens& typed);

// Whether every given chosen is nice, so that a built task of the kind
// keeps its promise.
[[nodiscard]] bool all_nice(const Givens& completed);

// The sub-task of such a part with its givens named.
[[nodiscard]] document::Line subtask_with_givens(Part part, const curve::PolynomialDiscussion& d,
                                                 const Givens& completed);

// Its steps, worked or brief, each weighing for `group`.
void add_steps_with_givens(document::StepList& steps, Part part,
                           const curve::PolynomialDiscussion& d, const Givens& completed,
                           bool brief, QuadraticFormula formula, int group);

// What the key's graph adds for the parts asked: lines, and the points the
// givens name (each with whether it lies on the graph).
struct PartDrawing {
    std::vector<curve::StraightLine> lines;
    std::vector<document::GraphMark> points;
    std::vector<bool> on_curve;
};
[[nodiscard]] PartDrawing drawing_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                              const Givens& completed);

// The lines drawn within the graph's window, each cut at its edges.
void add_lines(document::Graph& graph, const std::vector<curve::StraightLine>& lines);

// What makes two versions of the parts asked equally hard.
[[nodiscard]] std::vector<int> route_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                                 const Givens& completed);

}  // namespace solution
