#include "document/writers/plot.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

// Worked out by hand for the band [0; 10].
TEST(Plot, PartOfASegmentWithinABand) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double from;
        double to;
        std::optional<std::pair<double, double>> part;
    };
    const std::vector<Case> cases = {
        {2, 8, std::pair{0.0, 1.0}},      // inside
        {-10, 10, std::pair{0.5, 1.0}},   // enters from below
        {5, 15, std::pair{0.0, 0.5}},     // leaves at the top
        {20, -20, std::pair{0.25, 0.5}},  // crosses the whole band, falling
        {10, 10, std::pair{0.0, 1.0}},    // on the edge, level
        {11, 11, std::nullopt},           // above, level
        {-1, -5, std::nullopt},           // below
        {12, 30, std::nullopt},           // above
        {inf, 5, std::nullopt},           // f overflowed
        {5, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<document::SegmentPart> part =
            document::within_band(c.from, c.to, 0, 10);
        ASSERT_EQ(c.part.has_value(), part.has_value()) << c.from << " to " << c.to;
        if (part) {
            EXPECT_EQ(c.part->first, part->enter) << c.from << " to " << c.to;
            EXPECT_EQ(c.part->second, part->leave) << c.from << " to " << c.to;
        }
    }
}

}  // namespace

namespace {

// A label never covers the name "x" above the right end of the x-axis,
// for a mark anywhere near it.
TEST(Plot, LabelsLeaveTheXAxisNameFree) {
    for (int i = 0; i <= 60; ++i) {
        for (int j = -20; j <= 20; ++j) {
            const double x = 0.8 + 0.02 * i;
            const double y = 0.02 * j;
            document::Graph graph;
            graph.x = {-2, 2};
            graph.y = {-1, 1};
            graph.x_name = "x";
            graph.y_name = "y";
            graph.marks.push_back({x, y, "P(1|0)"});
            const document::PlotMapping map{{graph.x, graph.y}};
            const document::PixelPoint name = document::x_name_at(map);
            for (const document::PlacedLabel& label : document::place_labels(graph, map, {})) {
                const bool covers = label.box.left < name.u - 2.0 &&
                                    name.u - 2.0 < label.box.right && label.box.top < name.v &&
                                    name.v < label.box.bottom;
                EXPECT_FALSE(covers) << "mark at " << x << "|" << y;
            }
        }
    }
}

}  // namespace
