/*
 * Sends each question about a part with givens to the code of its kind: reconstruction, integral
 * or, for what is left, tangent. The typed givens go through `completed` first, and its result is
 * what the checks, sub-tasks, steps, drawing and route work from. `drawing_with_givens` gathers
 * lines, points, curves and shaded pieces in exact or unsampled form. `add_lines` and
 * `add_curves_and_areas` then turn them into vertices for a graph, whose x and y ranges must be
 * set beforehand because everything is cut or sampled by them.
 */
#include "solution/task_parts.hpp"

#include <algorithm>
#include <cmath>

#include "solution/integral.hpp"
#include "solution/numbers.hpp"
#include "solution/reconstruction.hpp"
#include "solution/tangent.hpp"
#include "solution/wording_de.hpp"

namespace solution {

using curve::StraightLine;

// Typed conditions are kept whole and never mixed with chosen ones. The reconstruction may still
// be empty afterwards, so the functions below test it before they use it.
Givens completed(const curve::PolynomialDiscussion& d, const Givens& typed) {
    return {curve::nice_givens(d, typed.tangent), curve::nice_integral_givens(d, typed.integral),
            typed.reconstruction ? typed.reconstruction : curve::nice_conditions(d)};
}

// A kind that is not asked cannot fail the check: each clause reads "not asked, or nice". Without
// this, a givens set nobody uses could reject a task.
bool all_nice(const Givens& completed, Parts parts) {
    const bool tangents = std::any_of(textbook_order.begin(), textbook_order.end(),
                                      [&](Part p) { return is_tangent_part(p) && parts.has(p); });
    const bool integrals = std::any_of(textbook_order.begin(), textbook_order.end(),
                                       [&](Part p) { return is_integral_part(p) && parts.has(p); });
    return (!tangents || completed.tangent.nice) && (!integrals || completed.integral.nice) &&
           (!parts.has(Part::reconstruction) || completed.reconstruction.has_value());
}

std::optional<document::Line> statement_with_givens(Parts parts, const Givens& completed) {
    if (!parts.has(Part::reconstruction) || !completed.reconstruction) {
        return std::nullopt;
    }
    return reconstruction_statement(*completed.reconstruction);
}

// The reconstruction's sub-task names no givens, because its conditions stand in the statement
// that replaces the function. A part that is neither reconstruction nor integral is taken for a
// tangent part, so callers must pass only parts with givens.
document::Line subtask_with_givens(Part part, const curve::PolynomialDiscussion& d,
                                   const Givens& completed) {
    if (part == Part::reconstruction) {
        return part_subtask_line(part);
    }
    if (is_integral_part(part)) {
        return integral_subtask_line(part, d, completed.integral);
    }
    return tangent_subtask_line(part, d, completed.tangent);
}

void add_steps_with_givens(document::StepList& steps, Part part,
                           const curve::PolynomialDiscussion& d, const Givens& completed,
                           bool brief, SolvingMethods formula, int group) {
    if (part == Part::reconstruction) {
        // Without conditions no step is added, and the return below still keeps the part from
        // reaching the tangent steps.
        if (completed.reconstruction) {
            add_reconstruction_steps(steps, *completed.reconstruction, brief, group);
        }
        return;
    }
    if (is_integral_part(part)) {
        add_integral_steps(steps, part, d, completed.integral, brief, formula, group);
        return;
    }
    add_tangent_steps(steps, part, d, completed.tangent, brief, formula, group);
}

PartDrawing drawing_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                const Givens& completed) {
    // The tangent drawing comes first as the base. The integral parts add to it, and the
    // conditions' points come last so that they can be checked against the marks already there.
    PartDrawing drawing = tangent_drawing(parts, d, completed.tangent);
    add_integral_drawing(drawing, parts, d, completed.integral);
    // The points the properties name, on the graph found.
    if (parts.has(Part::reconstruction) && completed.reconstruction) {
        for (const curve::Condition& c : completed.reconstruction->list) {
            // Only a condition of the kind `point` gets a letter; the empty letter makes the test
            // below skip the others.
            const std::string_view letter =
                c.kind == curve::ConditionKind::point ? wording::point_letter : std::string_view{};
            if (!letter.empty() && std::none_of(drawing.points.begin(), drawing.points.end(),
                                                [&](const document::GraphMark& m) {
                                                    // Marks are matched by x alone, whatever their
                                                    // letter. Two conditions at one place therefore give
                                                    // one mark, not two labels on top of each other.
                                                    return m.x == curve::to_double(c.x);
                                                })) {
                drawing.points.push_back(mark_at(letter, curve::surd_of(c.x), curve::surd_of(c.y)));
                // `on_curve` runs parallel to `points`, so each point pushed needs its entry here
                // or the later flags shift.
                drawing.on_curve.push_back(true);
            }
        }
    }
    return drawing;
}

