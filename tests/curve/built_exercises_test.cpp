#include "curve/built_exercises.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "curve/integral.hpp"

namespace {

using curve::Values;

curve::RationalPolynomial polynomial(std::vector<long long> from_x4) {
    curve::RationalPolynomial p;
    for (std::size_t i = 0; i < from_x4.size(); ++i) {
        p.terms[from_x4.size() - 1 - i] = curve::rational(from_x4[i]);
    }
    return p;
}

// Worked out by hand; each row: f from the highest power, and whether it
// fits for ganz, klassenarbeit, wurzeln.
TEST(BuiltExercises, WhatAStudentSolvesByHand) {
    struct Case {
        std::vector<long long> f;
        bool whole;
        bool class_test;
        bool roots;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{1, 0, -3, 0}, true, true, true, "x³ − 3x: 0, ±√3; H(−1|2), T(1|−2), W(0|0)"},
        {{1, -3, 3, 0}, true, true, true, "x³ − 3x² + 3x = (x − 1)³ + 1: S(1|1) away from 0"},
        {{1, 0, -6, 0}, false, false, true, "x³ − 6x: extreme places ±√2"},
        {{1, 0, -2, 0, 0}, false, true, true, "x⁴ − 2x²: W(±√3/3 | −5/9)"},
        {{1, 0, -8, 0, 15}, false, true, true, "(x² − 3)(x² − 5): T(±2|−1), H(0|15)"},
        {{1, 0, -3, 1}, false, false, false, "x³ − 3x + 1: zeros only numerically"},
        {{1, 0, -4, 0, 2}, false, false, false, "x⁴ − 4x² + 2: zeros ±√(2 ± √2)"},
        {{1, 0, -50, 0, 0}, false, false, false, "x⁴ − 50x²: T(±5|−625) too low"},
        {{101, 0, 0}, false, false, false, "101x²: a coefficient above 100"},
        {{2, -3, 0, 0}, false, true, true, "2x³ − 3x²: W(1/2|−1/2)"},
        {{1, -4, 5, 0, 0},
         false,
         false,
         true,
         "x⁴ − 4x³ + 5x²: W(1 ± √6/6 | …) with a height of roots, no test's number"},
    };
    for (const Case& c : cases) {
        const curve::PolynomialDiscussion d = curve::discuss(polynomial(c.f));
        EXPECT_EQ(c.whole, curve::fits(d, Values::whole)) << c.why;
        EXPECT_EQ(c.class_test, curve::fits(d, Values::class_test)) << c.why;
        EXPECT_EQ(c.roots, curve::fits(d, Values::roots)) << c.why;
    }
}

bool has_saddle_away_from_origin(const curve::RationalPolynomial& f) {
    const curve::PolynomialDiscussion d = curve::discuss(f);
    return std::any_of(d.extrema.begin(), d.extrema.end(), [](const curve::CurvePoint& p) {
        return p.type == curve::PointType::saddle && p.x.approximate != 0.0;
    });
}

TEST(BuiltExercises, EveryAdvertisedShapeOfEveryDegree) {
    for (const Values values : {Values::whole, Values::class_test, Values::roots}) {
        const std::vector<curve::BuiltExercise> cubics = curve::built_exercises(3, values);
        const std::vector<curve::BuiltExercise> quartics = curve::built_exercises(4, values);
        const auto some = [](const std::vector<curve::BuiltExercise>& pool, auto&& wanted) {
            return std::any_of(pool.begin(), pool.end(), wanted);
        };
        const int v = static_cast<int>(values);
        EXPECT_TRUE(std::all_of(cubics.begin(), cubics.end(),
                                [](const auto& e) { return e.shape.degree == 3; }));
        EXPECT_TRUE(std::all_of(quartics.begin(), quartics.end(),
                                [](const auto& e) { return e.shape.degree == 4; }));
        // Three zeros, two extreme points and an inflection point.
        EXPECT_TRUE(some(cubics, [](const auto& e) {
            return e.shape == curve::Shape{3, 3, 1, 1, 0, 1};
        })) << v;
        // W and M: three extreme points, two inflection points. No such
        // quartic has whole extreme and inflection points (f′ = 4a(x − p)
        // (x − q)(x − r) would need (p + q + r)² − 3(pq + pr + qr) to be a
        // square with the right remainders; none exists with the places
        // from −9 to 9), so ganz has none.
        const bool w_and_m = values != Values::whole;
        EXPECT_EQ(w_and_m, some(quartics,
                                [](const auto& e) {
                                    return e.shape.maxima == 1 && e.shape.minima == 2 &&
                                           e.shape.inflections == 2;
                                }))
            << v;
        EXPECT_EQ(w_and_m, some(quartics,
                                [](const auto& e) {
                                    return e.shape.maxima == 2 && e.shape.minima == 1 &&
                                           e.shape.zeros == 4;
                                }))
            << v;
        // A saddle point away from the origin, in both degrees.
        EXPECT_TRUE(some(cubics, [](const auto& e) { return has_saddle_away_from_origin(e.f); }))
            << v;
        EXPECT_TRUE(some(quartics, [](const auto& e) { return has_saddle_away_from_origin(e.f); }))
            << v;
        // A biquadratic curve (no odd powers) with four zeros: a W or M.
        EXPECT_EQ(w_and_m, some(quartics,
                                [](const auto& e) {
                                    return e.f.terms[1].is_zero() && e.f.terms[3].is_zero() &&
                                           e.shape.zeros == 4;
                                }))
            << v;
    }
}

