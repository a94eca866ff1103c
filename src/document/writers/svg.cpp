/*
 * Appends one graph to a string as an SVG element and supplies the style rules that its class
 * names refer to. A single PlotMapping, made at the start of write_svg, turns graph values into
 * picture units for the helpers, which append their elements to the same string. The order of
 * their calls is therefore the stacking order: what is appended later covers what came before. The
 * main curve's vertices are worked out once and serve both the drawing and the placing of the
 * labels, so the two agree.
 */
#include "document/writers/svg.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>
#include <vector>

#include "document/writers/markup.hpp"
#include "text/fixed_chars.hpp"

namespace document {
namespace {

// Writes two decimals, which at 0.2 mm a unit is a step of 0.002 mm. The text ends at result.ptr,
// so the buffer needs no terminating null.
void append_number(std::string& out, double value) {
    char buffer[64];
    const auto result = text::to_fixed_chars(buffer, buffer + sizeof buffer, value, 2);
    out.append(buffer, result.ptr);
}

// The curve as polylines within the plot's height: a segment that leaves
// the plot is cut where it crosses the edge, so no coordinate lies far
// outside the picture even where f grows beyond any window.
class CurveWriter {
public:
    // Keeps a reference to the output and a view of the class name, so both must outlive the
    // writer.
    CurveWriter(std::string& out, std::string_view css_class, double bottom)
        : out_(out), class_(css_class), bottom_(bottom) {}

    // Expects segments in order, each starting where the last one ended, because a start point is
    // written only when a run opens. In the standard plot (v from 10 to 230) a segment from v =
    // 120 to v = 340 gives enter = 0 and leave = 110 / 220 = 0.5: the vertex at v = 230 is written
    // and the run closes there.
    void add_segment(PixelPoint from, PixelPoint to) {
        const std::optional<SegmentPart> part = within_band(from.v, to.v, plot_top, bottom_);
        if (!part) {
            // Nothing of the segment is visible, or a height is not finite. Ending the run keeps
            // the next visible part from being joined to the last one across the gap.
            close_run();
            return;
        }
        const double enter = part->enter;
        const double leave = part->leave;
        const double rise = to.v - from.v;
        const auto along = [&](double t) {
            return PixelPoint{from.u + t * (to.u - from.u), from.v + t * rise};
        };
        // With enter above 0 the segment comes in from outside, so a new run starts on the edge.
        // With an open run and enter at 0, the start is already there as the previous segment's
        // last vertex.
        if (enter > 0.0 || !run_open_) {
            close_run();
            open_run(along(enter));
        }
        add_vertex(along(leave));
        if (leave < 1.0) {
            close_run();
        }
    }

