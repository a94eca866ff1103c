/*
 * Draws the graph of a solved function as an SVG picture, appended as text to a string. The listed
 * zeros, extrema and inflection points determine the window of x and y values; one PlotMapping
 * built from it then turns values into picture coordinates for grid, axes, curve and points, so
 * that they agree. SVG paints in document order, so the order of the append calls decides what
 * covers what, with marks and labels last. The window must have a positive width and height, which
 * choose_window ensures, because both the mapping and the choice of ticks divide by or take the
 * logarithm of them.
 */
#include "worksheet/graph.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "console/fixed_chars.hpp"
#include "worksheet/notation.hpp"

namespace worksheet {
namespace {

// The picture in SVG user units; the page scales it.
constexpr double picture_width = 360.0;
constexpr double picture_height = 262.0;
constexpr double plot_left = 52.0;
constexpr double plot_top = 10.0;
constexpr double plot_width = 296.0;
constexpr double plot_height = 220.0;
// The plot covers 52 to 348 across and 10 to 230 down. The strip left of it has room for the
// y-axis numbers, the one below for the x-axis numbers.
constexpr double plot_right = plot_left + plot_width;
constexpr double plot_bottom = plot_top + plot_height;

// Half width of the window around a single point.
constexpr double single_point_reach = 2.0;
// Added on both sides, so a span grows to 1.24 times its size.
constexpr double margin_share = 0.12;
// Over a plot 296 units wide this makes steps of about half a unit, short enough for straight
// pieces to look like a curve.
constexpr int curve_intervals = 600;

// The order of the three lists is also the order of the letters in a shared label, as
// append_points collects them in this sequence.
template <typename Visit>
void for_each_point(const SheetSolution& solution, Visit visit) {
    for (const SheetPoint& p : solution.zeros) {
        visit(p);
    }
    for (const SheetPoint& p : solution.extrema) {
        visit(p);
    }
    for (const SheetPoint& p : solution.inflections) {
        visit(p);
    }
}

// From 0 to 10 becomes -1.2 to 11.2. An interval of no length stays as it is, so callers treat
// that case separately.
Interval widened(Interval interval) {
    const double span = interval.high - interval.low;
    return {interval.low - margin_share * span, interval.high + margin_share * span};
}

// Maps the window linearly onto the plot. SVG counts v downwards, so v() measures from the
// window's upper end: the highest y lands on plot_top, the lowest on plot_bottom.
struct PlotMapping {
    GraphWindow window;
    [[nodiscard]] double u(double x) const {
        return plot_left + (x - window.x.low) / (window.x.high - window.x.low) * plot_width;
    }
    [[nodiscard]] double v(double y) const {
        return plot_top + (window.y.high - y) / (window.y.high - window.y.low) * plot_height;
    }
};

void append_number(std::string& out, double value) {
    char buffer[64];
    const auto result = console::to_fixed_chars(buffer, buffer + sizeof buffer, value, 2);
    out.append(buffer, result.ptr);
}

struct PixelPoint {
    double u = 0.0;
    double v = 0.0;
};

// The curve as polylines within the plot's height: a segment that leaves
// the plot is cut where it crosses the edge, so no coordinate lies far
// outside the picture even where f grows beyond any window.
class CurveWriter {
public:
    explicit CurveWriter(std::string& out) : out_(out) {}

    // Treats the segment as from + t * (to - from) and keeps the range of t within the plot's
    // height. From v = 240 to v = 200 the bottom edge at 230 is crossed at t = 0.25 and the top
    // edge would come at 5.75, so the part from 0.25 to 1 is drawn. Segments must come in
    // sequence, each starting where the last one ended, because an open run already holds the
    // starting point.
    void add_segment(PixelPoint from, PixelPoint to) {
        // No crossing can be computed from an infinite or undefined height, so the curve has a gap
        // here.
        if (!std::isfinite(from.v) || !std::isfinite(to.v)) {
            close_run();
            return;
        }
        double enter = 0.0;
        double leave = 1.0;
        const double rise = to.v - from.v;
        // A level segment would divide by zero below. It lies wholly inside or wholly outside, and
        // one exactly on an edge counts as inside.
        if (rise == 0.0) {
            if (from.v < plot_top || from.v > plot_bottom) {
                close_run();
                return;
            }
        } else {
            const double at_top = (plot_top - from.v) / rise;
            const double at_bottom = (plot_bottom - from.v) / rise;
            // Which edge comes first depends on whether the segment rises or falls, hence the
            // smaller and the larger of the two; the limits 0 and 1 keep the result on the segment
            // itself.
            enter = std::max(0.0, std::min(at_top, at_bottom));
            leave = std::min(1.0, std::max(at_top, at_bottom));
            if (enter > leave) {
                close_run();
                return;
            }
        }
        const auto along = [&](double t) {
            return PixelPoint{from.u + t * (to.u - from.u), from.v + t * rise};
        };
        // An enter above 0 means the segment starts outside the plot, so its visible part needs a
        // new polyline starting at the edge.
        if (enter > 0.0 || !run_open_) {
            close_run();
            open_run(along(enter));
        }
        add_vertex(along(leave));
        // The curve has left the plot. Ending the run keeps the place where it leaves from being
        // joined by a straight line to the place where it comes back.
        if (leave < 1.0) {
            close_run();
        }
    }

