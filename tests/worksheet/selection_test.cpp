#include "worksheet/selection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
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
    std::vector<std::size_t> unequal;
};

// As the program makes them: at random spread over the profiles, or the
// first N and the first unused of each profile.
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
    v.groups = rule.random ? store.varied(rule.count, groups, v.repeated, v.unequal)
                           : store.versions(selection.take(), groups, v.repeated, v.unequal);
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

// A pool of the given profiles, each as often as given, mixed so that
// pool order is no profile order.
std::vector<worksheet::Profile> pool_of(
    const std::vector<std::pair<worksheet::Profile, int>>& kinds) {
    std::vector<worksheet::Profile> pool;
    for (int round = 0;; ++round) {
        bool added = false;
        for (const auto& [profile, times] : kinds) {
            if (round < times) {
                pool.push_back(profile);
                added = true;
            }
        }
        if (!added) {
            return pool;
        }
    }
}

// Plain to rich, as plainer orders them: x², x³, x⁴ − 4x³-like, W-shape.
const worksheet::Profile parabola{2, 1, 0, 1, 0, 0};
const worksheet::Profile cubic_saddle{3, 1, 0, 0, 1, 1};
const worksheet::Profile cubic_three{3, 3, 1, 1, 0, 1};
const worksheet::Profile quartic_w{4, 4, 1, 2, 0, 2};

std::vector<worksheet::Profile> profiles_at(const std::vector<worksheet::Profile>& pool,
                                            const std::vector<std::size_t>& places) {
    std::vector<worksheet::Profile> profiles;
    for (const std::size_t place : places) {
        profiles.push_back(pool.at(place));
    }
    return profiles;
}

TEST(Variety, EveryProfileOnceBeforeAnyTwiceFromPlainToRich) {
    const std::vector<worksheet::Profile> pool =
        pool_of({{quartic_w, 40}, {parabola, 40}, {cubic_three, 3}, {cubic_saddle, 40}});
    // (count asked for, versions, how often each profile comes, plain to rich)
    const std::vector<std::tuple<std::uint64_t, int, std::array<int, 4>>> cases = {
        {4, 1, {1, 1, 1, 1}},      {8, 1, {2, 2, 2, 2}}, {12, 1, {3, 3, 3, 3}},
        {13, 1, {0, 0, 3, 0}},  // the thirteenth drawn among the others, see below
        {15, 1, {4, 4, 3, 4}},  // three exercises of cubic_three are all there are
        {7, 2, {2, 2, 1, 2}},   // two versions: cubic_three has one position's worth
        {123, 1, {40, 40, 3, 40}},
    };
    const std::array<worksheet::Profile, 4> plain_to_rich = {parabola, cubic_saddle, cubic_three,
                                                             quartic_w};
    for (const auto& [count, versions, expected] : cases) {
        for (const std::uint64_t seed : {1U, 2U, 77U}) {
            const worksheet::Choice choice = worksheet::choose_varied(pool, count, versions, seed);
            ASSERT_EQ(static_cast<std::size_t>(versions), choice.versions.size());
            const std::vector<worksheet::Profile> first = profiles_at(pool, choice.versions[0]);
            std::array<int, 4> seen{};
            for (const worksheet::Profile& p : first) {
                const auto at = std::find(plain_to_rich.begin(), plain_to_rich.end(), p);
                ASSERT_NE(plain_to_rich.end(), at);
                ++seen[static_cast<std::size_t>(at - plain_to_rich.begin())];
            }
            if (count != 13) {
                EXPECT_EQ(expected, seen) << count << " " << versions << " seed " << seed;
            } else {
                // One profile of those with more left gets the thirteenth.
                EXPECT_EQ(3, seen[2]);
                EXPECT_EQ(10, seen[0] + seen[1] + seen[3]);
                EXPECT_EQ(4, std::max({seen[0], seen[1], seen[3]}));
            }
            // Plain to rich on the sheet.
            EXPECT_TRUE(std::is_sorted(first.begin(), first.end(), curve::plainer));
            // Every version: the same profile at each position, no exercise twice.
            std::vector<std::size_t> all;
            for (const std::vector<std::size_t>& version : choice.versions) {
                EXPECT_EQ(first, profiles_at(pool, version));
                all.insert(all.end(), version.begin(), version.end());
            }
            std::sort(all.begin(), all.end());
            EXPECT_EQ(all.end(), std::adjacent_find(all.begin(), all.end()));
            EXPECT_TRUE(choice.repeated.empty());
            // The same start value, the same choice.
            EXPECT_EQ(choice.versions,
                      worksheet::choose_varied(pool, count, versions, seed).versions);
        }
    }
}

TEST(Variety, FewerProfilesThanExercisesAskedForDrawsWhichOnes) {
    const std::vector<worksheet::Profile> pool =
        pool_of({{quartic_w, 5}, {parabola, 5}, {cubic_three, 5}, {cubic_saddle, 5}});
    std::vector<std::vector<worksheet::Profile>> drawn;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const worksheet::Choice choice = worksheet::choose_varied(pool, 2, 1, seed);
        const std::vector<worksheet::Profile> first = profiles_at(pool, choice.versions[0]);
        ASSERT_EQ(2u, first.size());
        EXPECT_FALSE(first[0] == first[1]);  // min(N, k) = 2 profiles
        if (std::find(drawn.begin(), drawn.end(), first) == drawn.end()) {
            drawn.push_back(first);
        }
    }
    // Every pair of the four profiles can come: 6 of them.
    EXPECT_EQ(6u, drawn.size());
}

TEST(Variety, APoolTooSmallForEveryVersionRepeatsAndSaysWhere) {
    const std::vector<worksheet::Profile> pool = pool_of({{parabola, 2}, {quartic_w, 1}});
    const worksheet::Choice choice = worksheet::choose_varied(pool, 3, 2, 5);
    ASSERT_EQ(2u, choice.versions.size());
    EXPECT_EQ((std::vector<worksheet::Profile>{parabola, parabola, quartic_w}),
              profiles_at(pool, choice.versions[0]));
    // Version A takes all three; version B can only repeat them.
    EXPECT_EQ(choice.versions[0], choice.versions[1]);
    EXPECT_EQ((std::vector<std::size_t>{0, 1, 2}), choice.repeated);
}

TEST(Variety, WithoutRandomTheFirstInPoolOrder) {
    const std::vector<worksheet::Profile> pool =
        pool_of({{quartic_w, 3}, {parabola, 3}, {cubic_three, 3}});
    // quartic_w, parabola, cubic_three, quartic_w, … at places 0, 1, 2, 3, …
    const worksheet::Choice choice = worksheet::choose_first(pool, 4, 2);
    ASSERT_EQ(2u, choice.versions.size());
    EXPECT_EQ((std::vector<std::size_t>{0, 1, 2, 3}), choice.versions[0]);
    EXPECT_EQ((std::vector<std::size_t>{6, 4, 5, 3}), choice.versions[1]);
    EXPECT_EQ((std::vector<std::size_t>{3}), choice.repeated);
}

}  // namespace
