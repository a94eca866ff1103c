#pragma once

// The graph of one exercise as a document's graph: the curve over a window
// that holds every listed point with a margin, ticks at round values, and
// every point marked and labelled; each writer draws it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "document/graph.hpp"
#include "solution/points.hpp"

namespace solution {

struct Interval {
    double low = 0.0;
    double high = 0.0;
};

struct GraphWindow {
    Interval x;
    Interval y;
};

// Every listed point lies strictly inside. Around a single point (most
// exercises list only the origin) the window is wide enough for the curve to
// show its shape on both sides, and its height follows the curve.
[[nodiscard]] GraphWindow choose_window(const SheetSolution& solution);

// Round tick values within an interval: (first + i) · mantissa · 10^exponent
// for i = 0 .. count − 1, with mantissa 1, 2 or 5.
struct Ticks {
    std::int64_t first = 0;
    std::int64_t count = 0;
    std::int64_t mantissa = 1;
    int exponent = 0;
};

[[nodiscard]] Ticks choose_ticks(Interval interval);

// The kinds of point a graph marks and labels: those of the parts asked (the
// window holds every point all the same).
struct MarkedPoints {
    bool zeros = true;
    bool extrema = true;
    bool inflections = true;
    bool y_intercept = false;  // where it lies in the window
};

// Whether a window can be drawn: finite, and wide enough against its
// distance from the origin that doubles tell its edges and ticks apart.
[[nodiscard]] bool drawable(const GraphWindow& window);

// The graph of an exercise as data: its window and ticks, the curve and
// the points with their labels; nothing where the window cannot be drawn
// or the curve leaves the range of doubles inside it.
[[nodiscard]] std::optional<document::Graph> graph_of(const SheetSolution& solution,
                                                      MarkedPoints marked = {});

// A grid to sketch the graph in, the same for every version of a task:
// both axes, squares of 5 mm, each centimetre a unit (or 2, 5, 10, … where
// the graphs need more room, a tenth, … where they need less), at least
// 12 × 8 cm; it holds every version's window, and each axis has room on
// both sides, so that the grid itself tells nothing of the curve. Nothing
// where no version can be drawn.
[[nodiscard]] std::optional<document::Graph> sketch_grid(std::span<const SheetSolution> versions);

}  // namespace solution
