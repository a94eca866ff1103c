#pragma once

// The plot's geometry, worked out once for every writer: the picture's size
// in its units and how printed, the window mapped onto the plot, where the
// axes' names stand, which part of a segment lies within a band, and where
// each mark's label goes (clear of the curve, the other marks and labels
// where it can be).

#include <optional>
#include <string_view>
#include <vector>

#include "document/graph.hpp"

namespace document {

// The picture in its own units; a writer scales it to the printed width.
// A unit is 0.2 mm: text of 14.5 units is 8.2 pt. The standard picture is
// printed 72 mm wide; a graph drawn to a scale has a plot of its own size
// within the same margins.
inline constexpr double unit_mm = 0.2;
inline constexpr double plot_left = 60.0;
inline constexpr double plot_top = 10.0;
inline constexpr double plot_margin_right = 12.0;
inline constexpr double plot_margin_bottom = 32.0;
inline constexpr double standard_plot_width = 288.0;
inline constexpr double standard_plot_height = 220.0;
inline constexpr double standard_printed_width_mm =
    (plot_left + standard_plot_width + plot_margin_right) * unit_mm;
inline constexpr double text_size = 14.5;
inline constexpr double gap = 5.0;  // between a mark or the frame and its text

struct PlotWindow {
    GraphRange x;
    GraphRange y;
};

struct PlotMapping {
    PlotWindow window;
    double width = standard_plot_width;  // the plot's, in the picture's units
    double height = standard_plot_height;
    [[nodiscard]] double u(double x) const {
        return plot_left + (x - window.x.low) / (window.x.high - window.x.low) * width;
    }
    [[nodiscard]] double v(double y) const {
        return plot_top + (window.y.high - y) / (window.y.high - window.y.low) * height;
    }
    [[nodiscard]] double right() const { return plot_left + width; }
    [[nodiscard]] double bottom() const { return plot_top + height; }
    [[nodiscard]] double picture_width() const { return right() + plot_margin_right; }
    [[nodiscard]] double picture_height() const { return bottom() + plot_margin_bottom; }
};

// The graph's window on its plot, of the standard size or its own.
[[nodiscard]] PlotMapping mapping_of(const Graph& graph);

struct PixelPoint {
    double u = 0.0;
    double v = 0.0;
};

struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

struct PlacedLabel {
    PixelPoint reference;
    std::string_view anchor;
    Box box;
};

// Where the axes' names stand: "x" above the right end of the x-axis, "y"
// right of the top of the y-axis; and whether the window holds each axis.
[[nodiscard]] PixelPoint x_name_at(const PlotMapping& map);
[[nodiscard]] PixelPoint y_name_at(const PlotMapping& map);
[[nodiscard]] bool has_x_axis(const PlotMapping& map);
[[nodiscard]] bool has_y_axis(const PlotMapping& map);

// The curve's vertices and the marks in the picture.
[[nodiscard]] std::vector<PixelPoint> curve_vertices(const Graph& graph, const PlotMapping& map);
[[nodiscard]] std::vector<PixelPoint> mark_points(const Graph& graph, const PlotMapping& map);

// Each mark's label, placed.
[[nodiscard]] std::vector<PlacedLabel> place_labels(const Graph& graph, const PlotMapping& map,
                                                    const std::vector<PixelPoint>& curve);

// A label's text in pieces, each plain or an index (the letter after "_"),
// which a writer sets lower.
struct LabelPiece {
    std::string_view text;
    bool index = false;
};
[[nodiscard]] std::vector<LabelPiece> label_pieces(std::string_view label);

// A label away from its mark is tied to it by a thin line.
[[nodiscard]] bool needs_leader(const PixelPoint& mark, const Box& box);
// Where its leader meets the box: the box's point nearest the mark.
[[nodiscard]] PixelPoint leader_end(const PixelPoint& mark, const Box& box);

// Where each mark's label stands beside it in print, and whether a line
// ties it to its mark: for writers that place the labels themselves.
struct LabelPlace {
    enum class Anchor : unsigned char { start, middle, end };  // the text's left, middle, right
    Anchor anchor = Anchor::start;
    double right_mm = 0.0;  // the text's reference point (its middle height) from the mark
    double down_mm = 0.0;
    bool leader = false;
    double leader_right_mm = 0.0;  // where the leader meets the label
    double leader_down_mm = 0.0;
};
[[nodiscard]] std::vector<LabelPlace> label_places(const Graph& graph);

// The part of the segment from height `from` to height `to` that lies
// within [low; high], as the parameters of its ends (0 the segment's start,
// 1 its end); none where none of it does or a height is not finite. Every
// writer cuts its curve so, so that no coordinate lies far outside the
// picture even where f grows beyond any window.
struct SegmentPart {
    double enter = 0.0;
    double leave = 1.0;
};
[[nodiscard]] std::optional<SegmentPart> within_band(double from, double to, double low,
                                                     double high);

}  // namespace document
