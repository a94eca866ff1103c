#include "curve/row_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "curve/analysis.hpp"
#include "curve/family.hpp"

namespace {

using curve::RowScreen;
using curve::screen_row;
using curve::screen_triple;

bool accepted(double a, double b, double c) {
    return curve::is_nice_exercise(curve::analyse_exercise({a, b, c}));
}

// Checks the screen of the row (a, b) for c from first to last against the
// full analysis; returns how many triples the screen settled.
long check_row(double a, double b, double first, double last) {
    RowScreen row = screen_row(a, b);
    long settled = 0;
    for (double c = first; c <= last; c += 1.0) {
        const int screened = screen_triple(row, c);
        if (screened == curve::SCREEN_UNKNOWN) {
            continue;
        }
        ++settled;
        EXPECT_EQ(screened == curve::SCREEN_ACCEPTED, accepted(a, b, c))
            << a << ", " << b << ", " << c;
        if (testing::Test::HasFailure()) {
            break;
        }
    }
    return settled;
}

TEST(RowScreen, AgreesWithTheFullAnalysisOverAWholeCube) {
    long settled = 0;
    for (double a = -100; a <= 100 && !HasFailure(); a += 1) {
        for (double b = -100; b <= 100 && !HasFailure(); b += 1) {
            settled += check_row(a, b, -100, 100);
        }
    }
    // Not a matter of correctness, but the reason the screen exists.
    EXPECT_GT(settled, 8'000'000);
}

TEST(RowScreen, AgreesWithTheFullAnalysisForLargeCoefficients) {
    std::mt19937 random(815);
    constexpr double limit = RowScreen::exact_limit;
    std::uniform_real_distribution<double> anywhere(-limit, limit);
    auto whole = [&] { return std::round(anywhere(random)); };
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        // Rows whose a and b share many factors have many divisor candidates.
        const double factor = std::round(std::abs(anywhere(random)) / 4096) + 1;
        const double a = 6 * factor * std::round(whole() / (6 * factor * 64));
        const double b = 2 * factor * std::round(whole() / (2 * factor * 64));
        const double c = whole();
        check_row(a, b, c - 300, c + 300);
        check_row(whole(), whole(), c - 300, c + 300);
    }
    // Across the edge of the exact range the screen steps aside.
    for (double a : {limit - 6, limit, limit + 6, -limit - 6}) {
        for (double b : {limit - 2, limit, limit + 2, -limit}) {
            check_row(a, b, limit - 200, limit + 200);
            check_row(a, b, -limit - 200, -limit + 200);
        }
    }
}

// The divisor test is where the screen could go wrong: built from whole
// inflection points p and q, f'' = 12c (x - p)(x - q) gives b = -2c (p + q)
// and a = 6c pq, and such a triple must never be rejected by the screen.
TEST(RowScreen, NeverRejectsWholeInflectionPoints) {
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> small(-60, 60);
    int built = 0;
    while (built < 20000) {
        const double c = small(random);
        const double p = small(random);
        const double q = small(random);
        const double a = 6 * c * p * q;
        const double b = -2 * c * (p + q);
        if (c == 0 || p == q || std::abs(a) > RowScreen::exact_limit ||
            std::abs(b) > RowScreen::exact_limit) {
            continue;
        }
        ++built;
        const curve::ExerciseAnalysis analysis = curve::analyse_exercise({a, b, c});
        ASSERT_EQ(2, analysis.inflection_count) << a << ", " << b << ", " << c;
        RowScreen row = screen_row(a, b);
        const int screened = screen_triple(row, c);
        ASSERT_NE(curve::SCREEN_REJECTED, screened) << a << ", " << b << ", " << c;
        if (screened == curve::SCREEN_ACCEPTED) {
            ASSERT_TRUE(curve::is_nice_exercise(analysis));
        }
    }
}

TEST(RowScreen, FallingValuesOfCStillGetTheRightAnswer) {
    // Candidates: the divisors of gcd(-8 / 2, -12 / 6) = 2; the discriminant
    // 36b^2 - 96ac is positive for c > -2.
    RowScreen row = screen_row(-12, -8);
    EXPECT_EQ(curve::SCREEN_UNKNOWN, screen_triple(row, 2));
    EXPECT_EQ(curve::SCREEN_REJECTED, screen_triple(row, 3));
    EXPECT_EQ(curve::SCREEN_UNKNOWN, screen_triple(row, 1));
    EXPECT_EQ(curve::SCREEN_UNKNOWN, screen_triple(row, -1));
    EXPECT_EQ(curve::SCREEN_REJECTED, screen_triple(row, 5));
    EXPECT_EQ(curve::SCREEN_UNKNOWN, screen_triple(row, -2));  // discriminant 0
    EXPECT_EQ(curve::SCREEN_ACCEPTED, screen_triple(row, -3));
}

// The walk hands on the accepted triples, a outermost and c innermost, and
// ends the moment its reader says stop.
TEST(FamilyWalk, HandsOnEveryAcceptedTripleInOrderAndStopsWhenAsked) {
    std::vector<curve::Coefficients> all;
    curve::walk_family(-5, 5, [&](const curve::Coefficients& k) {
        all.push_back(k);
        return true;
    });
    std::vector<curve::Coefficients> expected;
    for (double a = -5; a <= 5; ++a) {
        for (double b = -5; b <= 5; ++b) {
            for (double c = -5; c <= 5; ++c) {
                if (accepted(a, b, c)) {
                    expected.push_back({a, b, c});
                }
            }
        }
    }
    ASSERT_EQ(expected.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(all[i].a == expected[i].a && all[i].b == expected[i].b &&
                    all[i].c == expected[i].c)
            << i;
    }

    int calls = 0;
    curve::walk_family(-600, 600, [&](const curve::Coefficients&) { return ++calls < 3; });
    EXPECT_EQ(3, calls);
    curve::walk_family(1, 0, [&](const curve::Coefficients&) { return ++calls > 0; });
    EXPECT_EQ(3, calls);
}

}  // namespace
