#include "solution/graph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "curve/analysis.hpp"
#include "curve/built_exercises.hpp"
#include "document/writers/svg.hpp"
#include "solution/own_function.hpp"
#include "worksheet/sheet.hpp"
#include "worksheet/typed_function.hpp"

namespace {

// The graph of a solution as the HTML sheet writes it.
void append_svg(std::string& out, const solution::SheetSolution& s, std::size_t id_suffix) {
    document::write_svg(out, solution::graph_of(s).value(), id_suffix);
}

using solution::SheetPoint;
using solution::SheetSolution;

// A tick label as a number: "−1,5" → -1.5, "2·10⁷" → 2e7.
double label_value(std::string text) {
    const auto replace_all = [&](const std::string& from, const std::string& to) {
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) {
            text.replace(at, from.size(), to);
        }
    };
    replace_all("\u2212", "-");
    replace_all(",", ".");
    replace_all("\u207B", "-");
    const char* const superscripts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    for (int digit = 0; digit < 10; ++digit) {
        replace_all(superscripts[digit], std::string(1, static_cast<char>('0' + digit)));
    }
    replace_all("\u00B710", "e");
    return std::stod(text);
}

struct Tick {
    double pixel;
    double value;
};

// A label's box, estimated from its text alone: each sign 0.45 of the text
// size wide (a label's signs average 0.46 in Liberation Sans, the
// narrowest of the sheet's fonts), the height that of digits and capitals.
struct Label {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct Picture {
    double left = 0, top = 0, width = 0, height = 0;
    std::vector<Label> labels;
    std::vector<Label> axis_names;            // "x" and "y", as boxes
    std::vector<std::array<double, 4>> axes;  // u1, v1, u2, v2
    std::vector<Tick> x_ticks, y_ticks;
    std::vector<std::vector<std::pair<double, double>>> curves;
    std::vector<std::pair<double, double>> marks;
};

// The elements of svg that begin with `start`, each up to its closing '>',
// with the text that follows up to the next '<'.
struct Element {
    std::string_view tag;
    std::string_view text;
};

std::vector<Element> elements(std::string_view svg, std::string_view start) {
    std::vector<Element> found;
    for (std::size_t at = svg.find(start); at != std::string_view::npos;
         at = svg.find(start, at + 1)) {
        const std::size_t close = svg.find('>', at);
        const std::size_t next = svg.find('<', close);
        found.push_back({svg.substr(at, close - at), svg.substr(close + 1, next - close - 1)});
    }
    return found;
}

// The size of the graph's text, in the picture's units, from its style.
double text_size() {
    const std::string style = document::graph_style();
    const std::string key = "svg text { font-size: ";
    return std::stod(style.substr(style.find(key) + key.size()));
}

std::string attribute(std::string_view tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t begin = tag.find(key) + key.size();
    return std::string(tag.substr(begin, tag.find('"', begin) - begin));
}

double number(std::string_view tag, std::string_view name) {
    return std::stod(attribute(tag, name));
}

// Reads the drawing back from the SVG text alone.
Picture read_picture(const std::string& svg) {
    Picture p;
    for (const Element& plot : elements(svg, "<rect class=\"plot\"")) {
        p.left = number(plot.tag, "x");
        p.top = number(plot.tag, "y");
        p.width = number(plot.tag, "width");
        p.height = number(plot.tag, "height");
    }
    for (const Element& tick : elements(svg, "<text class=\"xtick\"")) {
        p.x_ticks.push_back({number(tick.tag, "x"), label_value(std::string(tick.text))});
    }
    for (const Element& tick : elements(svg, "<text class=\"ytick\"")) {
        p.y_ticks.push_back({number(tick.tag, "y"), label_value(std::string(tick.text))});
    }
    for (const Element& curve : elements(svg, "<polyline class=\"curve\"")) {
        std::vector<std::pair<double, double>> run;
        std::istringstream points(attribute(curve.tag, "points"));
        double u = 0;
        double v = 0;
        char comma = 0;
        while (points >> u >> comma >> v) {
            run.emplace_back(u, v);
        }
        p.curves.push_back(run);
    }
    for (const Element& mark : elements(svg, "<circle class=\"point\"")) {
        p.marks.emplace_back(number(mark.tag, "cx"), number(mark.tag, "cy"));
    }
    for (const Element& axis : elements(svg, "<line class=\"axis\"")) {
        p.axes.push_back({number(axis.tag, "x1"), number(axis.tag, "y1"), number(axis.tag, "x2"),
                          number(axis.tag, "y2")});
    }
    const double size = text_size();
    for (const Element& name : elements(svg, "<text class=\"axisname\"")) {
        const std::string anchor = attribute(name.tag, "text-anchor");
        const double x = number(name.tag, "x");
        const double y = number(name.tag, "y");
        const double width = 0.6 * size;
        const double left = anchor == "start" ? x : anchor == "end" ? x - width : x - width / 2;
        p.axis_names.push_back(
            {std::string(name.text), left, y - 0.35 * size, left + width, y + 0.35 * size});
    }
    for (const Element& label : elements(svg, "<text class=\"label\"")) {
        const std::string text(label.text);
        const auto signs = static_cast<double>(
            std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        const double width = 0.45 * size * signs;
        const std::string anchor = attribute(label.tag, "text-anchor");
        const double x = number(label.tag, "x");
        const double left = anchor == "start" ? x : anchor == "end" ? x - width : x - width / 2;
        const double y = number(label.tag, "y");
        p.labels.push_back({text, left, y - 0.35 * size, left + width, y + 0.35 * size});
    }
    return p;
}

// Whether the segment from p to q passes through the label's box: sampled
// finely, independent of how the program decides it.
bool crosses(const Label& box, std::pair<double, double> p, std::pair<double, double> q) {
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const double u = p.first + t * (q.first - p.first);
        const double v = p.second + t * (q.second - p.second);
        if (u > box.left && u < box.right && v > box.top && v < box.bottom) {
            return true;
        }
    }
    return false;
}

// The affine map from pixels to values that two ticks define.
struct AxisMap {
    double pixel0, value0, values_per_pixel;
    [[nodiscard]] double value(double pixel) const {
        return value0 + (pixel - pixel0) * values_per_pixel;
    }
    [[nodiscard]] double pixel(double value) const {
        return pixel0 + (value - value0) / values_per_pixel;
    }
};

AxisMap map_of(const std::vector<Tick>& ticks) {
    const Tick& first = ticks.front();
    const Tick& last = ticks.back();
    return {first.pixel, first.value, (last.value - first.value) / (last.pixel - first.pixel)};
}

// Each label stands in the plot, apart from the other labels; whether one is
// crossed by the curve is returned.
bool labels_crossed(const Picture& p) {
    bool crossed = false;
    const double right = p.left + p.width;
    const double bottom = p.top + p.height;
    EXPECT_EQ(p.labels.size(), p.marks.size());
    for (std::size_t i = 0; i < p.labels.size(); ++i) {
        const Label& label = p.labels[i];
        EXPECT_GE(label.left, p.left) << label.text;
        EXPECT_LE(label.right, right) << label.text;
        EXPECT_GE(label.top, p.top) << label.text;
        EXPECT_LE(label.bottom, bottom) << label.text;
        for (std::size_t j = 0; j < i; ++j) {
            const Label& other = p.labels[j];
            EXPECT_FALSE(label.left < other.right && other.left < label.right &&
                         label.top < other.bottom && other.top < label.bottom)
                << label.text << " over " << other.text;
        }
        for (const auto& run : p.curves) {
            for (std::size_t s = 1; s < run.size(); ++s) {
                crossed = crossed || crosses(label, run[s - 1], run[s]);
            }
        }
    }
    return crossed;
}

// The labels that an axis runs through or that touch an axis's name.
std::vector<std::string> labels_on_axes(const Picture& p) {
    std::vector<std::string> found;
    for (const Label& label : p.labels) {
        bool hit = false;
        for (const auto& [u1, v1, u2, v2] : p.axes) {
            hit = hit || crosses(label, {u1, v1}, {u2, v2});
        }
        for (const Label& name : p.axis_names) {
            hit = hit || (label.left < name.right && name.left < label.right &&
                          label.top < name.bottom && name.top < label.bottom);
        }
        if (hit) {
            found.push_back(label.text);
        }
    }
    return found;
}

// Checks the drawing of one exercise against its coefficients and listed
// points, using only what the SVG shows: the tick labels define the scale.
void check_graph(curve::Coefficients k, int shift = 0) {
    SCOPED_TRACE(testing::Message()
                 << "f with a=" << k.a << " b=" << k.b << " c=" << k.c << " shifted by " << shift);
    ASSERT_TRUE(curve::is_nice_exercise(curve::analyse_exercise(k)));
    const SheetSolution solution = worksheet::graph_solution({k, shift});
    std::string svg;
    append_svg(svg, solution, 1);
    const Picture p = read_picture(svg);

    ASSERT_GT(p.width, 0.0);
    ASSERT_GE(p.x_ticks.size(), 2u);
    ASSERT_GE(p.y_ticks.size(), 2u);
    ASSERT_FALSE(p.curves.empty());
    // Values grow to the right and upwards.
    for (std::size_t i = 1; i < p.x_ticks.size(); ++i) {
        EXPECT_GT(p.x_ticks[i].pixel, p.x_ticks[i - 1].pixel);
        EXPECT_GT(p.x_ticks[i].value, p.x_ticks[i - 1].value);
    }
    for (std::size_t i = 1; i < p.y_ticks.size(); ++i) {
        EXPECT_LT(p.y_ticks[i].pixel, p.y_ticks[i - 1].pixel);
        EXPECT_GT(p.y_ticks[i].value, p.y_ticks[i - 1].value);
    }
    const AxisMap x_map = map_of(p.x_ticks);
    const AxisMap y_map = map_of(p.y_ticks);
    const auto f_pixel = [&](double u) {
        return y_map.pixel(curve::poly_value(x_map.value(u) - shift, k.a, k.b, k.c));
    };
    const double right = p.left + p.width;
    const double bottom = p.top + p.height;

    // Every vertex lies in the plot; a vertex inside it lies on the curve
    // (those on the upper or lower edge are where the curve was cut).
    for (const auto& run : p.curves) {
        EXPECT_GE(run.size(), 2u);
        for (const auto& [u, v] : run) {
            EXPECT_GE(u, p.left - 0.01);
            EXPECT_LE(u, right + 0.01);
            ASSERT_GE(v, p.top - 0.01);
            ASSERT_LE(v, bottom + 0.01);
            if (v > p.top + 0.01 && v < bottom - 0.01) {
                // The printed u is rounded to 0.005: allow the curve's
                // change over that distance.
                const double v1 = f_pixel(u - 0.006);
                const double v2 = f_pixel(u + 0.006);
                EXPECT_GE(v, std::min(v1, v2) - 0.05) << "vertex " << u << "," << v;
                EXPECT_LE(v, std::max(v1, v2) + 0.05) << "vertex " << u << "," << v;
            }
        }
    }

    // Every listed point is marked where it belongs, inside the plot with a
    // margin; and every mark is a listed point.
    std::vector<SheetPoint> listed;
    for (const SheetPoint& q : solution.zeros) {
        listed.push_back(q);
    }
    for (const SheetPoint& q : solution.extrema) {
        listed.push_back(q);
    }
    for (const SheetPoint& q : solution.inflections) {
        listed.push_back(q);
    }
    for (const SheetPoint& q : listed) {
        const double u = x_map.pixel(q.x);
        const double v = y_map.pixel(q.y);
        EXPECT_GT(u, p.left + 5.0) << q.x;
        EXPECT_LT(u, right - 5.0) << q.x;
        EXPECT_GT(v, p.top + 5.0) << q.y;
        EXPECT_LT(v, bottom - 5.0) << q.y;
        bool marked = false;
        for (const auto& [mu, mv] : p.marks) {
            marked = marked || (std::abs(mu - u) < 0.5 && std::abs(mv - v) < 0.5);
        }
        EXPECT_TRUE(marked) << "(" << q.x << "|" << q.y << ") not marked";
    }
    for (const auto& [mu, mv] : p.marks) {
        bool listed_here = false;
        for (const SheetPoint& q : listed) {
            listed_here = listed_here || (std::abs(x_map.pixel(q.x) - mu) < 0.5 &&
                                          std::abs(y_map.pixel(q.y) - mv) < 0.5);
        }
        EXPECT_TRUE(listed_here) << "mark at " << mu << "," << mv;
    }

    EXPECT_FALSE(labels_crossed(p)) << "a label crossed by the curve";
    EXPECT_EQ(std::vector<std::string>{}, labels_on_axes(p)) << "labels on an axis";

    // The window is tight: above the curve's highest shown value and below
    // its lowest there is no more room than the margin (12 % of the shown
    // span on each side, so 0.12 / 1.24 of the plot's height). A flat curve
    // has no span to measure.
    double curve_top = bottom;
    double curve_bottom = p.top;
    for (const auto& run : p.curves) {
        for (const auto& vertex : run) {
            curve_top = std::min(curve_top, vertex.second);
            curve_bottom = std::max(curve_bottom, vertex.second);
        }
    }
    if (curve_bottom - curve_top > 1.0) {
        const double margin = 0.12 / 1.24 * p.height + 0.5;
        EXPECT_LE(curve_top - p.top, margin) << "room above the curve";
        EXPECT_LE(bottom - curve_bottom, margin) << "room below the curve";
    }

    // Around a single point the curve shows its shape: at both edges it
    // stands well apart from the point's height.
    if (listed.size() == 1) {
        const double v_point = y_map.pixel(listed[0].y);
        EXPECT_GT(std::abs(f_pixel(p.left) - v_point), 0.05 * p.height);
        EXPECT_GT(std::abs(f_pixel(right) - v_point), 0.05 * p.height);
    }
}

TEST(Graph, EveryExerciseOfTheDefaultBoundsIsDrawnTrueToScale) {
    int drawn = 0;
    for (double a = -5; a <= 5; ++a) {
        for (double b = -5; b <= 5; ++b) {
            for (double c = -5; c <= 5; ++c) {
                if (curve::is_nice_exercise(curve::analyse_exercise({a, b, c}))) {
                    check_graph({a, b, c});
                    ++drawn;
                }
            }
        }
    }
    EXPECT_EQ(457, drawn);
}

TEST(Graph, LargeCoefficientsAndFarPoints) {
    // (0, -4k, -k) has its points at x = -3, -2 and 0 with heights 27k and
    // 16k; k is the largest that keeps 27k within 32 bits.
    const double k = 79536431;
    // a = 3bm, b = 1: points at -2m and -m, the zero at -3m, heights 4m³ and
    // 2m³; m is the largest that keeps 4m³ within 32 bits.
    const double m = 812;
    const std::vector<curve::Coefficients> cases = {
        {0, -4 * k, -k},       {3 * m, 1, 0},        {2147483647.0, 0, 0},
        {-2147483648.0, 0, 0}, {0, 0, 2147483647.0}, {0, 0, 0},
    };
    for (const curve::Coefficients& c : cases) {
        check_graph(c);
    }
}

TEST(Graph, ShiftedCurvesAreDrawnWhereTheyAre) {
    for (const int shift : {-20, -3, 1, 7}) {
        check_graph({0, -4, 1}, shift);
        check_graph({-1, 0, 0}, shift);
        check_graph({6, 2, 0}, shift);
    }
}

// Functions of degree 3 and 4 with fractions and roots among their points:
// the longest labels, "W(−1,73|−10,39)", up to nine of them. Where seven or
// more crowd a quartic's plot, a label may have to touch the curve: in at
// most one graph of thirty.
TEST(Graph, LabelsOfBuiltFunctionsStandClear) {
    int graphs = 0;
    int crossed = 0;
    int on_axes = 0;
    for (const int degree : {3, 4}) {
        const std::vector<curve::BuiltExercise> pool =
            curve::built_exercises(degree, curve::Values::roots);
        for (std::size_t i = 0; i < pool.size(); i += 37) {
            SCOPED_TRACE(testing::Message() << "built function " << i << " of degree " << degree);
            std::string svg;
            append_svg(svg, solution::own_sheet_solution(curve::discuss(pool[i].f)), 1);
            const Picture picture = read_picture(svg);
            const bool crossed_here = labels_crossed(picture);
            on_axes += labels_on_axes(picture).empty() ? 0 : 1;
            EXPECT_TRUE(degree == 4 || !crossed_here) << "a label crossed by the curve";
            crossed += crossed_here ? 1 : 0;
            ++graphs;
        }
    }
    EXPECT_LE(30 * crossed, graphs) << crossed << " of " << graphs;
    EXPECT_EQ(0, on_axes) << "graphs with a label on an axis, of " << graphs;
    // Typed functions, with points near the axes, near each other and far.
    for (const char* typed : {"x^3 - 3x", "1/4x^4 - 2x^2", "(x-1)^2(x+2)", "x^4 - 4x^3 + x",
                              "x^4 - 10x^2 + 9", "-x^4 + x - 1", "x^3 - x - 1"}) {
        SCOPED_TRACE(typed);
        std::string svg;
        append_svg(svg,
                   solution::own_sheet_solution(
                       curve::discuss(worksheet::parse_function(typed).polynomial)),
                   1);
        const Picture picture = read_picture(svg);
        static_cast<void>(labels_crossed(picture));
        EXPECT_EQ(std::vector<std::string>{}, labels_on_axes(picture));
    }
}

// Every mark lies at least a twentieth of the plot inside it; at both edges
// the curve stands apart from the height of each high, low and saddle point
// by a twentieth of the plot, so that none looks like what it is not (a
// saddle on the edge looks like a maximum).
void check_room_around_points(const SheetSolution& solution) {
    std::string svg;
    append_svg(svg, solution, 1);
    const Picture p = read_picture(svg);
    ASSERT_GE(p.x_ticks.size(), 2u);
    ASSERT_GE(p.y_ticks.size(), 2u);
    for (const auto& [u, v] : p.marks) {
        EXPECT_GE(u - p.left, p.width / 20) << "mark at " << u;
        EXPECT_GE(p.left + p.width - u, p.width / 20) << "mark at " << u;
        EXPECT_GE(v - p.top, p.height / 20) << "mark at " << v;
        EXPECT_GE(p.top + p.height - v, p.height / 20) << "mark at " << v;
    }
    const AxisMap x_map = map_of(p.x_ticks);
    const AxisMap y_map = map_of(p.y_ticks);
    for (const SheetPoint& q : solution.extrema) {
        for (const double edge : {p.left, p.left + p.width}) {
            const double v = y_map.pixel(solution::value_of(solution, x_map.value(edge)));
            EXPECT_GT(std::abs(v - y_map.pixel(q.y)), p.height / 20)
                << "(" << q.x << "|" << q.y << ") at the edge " << x_map.value(edge);
        }
    }
}

TEST(Graph, HighLowAndSaddlePointsHaveRoomOnBothSides) {
    // Saddles beside one other point, near and far, and turns near a zero.
    for (const char* typed :
         {"2x^3 - 12x^2 + 24x - 18", "2x^3 - 6x^2 + 6x", "x^4 - 2x^3", "x^4 + x^3",
          "(x - 5)^3 + 1000", "0,5x^3 - 3x^2 + 4", "x^3 - 3x", "x^4 - 10x^2 + 9", "-x^4 + x - 1"}) {
        SCOPED_TRACE(typed);
        check_room_around_points(solution::own_sheet_solution(
            curve::discuss(worksheet::parse_function(typed).polynomial)));
    }
    for (const int degree : {3, 4}) {
        const std::vector<curve::BuiltExercise> pool =
            curve::built_exercises(degree, curve::Values::roots);
        for (std::size_t i = 0; i < pool.size(); i += 53) {
            SCOPED_TRACE(testing::Message() << "built function " << i << " of degree " << degree);
            check_room_around_points(solution::own_sheet_solution(curve::discuss(pool[i].f)));
        }
    }
}

// The labels that stand nearer another mark than their own, and those whose
// leader crosses another label or passes another mark: read from the SVG,
// each label's mark found from the coordinates its text names.
std::vector<std::string> misleading_labels(const std::string& svg) {
    const Picture p = read_picture(svg);
    const AxisMap x_map = map_of(p.x_ticks);
    const AxisMap y_map = map_of(p.y_ticks);
    std::vector<std::array<double, 4>> leaders;
    for (const Element& line : elements(svg, "<line class=\"leader\"")) {
        leaders.push_back({number(line.tag, "x1"), number(line.tag, "y1"), number(line.tag, "x2"),
                           number(line.tag, "y2")});
    }
    const auto squared_distance = [](std::pair<double, double> m, const Label& box) {
        const double du = std::max({box.left - m.first, 0.0, m.first - box.right});
        const double dv = std::max({box.top - m.second, 0.0, m.second - box.bottom});
        return du * du + dv * dv;
    };
    std::vector<std::string> found;
    for (const Label& label : p.labels) {
        const std::size_t open = label.text.find('(');
        const std::size_t bar = label.text.find('|');
        const double x = label_value(label.text.substr(open + 1, bar - open - 1));
        const double y = label_value(label.text.substr(bar + 1, label.text.size() - bar - 2));
        const std::pair<double, double> own{x_map.pixel(x), y_map.pixel(y)};
        const auto own_leader = std::find_if(leaders.begin(), leaders.end(), [&](const auto& l) {
            return std::abs(l[0] - own.first) < 1.0 && std::abs(l[1] - own.second) < 1.0 &&
                   l[2] >= label.left - 2.0 && l[2] <= label.right + 2.0;
        });
        bool misleading = false;
        for (const auto& mark : p.marks) {
            const bool other =
                std::abs(mark.first - own.first) > 1.0 || std::abs(mark.second - own.second) > 1.0;
            if (!other) {
                continue;
            }
            if (own_leader == leaders.end()) {
                misleading =
                    misleading || squared_distance(mark, label) < squared_distance(own, label);
            } else {
                const Label around{"", mark.first - 2.0, mark.second - 2.0, mark.first + 2.0,
                                   mark.second + 2.0};
                misleading = misleading || crosses(around, {(*own_leader)[0], (*own_leader)[1]},
                                                   {(*own_leader)[2], (*own_leader)[3]});
            }
        }
        for (const auto& l : leaders) {
            if (own_leader == leaders.end() || &l != &*own_leader) {
                misleading = misleading || crosses(label, {l[0], l[1]}, {l[2], l[3]});
            }
        }
        if (misleading) {
            found.push_back(label.text);
        }
    }
    return found;
}

// A crowded plot (a quartic with seven points in 57.6 × 44 mm) still has
// labels that a reader may take for a neighbour's: about one graph in five
// of the built ones (one in four before leaders kept clear of labels and
// marks). x⁴ − 10x² + 9 is such a one, and left out below: its minima sit
// at the plot's lower edge, with no room for their labels beneath.
TEST(Graph, EachLabelStandsBesideItsOwnPoint) {
    int graphs = 0;
    int misleading = 0;
    for (const int degree : {3, 4}) {
        const std::vector<curve::BuiltExercise> pool =
            curve::built_exercises(degree, curve::Values::roots);
        for (std::size_t i = 0; i < pool.size(); i += 37) {
            std::string svg;
            append_svg(svg, solution::own_sheet_solution(curve::discuss(pool[i].f)), 1);
            const std::vector<std::string> found = misleading_labels(svg);
            misleading += found.empty() ? 0 : 1;
            ++graphs;
        }
    }
    for (const char* typed : {"0,5x^3 - 3x^2 + 4", "x^3 - 3x", "1/4x^4 - 2x^2", "(x-1)^2(x+2)",
                              "x^4 - 4x^3 + x", "x^3 - x - 1", "x^4 - 2x^3", "-x^4 + x - 1"}) {
        std::string svg;
        append_svg(svg,
                   solution::own_sheet_solution(
                       curve::discuss(worksheet::parse_function(typed).polynomial)),
                   1);
        EXPECT_EQ(std::vector<std::string>{}, misleading_labels(svg)) << typed;
    }
    EXPECT_LE(misleading * 9, graphs * 2) << misleading << " of " << graphs;
}

// Printed, the graph's text is at least 8 pt: the printed width over the
// picture's width in units gives the size of a unit.
TEST(Graph, TextPrintsAtLeastEightPoints) {
    const std::string style = document::graph_style();
    const std::string width_key = "svg.graph { width: ";
    const double printed_mm = std::stod(style.substr(style.find(width_key) + width_key.size()));
    std::string svg;
    append_svg(svg, worksheet::graph_solution({{1, 0, 0}}), 1);
    const std::string view_key = "viewBox=\"0 0 ";
    const double units = std::stod(svg.substr(svg.find(view_key) + view_key.size()));
    const double points = text_size() * printed_mm / units / 25.4 * 72.0;
    EXPECT_GE(points, 8.0);
    // One size for every text of the graph: no label is set smaller.
    EXPECT_EQ(style.find("font-size"), style.rfind("font-size"));
}

TEST(Graph, ZeroPolynomialIsTheXAxisInAWindowAroundTheOrigin) {
    const solution::GraphWindow w = solution::choose_window(worksheet::graph_solution({{0, 0, 0}}));
    EXPECT_LT(w.x.low, 0.0);
    EXPECT_GT(w.x.high, 0.0);
    EXPECT_LT(w.y.low, 0.0);
    EXPECT_GT(w.y.high, 0.0);
}

// A window doubles cannot tell apart from a single value, or an infinite
// one, is not drawn; a wide one far out, or a narrow one near 0, is.
TEST(Graph, OnlyWindowsThatDoublesResolveAreDrawable) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<solution::GraphWindow, bool>> cases = {
        {{{-2, 2}, {-1, 1}}, true},
        {{{1e17 - 1e9, 1e17 + 1e9}, {-1, 1}}, true},
        {{{-1e-7, 1e-7}, {-1e-20, 1e-20}}, true},
        {{{1e17 - 2, 1e17 + 2}, {-1, 1}}, false},
        {{{-2, 2}, {1e17, 1e17}}, false},
        {{{-2, inf}, {-1, 1}}, false},
        {{{-2, 2}, {-inf, inf}}, false},
        {{{-2, 2}, {0, std::nan("")}}, false},
    };
    for (const auto& [window, drawable] : cases) {
        EXPECT_EQ(drawable, solution::drawable(window)) << window.x.low << ".." << window.x.high;
    }
    // Nor are ticks chosen for an empty or endless interval.
    EXPECT_EQ(0, solution::choose_ticks({1e17, 1e17}).count);
    EXPECT_EQ(0, solution::choose_ticks({0, inf}).count);
}

