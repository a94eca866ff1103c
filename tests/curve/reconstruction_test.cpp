#include "curve/reconstruction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using curve::Condition;
using curve::ConditionKind;
using curve::Conditions;
using curve::rational;
using curve::RationalPolynomial;
using curve::StatedSymmetry;
using curve::Verdict;
using Kind = ConditionKind;

Condition at(Kind kind, long long x, long long y = 0) {
    return {kind, rational(x), rational(y), {}, {}};
}

Condition slope(long long x, long long m) {
    return {Kind::slope, rational(x), {}, rational(m), {}};
}

Condition tangent(long long x, long long m, long long n) {
    return {Kind::tangent, rational(x), {}, rational(m), rational(n)};
}

// (a0 + a1·x + …) / denominator, from the lowest power up.
RationalPolynomial poly(const std::vector<long long>& terms, long long denominator = 1) {
    RationalPolynomial p;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        p.terms[k] = rational(terms[k], denominator);
    }
    return p;
}

// Each worked out by hand from the ansatz.
TEST(Reconstruction, FindsTheFunctionWorkedOutByHand) {
    const struct {
        Conditions conditions;
        RationalPolynomial f;
    } cases[] = {
        // d = 0, b = 0, 8a + 2c = 4, 12a + c = 0: a = −1/4, c = 3.
        {{3, StatedSymmetry::none, {at(Kind::inflection, 0, 0), at(Kind::maximum, 2, 4)}},
         poly({0, 12, 0, -1}, 4)},
        // a(x − 1)² + 3 through (0|1): a = −2.
        {{2, StatedSymmetry::none, {at(Kind::maximum, 1, 3), at(Kind::point, 0, 1)}},
         poly({1, 4, -2})},
        // ax⁴ + bx² + c: c = 0, a + b = −1, 4a + 2b = 0.
        {{4, StatedSymmetry::y_axis, {at(Kind::point, 0, 0), at(Kind::minimum, 1, -1)}},
         poly({0, 0, -2, 0, 1})},
        // ax³ + cx: a + c = 2, 3a + c = 0.
        {{3, StatedSymmetry::origin, {at(Kind::maximum, 1, 2)}}, poly({0, 3, 0, -1})},
        // Touching y = 2x − 1 at 1, through the origin: x².
        {{2, StatedSymmetry::none, {tangent(1, 2, -1), at(Kind::point, 0, 0)}}, poly({0, 0, 1})},
        // S(0|1) and P(1|2): x³ + 1.
        {{3, StatedSymmetry::none, {at(Kind::saddle, 0, 1), at(Kind::point, 1, 2)}},
         poly({1, 0, 0, 1})},
        // Touching the x-axis at 2, T(0|−4): 8a + 4b = 4, 12a + 4b = 0.
        {{3, StatedSymmetry::none, {at(Kind::double_zero, 2), at(Kind::minimum, 0, -4)}},
         poly({-4, 0, 3, -1})},
        // f′(0) = 1 and zeros at 0 and 1: −x² + x.
        {{2, StatedSymmetry::none, {slope(0, 1), at(Kind::zero, 0), at(Kind::zero, 1)}},
         poly({0, 1, -1})},
        // Places only: an extreme point at 1, an inflection point at 0,
        // through (1|−2) and (2|2): ax³ + cx + d with 3a + c = 0.
        {{3,
          StatedSymmetry::none,
          {at(Kind::extreme_place, 1), at(Kind::inflection_place, 0), at(Kind::point, 1, -2),
           at(Kind::point, 2, 2)}},
         poly({0, -3, 0, 1})},
    };
    for (const auto& c : cases) {
        const curve::Reconstruction r = curve::reconstruct(c.conditions);
        EXPECT_EQ(Verdict::solved, r.verdict) << c.conditions.degree;
        EXPECT_EQ(c.f, r.f) << c.conditions.degree;
    }
}

TEST(Reconstruction, SaysWhyConditionsFixNoFunction) {
    const struct {
        Conditions conditions;
        Verdict verdict;
    } cases[] = {
        {{3, StatedSymmetry::none, {at(Kind::inflection, 0, 0)}}, Verdict::too_few},
        {{2,
          StatedSymmetry::none,
          {at(Kind::point, 0, 0), at(Kind::point, 1, 1), at(Kind::point, 2, 4),
           at(Kind::point, 3, 9)}},
         Verdict::too_many},
        // a + c = 1 and −a − c = 1.
        {{3, StatedSymmetry::origin, {at(Kind::point, 1, 1), at(Kind::point, -1, 1)}},
         Verdict::contradiction},
        // Under symmetry f′(0) = 0 says nothing.
        {{4, StatedSymmetry::y_axis, {at(Kind::maximum, 0, 1), at(Kind::point, 1, 0)}},
         Verdict::not_unique},
        // Four points on a line.
        {{3,
          StatedSymmetry::none,
          {at(Kind::point, 0, 0), at(Kind::point, 1, 1), at(Kind::point, 2, 2),
           at(Kind::point, 3, 3)}},
         Verdict::lower_degree},
        // 2x³ − 3x² has its Tiefpunkt at 1, not its Hochpunkt.
        {{3, StatedSymmetry::none, {at(Kind::maximum, 1, -1), at(Kind::minimum, 0, 0)}},
         Verdict::claim_fails},
        // f″(0) = 0 and f‴(0) = 0 for x⁴ + x: no inflection point.
        {{4,
          StatedSymmetry::none,
          {at(Kind::inflection, 0, 0), slope(0, 1), at(Kind::point, 1, 2), at(Kind::point, -1, 0)}},
         Verdict::claim_fails},
    };
    for (const auto& c : cases) {
        const curve::Reconstruction r = curve::reconstruct(c.conditions);
        EXPECT_EQ(c.verdict, r.verdict) << static_cast<int>(c.verdict);
    }
    // The first claim that fails is named: 2x³ − 3x² has its Hochpunkt at 0.
    const curve::Reconstruction r = curve::reconstruct(
        {3, StatedSymmetry::none, {at(Kind::maximum, 0, 0), at(Kind::maximum, 1, -1)}});
    EXPECT_EQ(Verdict::claim_fails, r.verdict);
    EXPECT_EQ(1u, r.failing_claim);
}

