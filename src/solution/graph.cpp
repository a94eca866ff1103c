#include "solution/graph.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <vector>

#include "solution/numbers.hpp"
#include "solution/wording_de.hpp"

namespace solution {
namespace {

// Half width of the window around a single point.
constexpr double single_point_reach = 2.0;
constexpr double margin_share = 0.12;
constexpr int curve_intervals = 600;
// The narrowest window, relative to its distance from the origin, that
// doubles still tell apart from a single value across a plot's width (about
// a thousandth of a millimetre at 10^17 and a span of 4 is not).
constexpr double smallest_relative_span = 1e-9;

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

Interval widened(Interval interval) {
    const double span = interval.high - interval.low;
    return {interval.low - margin_share * span, interval.high + margin_share * span};
}

double power_of_ten(int exponent) { return std::pow(10.0, exponent); }

std::string_view letter_of(PointKind kind) {
    switch (kind) {
        case PointKind::zero:
            return wording::zero_letter;
        case PointKind::maximum:
            return wording::maximum_letter;
        case PointKind::minimum:
            return wording::minimum_letter;
        case PointKind::saddle:
            return wording::saddle_letter;
        case PointKind::inflection:
            return wording::inflection_letter;
    }
    return "?";
}

// A coordinate in a label: to two decimals as computed exactly where the
// exact discussion gave it, else the generator's whole number.
std::string label_text(double v, const std::string& exact) {
    return exact.empty() ? coordinate_text(v) : exact;
}

// A high, low or saddle point shows what it is only where the curve moves
// visibly away from its height on both sides: a saddle at the window's edge
// looks like a maximum. Each edge is moved out until the curve there differs
// from every such point's height by a share of the points' height span.
constexpr double visible_rise_share = 0.25;
constexpr double room_growth = 1.1;
constexpr int most_room_steps = 40;  // 1.1⁴⁰: the reach at most 45 times the margin

void give_room_around_turns(const SheetSolution& solution, GraphWindow& window) {
    const double rise = visible_rise_share * (window.y.high - window.y.low);
    if (!(rise > 0.0)) {
        return;  // one height alone: the edges are chosen for the rise
    }
    for_each_point(solution, [&](const SheetPoint& p) {
        if (p.kind != PointKind::maximum && p.kind != PointKind::minimum &&
            p.kind != PointKind::saddle) {
            return;
        }
        for (double* edge : {&window.x.low, &window.x.high}) {
            double reach = *edge - p.x;
            for (int step = 0;
                 step < most_room_steps && std::abs(value_of(solution, p.x + reach) - p.y) < rise;
                 ++step) {
                reach *= room_growth;
            }
            *edge = p.x + reach;
        }
    });
}

}  // namespace

GraphWindow choose_window(const SheetSolution& solution) {
    bool any = false;
    GraphWindow points;
    const auto hold = [&](const SheetPoint& p) {
        if (!any) {
            points = {{p.x, p.x}, {p.y, p.y}};
            any = true;
        }
        points.x = {std::min(points.x.low, p.x), std::max(points.x.high, p.x)};
        points.y = {std::min(points.y.low, p.y), std::max(points.y.high, p.y)};
    };
    for_each_point(solution, hold);
    std::for_each(solution.inside.begin(), solution.inside.end(), hold);
    // The zero polynomial lists no point, but its graph is the x-axis
    // through the origin.
    GraphWindow window = any ? points : GraphWindow{};

    const double x_span = window.x.high - window.x.low;
    if (x_span == 0.0) {
        window.x = {window.x.low - single_point_reach, window.x.high + single_point_reach};
    } else {
        window.x = widened(window.x);
        give_room_around_turns(solution, window);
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
        window.y = {std::max(lowest, window.y.low - y_span),
                    std::min(highest, window.y.high + y_span)};
    }
    if (window.y.high - window.y.low == 0.0) {
        window.y = {window.y.low - 1.0, window.y.high + 1.0};
    } else {
        window.y = widened(window.y);
    }
    return window;
}

Ticks choose_ticks(Interval interval) {
    const double span = interval.high - interval.low;
    // No ticks for an empty or endless interval: its logarithm has no
    // whole part.
    if (!std::isfinite(span) || !(span > 0.0)) {
        return {};
    }
    const double rough = span / 6.0;
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const double scaled = rough / power_of_ten(exponent);
    std::int64_t mantissa = 1;
    if (scaled > 5.0) {
        mantissa = 1;
        ++exponent;
    } else if (scaled > 2.0) {
        mantissa = 5;
    } else if (scaled > 1.0) {
        mantissa = 2;
    }
    const double step = static_cast<double>(mantissa) * power_of_ten(exponent);
    const auto first = static_cast<std::int64_t>(std::ceil(interval.low / step));
    const auto last = static_cast<std::int64_t>(std::floor(interval.high / step));
    return {first, std::max<std::int64_t>(0, last - first + 1), mantissa, exponent};
}

bool drawable(const GraphWindow& window) {
    for (const Interval& range : {window.x, window.y}) {
        const double span = range.high - range.low;
        const double magnitude = std::max(std::abs(range.low), std::abs(range.high));
        if (!std::isfinite(span) || !(span > magnitude * smallest_relative_span)) {
            return false;
        }
    }
    return true;
}

std::optional<document::Graph> graph_of(const SheetSolution& solution, MarkedPoints marked) {
    const GraphWindow window = choose_window(solution);
    if (!drawable(window)) {
        return std::nullopt;
    }
    document::Graph graph;
    graph.x = {window.x.low, window.x.high};
    graph.y = {window.y.low, window.y.high};
    for (const auto& [ticks_of, range] :
         {std::pair{&graph.x_ticks, window.x}, std::pair{&graph.y_ticks, window.y}}) {
        const Ticks ticks = choose_ticks(range);
        const double step = static_cast<double>(ticks.mantissa) * power_of_ten(ticks.exponent);
        for (std::int64_t i = 0; i < ticks.count; ++i) {
            ticks_of->push_back({static_cast<double>(ticks.first + i) * step,
                                 tick_text((ticks.first + i) * ticks.mantissa, ticks.exponent)});
        }
    }
    graph.x_name = "x";
    graph.y_name = "y";
    graph.description = wording::graph_description;
    // A sample across the window, with the marked points among them so
    // that the line passes through them exactly.
    std::vector<double> xs;
    xs.reserve(curve_intervals + 8);
    for (int i = 0; i <= curve_intervals; ++i) {
        xs.push_back(window.x.low + (window.x.high - window.x.low) * i / curve_intervals);
    }
    for_each_point(solution, [&](const SheetPoint& p) { xs.push_back(p.x); });
    std::transform(solution.inside.begin(), solution.inside.end(), std::back_inserter(xs),
                   [](const SheetPoint& p) { return p.x; });
    // S_y is marked where the window holds it (below), on the curve.
    const SheetPoint& y_intercept = solution.y_intercept;
    const bool y_intercept_shown = marked.y_intercept && window.x.low < 0.0 &&
                                   0.0 < window.x.high && window.y.low < y_intercept.y &&
                                   y_intercept.y < window.y.high;
    if (y_intercept_shown) {
        xs.push_back(0.0);
    }
    std::sort(xs.begin(), xs.end());
    graph.curve.resize(xs.size());
    std::transform(xs.begin(), xs.end(), graph.curve.begin(), [&](double x) {
        return document::GraphVertex{x, value_of(solution, x)};
    });
    // Points at the same place share one mark and one label: "N, W(0|0)".
    struct Mark {
        double x;
        double y;
        std::string letters;
        const SheetPoint* point;
    };
    std::vector<Mark> marks;
    for_each_point(solution, [&](const SheetPoint& p) {
        const bool shown =
            p.kind == PointKind::zero
                ? marked.zeros
                : (p.kind == PointKind::inflection ? marked.inflections : marked.extrema);
        if (!shown) {
            return;
        }
        const auto same_place = std::find_if(marks.begin(), marks.end(), [&](const Mark& mark) {
            return mark.x == p.x && mark.y == p.y;
        });
        if (same_place == marks.end()) {
            marks.push_back({p.x, p.y, std::string(letter_of(p.kind)), &p});
        } else {
            same_place->letters += wording::letters_between;
            same_place->letters += letter_of(p.kind);
        }
    });
    // S_y where the window holds it: beside a point at the same place, as
    // its letters are.
    if (y_intercept_shown) {
        const std::string letters = std::string(wording::y_intercept_letter) + "_" +
                                    std::string(wording::y_intercept_index);
        const auto same_place = std::find_if(marks.begin(), marks.end(), [&](const Mark& mark) {
            return mark.x == 0.0 && mark.y == y_intercept.y;
        });
        if (same_place == marks.end()) {
            marks.push_back({0.0, y_intercept.y, letters, &y_intercept});
        } else {
            same_place->letters += std::string(wording::letters_between) + letters;
        }
    }
    for (const Mark& mark : marks) {
        graph.marks.push_back({mark.x, mark.y,
                               mark.letters + "(" + label_text(mark.x, mark.point->x_label) + "|" +
                                   label_text(mark.y, mark.point->y_label) + ")"});
    }
    // Far from the origin a steep curve may leave the doubles' range inside
    // the window.
    const bool finite =
        std::all_of(graph.curve.begin(), graph.curve.end(),
                    [](const document::GraphVertex& v) { return std::isfinite(v.y); });
    if (!finite) {
        return std::nullopt;
    }
    return graph;
}

namespace {

// The sketch grid's measures: a cell of 10 mm, halved by a thinner line.
constexpr double cell_mm = 10.0;
constexpr int fewest_columns = 12;
constexpr int most_columns = 15;  // 164 mm with the tick labels: an A4 page's text width
constexpr int fewest_rows = 8;
constexpr int most_rows = 10;
// Each axis has at least this share of the graphs' span on its either side.
constexpr double room_beside_axis = 0.2;
// A tick label of more signs than this would touch its neighbours at a
// centimetre apart: only every other cell is labelled then.
constexpr std::size_t longest_label_every_cell = 4;

struct GridScale {
    std::int64_t first = 0;  // the cells' edges first · step … last · step
    std::int64_t last = 0;
    std::int64_t mantissa = 1;  // step = mantissa · 10^exponent units a cell
    int exponent = 0;
    [[nodiscard]] double step() const {
        return static_cast<double>(mantissa) * power_of_ten(exponent);
    }
};

// The smallest step of 1, 2, 5, 10, … units a cell (below one only where
// the span is under two units) that holds the interval in at most `most`
// cells with a cell on either side of 0; then as many cells added, on the
// side with fewer first, as make `fewest`.
std::optional<GridScale> grid_scale(Interval need, int fewest, int most) {
    const double span = need.high - need.low;
    GridScale scale;
    scale.exponent = span < 2.0 ? static_cast<int>(std::floor(std::log10(span / most))) : 0;
    // From 10⁻³⁰⁸ to 10³⁰⁸ there are fewer than 2000 steps.
    for (int tries = 0; tries < 2000; ++tries) {
        const double step = scale.step();
        const double first = std::min(std::floor(need.low / step), -1.0);
        const double last = std::max(std::ceil(need.high / step), 1.0);
        if (last - first <= most) {
            scale.first = static_cast<std::int64_t>(first);
            scale.last = static_cast<std::int64_t>(last);
            while (scale.last - scale.first < fewest) {
                if (-scale.first <= scale.last) {
                    --scale.first;
                } else {
                    ++scale.last;
                }
            }
            return scale;
        }
        scale.mantissa = scale.mantissa == 1 ? 2 : scale.mantissa == 2 ? 5 : 1;
        scale.exponent += scale.mantissa == 1 ? 1 : 0;
    }
    return std::nullopt;
}

std::size_t signs_in(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A tick at every half cell; the whole cells labelled.
std::vector<document::GraphTick> grid_ticks(const GridScale& scale) {
    std::vector<std::string> labels;
    for (std::int64_t cell = scale.first; cell <= scale.last; ++cell) {
        labels.push_back(tick_text(cell * scale.mantissa, scale.exponent));
    }
    const bool every_cell = std::all_of(labels.begin(), labels.end(), [](const std::string& l) {
        return signs_in(l) <= longest_label_every_cell;
    });
    std::vector<document::GraphTick> ticks;
    const double step = scale.step();
    for (std::int64_t cell = scale.first; cell <= scale.last; ++cell) {
        const bool labelled = every_cell || cell % 2 == 0;
        ticks.push_back({static_cast<double>(cell) * step,
                         labelled ? labels[static_cast<std::size_t>(cell - scale.first)] : ""});
        if (cell < scale.last) {
            ticks.push_back({(static_cast<double>(cell) + 0.5) * step, ""});
        }
    }
    return ticks;
}

// The interval widened to hold 0 with room on both sides of it.
Interval with_room_beside_axis(Interval need) {
    need = {std::min(need.low, 0.0), std::max(need.high, 0.0)};
    const double room = room_beside_axis * (need.high - need.low);
    return {std::min(need.low, -room), std::max(need.high, room)};
}

}  // namespace

std::optional<document::Graph> sketch_grid(std::span<const SheetSolution> versions) {
    std::optional<GraphWindow> need;
    for (const SheetSolution& version : versions) {
        const GraphWindow window = choose_window(version);
        if (!drawable(window)) {
            continue;
        }
        if (!need) {
            need = window;
        }
        need->x = {std::min(need->x.low, window.x.low), std::max(need->x.high, window.x.high)};
        need->y = {std::min(need->y.low, window.y.low), std::max(need->y.high, window.y.high)};
    }
    if (!need) {
        return std::nullopt;
    }
    const std::optional<GridScale> columns =
        grid_scale(with_room_beside_axis(need->x), fewest_columns, most_columns);
    const std::optional<GridScale> rows =
        grid_scale(with_room_beside_axis(need->y), fewest_rows, most_rows);
    if (!columns || !rows) {
        return std::nullopt;
    }
    document::Graph grid;
    grid.x = {static_cast<double>(columns->first) * columns->step(),
              static_cast<double>(columns->last) * columns->step()};
    grid.y = {static_cast<double>(rows->first) * rows->step(),
              static_cast<double>(rows->last) * rows->step()};
    if (!drawable({{grid.x.low, grid.x.high}, {grid.y.low, grid.y.high}})) {
        return std::nullopt;
    }
    grid.x_ticks = grid_ticks(*columns);
    grid.y_ticks = grid_ticks(*rows);
    grid.x_name = "x";
    grid.y_name = "y";
    grid.description = wording::empty_grid_description;
    grid.plot_width_mm = static_cast<double>(columns->last - columns->first) * cell_mm;
    grid.plot_height_mm = static_cast<double>(rows->last - rows->first) * cell_mm;
    return grid;
}

}  // namespace solution
