#pragma once

// A graph as inline SVG: the curve over its window, a frame with the ticks,
// the axes, and every point marked and labelled where its label is least in
// the way.

#include <cstddef>
#include <string>
#include <vector>

#include "document/graph.hpp"
#include "document/writers/plot.hpp"

namespace document {

// The style of the graphs: printed, each text is at least 8 pt.
[[nodiscard]] std::string graph_style();

// Appends one <svg> element; id_suffix keeps its internal ids unique within
// the page.
void write_svg(std::string& out, const Graph& graph, std::size_t id_suffix);

}  // namespace document
