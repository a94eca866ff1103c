// The graph's picture as libpng reads it: each shaded area in its tint,
// under the curves; a further curve and a straight line in their colours.

#include "document/writers/picture.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/writers/plot.hpp"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

struct Picture {
    int width = 0;
    std::vector<std::uint8_t> pixels;
    [[nodiscard]] Rgb at(double u, double v) const {
        // From the plot's units to pixels, as the picture is scaled.
        const double scale = static_cast<double>(width) / document::PlotMapping{}.picture_width();
        const auto x = static_cast<std::size_t>(u * scale);
        const auto y = static_cast<std::size_t>(v * scale);
        const std::size_t i = 3 * (y * static_cast<std::size_t>(width) + x);
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

Picture read_png(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_NE(0, png_image_begin_read_from_memory(&image, file.data(), file.size()));
    image.format = PNG_FORMAT_RGB;
    Picture p;
    p.width = static_cast<int>(image.width);
    p.pixels.resize(PNG_IMAGE_SIZE(image));
    EXPECT_NE(0, png_image_finish_read(&image, nullptr, p.pixels.data(), 0, nullptr));
    return p;
}

TEST(Picture, AreasInTheirTintsCurvesAndLinesInTheirColours) {
    document::Graph g;
    g.x = {-2.0, 2.0};
    g.y = {-2.0, 2.0};
    // A triangle below the axis, a square above it.
    g.regions.push_back({{{-1.5, 0.0}, {-1.0, -1.5}, {-0.5, 0.0}}, true});
    g.regions.push_back({{{0.5, 0.0}, {0.5, 1.5}, {1.5, 1.5}, {1.5, 0.0}}, false});
    g.other_curves.push_back({{-2.0, 1.0}, {2.0, 1.0}});
    // The curve just above the window: cut away, nothing drawn in the margin.
    g.curve = {{-2.0, 2.1}, {2.0, 2.1}};
    g.lines.push_back({{1.0, -2.0}, {1.0, 2.0}});
    const Picture p = read_png(document::graph_png(g));
    const document::PlotMapping map{{g.x, g.y}};
    // The SVG's tints over white, its orange and its green.
    EXPECT_EQ((Rgb{0xF7, 0xD4, 0xC7}), p.at(map.u(-1.0), map.v(-0.5)));   // below the axis
    EXPECT_EQ((Rgb{0xC4, 0xDB, 0xF0}), p.at(map.u(0.75), map.v(0.5)));    // above it
    EXPECT_EQ((Rgb{0xFF, 0xFF, 0xFF}), p.at(map.u(1.75), map.v(-1.25)));  // outside both
    EXPECT_EQ((Rgb{0xFF, 0xFF, 0xFF}), p.at(map.u(0.0), map.v(2.1)));     // above the plot
    EXPECT_EQ((Rgb{0xC0, 0x5A, 0x00}), p.at(map.u(-1.0), map.v(1.0)));    // the further curve
    EXPECT_EQ((Rgb{0x1F, 0x7A, 0x1F}), p.at(map.u(1.0), map.v(-1.0)));    // the line
}

}  // namespace

// Each sign of a label and of an axis's name is drawn as itself: pictures
// that differ in one sign differ, whichever glyphs the font has.
TEST(Picture, EachLabelAndAxisNameIsDrawnAsItsOwnSigns) {
    document::Graph g;
    g.x = {-2.0, 2.0};
    g.y = {-2.0, 2.0};
    g.x_name = "x";
    g.y_name = "y";
    g.marks = {{0.5, 0.5, "H(1|2)"}};
    const std::string picture = document::graph_png(g);
    const auto changed = [&g](auto change) {
        document::Graph other = g;
        change(other);
        return document::graph_png(other);
    };
    EXPECT_NE(picture, changed([](document::Graph& o) { o.marks[0].label = "T(1|2)"; }));
    EXPECT_NE(picture, changed([](document::Graph& o) { o.marks[0].label = "H(1|3)"; }));
    EXPECT_NE(picture, changed([](document::Graph& o) { o.x_name = "y"; }));
    EXPECT_NE(picture, changed([](document::Graph& o) { o.y_name = "x"; }));
    // An index is drawn lower than the letter before it, not as a sign.
    const std::string indexed = changed([](document::Graph& o) { o.marks[0].label = "S_y(0|2)"; });
    EXPECT_NE(indexed, changed([](document::Graph& o) { o.marks[0].label = "Sy(0|2)"; }));
    EXPECT_NE(indexed, changed([](document::Graph& o) { o.marks[0].label = "S_(0|2)"; }));
    EXPECT_EQ(picture, changed([](document::Graph& o) { o.marks[0].label = "H(1|2)"; }));
}
