#include "document/writers/plot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

namespace document {
namespace {

// A rectangle in the picture.

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box grown(const Box& b, double by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// Whether the segment from p to q passes through the box: the part of it
// between the box's edges, t from enter to leave, is not empty.
bool crosses(const Box& box, PixelPoint p, PixelPoint q) {
    if (!std::isfinite(p.v) || !std::isfinite(q.v)) {
        return false;
    }
    double enter = 0.0;
    double leave = 1.0;
    // p + t·(q − p) lies on the inner side of an edge where step·t ≤ room.
    const auto inside = [&](double step, double room) {
        if (step == 0.0) {
            return room >= 0.0;
        }
        const double t = room / step;
        if (step < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter <= leave;
    };
    const double du = q.u - p.u;
    const double dv = q.v - p.v;
    return inside(-du, p.u - box.left) && inside(du, box.right - p.u) &&
           inside(-dv, p.v - box.top) && inside(dv, box.bottom - p.v);
}

// The width of a label in DejaVu Sans, the sheet's first font (the fonts
// after it are narrower), in units of the text size.
double text_width(std::string_view text) {
    double width = 0.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Of the signs beyond ASCII a label holds only the minus (U+2212).
            width += (c & 0xC0) == 0xC0 ? 0.838 : 0.0;
        } else if (c >= '0' && c <= '9') {
            width += 0.636;
        } else if (c == '(' || c == ')') {
            width += 0.390;
        } else if (c == '|') {
            width += 0.337;
        } else if (c == ',' || c == ' ' || c == '.') {
            width += 0.318;
        } else if (c == '_') {
            // Before an index, which is set lower, not narrower.
        } else {
            width += c == 'W' ? 0.989 : 0.76;  // a capital letter
        }
    }
    return width * text_size;
}

// Where a label may stand beside its mark: the text's anchor and its
// reference point relative to the mark, nearest first.
struct Placement {
    std::string_view anchor;
    double du;
    double dv;
};

constexpr double beside = gap;
constexpr double above = gap + text_size / 2.0;
constexpr double row = text_size + 2.0;

// The places that touch the mark come first; a label further away is tied
// to its mark by a line.
constexpr std::size_t adjacent = 8;

// Beside the mark first, then further away; a long label (large
// coefficients) may find room only some rows above or below.
constexpr std::array<Placement, 34> placements = [] {
    std::array<Placement, 34> list = {{
        {"start", beside, -above},
        {"end", -beside, -above},
        {"start", beside, above},
        {"end", -beside, above},
        {"start", beside + 3.0, 0.0},
        {"end", -beside - 3.0, 0.0},
        {"middle", 0.0, -above},
        {"middle", 0.0, above},
        {"start", 2.0 * beside, -2.5 * above},
        {"end", -2.0 * beside, -2.5 * above},
        {"start", 2.0 * beside, 2.5 * above},
        {"end", -2.0 * beside, 2.5 * above},
        {"middle", 0.0, -2.5 * above},
        {"middle", 0.0, 2.5 * above},
        {"start", 4.0 * beside, 0.0},
        {"end", -4.0 * beside, 0.0},
    }};
    std::size_t next = 16;
    for (int rows = 3; rows <= 5; ++rows) {
        for (const double side : {-1.0, 1.0}) {
            const double dv = side * rows * row;
            list[next++] = {"start", beside, dv};
            list[next++] = {"end", -beside, dv};
            list[next++] = {"middle", 0.0, dv};
        }
    }
    return list;
}();

Box label_box(PixelPoint reference, std::string_view anchor, double width) {
    const double left = anchor == "start" ? reference.u
                        : anchor == "end" ? reference.u - width
                                          : reference.u - width / 2.0;
    return {left, reference.v - text_size / 2.0, left + width, reference.v + text_size / 2.0};
}

// The boxes of the axes' names, which no label covers.
std::vector<Box> axis_name_boxes(const Graph& graph, const PlotMapping& map) {
    std::vector<Box> boxes;
    if (has_x_axis(map)) {
        boxes.push_back(label_box(x_name_at(map), "end", text_width(graph.x_name)));
    }
    if (has_y_axis(map)) {
        boxes.push_back(label_box(y_name_at(map), "start", text_width(graph.y_name)));
    }
    return boxes;
}

// The square of the distance from a point to a box (0 inside it), in exact
// IEEE operations: a library's hypot may round differently on another
// system, and the sheet is the same everywhere.
double distance_squared(PixelPoint p, const Box& box) {
    const double du = std::max({box.left - p.u, 0.0, p.u - box.right});
    const double dv = std::max({box.top - p.v, 0.0, p.v - box.bottom});
    return du * du + dv * dv;
}

// How bad a label's place is: outside the plot worst, then over a mark,
// then nearer another mark than its own (it would be read as that one's),
// then across the curve (the more of it, the worse), an axis or an axis's
// name.
// Another label in the way counts where the labels are placed, and between
// equals the nearer place wins.
constexpr double outside = 10000.0;

double badness(const Box& box, PixelPoint own, const std::vector<PixelPoint>& marks,
               const std::vector<PixelPoint>& curve, const std::vector<Box>& names,
               const PlotMapping& map) {
    if (box.left < plot_left + 1.0 || box.right > map.right() - 1.0 || box.top < plot_top + 1.0 ||
        box.bottom > map.bottom() - 1.0) {
        return outside;  // worse than anything inside: no need to look closer
    }
    double bad = 0.0;
    const auto over_marks = std::count_if(marks.begin(), marks.end(), [&](const PixelPoint& mark) {
        return overlap(box, {mark.u - 4.0, mark.v - 4.0, mark.u + 4.0, mark.v + 4.0});
    });
    bad += 500.0 * static_cast<double>(over_marks);
    if (!needs_leader(own, box)) {
        const double own_distance = distance_squared(own, box);
        const bool nearer_another = std::any_of(
            marks.begin(), marks.end(),
            [&](const PixelPoint& mark) { return distance_squared(mark, box) < own_distance; });
        bad += nearer_another ? 99.0 : 0.0;
    }
    // The curve's vertices go from left to right: only the segments that
    // reach into the box's width can cross it.
    const Box clear = grown(box, 1.5);
    const auto by_u = [](const PixelPoint& p, double u) { return p.u < u; };
    const auto first = std::lower_bound(curve.begin(), curve.end(), clear.left, by_u);
    const auto last = std::lower_bound(first, curve.end(), clear.right, by_u);
    int crossing = 0;
    for (auto i = first == curve.begin() ? first + 1 : first; i <= last && i != curve.end(); ++i) {
        crossing += crosses(clear, *(i - 1), *i) ? 1 : 0;
    }
    bad += crossing > 0 ? 100.0 + crossing : 0.0;
    // An axis through a label, or a label over an axis's name, is as bad as
    // the curve through it: the reader cannot tell the line from the text.
    const bool x_axis = has_x_axis(map) && clear.top < map.v(0.0) && map.v(0.0) < clear.bottom;
    const bool y_axis = has_y_axis(map) && clear.left < map.u(0.0) && map.u(0.0) < clear.right;
    const auto on_names = std::count_if(names.begin(), names.end(),
                                        [&](const Box& name) { return overlap(clear, name); });
    return bad + (x_axis ? 100.0 : 0.0) + (y_axis ? 100.0 : 0.0) +
           100.0 * static_cast<double>(on_names);
}

}  // namespace

// Where the axes' names stand: "x" above the right end of the x-axis, "y"
// right of the top of the y-axis.
PixelPoint x_name_at(const PlotMapping& map) {
    return {map.right() - 3.0, map.v(0.0) - gap - text_size / 2.0};
}

PixelPoint y_name_at(const PlotMapping& map) {
    return {map.u(0.0) + gap, plot_top + text_size / 2.0 + 2.0};
}

bool has_x_axis(const PlotMapping& map) {
    return map.window.y.low < 0.0 && 0.0 < map.window.y.high;
}

bool has_y_axis(const PlotMapping& map) {
    return map.window.x.low < 0.0 && 0.0 < map.window.x.high;
}

// The curve's vertices in the picture. The drawing and the placing of the
// labels share them.
std::vector<PixelPoint> curve_vertices(const Graph& graph, const PlotMapping& map) {
    std::vector<PixelPoint> vertices(graph.curve.size());
    std::transform(graph.curve.begin(), graph.curve.end(), vertices.begin(),
                   [&](const GraphVertex& p) {
                       return PixelPoint{map.u(p.x), map.v(p.y)};
                   });
    return vertices;
}

std::vector<PixelPoint> mark_points(const Graph& graph, const PlotMapping& map) {
    std::vector<PixelPoint> at(graph.marks.size());
    std::transform(graph.marks.begin(), graph.marks.end(), at.begin(), [&](const GraphMark& mark) {
        return PixelPoint{map.u(mark.x), map.v(mark.y)};
    });
    return at;
}

// A place is clean below this badness: clear of the curve, the axes, the
// marks and the other labels. Where none near a mark is, the plot is
// searched in steps of `grid_step`.
constexpr double clean = 100.0;
constexpr double grid_step = 6.0;

// Where each label stands: its reference point, anchor and box.

std::vector<PlacedLabel> place_labels(const Graph& graph, const PlotMapping& map,
                                      const std::vector<PixelPoint>& curve) {
    const std::vector<GraphMark>& marks = graph.marks;
    const std::vector<Box> names = axis_name_boxes(graph, map);
    const std::vector<PixelPoint> at = mark_points(graph, map);
    // Each label in the least bad of its places, one after the other: first
    // those with the fewest good places (clear of the curve, the marks and
    // the frame), so that another label does not take their only one.
    std::vector<std::string> texts(marks.size());
    std::vector<double> widths(marks.size());
    std::vector<std::size_t> good(marks.size(), 0);
    std::vector<double> bad(marks.size() * placements.size());
    for (std::size_t m = 0; m < marks.size(); ++m) {
        texts[m] = marks[m].label;
        widths[m] = text_width(texts[m]);
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const Placement& place = placements[i];
            const Box box =
                label_box({at[m].u + place.du, at[m].v + place.dv}, place.anchor, widths[m]);
            bad[m * placements.size() + i] = badness(box, at[m], at, curve, names, map);
            good[m] += bad[m * placements.size() + i] < clean ? 1 : 0;
        }
    }
    std::vector<std::size_t> order(marks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return good[x] < good[y]; });
    std::vector<Box> placed;
    // The leaders drawn so far, from a mark to its label's box.
    std::vector<std::pair<PixelPoint, PixelPoint>> leaders;
    // How badly a box collides with what stands already: worst over another
    // label; as bad as the curve through it where a leader crosses it, or
    // where its own leader would cross a label or pass another mark.
    const auto collisions = [&](std::size_t m, const Box& box) {
        const auto over = std::count_if(placed.begin(), placed.end(),
                                        [&](const Box& other) { return overlap(box, other); });
        auto crossed = std::count_if(leaders.begin(), leaders.end(), [&](const auto& leader) {
            return crosses(box, leader.first, leader.second);
        });
        if (needs_leader(at[m], box)) {
            const PixelPoint end = leader_end(at[m], box);
            crossed += std::count_if(placed.begin(), placed.end(),
                                     [&](const Box& other) { return crosses(other, at[m], end); });
            for (std::size_t other = 0; other < at.size(); ++other) {
                const PixelPoint o = at[other];
                const Box around{o.u - 3.0, o.v - 3.0, o.u + 3.0, o.v + 3.0};
                crossed += other != m && crosses(around, at[m], end) ? 1 : 0;
            }
        }
        return 1000.0 * static_cast<double>(over) + (crossed > 0 ? 60.0 : 0.0);
    };
    std::vector<Box> box_of(marks.size());
    std::vector<PixelPoint> reference(marks.size());
    std::vector<std::string_view> anchor(marks.size());
    for (const std::size_t m : order) {
        std::size_t best = 0;
        double least = 0.0;
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const Placement& place = placements[i];
            const Box box =
                label_box({at[m].u + place.du, at[m].v + place.dv}, place.anchor, widths[m]);
            const double total = bad[m * placements.size() + i] + collisions(m, box) +
                                 (i < adjacent ? 0.01 : 1.0) * static_cast<double>(i);
            if (i == 0 || total < least) {
                best = i;
                least = total;
            }
        }
        const Placement& place = placements[best];
        reference[m] = {at[m].u + place.du, at[m].v + place.dv};
        anchor[m] = place.anchor;
        box_of[m] = label_box(reference[m], place.anchor, widths[m]);
        if (least >= clean) {
            // No place near the mark is clear: anywhere in the plot that is,
            // the nearest, tied to its mark by a line.
            const auto grid_columns = static_cast<int>(map.width / grid_step);
            const auto grid_rows = static_cast<int>((map.height - text_size / 2.0) / grid_step);
            for (int row_index = 0; row_index <= grid_rows; ++row_index) {
                const double v = plot_top + text_size / 2.0 + grid_step * row_index;
                for (int column = 0; column <= grid_columns; ++column) {
                    const double u = plot_left + grid_step * column;
                    const Box box = label_box({u, v}, "start", widths[m]);
                    // The square of the distance, in exact IEEE operations
                    // as above.
                    const double du = u - at[m].u;
                    const double dv = v - at[m].v;
                    const double total = badness(box, at[m], at, curve, names, map) +
                                         collisions(m, box) + (du * du + dv * dv) / 4000.0;
                    if (total < least) {
                        least = total;
                        reference[m] = {u, v};
                        anchor[m] = "start";
                        box_of[m] = box;
                    }
                }
            }
        }
        placed.push_back(box_of[m]);
        if (needs_leader(at[m], box_of[m])) {
            leaders.emplace_back(at[m], leader_end(at[m], box_of[m]));
        }
    }
    std::vector<PlacedLabel> labels(marks.size());
    for (std::size_t m = 0; m < marks.size(); ++m) {
        labels[m] = {reference[m], anchor[m], box_of[m]};
    }
    return labels;
}