    // Does nothing when no run is open, so it may be called at any time. It must be called after
    // the last segment, or the polyline element is left without its end.
    void close_run() {
        if (run_open_) {
            out_ += "\"/>\n";
            run_open_ = false;
        }
    }

private:
    void open_run(PixelPoint start) {
        out_ += "<polyline class=\"curve\" points=\"";
        run_open_ = true;
        first_vertex_ = true;
        add_vertex(start);
    }

    void add_vertex(PixelPoint p) {
        if (!first_vertex_) {
            out_ += ' ';
        }
        first_vertex_ = false;
        append_number(out_, p.u);
        out_ += ',';
        append_number(out_, p.v);
    }

    std::string& out_;
    bool run_open_ = false;
    bool first_vertex_ = true;
};

double power_of_ten(int exponent) { return std::pow(10.0, exponent); }

std::string_view letter_of(PointKind kind) {
    switch (kind) {
        case PointKind::zero:
            return "N";
        case PointKind::maximum:
            return "H";
        case PointKind::minimum:
            return "T";
        case PointKind::undecided_extremum:
            return "E";
        case PointKind::saddle:
            return "S";
        case PointKind::inflection:
            return "W";
        case PointKind::undecided_inflection:
            return "P";
    }
    return "?";
}

void append_line(std::string& out, std::string_view css_class, double u1, double v1, double u2,
                 double v2) {
    out += "<line class=\"";
    out += css_class;
    out += "\" x1=\"";
    append_number(out, u1);
    out += "\" y1=\"";
    append_number(out, v1);
    out += "\" x2=\"";
    append_number(out, u2);
    out += "\" y2=\"";
    append_number(out, v2);
    out += "\"/>\n";
}

void append_text(std::string& out, std::string_view css_class, double u, double v,
                 std::string_view anchor, std::string_view text) {
    out += "<text class=\"";
    out += css_class;
    out += "\" x=\"";
    append_number(out, u);
    out += "\" y=\"";
    append_number(out, v);
    out += "\" text-anchor=\"";
    out += anchor;
    out += "\">";
    out += text;  // numbers and letters only: nothing to escape
    out += "</text>\n";
}

// The plot's rectangle, with a class or without one.
void append_plot_rectangle(std::string& out, std::string_view css_class) {
    out += "<rect ";
    if (!css_class.empty()) {
        out += "class=\"";
        out += css_class;
        out += "\" ";
    }
    out += "x=\"";
    append_number(out, plot_left);
    out += "\" y=\"";
    append_number(out, plot_top);
    out += "\" width=\"";
    append_number(out, plot_width);
    out += "\" height=\"";
    append_number(out, plot_height);
    out += "\"/>";
}

// Each position is computed from its own multiple, so rounding errors do not add up from line to
// line. The text comes from whole numbers instead: with mantissa 2, exponent -1 and tick index 3
// the line stands at 0.6 and the text is made from 6 and -1.
void append_grid_and_ticks(std::string& out, const PlotMapping& map) {
    const Ticks x_ticks = choose_ticks(map.window.x);
    const double x_step = static_cast<double>(x_ticks.mantissa) * power_of_ten(x_ticks.exponent);
    for (std::int64_t i = 0; i < x_ticks.count; ++i) {
        const std::int64_t multiple = (x_ticks.first + i) * x_ticks.mantissa;
        const double u = map.u(static_cast<double>(x_ticks.first + i) * x_step);
        append_line(out, "grid", u, plot_top, u, plot_bottom);
        append_text(out, "xtick", u, plot_bottom + 9.0, "middle",
                    tick_text(multiple, x_ticks.exponent));
    }
    const Ticks y_ticks = choose_ticks(map.window.y);
    const double y_step = static_cast<double>(y_ticks.mantissa) * power_of_ten(y_ticks.exponent);
    for (std::int64_t i = 0; i < y_ticks.count; ++i) {
        const std::int64_t multiple = (y_ticks.first + i) * y_ticks.mantissa;
        const double v = map.v(static_cast<double>(y_ticks.first + i) * y_step);
        append_line(out, "grid", plot_left, v, plot_right, v);
        append_text(out, "ytick", plot_left - 5.0, v, "end", tick_text(multiple, y_ticks.exponent));
    }
}

// An axis is drawn where zero lies strictly inside the window; on the boundary it would coincide
// with the plot's frame.
void append_axes(std::string& out, const PlotMapping& map) {
    const GraphWindow& w = map.window;
    if (w.y.low < 0.0 && 0.0 < w.y.high) {
        append_line(out, "axis", plot_left, map.v(0.0), plot_right, map.v(0.0));
        append_text(out, "axisname", plot_right - 3.0, map.v(0.0) - 5.0, "end", "x");
    }
    if (w.x.low < 0.0 && 0.0 < w.x.high) {
        append_line(out, "axis", map.u(0.0), plot_top, map.u(0.0), plot_bottom);
        append_text(out, "axisname", map.u(0.0) + 5.0, plot_top + 10.0, "start", "y");
    }
}

void append_curve(std::string& out, const SheetSolution& solution, const PlotMapping& map) {
    const GraphWindow& w = map.window;
    std::vector<double> xs;
    xs.reserve(curve_intervals + 8);
    for (int i = 0; i <= curve_intervals; ++i) {
        xs.push_back(w.x.low + (w.x.high - w.x.low) * i / curve_intervals);
    }
    // The marked points are vertices of the curve, so the line passes
    // through them exactly.
    for_each_point(solution, [&](const SheetPoint& p) { xs.push_back(p.x); });
    // The marked points were added at the end and must be put in their places, or the line would
    // run back to them. Where one coincides with a sample, the doubled x gives a segment of no
    // length, which changes nothing visible.
    std::sort(xs.begin(), xs.end());

    CurveWriter writer(out);
    PixelPoint previous{map.u(xs.front()), map.v(value_of(solution, xs.front()))};
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const PixelPoint next{map.u(xs[i]), map.v(value_of(solution, xs[i]))};
        writer.add_segment(previous, next);
        previous = next;
    }
    writer.close_run();
}

// A coordinate in a label: whole for the generator's exercises, to two
// decimals for a teacher's own function.
std::string label_text(const SheetSolution& solution, double v) {
    if (!solution.own) {
        return coordinate_text(v);
    }
    // A value of 1.256 becomes 126 hundredths before it is made into text.
    return hundredths_text(std::llround(v * 100.0));
}

void append_points(std::string& out, const SheetSolution& solution, const PlotMapping& map) {
    // Points at the same place share one mark and one label: "N, E, W(0|0)".
    struct Mark {
        double x;
        double y;
        std::string letters;
    };
    std::vector<Mark> marks;
    for_each_point(solution, [&](const SheetPoint& p) {
        // Places are compared exactly, so points share a mark when both of their coordinates are
        // equal as stored.
        const auto same_place = std::find_if(marks.begin(), marks.end(), [&](const Mark& mark) {
            return mark.x == p.x && mark.y == p.y;
        });
        if (same_place == marks.end()) {
            marks.push_back({p.x, p.y, std::string(letter_of(p.kind))});
        } else {
            same_place->letters += ", ";
            same_place->letters += letter_of(p.kind);
        }
    });
    for (const Mark& mark : marks) {
        const double u = map.u(mark.x);
        const double v = map.v(mark.y);
        out += "<circle class=\"point\" cx=\"";
        append_number(out, u);
        out += "\" cy=\"";
        append_number(out, v);
        out += "\" r=\"3\"/>\n";
        // Labels extend towards the middle of the plot: a point at u = 300 lies right of the
        // centre at 200, so its text ends at 294. Near the top edge the label goes below the
        // point, where there is room for it.
        const bool right_half = u > plot_left + plot_width / 2.0;
        const bool upper_part = v < plot_top + 30.0;
        append_text(out, "label", right_half ? u - 6.0 : u + 6.0, upper_part ? v + 14.0 : v - 6.0,
                    right_half ? "end" : "start",
                    mark.letters + "(" + label_text(solution, mark.x) + "|" +
                        label_text(solution, mark.y) + ")");
    }
}

}  // namespace

