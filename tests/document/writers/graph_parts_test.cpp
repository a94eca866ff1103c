// What a graph holds beside its curve, as each writer sets it: straight
// lines, further curves and shaded areas above and below the x-axis.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "document/writers/native.hpp"
#include "document/writers/plot.hpp"
#include "document/writers/svg.hpp"
#include "document/writers/writers.hpp"

namespace {

// y = x² − 1 over [−2; 2], the piece between its zeros shaded below the
// axis and one beside it above, the line y = x and the curve y = 1 − x.
document::Graph graph_with_every_part() {
    document::Graph g;
    g.x = {-2.0, 2.0};
    g.y = {-2.0, 3.0};
    g.x_name = "x";
    g.y_name = "y";
    // Counting in whole tenths gives 41 points with both ends exact: i = 0 is x = -2, i = 40 is x
    // = 2. There y = 3, the top of the window, so the curve stays inside it.
    for (int i = 0; i <= 40; ++i) {
        const double x = -2.0 + i / 10.0;
        g.curve.push_back({x, x * x - 1.0});
    }
    // The flag says whether the area lies below the axis. Three corners are enough here, since the
    // tests look for the corners given and not for a fit to the curve: both zeros and the lowest
    // point (0|-1), then the zero, (1.5|1.25) on the curve and its foot on the axis.
    g.regions.push_back({{{-1.0, 0.0}, {0.0, -1.0}, {1.0, 0.0}}, true});
    g.regions.push_back({{{1.0, 0.0}, {1.5, 1.25}, {1.5, 0.0}}, false});
    g.other_curves.push_back({{-2.0, 3.0}, {0.0, 1.0}, {2.0, -1.0}});
    g.lines.push_back({{-2.0, -2.0}, {2.0, 2.0}});
    return g;
}

// Two decimals, as the SVG holds its coordinates: 1.5 becomes "1.50". The searches below compare
// text, so another precision here would find nothing.
std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

TEST(GraphParts, SvgShadesEachAreaAndDrawsEachCurveAndLine) {
    const document::Graph g = graph_with_every_part();
    std::string svg;
    document::write_svg(svg, g, 1);
    // Built from the graph's own ranges, so the expected positions come from the same mapping type
    // that the plot code offers. The test thus pins which points are drawn, in which order and
    // under which class, and not the scale itself.
    const document::PlotMapping map{{g.x, g.y}};
    const auto at = [&](double x, double y) { return number(map.u(x)) + "," + number(map.v(y)); };
    EXPECT_NE(std::string::npos, svg.find("<polygon class=\"area below\" points=\"" + at(-1, 0) +
                                          " " + at(0, -1) + " " + at(1, 0) + "\"/>"))
        << svg;
    EXPECT_NE(std::string::npos, svg.find("<polygon class=\"area above\" points=\"" + at(1, 0) +
                                          " " + at(1.5, 1.25) + " " + at(1.5, 0) + "\"/>"));
    EXPECT_NE(std::string::npos, svg.find("<polyline class=\"curve other\" points=\"" + at(-2, 3) +
                                          " " + at(0, 1) + " " + at(2, -1) + "\"/>"));
    // Only the start point is compared. The class "line" keeps this apart from any other line
    // element in the picture.
    EXPECT_NE(std::string::npos, svg.find("<line class=\"line\" x1=\"" + number(map.u(-2)) +
                                          "\" y1=\"" + number(map.v(-2)) + "\""));
    // The areas lie under the curves.
    EXPECT_LT(svg.find("class=\"area"), svg.find("class=\"curve\""));
}

TEST(GraphParts, LatexAndNativeHoldTheSameParts) {
    const document::Graph g = graph_with_every_part();
    for (const bool latex : {true, false}) {
        // Both branches become a pointer to the base class, so one sequence of calls serves the
        // two writers and only the expected text differs.
        const std::unique_ptr<document::Writer> writer =
            latex ? document::make_writer(document::Format::latex)
                  : std::make_unique<document::native::SheetWriter>();
        std::string out;
        // The head as written, its texts empty: only the graph is looked at.
        writer->begin(out, document::Head{});
        document::Section section;
        section.kind = document::Section::Kind::solutions;
        writer->begin_section(out, section);
        document::Task task;
        task.heading = document::text("Aufgabe 1");
        task.graph = g;
        writer->task(out, section, task);
        writer->end_section(out, section);
        writer->end(out);
        if (latex) {
            // LaTeX gets the graph's own coordinates through "axis cs", with numbers in short form
            // (-1, 1.5), so the expected text holds no scale. Red fill goes with the flag true,
            // blue with false.
            EXPECT_NE(std::string::npos,
                      out.find("\\fill[red!45, opacity=0.5] (axis cs:-1,0) -- (axis cs:0,-1) -- "
                               "(axis cs:1,0) -- cycle;"))
                << out;
            EXPECT_NE(std::string::npos,
                      out.find("\\fill[blue!40, opacity=0.5] (axis cs:1,0) -- (axis cs:1.5,1.25)"));
            EXPECT_NE(std::string::npos,
                      out.find("\\addplot[orange!80!black, thick, mark=none] coordinates {\n  "
                               "(-2,3) (0,1) (2,-1)};"));
            EXPECT_NE(
                std::string::npos,
                out.find("\\draw[green!50!black, semithick] (axis cs:-2,-2) -- (axis cs:2,2)"));
        } else {
            // Each inside the graph, one step further in than it.
            EXPECT_NE(std::string::npos, out.find("\n    graph x -2.00 to 2.00")) << out;
            // The line break and the blanks before each part pin its depth: four for the graph,
            // six for what it holds. Of a further curve only the number of points is looked for,
            // while regions and lines show their coordinates with two decimals.
            EXPECT_NE(std::string::npos, out.find("\n      other curve, 3 vertices\n")) << out;
            EXPECT_NE(std::string::npos,
                      out.find("\n      region below: (-1.00|0.00) (0.00|-1.00) (1.00|0.00)\n"));
            EXPECT_NE(std::string::npos, out.find("\n      region above: (1.00|0.00)"));
            EXPECT_NE(std::string::npos, out.find("\n      line (-2.00|-2.00) to (2.00|2.00)\n"));
        }
    }
}

}  // namespace
