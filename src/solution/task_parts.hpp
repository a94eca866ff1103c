#pragma once

// The parts of the kinds of task beside the curve discussion, as the sheet,
// its versions and its answer key see them: what each kind gives the
// student, its sub-task, its steps, what its graph adds and what makes two
// versions equally hard. Each kind's mathematics and school steps are one
// file in curve/ and one in solution/; this table is where a further kind
// joins them to the sheet.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "curve/integral.hpp"
#include "curve/polynomial_discussion.hpp"
#include "curve/reconstruction.hpp"
#include "curve/tangent.hpp"
#include "document/document.hpp"
#include "document/graph.hpp"
#include "solution/parts.hpp"

namespace solution {

// What the parts of each kind give: as the teacher typed them, or
// (completed) chosen for the function.
struct Givens {
    curve::TangentGivens tangent;
    curve::IntegralGivens integral;
    // The properties the function is found from.
    std::optional<curve::Conditions> reconstruction;
};

// Every given the teacher left out chosen from nice points for d.
[[nodiscard]] Givens completed(const curve::PolynomialDiscussion& d, const Givens& typed);

// Whether every given chosen for the parts asked is nice, so that a built
// task of the kind keeps its promise.
[[nodiscard]] bool all_nice(const Givens& completed, Parts parts);

// What the students' sheet says instead of the function, where a part
// asks for the function itself: its properties. None where f is given.
[[nodiscard]] std::optional<document::Line> statement_with_givens(Parts parts,
                                                                  const Givens& completed);

// The sub-task of such a part with its givens named.
[[nodiscard]] document::Line subtask_with_givens(Part part, const curve::PolynomialDiscussion& d,
                                                 const Givens& completed);

// Its steps, worked or brief, each weighing for `group`.
void add_steps_with_givens(document::StepList& steps, Part part,
                           const curve::PolynomialDiscussion& d, const Givens& completed,
                           bool brief, SolvingMethods formula, int group);

// A piece of an area the key's graph shades, from one border to the next:
// between f's graph and the x-axis, or the graph of a further curve.
struct ShadedPiece {
    double from = 0.0;
    double to = 0.0;
    bool below = false;  // f below the x-axis, or below the further curve
    int against = -1;    // the further curve's index; −1 for the x-axis
};

// What the key's graph adds for the parts asked: lines, the points the
// givens name (each with whether it lies on the graph), further functions'
// graphs and the pieces of areas.
struct PartDrawing {
    std::vector<curve::StraightLine> lines;
    std::vector<document::GraphMark> points;
    std::vector<bool> on_curve;
    std::vector<curve::RationalPolynomial> curves;
    std::vector<ShadedPiece> shaded;
};

// A point's mark as a graph labels it: "B(2|−1,5)", each coordinate whole
// or to two decimals.
[[nodiscard]] document::GraphMark mark_at(std::string_view letter, const curve::Surd& x,
                                          const curve::Surd& y);
[[nodiscard]] PartDrawing drawing_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                              const Givens& completed);

// The lines drawn within the graph's window, each cut at its edges.
void add_lines(document::Graph& graph, const std::vector<curve::StraightLine>& lines);

// The further curves across the graph's window and the pieces shaded
// between the curve (its height at x given by `curve_at`, as it is drawn)
// and the x-axis or a further curve, each held inside the window.
void add_curves_and_areas(document::Graph& graph, const PartDrawing& drawing,
                          const std::function<double(double)>& curve_at);

// What makes two versions of the parts asked equally hard.
[[nodiscard]] std::vector<int> route_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                                 const Givens& completed);

}  // namespace solution