// The position keeps the full double value; only the label is rounded. A rational value that is
// not whole, such as −3/2, takes the same path through hundredths as an irrational one.
document::GraphMark mark_at(std::string_view letter, const curve::Surd& x, const curve::Surd& y) {
    // Each coordinate whole, or to two decimals.
    const auto label_number = [](const curve::Surd& v) {
        if (v.is_rational() && v.rational_part.is_whole()) {
            return whole_number_text(v.rational_part.numerator);
        }
        return hundredths_text(curve::hundredths_of(v));
    };
    return {curve::to_double(x), curve::to_double(y),
            std::string(letter) + "(" + label_number(x) + "|" + label_number(y) + ")"};
}

void add_lines(document::Graph& graph, const std::vector<StraightLine>& lines) {
    for (const StraightLine& line : lines) {
        // A vertical line has no slope to calculate with, so it spans the window's height at its
        // place, or is left out if that place is outside.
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
        // The x where the line meets the bottom and top edges. With y from −4 to 4, m = 2 and n =
        // 1 these are −2.5 and 1.5, so a window from −5 to 5 is cut to that stretch. A falling
        // line meets the edges in the opposite order, hence min and max. A slope of 0 must not get
        // here, as it would divide by zero.
        if (m != 0.0) {
            const double at_low = (graph.y.low - n) / m;
            const double at_high = (graph.y.high - n) / m;
            left = std::max(left, std::min(at_low, at_high));
            right = std::min(right, std::max(at_low, at_high));
        } else if (n < graph.y.low || n > graph.y.high) {
            continue;
        }
        // Skips a line that misses the window or only touches a corner. The negated comparison is
        // also true for NaN.
        if (!(left < right) || !std::isfinite(left) || !std::isfinite(right)) {
            continue;
        }
        graph.lines.push_back({{left, m * left + n}, {right, m * right + n}});
    }
}

namespace {

// The route of the integral parts asked, their givens alone.
std::vector<int> integral_route_of(Parts parts, const curve::PolynomialDiscussion& d,
                                   const curve::IntegralGivens& completed) {
    // Works on a copy whose unasked givens are cleared, so that two versions do not differ by
    // something the student never sees.
    curve::IntegralGivens asked = completed;
    if (!parts.has(Part::integral)) {
        asked.bounds.reset();
    }
    if (!parts.has(Part::interval_area)) {
        asked.interval.reset();
    }
    if (!parts.has(Part::area_between)) {
        asked.other.reset();
    }
    std::vector<int> route = curve::integral_route(d, asked, parts.has(Part::area));
    // Where an antiderivative is asked: how many terms it has, and whether
    // they are fractions.
    route.push_back(parts.has(Part::antiderivative) ? 1 : 0);
    // For f = x² + 2x, F = x³/3 + x² has two terms, one of them with a fraction, so the route gets
    // 1, 2, 1. Without the part it gets the single 0.
    if (parts.has(Part::antiderivative)) {
        const curve::Antiderivative F = curve::antiderivative(d.f);
        route.push_back(
            static_cast<int>(std::count_if(F.terms.begin(), F.terms.end(),
                                           [](const curve::Rational& c) { return !c.is_zero(); })));
        route.push_back(static_cast<int>(
            std::count_if(F.terms.begin(), F.terms.end(),
                          [](const curve::Rational& c) { return !c.is_whole(); })));
    }
    return route;
}

// A polynomial's value in doubles, for the picture only.
double height_of(const curve::RationalPolynomial& p, double x) {
    double sum = 0.0;
    // Horner's scheme from the highest power down, `terms[k]` belonging to x to the power k. For
    // 2x² + 3 at x = 2 the sum runs 2, 4, 11. No terms give 0.
    for (std::size_t k = p.terms.size(); k-- > 0;) {
        sum = sum * x + curve::to_double(p.terms[k]);
    }
    return sum;
}

constexpr int curve_samples = 200;

}  // namespace