    // Does nothing when no run is open, so callers need not check. It must follow the last
    // segment, or the polyline's tag stays unfinished.
    void close_run() {
        if (run_open_) {
            out_ += "\"/>\n";
            run_open_ = false;
        }
    }

private:
    void open_run(PixelPoint start) {
        out_ += "<polyline class=\"";
        out_ += class_;
        out_ += "\" points=\"";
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
    std::string_view class_;
    double bottom_;
    bool run_open_ = false;
    bool first_vertex_ = true;
};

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

// The height v is the middle of the text, not its baseline, because graph_style sets
// dominant-baseline to central. The anchor is written as it stands, so it must be one of SVG's own
// values: start, middle or end.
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
    // Numbers and letters only: nothing to escape. An index is set lower,
    // in the same size, which prints no smaller than the rest.
    for (const LabelPiece& piece : label_pieces(text)) {
        out += piece.index ? "<tspan baseline-shift=\"sub\">" : "";
        out += piece.text;
        out += piece.index ? "</tspan>" : "";
    }
    out += "</text>\n";
}

// The plot's rectangle, with a class or without one.
void append_plot_rectangle(std::string& out, std::string_view css_class, const PlotMapping& map) {
    out += "<rect ";
    // The clip path's rectangle comes without a class, since only its shape matters there.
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
    append_number(out, map.width);
    out += "\" height=\"";
    append_number(out, map.height);
    out += "\"/>";
}

void append_grid_and_ticks(std::string& out, const Graph& graph, const PlotMapping& map) {
    for (const GraphTick& tick : graph.x_ticks) {
        const double u = map.u(tick.at);
        append_line(out, "grid", u, plot_top, u, map.bottom());
        // A tick with an empty label still gets its grid line.
        if (!tick.label.empty()) {
            append_text(out, "xtick", u, map.bottom() + gap + text_size / 2.0, "middle",
                        tick.label);
        }
    }
    for (const GraphTick& tick : graph.y_ticks) {
        const double v = map.v(tick.at);
        append_line(out, "grid", plot_left, v, map.right(), v);
        if (!tick.label.empty()) {
            append_text(out, "ytick", plot_left - gap, v, "end", tick.label);
        }
    }
}

// An axis and its name appear only where zero lies strictly inside the window. A window that
// begins or ends at zero has the frame there instead.
void append_axes(std::string& out, const Graph& graph, const PlotMapping& map) {
    if (has_x_axis(map)) {
        append_line(out, "axis", plot_left, map.v(0.0), map.right(), map.v(0.0));
        const PixelPoint at = x_name_at(map);
        append_text(out, "axisname", at.u, at.v, "end", graph.x_name);
    }
    if (has_y_axis(map)) {
        append_line(out, "axis", map.u(0.0), plot_top, map.u(0.0), map.bottom());
        const PixelPoint at = y_name_at(map);
        append_text(out, "axisname", at.u, at.v, "start", graph.y_name);
    }
}

void append_curve(std::string& out, const std::vector<PixelPoint>& vertices, const PlotMapping& map,
                  std::string_view css_class = "curve") {
    CurveWriter writer(out, css_class, map.bottom());
    // Starting at 1 pairs each vertex with the one before it; with fewer than two vertices nothing
    // is drawn.
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        writer.add_segment(vertices[i - 1], vertices[i]);
    }
    writer.close_run();
}

void append_points(std::string& out, const Graph& graph, const PlotMapping& map,
                   const std::vector<PixelPoint>& curve) {
    const std::vector<PixelPoint> at = mark_points(graph, map);
    for (const PixelPoint& p : at) {
        out += "<circle class=\"point\" cx=\"";
        append_number(out, p.u);
        out += "\" cy=\"";
        append_number(out, p.v);
        out += "\" r=\"3\"/>\n";
    }
    // The labels come back in the order of the marks, so index m means the same mark in all three
    // lists. Only the main curve is passed on, so labels do not avoid the other curves or the
    // lines.
    const std::vector<PlacedLabel> labels = place_labels(graph, map, curve);
    for (std::size_t m = 0; m < at.size(); ++m) {
        const Box& box = labels[m].box;
        // The same test and end point that place_labels used when it checked leaders for
        // collisions, so the line drawn is the one it reckoned with.
        if (needs_leader(at[m], box)) {
            const PixelPoint end = leader_end(at[m], box);
            append_line(out, "leader", at[m].u, at[m].v, end.u, end.v);
        }
        append_text(out, "label", labels[m].reference.u, labels[m].reference.v, labels[m].anchor,
                    graph.marks[m].label);
    }
}

}  // namespace

std::string graph_style() {
    std::string style = "svg.graph { width: ";
    append_number(style, standard_printed_width_mm);
    // The height follows from the viewBox. The rule for "other" must stay after the one for
    // "curve": a further curve carries both classes, the selectors weigh the same, and the later
    // stroke wins.
    style +=
        "mm; height: auto; flex: none; break-inside: avoid; }\n"
        "svg.sketch { display: block; max-width: 100%; height: auto; break-inside: avoid; }\n"
        "svg .plot { fill: none; stroke: #555; stroke-width: 0.8; }\n"
        "svg .grid { stroke: #ddd; stroke-width: 0.6; }\n"
        "svg .axis { stroke: #000; stroke-width: 1.1; }\n"
        "svg .curve { fill: none; stroke: #0050a0; stroke-width: 1.8; stroke-linejoin: round; }\n"
        "svg .line { stroke: #1f7a1f; stroke-width: 1.2; }\n"
        "svg .other { stroke: #c05a00; }\n"
        "svg .area { stroke: none; }\n"
        "svg .above { fill: #9cc3e6; fill-opacity: 0.6; }\n"
        "svg .below { fill: #f2b8a2; fill-opacity: 0.6; }\n"
        "svg .point { fill: #b00000; }\n"
        "svg text { font-size: ";
    // The same constant sizes the label boxes in place_labels; a different size here would make
    // the text disagree with the room found for it. The px are picture units, scaled with the
    // viewBox.
    append_number(style, text_size);
    style +=
        "px; fill: #333; dominant-baseline: central; }\n"
        "svg .label { fill: #b00000; }\n"
        "svg .leader { stroke: #b00000; stroke-width: 0.6; }\n"
        "svg .axisname { font-style: italic; fill: #000; }\n";
    return style;
}

