#include "worksheet/selection.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using worksheet::Selection;
using worksheet::SelectionRule;

// Exercise i is the triple (i, 0, 0), so a pick tells where it came from.
std::vector<double> pick(SelectionRule rule, int offered) {
    Selection selection(rule);
    for (int i = 0; i < offered; ++i) {
        selection.receive({static_cast<double>(i), 0, 0});
    }
    std::vector<double> picked;
    for (const curve::Coefficients& k : selection.take()) {
        picked.push_back(k.a);
    }
    return picked;
}

TEST(Selection, FirstNInInputOrder) {
    EXPECT_EQ((std::vector<double>{0, 1, 2}), pick({.count = 3}, 10));
    EXPECT_EQ((std::vector<double>{0, 1}), pick({.count = 3}, 2));
    EXPECT_EQ((std::vector<double>{0, 1, 2, 3}), pick({.all = true, .count = 1}, 4));
}

TEST(Selection, SameStartValueSameSheetOtherStartValueOtherSheet) {
    const SelectionRule seven{.count = 5, .random = true, .seed = 7};
    const SelectionRule eight{.count = 5, .random = true, .seed = 8};
    EXPECT_EQ(pick(seven, 1000), pick(seven, 1000));
    EXPECT_NE(pick(seven, 1000), pick(eight, 1000));
}

TEST(Selection, RandomPicksAreDistinctAndEveryExerciseIsEquallyLikely) {
    // 3 of 10, over many start values: each exercise is picked in 30 % of
    // the sheets, the first ones as often as the last ones.
    constexpr int sheets = 20000;
    std::vector<int> times(10, 0);
    std::vector<int> first_place(10, 0);
    for (int seed = 0; seed < sheets; ++seed) {
        const std::vector<double> picked =
            pick({.count = 3, .random = true, .seed = static_cast<std::uint64_t>(seed)}, 10);
        ASSERT_EQ(3u, picked.size());
        EXPECT_NE(picked[0], picked[1]);
        EXPECT_NE(picked[0], picked[2]);
        EXPECT_NE(picked[1], picked[2]);
        for (const double p : picked) {
            ++times[static_cast<std::size_t>(p)];
        }
        ++first_place[static_cast<std::size_t>(picked[0])];
    }
    // Expected 6000 each, standard deviation about 65.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(6000, times[static_cast<std::size_t>(i)], 350) << "exercise " << i;
        // The sheet is shuffled: any exercise may come first.
        EXPECT_NEAR(2000, first_place[static_cast<std::size_t>(i)], 250) << "exercise " << i;
    }
}

TEST(Selection, BoundedRandomNumbersStayBelowTheBound) {
    worksheet::RandomSequence random(1);
    for (const std::uint64_t bound : {1ULL, 2ULL, 3ULL, 1000ULL, (1ULL << 63U) + 1}) {
        for (int i = 0; i < 1000; ++i) {
            EXPECT_LT(random.below(bound), bound);
        }
    }
}

}  // namespace
