/*
 * Paints a graph into a grid of palette indices and returns it as the bytes of a PNG. graph_png
 * takes the plot's mapping, turns its units into pixels with scale, and draws in a fixed order in
 * which later shapes cover earlier ones: areas, grid with tick labels, frame, axes, curves,
 * straight lines and last the marks. Raster does the drawing without blending: lines and discs by
 * distance, polygons by crossings, text from a small dot font. Whatever it draws ends in dot,
 * which drops pixels outside the picture.
 */
#include "document/writers/picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "document/pack/png.hpp"
#include "document/writers/plot.hpp"
#include "text/digits.hpp"
#include "text/utf8.hpp"

namespace document {
namespace {

// Pixels per unit of the plot. The mapping's results, the margins and the line widths are all in
// units and must be multiplied by it before they reach the raster.
constexpr double scale = picture_pixels_per_unit;

// The palette: the SVG's colours.
enum Colour : std::uint8_t {
    // These values are indices into the palette below and are stored as such in the raster, so
    // both lists must keep the same order and length.
    white,
    frame,
    grid,
    black,
    curve,
    point,
    label_text,
    line,
    other_curve,
    area_above,
    area_below
};
constexpr std::array<PaletteColour, 11> palette = {{
    {0xFF, 0xFF, 0xFF},
    {0x55, 0x55, 0x55},
    {0xDD, 0xDD, 0xDD},
    {0x00, 0x00, 0x00},
    {0x00, 0x50, 0xA0},
    {0xB0, 0x00, 0x00},
    {0x33, 0x33, 0x33},
    {0x1F, 0x7A, 0x1F},
    {0xC0, 0x5A, 0x00},
    {0xC4, 0xDB, 0xF0},  // the SVG's tints over white
    {0xF7, 0xD4, 0xC7},
}};

// Glyphs of 5 × 7 dots for the signs a graph's texts hold, each row's
// dots from the left in the low five bits.
struct Glyph {
    char32_t sign;
    std::array<std::uint8_t, 7> rows;
};
// The last entry, the question mark, is drawn for signs the table lacks, so new glyphs go before
// it. For example, T starts with 0x1F, all five dots, and goes on with 0x04, the middle dot alone.
constexpr std::array<Glyph, 31> glyphs = {{
    {U'0', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {U'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {U'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {U'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {U'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {U'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {U'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {U'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {U'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {U'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {U'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {U'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {U'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {U'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {U'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {U'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {U'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {U'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {U'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {U'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
    {U'y', {0x00, 0x00, 0x11, 0x11, 0x0F, 0x01, 0x0E}},
    {U'f', {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08}},
    {U'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {U')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {U'|', {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {U',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {U'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {U'\u2212', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {U'\u00B7', {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00}},
    {U'\u2248', {0x00, 0x08, 0x15, 0x02, 0x08, 0x15, 0x02}},
    {U'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
}};

// The signs of UTF-8 text.
std::vector<char32_t> signs_of(std::string_view text) {
    // Each pass must take at least one byte off the text, or the loop would not end.
    std::vector<char32_t> signs;
    while (!text.empty()) {
        const text::Utf8Sequence sign = text::next_character(text);
        signs.push_back(sign.code);
        text.remove_prefix(sign.length);
    }
    return signs;
}

// Holds one palette index per pixel, row after row from the top, and starts all white. Coordinates
// are in pixels, with y growing downwards, and the centre of pixel 3 lies at 3.5.
class Raster {
public:
    Raster(int width, int height)
        : width_(width),
          height_(height),
          dots_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), white) {}

    // The bounds check lets a label or disc run over the picture's edge: it is cut there instead
    // of writing outside the vector.
    void dot(int x, int y, Colour c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            dots_[index(x, y)] = c;
        }
    }

    // A line of the given width (in pixels) with round ends, from the
    // distance of each pixel to the segment.
    void line(double x1, double y1, double x2, double y2, double width, Colour c) {
        // Turning an infinite or NaN coordinate into an int below would be undefined.
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
            return;
        }
        // With a radius of at least half a pixel, a thin level line always meets the centre of
        // some row. A width of 1.2 gives 0.6: at y = 10.0 the centres 9.5 and 10.5 are both 0.5
        // away and both rows are painted, at y = 10.5 only one is.
        const double r = std::max(width / 2.0, 0.5);
        const int left = static_cast<int>(std::floor(std::min(x1, x2) - r));
        const int right = static_cast<int>(std::ceil(std::max(x1, x2) + r));
        const int top = static_cast<int>(std::floor(std::min(y1, y2) - r));
        const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + r));
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        const double squared = dx * dx + dy * dy;
        // Only the segment's surroundings, cut to the picture, are visited.
        for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
            for (int x = std::max(left, 0); x <= std::min(right, width_ - 1); ++x) {
                const double px = x + 0.5;
                const double py = y + 0.5;
                // The place on the segment nearest to the pixel, from 0 at its start to 1 at its
                // end. The clamp gives the round ends, and a segment without length, as disc draws
                // it, stays at 0 instead of dividing by zero.
                const double t =
                    squared == 0.0
                        ? 0.0
                        : std::clamp(((px - x1) * dx + (py - y1) * dy) / squared, 0.0, 1.0);
                const double ex = px - (x1 + t * dx);
                const double ey = py - (y1 + t * dy);
                if (ex * ex + ey * ey <= r * r) {
                    dot(x, y, c);
                }
            }
        }
    }

    // A closed polygon filled: each pixel whose centre lies inside it (by
    // the crossings of its row with the edges, even–odd).
    void polygon(const std::vector<std::pair<double, double>>& corners, Colour c) {
        if (corners.size() < 3) {
            return;
        }
        for (int y = 0; y < height_; ++y) {
            const double py = y + 0.5;
            std::vector<double> crossings;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const auto& [x1, y1] = corners[i];
                const auto& [x2, y2] = corners[(i + 1) % corners.size()];
                // An edge counts when exactly one of its ends is at or above the row's centre. A
                // corner exactly on the row is thus not counted twice where the outline passes
                // through it, a level edge is left out, so the division below is never by zero,
                // and the crossings come in pairs.
                if ((y1 <= py) != (y2 <= py)) {
                    crossings.push_back(x1 + (py - y1) / (y2 - y1) * (x2 - x1));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // Rounds inwards to pixels whose centres lie between the two crossings: from 2.3
                // to 5.3 gives pixels 2 to 4, with centres 2.5 to 4.5.
                const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
                const int to =
                    std::min(width_ - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5)));
                for (int x = from; x <= to; ++x) {
                    dot(x, y, c);
                }
            }
        }
    }

    void disc(double cx, double cy, double radius, Colour c) {
        // A line from a point to itself is a disc; its width is the diameter.
        line(cx, cy, cx, cy, 2 * radius, c);
    }

    // Text whose middle height is at y; anchored at x by its start, middle
    // or end.
    void text(double x, double y, LabelPlace::Anchor anchor, std::string_view utf8, int size,
              Colour c) {
        const std::vector<char32_t> signs = signs_of(utf8);
        // Five columns of dots and one blank column between signs.
        const int advance = 6 * size;
        // This sum must use the same steps as the drawing loop below, or centred and right-aligned
        // texts would shift. At size 3 a sign takes 18 pixels and a raised or lowered digit 12, so
        // "x²" is 30 wide; "_" takes none.
        const int width = std::accumulate(signs.begin(), signs.end(), 0, [&](int sum, char32_t s) {
            return sum + (s == U'_'                              ? 0
                          : is_superscript(s) || is_subscript(s) ? advance * 2 / 3
                                                                 : advance);
        });
        double left = x;
        if (anchor == LabelPlace::Anchor::middle) {
            left -= width / 2.0;
        } else if (anchor == LabelPlace::Anchor::end) {
            left -= width;
        }
        // A glyph has seven rows, so its top is three and a half rows above the middle: at y = 50
        // and size 2 that is 43.
        const int top = static_cast<int>(std::lround(y - 3.5 * size));
        auto at = static_cast<int>(std::lround(left));
        bool lowered = false;  // the letter after "_", an index in the same size
        for (const char32_t s : signs) {
            // The underscore is not drawn; it only lowers the one sign after it, by two rows of
            // dots.
            if (s == U'_') {
                lowered = true;
            } else if (lowered) {
                glyph(at, top + 2 * size, s, size, c);
                at += advance;
                lowered = false;
            } else if (is_superscript(s)) {
                // A raised digit of two thirds the size.
                glyph(at, top - size, digit_of(s), size * 2 / 3, c);
                at += advance * 2 / 3;
            } else if (is_subscript(s)) {
                // A lowered digit of two thirds the size: "B₁".
                glyph(at, top + 3 * size, U'0' + (s - U'\u2080'), size * 2 / 3, c);
                at += advance * 2 / 3;
            } else {
                glyph(at, top, s, size, c);
                at += advance;
            }
        }
    }

    [[nodiscard]] std::string png() const { return png_file(width_, height_, palette, dots_); }

private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        // Both factors are widened before the multiplication, so the product is not computed in
        // int.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    static bool is_superscript(char32_t s) {
        return text::raised_digit_value(s) >= 0 || s == text::raised_minus_code;
    }
    static bool is_subscript(char32_t s) { return s >= U'\u2080' && s <= U'\u2089'; }
    static char32_t digit_of(char32_t s) {
        // The raised minus is drawn with the glyph of the ordinary one. Call this only for signs
        // that is_superscript accepts, since others have no digit value.
        if (s == text::raised_minus_code) {
            return U'\u2212';
        }
        return U'0' + static_cast<char32_t>(text::raised_digit_value(s));
    }

    void glyph(int left, int top, char32_t sign, int size, Colour c) {
        // A blank has no glyph and would otherwise come out as a question mark; the caller still
        // advances past it.
        if (sign == U' ') {
            return;
        }
        const auto found = std::find_if(glyphs.begin(), glyphs.end(),
                                        [&](const Glyph& g) { return g.sign == sign; });
        const Glyph& g = found == glyphs.end() ? glyphs.back() : *found;
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 5; ++column) {
                // Bit 4 is the leftmost column and bit 0 the rightmost, so 0x10 sets only the
                // first dot of a row.
                if ((g.rows[static_cast<std::size_t>(row)] >> (4 - column) & 1U) == 0) {
                    continue;
                }
                // Each dot of the glyph becomes a square of size by size pixels.
                for (int dy = 0; dy < size; ++dy) {
                    for (int dx = 0; dx < size; ++dx) {
                        dot(left + column * size + dx, top + row * size + dy, c);
                    }
                }
            }
        }
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> dots_;
};

}  // namespace

int picture_width_pixels(const Graph& graph) {
    // The cast drops a fraction of a pixel. graph_png sizes its raster through the same two
    // functions, so the sizes reported here are those of the picture.
    return static_cast<int>(mapping_of(graph).picture_width() * scale);
}
int picture_height_pixels(const Graph& graph) {
    return static_cast<int>(mapping_of(graph).picture_height() * scale);
}

std::string graph_png(const Graph& g) {
    const PlotMapping map = mapping_of(g);
    Raster r(picture_width_pixels(g), picture_height_pixels(g));
    // From the graph's coordinates to pixels; v turns larger values of y into smaller pixel rows.
    const auto u = [&](double x) { return map.u(x) * scale; };
    const auto v = [&](double y) { return map.v(y) * scale; };
    const double left = plot_left * scale;
    const double right = map.right() * scale;
    const double top = plot_top * scale;
    const double bottom = map.bottom() * scale;
    const int text_dots = static_cast<int>(std::lround(text_size * scale / 9.0));  // dot size
    // The shaded areas first, under the grid, the axes and the curves; each
    // cut to the plot.
    for (const GraphRegion& region : g.regions) {
        std::vector<std::pair<double, double>> corners(region.outline.size());
        std::transform(
            region.outline.begin(), region.outline.end(), corners.begin(),
            [&](const GraphVertex& p) {
                // Each corner is moved to the nearest edge by itself, in x and in y.
                return std::pair{std::clamp(u(p.x), left, right), std::clamp(v(p.y), top, bottom)};
            });
        r.polygon(corners, region.below ? area_below : area_above);
    }
    for (const GraphTick& t : g.x_ticks) {
        r.line(u(t.at), top, u(t.at), bottom, 0.6 * scale, grid);
        // The text is placed by its middle height, so half its size is added to leave five units
        // between the plot and the label's top.
        r.text(u(t.at), bottom + (5.0 + text_size / 2.0) * scale, LabelPlace::Anchor::middle,
               t.label, text_dots, label_text);
    }
    for (const GraphTick& t : g.y_ticks) {
        r.line(left, v(t.at), right, v(t.at), 0.6 * scale, grid);
        r.text(left - 5.0 * scale, v(t.at), LabelPlace::Anchor::end, t.label, text_dots,
               label_text);
    }
    // The four sides as pairs of end points, drawn after the grid so that they cover grid lines at
    // the edge.
    for (const auto& [from, to] : {std::pair{std::pair{left, top}, std::pair{right, top}},
                                   std::pair{std::pair{right, top}, std::pair{right, bottom}},
                                   std::pair{std::pair{right, bottom}, std::pair{left, bottom}},
                                   std::pair{std::pair{left, bottom}, std::pair{left, top}}}) {
        r.line(from.first, from.second, to.first, to.second, 0.8 * scale, frame);
    }
    // The axis and its name appear only where zero lies strictly inside the window; at its very
    // edge the frame's line is there already.
    if (g.y.low < 0.0 && 0.0 < g.y.high) {
        r.line(left, v(0.0), right, v(0.0), 1.1 * scale, black);
        r.text(right - 3.0 * scale, v(0.0) - (5.0 + text_size / 2.0) * scale,
               LabelPlace::Anchor::end, g.x_name, text_dots, black);
    }
    if (g.x.low < 0.0 && 0.0 < g.x.high) {
        r.line(u(0.0), top, u(0.0), bottom, 1.1 * scale, black);
        r.text(u(0.0) + 5.0 * scale, top + (text_size / 2.0 + 2.0) * scale,
               LabelPlace::Anchor::start, g.y_name, text_dots, black);
    }
    // Each curve within the plot: each segment cut at the plot's top and
    // bottom.
    const auto draw_curve = [&](const std::vector<GraphVertex>& vertices, Colour colour) {
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            double x1 = u(vertices[i - 1].x);
            double y1 = v(vertices[i - 1].y);
            double x2 = u(vertices[i].x);
            double y2 = v(vertices[i].y);
            // Both segments at a vertex without a finite value are left out, so the curve shows a
            // gap there.
            if (!std::isfinite(y1) || !std::isfinite(y2)) {
                continue;
            }
            // Shortens the segment at one edge by changing the four coordinates above, and returns
            // false when nothing of it is left. One end is inside whenever a division is reached,
            // so y1 and y2 differ there.
            const auto cut = [&](double edge, bool below) {
                const auto outside = [&](double y) { return below ? y > edge : y < edge; };
                if (outside(y1) && outside(y2)) {
                    return false;
                }
                if (outside(y1)) {
                    // x must be moved before y, as the formula needs the old y1. With the top edge
                    // at 10, a segment from (0, 0) to (4, 20) then starts at (2, 10).
                    x1 += (edge - y1) / (y2 - y1) * (x2 - x1);
                    y1 = edge;
                } else if (outside(y2)) {
                    x2 = x1 + (edge - y1) / (y2 - y1) * (x2 - x1);
                    y2 = edge;
                }
                return true;
            };
            // The second cut works on what the first one left, so a steep segment that crosses
            // both edges is shortened at both ends.
            if (cut(top, false) && cut(bottom, true)) {
                r.line(x1, y1, x2, y2, 1.8 * scale, colour);
            }
        }
    };
    draw_curve(g.curve, curve);
    for (const std::vector<GraphVertex>& other : g.other_curves) {
        draw_curve(other, other_curve);
    }
    // The straight lines, already cut at the window's edges.
    for (const GraphSegment& l : g.lines) {
        r.line(u(l.from.x), v(l.from.y), u(l.to.x), v(l.to.y), 1.2 * scale, line);
    }
    const std::vector<LabelPlace> places = label_places(g);
    for (std::size_t m = 0; m < g.marks.size(); ++m) {
        // Marks are not cut to the plot, unlike the curves.
        const double mx = u(g.marks[m].x);
        const double my = v(g.marks[m].y);
        // Places are matched to marks by position, so label_places must give one for each mark, in
        // the same order.
        const LabelPlace& p = places[m];
        // Label offsets are in millimetres: pixels per unit divided by millimetres per unit gives
        // pixels per millimetre.
        const double pixels_per_mm = scale / unit_mm;
        r.disc(mx, my, 3.0 * scale, point);
        // The leader runs from the mark's centre towards its label, in the colour of both.
        if (p.leader) {
            r.line(mx, my, mx + p.leader_right_mm * pixels_per_mm,
                   my + p.leader_down_mm * pixels_per_mm, 0.6 * scale, point);
        }
        r.text(mx + p.right_mm * pixels_per_mm, my + p.down_mm * pixels_per_mm, p.anchor,
               g.marks[m].label, text_dots, point);
    }
    return r.png();
}

}  // namespace document