// The suffix must differ between graphs in one page, because ids are shared by the whole page and
// a repeated one would clip a plot with another's rectangle.
void write_svg(std::string& out, const Graph& graph, std::size_t id_suffix) {
    const PlotMapping map = mapping_of(graph);
    const std::string clip_id = "plot-" + std::to_string(id_suffix);
    // A graph drawn to a scale is printed at its own size (the page may
    // make it narrower on a small screen); every other at the standard one.
    const bool scaled = map.width != standard_plot_width || map.height != standard_plot_height;
    // The exact comparison works because mapping_of leaves the standard sizes untouched unless the
    // graph gives both of its own. A plot 100 mm wide is 500 units, its picture 572 units with the
    // margins, so the width written is 114.4 mm.
    out += scaled ? "<svg class=\"sketch\" width=\"" : "<svg class=\"graph\"";
    if (scaled) {
        append_number(out, map.picture_width() * unit_mm);
        out += "mm\" height=\"";
        append_number(out, map.picture_height() * unit_mm);
        out += "mm\"";
    }
    out += " xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
    append_number(out, map.picture_width());
    out += ' ';
    append_number(out, map.picture_height());
    out += "\" role=\"img\" aria-label=\"";
    // The description goes into an attribute, where a bare quote would end the value early.
    append_escaped(out, graph.description);
    out += "\">\n";
    out += "<defs><clipPath id=\"" + clip_id + "\">";
    append_plot_rectangle(out, "", map);
    out += "</clipPath></defs>\n";
    append_plot_rectangle(out, "plot", map);
    out += "\n";
    append_grid_and_ticks(out, graph, map);
    append_axes(out, graph, map);
    const std::vector<PixelPoint> curve = curve_vertices(graph, map);
    // The curves are already cut in height, but regions and lines are written at full extent and
    // rely on this clip, as does anything beyond the left and right edges.
    out += "<g clip-path=\"url(#" + clip_id + ")\">\n";
    for (const GraphRegion& region : graph.regions) {
        // A polygon closes itself, so the outline need not repeat its first point. Regions come
        // before the curves so that their fill does not cover them.
        out += region.below ? "<polygon class=\"area below\" points=\""
                            : "<polygon class=\"area above\" points=\"";
        for (std::size_t i = 0; i < region.outline.size(); ++i) {
            out += i == 0 ? "" : " ";
            append_number(out, map.u(region.outline[i].x));
            out += ',';
            append_number(out, map.v(region.outline[i].y));
        }
        out += "\"/>\n";
    }
    append_curve(out, curve, map);
    for (const std::vector<GraphVertex>& other : graph.other_curves) {
        std::vector<PixelPoint> vertices(other.size());
        std::transform(other.begin(), other.end(), vertices.begin(), [&](const GraphVertex& v) {
            return PixelPoint{map.u(v.x), map.v(v.y)};
        });
        append_curve(out, vertices, map, "curve other");
    }
    for (const GraphSegment& l : graph.lines) {
        append_line(out, "line", map.u(l.from.x), map.v(l.from.y), map.u(l.to.x), map.v(l.to.y));
    }
    out += "</g>\n";
    // Outside the clipped group, so a mark on the frame keeps its whole circle.
    append_points(out, graph, map, curve);
    out += "</svg>\n";
}

}  // namespace document
