#pragma once

// A graph as inline SVG: the curve over its window, a frame with the ticks,
// the axes, and every point marked and labelled where its label is least in
// the way.

#include <cstddef>
#include <string>
#include <vector>

#include "document/graph.hpp"

namespace document {

// The style of the graphs: printed, each text is at least 8 pt.
[[nodiscard]] std::string graph_style();

// Appends one <svg> element; id_suffix keeps its internal ids unique within
// the page.
void write_svg(std::string& out, const Graph& graph, std::size_t id_suffix);

// The picture in SVG user units; the page scales it to the printed width.
// Printed 72 mm wide, a unit is 0.2 mm: text of 14.5 units is 8.2 pt.
inline constexpr double picture_width = 360.0;
inline constexpr double picture_height = 262.0;
inline constexpr double plot_left = 60.0;
inline constexpr double plot_top = 10.0;
inline constexpr double plot_width = 288.0;
inline constexpr double plot_height = 220.0;
inline constexpr double printed_width_mm = 72.0;
inline constexpr double text_size = 14.5;
inline constexpr double unit_mm = printed_width_mm / picture_width;

// Where each mark's label stands beside it in print, as the SVG places it
// (clear of the curve, the other marks and labels where it can be), and
// whether a line ties it to its mark.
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

}  // namespace document
