#pragma once

// A graph as data: the window, its ticks, the curve as vertices from left to
// right, straight lines, and the marked points with their labels. Every number is in the
// graph's own coordinates; each writer maps them onto its picture.

#include <cstddef>
#include <string>
#include <vector>

namespace document {

struct GraphRange {
    double low = 0.0;
    double high = 0.0;
};

struct GraphTick {
    double at = 0.0;
    std::string label;  // "−3", "0,25", "2·10⁷"
};

struct GraphVertex {
    double x = 0.0;
    double y = 0.0;  // may be infinite where the function overflows
};

struct GraphMark {
    double x = 0.0;
    double y = 0.0;
    // Letters, digits and signs only: "N, W(0|0)"; a letter after "_" is an
    // index: "S_y(0|−4)".
    std::string label;
};

// A straight line across the window (a tangent, a normal), cut at its
// edges.
struct GraphSegment {
    GraphVertex from;
    GraphVertex to;
};

// An area shaded between its outline's vertices (a closed polygon, inside
// the window), as textbooks shade a piece of an integral: above the x-axis
// or below it, each in its own tint.
struct GraphRegion {
    std::vector<GraphVertex> outline;
    bool below = false;
};

struct Graph {
    GraphRange x;
    GraphRange y;
    std::vector<GraphTick> x_ticks;
    std::vector<GraphTick> y_ticks;
    std::string x_name;  // the axes' names, "x" and "y"
    std::string y_name;
    std::vector<GraphVertex> curve;
    std::vector<GraphMark> marks;
    std::vector<GraphSegment> lines;
    // Further functions' curves (a second graph g), from left to right.
    std::vector<std::vector<GraphVertex>> other_curves;
    std::vector<GraphRegion> regions;  // drawn under the curves
    std::string description;           // what a screen reader says of the picture
    // The plot's printed size where it is drawn to a scale (a grid to
    // sketch in, so many millimetres a unit); 0 for the standard picture.
    double plot_width_mm = 0.0;
    double plot_height_mm = 0.0;
};

}  // namespace document