void add_curves_and_areas(document::Graph& graph, const PartDrawing& drawing,
                          const std::function<double(double)>& curve_at) {
    // Applied to the shaded outlines only; the further curves keep their true heights.
    const auto inside = [&](double y) { return std::clamp(y, graph.y.low, graph.y.high); };
    for (const curve::RationalPolynomial& p : drawing.curves) {
        std::vector<document::GraphVertex> vertices;
        for (int i = 0; i <= curve_samples; ++i) {
            const double x = graph.x.low + (graph.x.high - graph.x.low) * i / curve_samples;
            vertices.push_back({x, height_of(p, x)});
        }
        graph.other_curves.push_back(std::move(vertices));
    }
    for (const ShadedPiece& piece : drawing.shaded) {
        const double from = std::max(piece.from, graph.x.low);
        const double to = std::min(piece.to, graph.x.high);
        // A piece wholly outside the window has its borders crossed or equal after the cut and is
        // dropped.
        if (!(from < to)) {
            continue;
        }
        // Along the curve from left to right, back along the axis or the
        // further curve: a closed outline, cut at the window's height.
        document::GraphRegion region;
        region.below = piece.below;
        constexpr int steps = 60;
        for (int i = 0; i <= steps; ++i) {
            const double x = from + (to - from) * i / steps;
            region.outline.push_back({x, inside(curve_at(x))});
        }
        // Runs backwards so that the second border joins the end of the first; from left to right
        // the outline would cross itself.
        for (int i = steps; i >= 0; --i) {
            const double x = from + (to - from) * i / steps;
            // `against` must be a valid index into `drawing.curves` unless it is negative, which
            // stands for the x-axis at height 0.
            const double lower =
                piece.against < 0
                    ? 0.0
                    : height_of(drawing.curves[static_cast<std::size_t>(piece.against)], x);
            region.outline.push_back({x, inside(lower)});
        }
        graph.regions.push_back(std::move(region));
    }
}

std::vector<int> route_with_givens(Parts parts, const curve::PolynomialDiscussion& d,
                                   const Givens& completed) {
    if (!parts.any_with_givens()) {
        return {};
    }
    std::vector<int> route = integral_route_of(parts, d, completed.integral);
    // The flag goes in front of the conditions' own numbers, so a route without a reconstruction
    // still has an entry at this place.
    route.push_back(parts.has(Part::reconstruction) && completed.reconstruction ? 1 : 0);
    if (parts.has(Part::reconstruction) && completed.reconstruction) {
        const std::vector<int> found = curve::reconstruction_route(*completed.reconstruction);
        route.insert(route.end(), found.begin(), found.end());
    }
    // Only what the parts asked use counts.
    curve::TangentGivens asked = completed.tangent;
    // The tangent and the normal share the point `at`, so it is cleared only when neither is
    // asked.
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
    // The inflection tangent has no given to clear, so whether it is asked is passed as a flag.
    const std::vector<int> tangents =
        curve::tangent_route(d, asked, parts.has(Part::inflection_tangent));
    route.insert(route.end(), tangents.begin(), tangents.end());
    return route;
}

}  // namespace solution