// A label away from its mark is tied to it by a thin line, from the mark to
// the nearest point of the label's box.
bool needs_leader(const PixelPoint& mark, const Box& box) {
    return !overlap(grown(box, gap + 3.5), {mark.u, mark.v, mark.u, mark.v});
}

PixelPoint leader_end(const PixelPoint& mark, const Box& box) {
    return {std::clamp(mark.u, box.left, box.right), std::clamp(mark.v, box.top, box.bottom)};
}

std::vector<LabelPiece> label_pieces(std::string_view label) {
    std::vector<LabelPiece> pieces;
    std::size_t from = 0;
    for (std::size_t at = label.find('_'); at != std::string_view::npos && at + 1 < label.size();
         at = label.find('_', from)) {
        pieces.push_back({label.substr(from, at - from), false});  // empty where none is
        pieces.push_back({label.substr(at + 1, 1), true});
        from = at + 2;
    }
    if (from < label.size()) {
        pieces.push_back({label.substr(from), false});
    }
    return pieces;
}

PlotMapping mapping_of(const Graph& graph) {
    PlotMapping map{{graph.x, graph.y}};
    if (graph.plot_width_mm > 0.0 && graph.plot_height_mm > 0.0) {
        map.width = graph.plot_width_mm / unit_mm;
        map.height = graph.plot_height_mm / unit_mm;
    }
    return map;
}