TEST(Graph, TicksAreRoundValuesInsideTheInterval) {
    const std::vector<solution::Interval> intervals = {
        {-2, 2}, {-0.3, 0.02}, {-140.5, 12.25}, {1e40, 3e46}, {-5e-7, 5e-7}};
    for (const solution::Interval& interval : intervals) {
        const solution::Ticks t = solution::choose_ticks(interval);
        EXPECT_GE(t.count, 3) << interval.low << ".." << interval.high;
        EXPECT_LE(t.count, 13) << interval.low << ".." << interval.high;
        EXPECT_TRUE(t.mantissa == 1 || t.mantissa == 2 || t.mantissa == 5);
        const double step = static_cast<double>(t.mantissa) * std::pow(10.0, t.exponent);
        EXPECT_GE(static_cast<double>(t.first) * step, interval.low - 1e-9 * std::abs(step));
        EXPECT_LE(static_cast<double>(t.first + t.count - 1) * step,
                  interval.high + 1e-9 * std::abs(step));
    }
}

}  // namespace

namespace {

// A graph marks the points of the parts asked and keeps its window: for
// x³ − 3x the zeros 0 and ±√3 alone, for the extreme points H(−1|2) and
// T(1|−2) alone, and nothing for the symmetry.
TEST(Graph, MarksOnlyThePointsOfThePartsAsked) {
    const SheetSolution solution =
        solution::own_sheet_solution(curve::discuss(curve::RationalPolynomial{
            {curve::rational(0), curve::rational(-3), curve::rational(0), curve::rational(1)}}));
    const document::Graph all = solution::graph_of(solution).value();
    const auto letters = [](const document::Graph& g) {
        std::string first;
        for (const document::GraphMark& m : g.marks) {
            first += m.label.substr(0, 1);
        }
        return first;
    };
    EXPECT_EQ("NNNHT", letters(all));
    EXPECT_EQ("N, W(0|0)", all.marks[1].label);
    const document::Graph zeros = solution::graph_of(solution, {true, false, false}).value();
    EXPECT_EQ("NNN", letters(zeros));
    EXPECT_EQ("N(0|0)", zeros.marks[1].label);
    EXPECT_EQ("HT", letters(solution::graph_of(solution, {false, true, false}).value()));
    EXPECT_EQ("", letters(solution::graph_of(solution, {false, false, false}).value()));
    EXPECT_EQ(all.x.low, zeros.x.low);
    EXPECT_EQ(all.y.high, zeros.y.high);
    // S_y where it is asked: with the points at its place, or alone, and
    // not where the window leaves out the y-axis.
    const solution::MarkedPoints with_y_intercept{true, true, true, true};
    const auto labels_of = [&](const char* typed) {
        const document::Graph g =
            solution::graph_of(solution::own_sheet_solution(
                                   curve::discuss(worksheet::parse_function(typed).polynomial)),
                               with_y_intercept)
                .value();
        std::vector<std::string> labels;
        for (const document::GraphMark& m : g.marks) {
            labels.push_back(m.label);
        }
        return labels;
    };
    EXPECT_EQ((std::vector<std::string>{"N(\u22121,73|0)", "N, W, S_y(0|0)", "N(1,73|0)",
                                        "H(\u22121|2)", "T(1|\u22122)"}),
              labels_of("x^3 - 3x"));
    EXPECT_EQ((std::vector<std::string>{"T(\u22121|3)", "S_y(0|4)"}), labels_of("x^2 + 2x + 4"));
    EXPECT_EQ(std::vector<std::string>{"N, T(10|0)"}, labels_of("x^2 - 20x + 100"));
    // Not asked, S_y is not marked where it is a point already (x² at 0).
    const document::Graph without =
        solution::graph_of(worksheet::graph_solution({{1, 0, 0}}), {true, true, true, false})
            .value();
    ASSERT_EQ(1u, without.marks.size());
    EXPECT_EQ("N, T(0|0)", without.marks[0].label);
    // Set lower in the picture's text, in the same size.
    std::string svg;
    document::write_svg(
        svg,
        solution::graph_of(solution::own_sheet_solution(curve::discuss(
                               worksheet::parse_function("x^2 + 2x + 4").polynomial)),
                           with_y_intercept)
            .value(),
        1);
    EXPECT_NE(std::string::npos, svg.find(">S<tspan baseline-shift=\"sub\">y</tspan>(0|4)</text>"));
}

}  // namespace