// Starts from the smallest box around the listed points, settles x, and then settles y. The order
// matters, because the height depends on the function's values at the final left and right edges.
GraphWindow choose_window(const SheetSolution& solution) {
    bool any = false;
    GraphWindow points;
    for_each_point(solution, [&](const SheetPoint& p) {
        if (!any) {
            points = {{p.x, p.x}, {p.y, p.y}};
            any = true;
        }
        points.x = {std::min(points.x.low, p.x), std::max(points.x.high, p.x)};
        points.y = {std::min(points.y.low, p.y), std::max(points.y.high, p.y)};
    });
    // The zero polynomial lists no point, but its graph is the x-axis
    // through the origin.
    GraphWindow window = any ? points : GraphWindow{};

    const double x_span = window.x.high - window.x.low;
    // Points that share one x give no span to widen, and the mapping would divide by zero. A fixed
    // reach is used instead: a point at x = 3 gets the window from 1 to 5.
    if (x_span == 0.0) {
        window.x = {window.x.low - single_point_reach, window.x.high + single_point_reach};
    } else {
        window.x = widened(window.x);
    }

    // Between its listed points the curve of an accepted exercise is
    // monotone (every critical point is listed), so beyond the points only
    // the edges can reach further. Around a single height the edges decide
    // the height, so that the curve's rise shows; otherwise the curve may
    // rise past the edge by at most the points' own height span.
    const double left = value_of(solution, window.x.low);
    const double right = value_of(solution, window.x.high);
    const double y_span = window.y.high - window.y.low;
    const double lowest = std::min({window.y.low, left, right});
    const double highest = std::max({window.y.high, left, right});
    if (y_span == 0.0) {
        window.y = {lowest, highest};
    } else {
        // With points between y = 0 and 4 and edge values of -9 and 13, the span of 4 limits the
        // window to -4 and 8. The margin added below makes it -5.44 to 9.44.
        window.y = {std::max(lowest, window.y.low - y_span),
                    std::min(highest, window.y.high + y_span)};
    }
    // Still flat when the points share one height and both edge values equal it, as for a constant
    // function. One unit on either side gives the mapping a height to divide by.
    if (window.y.high - window.y.low == 0.0) {
        window.y = {window.y.low - 1.0, window.y.high + 1.0};
    } else {
        window.y = widened(window.y);
    }
    return window;
}

