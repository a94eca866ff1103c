#include "solution/task_parts.hpp"

#include <algorithm>
#include <cmath>

#include "solution/tangent.hpp"

namespace solution {

using curve::StraightLine;

Givens completed(const curve::PolynomialDiscussion& d, const Givens& typed) {
    return {curve::nice_givens(d, typed.tangent)};
}

bool all_nice(const Givens& completed) { return completed.tangent.nice; }

document::Line subtask_with_givens(Part part, const curve::PolynomialDiscussion& d,
                                   const Givens& completed) {
    return tangent_subtask_line(part, d, completed.tangent);
}

void add_steps_with_givens(document::StepList& steps, Part part,
                           const curve::PolynomialDiscussion& d, const Givens& completed,
                           bool brief, QuadraticFormula formula, int group) {
    add_tangent_steps(steps, part, d, completed.tangent, brief, formula, group);
}

PartDrawing drawing_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                const Givens& completed) {
    return tangent_drawing(parts, d, completed.tangent);
}

void add_lines(document::Graph& graph, const std::vector<StraightLine>& lines) {
    for (const StraightLine& line : lines) {
        if (line.vertical) {
            const double x = curve::to_double(line.place);
            if (x >= graph.x.low && x <= graph.x.high) {
                graph.lines.push_back({{x, graph.y.low}, {x, graph.y.high}});
            }
            continue;
        }
        const double m = curve::to_double(line.slope);
        const double n = curve::to_double(line.intercept);
        // The part of the line inside the window: x from low to high, then
        // cut where y leaves the window's height.
        double left = graph.x.low;
        double right = graph.x.high;
        if (m != 0.0) {
            const double at_low = (graph.y.low - n) / m;
            const double at_high = (graph.y.high - n) / m;
            left = std::max(left, std::min(at_low, at_high));
            right = std::min(right, std::max(at_low, at_high));
        } else if (n < graph.y.low || n > graph.y.high) {
            continue;
        }
        if (!(left < right) || !std::isfinite(left) || !std::isfinite(right)) {
            continue;
        }
        graph.lines.push_back({{left, m * left + n}, {right, m * right + n}});
    }
}

std::vector<int> route_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                   const Givens& completed) {
    if (!parts.any_with_givens()) {
        return {};
    }
    // Only what the parts asked use counts.
    curve::TangentGivens asked = completed.tangent;
    if (!parts.has(Part::tangent) && !parts.has(Part::normal)) {
        asked.at.reset();
    }
    if (!parts.has(Part::slope)) {
        asked.slope.reset();
    }
    if (!parts.has(Part::touching)) {
        asked.line_slope.reset();
        asked.line_intercept.reset();
    }
    if (!parts.has(Part::from_outside)) {
        asked.from.reset();
    }
    if (!parts.has(Part::x_axis_angle)) {
        asked.zero.reset();
    }
    return curve::tangent_route(d, asked, parts.has(Part::inflection_tangent));
}

}  // namespace solution