std::vector<LabelPlace> label_places(const Graph& graph) {
    const PlotMapping map = mapping_of(graph);
    const std::vector<PixelPoint> at = mark_points(graph, map);
    const std::vector<PlacedLabel> labels = place_labels(graph, map, curve_vertices(graph, map));
    std::vector<LabelPlace> places(labels.size());
    for (std::size_t m = 0; m < labels.size(); ++m) {
        const PlacedLabel& l = labels[m];
        LabelPlace& place = places[m];
        place.anchor = l.anchor == "start" ? LabelPlace::Anchor::start
                       : l.anchor == "end" ? LabelPlace::Anchor::end
                                           : LabelPlace::Anchor::middle;
        place.right_mm = (l.reference.u - at[m].u) * unit_mm;
        place.down_mm = (l.reference.v - at[m].v) * unit_mm;
        place.leader = needs_leader(at[m], l.box);
        const PixelPoint end = leader_end(at[m], l.box);
        place.leader_right_mm = (end.u - at[m].u) * unit_mm;
        place.leader_down_mm = (end.v - at[m].v) * unit_mm;
    }
    return places;
}

std::optional<SegmentPart> within_band(double from, double to, double low, double high) {
    if (!std::isfinite(from) || !std::isfinite(to)) {
        return std::nullopt;
    }
    SegmentPart part;
    const double rise = to - from;
    if (rise == 0.0) {
        if (from < low || from > high) {
            return std::nullopt;
        }
        return part;
    }
    const double at_low = (low - from) / rise;
    const double at_high = (high - from) / rise;
    part.enter = std::max(0.0, std::min(at_low, at_high));
    part.leave = std::min(1.0, std::max(at_low, at_high));
    if (part.enter > part.leave) {
        return std::nullopt;
    }
    return part;
}

}  // namespace document