// The textbook's way for W(0|0) and H(2|4): d and b read off, put into the
// other two rows, one removed with the other, a and c read.
TEST(Reconstruction, EliminatesAsAtSchool) {
    using Step = curve::EliminationStep::Kind;
    const curve::Reconstruction r = curve::reconstruct(
        {3, StatedSymmetry::none, {at(Kind::inflection, 0, 0), at(Kind::maximum, 2, 4)}});
    EXPECT_EQ((std::vector<int>{3, 2, 1, 0}), r.powers);
    const std::vector<curve::EliminationStep>& steps = r.elimination.steps;
    std::vector<std::pair<Step, std::size_t>> seen;
    for (const curve::EliminationStep& s : steps) {
        seen.emplace_back(s.kind, s.row);
    }
    EXPECT_EQ((std::vector<std::pair<Step, std::size_t>>{{Step::read, 0},
                                                         {Step::read, 1},
                                                         {Step::substituted, 4},
                                                         {Step::substituted, 5},
                                                         {Step::combined, 6},
                                                         {Step::read, 6},
                                                         {Step::substituted, 7},
                                                         {Step::read, 7}}),
              seen);
    // VII = V − 2·VI: 8a + 2c − 2·(12a + c) = −16a = 4.
    const curve::EliminationStep& combined = steps[4];
    EXPECT_EQ(4u, combined.first);
    EXPECT_EQ(5u, combined.second);
    EXPECT_EQ(1, combined.p);
    EXPECT_EQ(2, combined.q);
    EXPECT_EQ(1, combined.divisor);
    EXPECT_EQ((curve::LinearEquation{{rational(-16), {}, {}, {}}, rational(4)}),
              r.elimination.rows[6]);
    // Whole rows that keep several unknowns are divided by what they share.
    // (3a + 3b + c − (a + b + c)) : 2 is a + b = 2.
    const curve::Elimination e =
        curve::eliminate({{{rational(1), rational(1), rational(1)}, rational(3)},
                          {{rational(3), rational(3), rational(1)}, rational(7)},
                          {{rational(1), rational(-1), rational(1)}, rational(1)}},
                         3);
    ASSERT_EQ(curve::Solvability::unique, e.result);
    EXPECT_EQ((std::vector<std::optional<curve::Rational>>{rational(1), rational(1), rational(1)}),
              e.unknowns);
    EXPECT_EQ((curve::LinearEquation{{rational(1), rational(1), {}}, rational(2)}), e.rows[3]);
    EXPECT_TRUE(std::any_of(e.steps.begin(), e.steps.end(), [](const curve::EliminationStep& s) {
        return s.kind == Step::combined && s.divisor == 2;
    }));
}

// Every function of a built task is the one its conditions fix, each given
// number small and whole.
TEST(Reconstruction, BuiltTasksGiveTheirOwnFunction) {
    for (int degree = 2; degree <= 4; ++degree) {
        const std::vector<curve::BuiltExercise>& built = curve::reconstruction_exercises(degree);
        EXPECT_GT(built.size(), 100u) << degree;
        for (const curve::BuiltExercise& e : built) {
            ASSERT_EQ(degree, e.f.degree());
            const std::optional<Conditions> c = curve::nice_conditions(curve::discuss(e.f));
            ASSERT_TRUE(c.has_value());
            const curve::Reconstruction r = curve::reconstruct(*c);
            ASSERT_EQ(Verdict::solved, r.verdict);
            ASSERT_EQ(e.f, r.f);
            for (const Condition& k : c->list) {
                for (const curve::Rational& v : {k.x, k.y, k.slope, k.intercept}) {
                    ASSERT_TRUE(v.is_whole() && curve::within(v, 20));
                }
                // A saddle point is named as one, never as a Wendepunkt.
                if (k.kind == Kind::inflection || k.kind == Kind::inflection_place) {
                    ASSERT_FALSE(curve::value_at(curve::derivative(e.f), k.x).is_zero());
                }
            }
        }
    }
}

// Two tasks are equally hard where their conditions are of the same kinds
// and the elimination meets the same kinds of numbers.
TEST(Reconstruction, RoutesTellEqualTasksApart) {
    const auto route = [](long long x, long long y) {
        return curve::reconstruction_route(
            {3, StatedSymmetry::none, {at(Kind::inflection, 0, 0), at(Kind::maximum, x, y)}});
    };
    // −x³ + 3x and −2x³ + 6x: whole all the way; −¼x³ + 3x has a fraction.
    EXPECT_EQ(route(1, 2), route(1, 4));
    EXPECT_NE(route(1, 2), route(2, 4));
    EXPECT_NE(
        route(1, 2),
        curve::reconstruction_route(
            {3, StatedSymmetry::none, {at(Kind::inflection, 0, 0), at(Kind::minimum, 1, -2)}}));
}

}  // namespace
