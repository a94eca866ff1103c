#include "worksheet/selection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "curve/analysis.hpp"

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

namespace {

// The exercises of the bounds -5..5, in the generator's order.
std::vector<curve::Coefficients> default_bank() {
    std::vector<curve::Coefficients> bank;
    for (double a = -5; a <= 5; ++a) {
        for (double b = -5; b <= 5; ++b) {
            for (double c = -5; c <= 5; ++c) {
                if (curve::is_nice_exercise(curve::analyse_exercise({a, b, c}))) {
                    bank.push_back({a, b, c});
                }
            }
        }
    }
    return bank;
}

struct Versions {
    std::vector<std::vector<curve::Coefficients>> groups;
    std::vector<std::size_t> repeated;
};

Versions make_versions(const std::vector<curve::Coefficients>& bank, SelectionRule rule,
                       int groups) {
    Selection selection(rule);
    worksheet::ProfileStore store(rule.count * static_cast<std::size_t>(groups), rule.random,
                                  rule.seed);
    worksheet::BothReceivers both(selection, store);
    for (const curve::Coefficients& k : bank) {
        both.receive(k);
    }
    Versions v;
    v.groups = store.versions(selection.take(), groups, v.repeated);
    return v;
}

// The profile counted here from the decided points, apart from the store's.
std::array<int, 6> profile(const curve::Coefficients& k) {
    const worksheet::ExactAnalysis e = worksheet::analyse_exactly(k);
    const int degree = k.c != 0 ? 4 : (k.b != 0 ? 3 : (k.a != 0 ? 2 : 0));
    std::array<int, 6> counts = {degree, e.zeros, 0, 0, 0, e.inflection_points()};
    for (int i = 0; i < e.extremum_candidate_count; ++i) {
        switch (e.extremum_candidates[static_cast<std::size_t>(i)].verdict) {
            case worksheet::Verdict::maximum:
                ++counts[2];
                break;
            case worksheet::Verdict::minimum:
                ++counts[3];
                break;
            default:
                ++counts[4];
                break;
        }
    }
    return counts;
}

void expect_equal_versions(const Versions& v, std::size_t count) {
    std::vector<curve::Coefficients> all;
    for (const auto& group : v.groups) {
        ASSERT_EQ(count, group.size());
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(profile(v.groups[0][i]), profile(group[i])) << "position " << i;
        }
        all.insert(all.end(), group.begin(), group.end());
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(all[i].a == all[j].a && all[i].b == all[j].b && all[i].c == all[j].c)
                << "a function twice: " << all[i].a << " " << all[i].b << " " << all[i].c;
        }
    }
}

// Worked out by hand: degree, zeros, Hoch-, Tief-, Sattel- and Wendepunkte.
TEST(Versions, ProfilesOfTextbookFunctions) {
    const std::vector<std::pair<curve::Coefficients, worksheet::Profile>> cases = {
        {{0, -4, 1}, {4, 2, 0, 1, 1, 2}},  // x⁴ − 4x³: zeros 0 and 4, S(0|0), T(3|−27)
        {{0, 1, 0}, {3, 1, 0, 0, 1, 1}},   // x³
        {{6, 2, 0}, {3, 2, 1, 1, 0, 1}},   // 2x³ + 6x²: zeros −3 and 0, H(−2|8), T(0|0)
        {{-1, 0, 0}, {2, 1, 1, 0, 0, 0}},  // −x²
        {{0, 0, 1}, {4, 1, 0, 1, 0, 0}},   // x⁴
    };
    for (const auto& [k, expected] : cases) {
        EXPECT_EQ(expected, worksheet::profile_of(worksheet::analyse_exactly(k)))
            << k.a << " " << k.b << " " << k.c;
    }
}

TEST(Versions, EachPositionSharesItsProfileWithoutAFunctionTwice) {
    const std::vector<curve::Coefficients> bank = default_bank();
    ASSERT_EQ(457u, bank.size());
    for (const int groups : {2, 3}) {
        for (const std::uint64_t seed : {1U, 9U, 12345U}) {
            const SelectionRule rule{.count = 12, .random = true, .seed = seed};
            const Versions v = make_versions(bank, rule, groups);
            ASSERT_EQ(static_cast<std::size_t>(groups), v.groups.size());
            expect_equal_versions(v, 12);
            EXPECT_TRUE(v.repeated.empty());
            // The same start value gives the same set.
            EXPECT_EQ(v.groups[1][5].a, make_versions(bank, rule, groups).groups[1][5].a);
        }
    }
}

TEST(Versions, WithoutRandomTheFirstOfEachProfileInInputOrder) {
    const std::vector<curve::Coefficients> bank = default_bank();
    const Versions v = make_versions(bank, {.count = 12}, 2);
    expect_equal_versions(v, 12);
    std::vector<curve::Coefficients> used = v.groups[0];
    for (std::size_t i = 0; i < 12; ++i) {
        // The first exercise of the bank with this profile that is not used.
        for (const curve::Coefficients& k : bank) {
            const bool is_used = std::any_of(used.begin(), used.end(), [&](const auto& u) {
                return u.a == k.a && u.b == k.b && u.c == k.c;
            });
            if (!is_used && profile(k) == profile(v.groups[0][i])) {
                EXPECT_EQ(k.a, v.groups[1][i].a);
                EXPECT_EQ(k.b, v.groups[1][i].b);
                EXPECT_EQ(k.c, v.groups[1][i].c);
                used.push_back(k);
                break;
            }
        }
    }
}

TEST(Versions, APositionRepeatsWhenItsProfileRunsOut) {
    // Only the 4 exercises of the default bank with two extreme points are
    // given, for 3 positions in 2 versions.
    std::vector<curve::Coefficients> few;
    for (const curve::Coefficients& k : default_bank()) {
        if (worksheet::analyse_exactly(k).extreme_points() == 2) {
            few.push_back(k);
        }
    }
    ASSERT_EQ(4u, few.size());
    const Versions v = make_versions(few, {.count = 3}, 2);
    EXPECT_FALSE(v.repeated.empty());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(profile(v.groups[0][i]), profile(v.groups[1][i]));
    }
}

}  // namespace