// The table the pools are read from holds what the rules build now, in
// their order, with the shapes of the exact discussion; and its file is
// the writer's text, so that writing it anew changes nothing.
TEST(BuiltExercises, TableHoldsWhatTheRulesBuild) {
#ifndef _WIN32
    std::ifstream file(AUFGABEN_SOURCE_DIR "/src/curve/built_table.inc", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::ostringstream written;
    written << file.rdbuf();
    EXPECT_TRUE(written.str() == curve::built_table_text())
        << "cmake --build build/test --target built_table";
#endif
    for (const int degree : {3, 4}) {
        for (const Values values : {Values::whole, Values::class_test, Values::roots}) {
            const auto read = curve::built_exercises(degree, values);
            const auto built = curve::build_exercises(degree, values);
            ASSERT_EQ(built.size(), read.size()) << degree;
            for (std::size_t i = 0; i < built.size(); ++i) {
                ASSERT_TRUE(read[i].f == built[i].f) << degree << " " << i;
                ASSERT_EQ(built[i].shape, read[i].shape) << degree << " " << i;
            }
        }
    }
}

// ganz ⊂ klassenarbeit ⊂ wurzeln, each exercise with the same shape.
TEST(BuiltExercises, WholeValuesAreAClassTestsAndThoseAllowRoots) {
    for (const int degree : {3, 4}) {
        const auto whole = curve::built_exercises(degree, Values::whole);
        const auto class_test = curve::built_exercises(degree, Values::class_test);
        const auto roots = curve::built_exercises(degree, Values::roots);
        EXPECT_LT(whole.size(), class_test.size());
        EXPECT_LT(class_test.size(), roots.size());
        const auto within = [](const auto& smaller, const auto& larger) {
            return std::all_of(smaller.begin(), smaller.end(), [&](const curve::BuiltExercise& e) {
                return std::any_of(larger.begin(), larger.end(),
                                   [&](const curve::BuiltExercise& l) {
                                       return l.f == e.f && l.shape == e.shape;
                                   });
            });
        };
        EXPECT_TRUE(within(whole, class_test)) << degree;
        EXPECT_TRUE(within(class_test, roots)) << degree;
    }
}

// Built another way, as a teacher would: cubics from their extreme places
// p < q, f′ = 3a(x − p)(x − q), and cubics without extreme points,
// f′ = 3a((x − u)² + v) with v > 0; each with a whole zero z. Each that
// fits must be in the pool: no quick test before the exact one may drop it.
TEST(BuiltExercises, EveryCubicThatFitsIsThere) {
    const std::vector<curve::BuiltExercise> pool = curve::built_exercises(3, Values::class_test);
    int checked = 0;
    const auto check = [&](long long a, long long b, long long c) {
        for (long long z = -3; z <= 3; ++z) {
            const long long d = -(a * z * z * z + b * z * z + c * z);
            const curve::RationalPolynomial f = polynomial({0, a, b, c, d});
            if (curve::fits(curve::discuss(f), Values::class_test)) {
                ++checked;
                EXPECT_TRUE(std::any_of(pool.begin(), pool.end(),
                                        [&](const curve::BuiltExercise& e) { return e.f == f; }))
                    << a << " " << b << " " << c << " " << d;
            }
        }
    };
    for (long long a : {-2LL, -1LL, 1LL, 2LL}) {
        for (long long p = -3; p <= 3; ++p) {
            for (long long q = p + 1; q <= 3; ++q) {
                if ((3 * a * (p + q)) % 2 == 0) {
                    check(a, -3 * a * (p + q) / 2, 3 * a * p * q);
                }
            }
        }
        for (long long u = -2; u <= 2; ++u) {
            for (long long v = 1; v <= 3; ++v) {
                check(a, -3 * a * u, 3 * a * (u * u + v));
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// The textbook's cubics: each has three distinct whole zeros from −5 to 5,
// counted by trying every whole number there, small coefficients, and a
// discussion of the kind a student does with roots allowed.
TEST(BuiltExercises, WholeZeroCubicsHaveThreeWholeZeros) {
    const std::vector<curve::BuiltExercise>& cubics = curve::whole_zero_cubics();
    ASSERT_GE(cubics.size(), 100u);
    for (const curve::BuiltExercise& e : cubics) {
        SCOPED_TRACE(testing::Message()
                     << e.f.terms[3].numerator << "x^3 + " << e.f.terms[2].numerator << "x^2 + "
                     << e.f.terms[1].numerator << "x + " << e.f.terms[0].numerator);
        ASSERT_EQ(3, e.f.degree());
        int whole = 0;
        for (int x = -5; x <= 5; ++x) {
            whole += curve::value_at(e.f, curve::rational(x)).is_zero() ? 1 : 0;
        }
        EXPECT_EQ(3, whole);
        EXPECT_EQ(3, e.shape.zeros);
        for (const curve::Rational& c : e.f.terms) {
            EXPECT_TRUE(c.is_whole() && curve::magnitude(c.numerator) <= curve::largest_number);
        }
        EXPECT_TRUE(curve::fits(curve::discuss(e.f), Values::roots));
    }
}

}  // namespace