// Takes the smallest step of the form 1, 2 or 5 times a power of ten that is at least a sixth of
// the span, which gives about seven ticks at most. For -5.44 to 9.44 a sixth is 2.48, so the step
// is 5 and the ticks are -5, 0 and 5. The interval must have a positive length, since the
// logarithm of zero has no finite value to convert to an exponent.
Ticks choose_ticks(Interval interval) {
    const double span = interval.high - interval.low;
    const double rough = span / 6.0;
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const double scaled = rough / power_of_ten(exponent);
    std::int64_t mantissa = 1;
    // Above 5 the next step is 10, written as 1 with the exponent raised: a span of 40 gives 6.67
    // and thus the step 10.
    if (scaled > 5.0) {
        mantissa = 1;
        ++exponent;
    } else if (scaled > 2.0) {
        mantissa = 5;
    } else if (scaled > 1.0) {
        mantissa = 2;
    }
    const double step = static_cast<double>(mantissa) * power_of_ten(exponent);
    // first and last count steps and are not values on the axis. Rounding up at the low end and
    // down at the high end keeps the ticks inside the interval.
    const auto first = static_cast<std::int64_t>(std::ceil(interval.low / step));
    const auto last = static_cast<std::int64_t>(std::floor(interval.high / step));
    return {first, std::max<std::int64_t>(0, last - first + 1), mantissa, exponent};
}

// Ids hold for the whole page, so pictures on the same page need different values of id_suffix;
// otherwise a curve could refer to the clip path of another picture.
void append_graph_svg(std::string& out, const SheetSolution& solution, std::size_t id_suffix) {
    const PlotMapping map{choose_window(solution)};
    const std::string clip_id = "plot-" + std::to_string(id_suffix);
    out += "<svg class=\"graph\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
    append_number(out, picture_width);
    out += ' ';
    append_number(out, picture_height);
    out += "\" role=\"img\" aria-label=\"Graph von f\">\n";
    out += "<defs><clipPath id=\"" + clip_id + "\">";
    append_plot_rectangle(out, "");
    out += "</clipPath></defs>\n";
    append_plot_rectangle(out, "plot");
    out += "\n";
    append_grid_and_ticks(out, map);
    append_axes(out, map);
    // The curve's points already end at the plot's upper and lower edges; the clip also trims the
    // thickness of the line there. Marks and labels are drawn after the group closes, so they may
    // reach over the edge uncut.
    out += "<g clip-path=\"url(#" + clip_id + ")\">\n";
    append_curve(out, solution, map);
    out += "</g>\n";
    append_points(out, solution, map);
    out += "</svg>\n";
}

}  // namespace worksheet
