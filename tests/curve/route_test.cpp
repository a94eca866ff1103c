#include "curve/route.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using curve::rational;
using curve::RationalPolynomial;

// c0 + c1·x + c2·x² + …, whole coefficients.
RationalPolynomial poly(const std::vector<long long>& c) {
    RationalPolynomial p;
    for (std::size_t k = 0; k < c.size(); ++k) {
        p.terms[k] = rational(c[k]);
    }
    return p;
}

curve::Route route(const std::vector<long long>& c) {
    return curve::route_of(curve::discuss(poly(c)));
}

// Worked out by hand: g is a multiple, mirror image or shift of f, or has
// f's extreme and inflection places at another height; or it has x-values
// of its own.
TEST(Route, CopiedXValuesAreFoundExactly) {
    const struct {
        std::vector<long long> f;
        std::vector<long long> g;
        bool copies;
        const char* why;
    } cases[] = {
        {{0, -3, 0, 1}, {0, -3, 0, 1}, true, "the same"},
        {{0, -3, 0, 1}, {0, 6, 0, -2}, true, "−2·f"},
        {{0, 0, -4, 0, 1}, {0, 0, -8, 0, 2}, true, "2·f"},
        {{0, 0, 0, -4, 1}, {0, 0, 0, 4, 1}, true, "f(−x): x⁴ + 4x³"},
        // f(x − 1) for f = x³ − 3x: (x − 1)³ − 3(x − 1) = x³ − 3x² + 2.
        {{0, -3, 0, 1}, {2, 0, -3, 1}, true, "a shift"},
        // 3·f(−x + 2) for f = x³ − 3x: −3x³ + 18x² − 27x + 6.
        {{0, -3, 0, 1}, {6, -27, 18, -3}, true, "mirrored, shifted and stretched"},
        {{0, -3, 0, 1}, {5, -3, 0, 1}, true, "f + 5: the same extreme places"},
        {{0, 0, -4, 0, 1}, {7, 0, -4, 0, 1}, true, "f + 7"},
        // f(x − 1) + 1: extreme places 0 and 2 instead of −1 and 1.
        {{0, -3, 0, 1}, {3, 0, -3, 1}, false, "shifted and raised"},
        {{0, -3, 0, 1}, {0, -12, 0, 1}, false, "x³ − 12x"},
        {{0, 0, -4, 0, 1}, {0, 0, -9, 0, 1}, false, "x⁴ − 9x²"},
        {{0, -3, 0, 1}, {0, 0, -4, 0, 1}, false, "another degree"},
    };
    const auto x_values = [](const std::vector<long long>& c) {
        return curve::x_values_of(curve::discuss(poly(c)));
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.copies, curve::copies_x_values(poly(c.f), poly(c.g))) << c.why;
        EXPECT_EQ(c.copies, curve::copies_x_values(poly(c.g), poly(c.f))) << c.why << ", turned";
        EXPECT_EQ(c.copies, curve::copies_x_values(x_values(c.f), x_values(c.g))) << c.why;
    }
    // Other functions with the same x-values: −x⁴ − 4x³ − 50x² − 92x has
    // the zeros −2 and 0 and its extreme point at −1; −x⁴ + 4x³ − 10x² + 12x the zeros
    // 0 and 2 and its extreme point at 1: the mirror image of all three.
    const struct {
        std::vector<long long> f;
        std::vector<long long> g;
        bool copies;
        const char* why;
    } by_values[] = {
        {{0, -92, -50, -4, -1}, {0, 12, -10, 4, -1}, true, "every x-value mirrored"},
        // x³ − 3x² + 2 (zeros 1, 1 ± √3; places 0, 1, 2) and x³ − 3x² − 9x
        // + 11 (zeros 1, 1 ± 2√3; places −1, 1, 3): only 1 in common.
        {{2, 0, -3, 1}, {11, -9, -3, 1}, false, "one x-value shared"},
        // x⁴ − 2x² (zeros 0, ±√2; places 0, ±1, ±√3/3) and x⁴ − 2x² shifted
        // by 1 and raised by 1: the places shifted, the zeros not.
        {{0, 0, -2, 0, 1}, {0, 0, 4, -4, 1}, false, "places shifted, zeros elsewhere"},
    };
    for (const auto& c : by_values) {
        EXPECT_EQ(c.copies, curve::copies_x_values(x_values(c.f), x_values(c.g))) << c.why;
        EXPECT_EQ(c.copies, curve::copies_x_values(x_values(c.g), x_values(c.f))) << c.why;
    }
}

// The route names the way to each result, not the results: a multiple and
// a mirror image take the same; one step or one kind of number otherwise
// makes another.
TEST(Route, SameWayAndKindsOfNumberMakeTheSameRoute) {
    EXPECT_EQ(route({0, -3, 0, 1}), route({0, 6, 0, -2}));
    EXPECT_EQ(route({0, 0, 0, -4, 1}), route({0, 0, 0, 4, 1}));
    // x³ − 12x and x³ − 3x: zeros ±2√3 and ±√3, extreme places ±2 and ±1.
    EXPECT_EQ(route({0, -3, 0, 1}), route({0, -12, 0, 1}));
    const struct {
        std::vector<long long> f;
        std::vector<long long> g;
        const char* differs;
    } differing[] = {
        // x³ − 4x: whole zeros; x³ − 3x: zeros with roots.
        {{0, -4, 0, 1}, {0, -3, 0, 1}, "the kind of the zeros"},
        // x³ − 3x + 2 = (x − 1)²(x + 2): a guessed root and Horner.
        {{2, -3, 0, 1}, {0, -3, 0, 1}, "guessing instead of factoring out"},
        // x⁴ − 4x³: a saddle point, decided by the sign change.
        {{0, 0, 0, -4, 1}, {0, 0, -6, 0, 1}, "a saddle point"},
        // x⁴ − 5x² + 4 by substitution, x⁴ − 4x³ + 4x² by factoring out.
        {{4, 0, -5, 0, 1}, {0, 0, 4, -4, 1}, "the substitution"},
        // 2x³ − 3x²: N(3/2|0), W(1/2|−1/2); x³ − 3x²: N(3|0), W(1|−2).
        {{0, 0, -3, 2}, {0, 0, -3, 1}, "fractions instead of whole numbers"},
    };
    for (const auto& c : differing) {
        EXPECT_NE(route(c.f), route(c.g)) << c.differs;
    }
}

}  // namespace