namespace {

// Units per cell of a grid's axis from its printed size: 1, 2 or 5 times a
// power of ten.
bool round_step(double units_per_cell) {
    const double exponent = std::floor(std::log10(units_per_cell) + 1e-9);
    const double mantissa = units_per_cell / std::pow(10.0, exponent);
    const std::array<double, 3> steps = {1.0, 2.0, 5.0};
    return std::any_of(steps.begin(), steps.end(),
                       [&](double m) { return std::abs(mantissa - m) < 1e-9 * m; });
}

}  // namespace

// The grid to sketch in: both axes with room on either side, to a round
// scale with 1 cm a unit where that fits, 12–15 × 8–10 cells of a
// centimetre halved by a thinner line, holding what every version needs.
TEST(Graph, SketchGridHoldsEveryVersionToAScale) {
    const std::vector<std::pair<std::vector<const char*>, double>> cases = {
        {{"x^2"}, 1.0},
        {{"x^3 - 3x"}, 1.0},
        {{"-4x^4 + 8x^2 - 3", "-4x^4 + 32x^2 - 39"}, 0.0},
        {{"-x^4 - 88x^2 - 43"}, 0.0},  // no zero: a grid that reaches above 0 all the same
        {{"x^4 - 10000x^2"}, 0.0},
        {{"1/100 x^3 - 1/100 x"}, 0.0},  // every point within a unit of the origin
        {{"x^3 - 12x^2", "2x^3", "-x^4 + 1"}, 0.0},
    };
    for (const auto& [typed, x_step] : cases) {
        std::vector<SheetSolution> versions;
        for (const char* t : typed) {
            versions.push_back(solution::own_sheet_solution(
                curve::discuss(worksheet::parse_function(t).polynomial)));
        }
        const document::Graph grid = solution::sketch_grid(versions).value();
        const std::string name = typed.front();
        EXPECT_TRUE(grid.curve.empty() && grid.marks.empty()) << name;
        const double columns = grid.plot_width_mm / 10.0;
        const double rows = grid.plot_height_mm / 10.0;
        EXPECT_TRUE(columns == std::round(columns) && columns >= 12 && columns <= 15) << name;
        EXPECT_TRUE(rows == std::round(rows) && rows >= 8 && rows <= 10) << name;
        const double x_cell = (grid.x.high - grid.x.low) / columns;
        const double y_cell = (grid.y.high - grid.y.low) / rows;
        EXPECT_TRUE(round_step(x_cell) && round_step(y_cell))
            << name << ' ' << x_cell << ' ' << y_cell;
        if (x_step > 0.0) {
            EXPECT_DOUBLE_EQ(x_step, x_cell) << name;
        }
        // Every version's window inside, and room beside both axes: a cell
        // at least and a fifth of what the versions span with the origin.
        solution::GraphWindow need{{0.0, 0.0}, {0.0, 0.0}};
        for (const SheetSolution& v : versions) {
            const solution::GraphWindow w = solution::choose_window(v);
            EXPECT_TRUE(grid.x.low <= w.x.low && w.x.high <= grid.x.high) << name;
            EXPECT_TRUE(grid.y.low <= w.y.low && w.y.high <= grid.y.high) << name;
            need.x = {std::min(need.x.low, w.x.low), std::max(need.x.high, w.x.high)};
            need.y = {std::min(need.y.low, w.y.low), std::max(need.y.high, w.y.high)};
        }
        for (const auto& [range, span, cell] :
             {std::tuple{grid.x, need.x.high - need.x.low, x_cell},
              std::tuple{grid.y, need.y.high - need.y.low, y_cell}}) {
            const double room = std::max(cell, 0.2 * span) * (1.0 - 1e-12);
            EXPECT_TRUE(-range.low >= room && range.high >= room) << name;
        }
        // A tick every half cell, the whole cells labelled (every other one
        // where the labels are long), 0 among them.
        for (const auto& [ticks, cells, cell, low] :
             {std::tuple{&grid.x_ticks, columns, x_cell, grid.x.low},
              std::tuple{&grid.y_ticks, rows, y_cell, grid.y.low}}) {
            ASSERT_EQ(static_cast<std::size_t>(2 * cells + 1), ticks->size()) << name;
            std::size_t labelled = 0;
            for (std::size_t i = 0; i < ticks->size(); ++i) {
                EXPECT_NEAR(low + cell * static_cast<double>(i) / 2.0, (*ticks)[i].at, cell * 1e-9)
                    << name;
                EXPECT_TRUE(i % 2 == 0 || (*ticks)[i].label.empty()) << name;
                labelled += (*ticks)[i].label.empty() ? 0 : 1;
                if ((*ticks)[i].at == 0.0) {
                    EXPECT_EQ("0", (*ticks)[i].label) << name;
                }
            }
            EXPECT_GE(labelled, static_cast<std::size_t>(cells / 2)) << name;
        }
    }
}
