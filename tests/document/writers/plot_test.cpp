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
