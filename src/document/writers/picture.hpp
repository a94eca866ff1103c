#pragma once

// A graph as a PNG picture, for formats that hold pictures rather than
// drawings: the same frame, ticks, axes, curve, marks and labels as the SVG,
// at 10 pixels per millimetre when printed as wide as the SVG.

#include <string>

#include "document/graph.hpp"

namespace document {

inline constexpr int picture_pixels_per_unit = 2;

// The picture's size in pixels.
[[nodiscard]] int picture_width_pixels(const Graph& graph);
[[nodiscard]] int picture_height_pixels(const Graph& graph);

[[nodiscard]] std::string graph_png(const Graph& graph);

}  // namespace document
