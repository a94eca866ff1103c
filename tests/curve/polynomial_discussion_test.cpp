#include "curve/polynomial_discussion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "curve/analysis.hpp"
#include "curve/exact.hpp"

namespace {

using curve::PointType;
using curve::rational;
using curve::Rational;
using curve::RationalPolynomial;
using curve::Surd;

// a0 + a1·x + …, each coefficient as numerator/denominator.
RationalPolynomial poly(const std::vector<std::pair<long long, long long>>& terms) {
    RationalPolynomial p;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        p.terms[k] = rational(terms[k].first, terms[k].second);
    }
    return p;
}

// A root as text: exact ones as "r+s*sqrt(d)" in lowest terms, numeric
// ones as "~hundredths", with the multiplicity where it is not 1.
std::string text_of(const curve::RealRoot& r) {
    const auto q = [](const Rational& x) {
        std::string t = x.numerator.str();
        return x.denominator == 1 ? t : t + "/" + x.denominator.str();
    };
    std::string t;
    if (!r.exact) {
        t = "~" + r.hundredths.str();
    } else if (r.value.is_rational()) {
        t = q(r.value.rational_part);
    } else {
        t = q(r.value.rational_part) + "+" + q(r.value.root_factor) + "*sqrt(" +
            r.value.radicand.str() + ")";
    }
    return r.multiplicity == 1 ? t : t + " x" + std::to_string(r.multiplicity);
}

std::vector<std::string> roots_of(const curve::Solving& s) {
    std::vector<std::string> texts;
    for (const curve::RealRoot& r : s.roots) {
        texts.push_back(text_of(r));
    }
    return texts;
}

std::vector<std::string> points_of(const std::vector<curve::CurvePoint>& points) {
    std::vector<std::string> texts;
    for (const curve::CurvePoint& p : points) {
        std::string y;
        if (p.x.exact) {
            curve::RealRoot as_root;
            as_root.value = p.y;
            y = text_of(as_root);
        } else {
            y = "~" + p.y_hundredths.str();
        }
        const char* kind[] = {"H", "T", "S", "W", "-"};
        curve::RealRoot x = p.x;
        x.multiplicity = 1;
        texts.push_back(std::string(kind[static_cast<int>(p.type)]) + "(" + text_of(x) + "|" + y +
                        ")");
    }
    return texts;
}

// Worked out by hand.
TEST(PolynomialDiscussion, TextbookFunctions) {
    struct Case {
        const char* f;
        RationalPolynomial p;
        std::vector<std::string> zeros;
        std::vector<std::string> extrema;
        std::vector<std::string> inflections;
    };
    const std::vector<Case> cases = {
        // x(x − 3)²; f′ = 3(x − 1)(x − 3), f″ = 6x − 12.
        {"x^3 - 6x^2 + 9x",
         poly({{0, 1}, {9, 1}, {-6, 1}, {1, 1}}),
         {"0", "3 x2"},
         {"H(1|4)", "T(3|0)"},
         {"W(2|2)"}},
        // x²(x² − 2); f′ = 4x(x² − 1); f″ = 12x² − 4 = 0 at ±√3/3, f(±√3/3) = −5/9.
        {"x^4 - 2x^2",
         poly({{0, 1}, {0, 1}, {-2, 1}, {0, 1}, {1, 1}}),
         {"0+-1*sqrt(2)", "0 x2", "0+1*sqrt(2)"},
         {"T(-1|-1)", "H(0|0)", "T(1|-1)"},
         {"W(0+-1/3*sqrt(3)|-5/9)", "W(0+1/3*sqrt(3)|-5/9)"}},
        // ⅓x³ − x = x(⅓x² − 1): 0, ±√3; f′ = x² − 1; f(±1) = ∓2/3.
        {"1/3x^3 - x",
         poly({{0, 1}, {-1, 1}, {0, 1}, {1, 3}}),
         {"0+-1*sqrt(3)", "0", "0+1*sqrt(3)"},
         {"H(-1|2/3)", "T(1|-2/3)"},
         {"W(0|0)"}},
        // No rational root: ±1 tried; three roots found numerically.
        // f′ = 3x² − 3: H(−1|3), T(1|−1).
        {"x^3 - 3x + 1",
         poly({{1, 1}, {-3, 1}, {0, 1}, {1, 1}}),
         {"~-188", "~35", "~153"},
         {"H(-1|3)", "T(1|-1)"},
         {"W(0|1)"}},
        // (x − 1)²(x + 2) = x³ − 3x + 2.
        {"(x-1)^2(x+2)",
         poly({{2, 1}, {-3, 1}, {0, 1}, {1, 1}}),
         {"-2", "1 x2"},
         {"H(-1|4)", "T(1|0)"},
         {"W(0|2)"}},
        // ½x⁴ − 4x² + 6 = ½(x² − 2)(x² − 6); f′ = 2x(x² − 4); f″ = 6x² − 8,
        // 0 at ±2/√3 = ±(2/3)√3, where x² = 4/3 and f = 8/9 − 16/3 + 6 = 14/9.
        {"0,5x^4 - 4x^2 + 6",
         poly({{6, 1}, {0, 1}, {-4, 1}, {0, 1}, {1, 2}}),
         {"0+-1*sqrt(6)", "0+-1*sqrt(2)", "0+1*sqrt(2)", "0+1*sqrt(6)"},
         {"T(-2|-2)", "H(0|6)", "T(2|-2)"},
         {"W(0+-2/3*sqrt(3)|14/9)", "W(0+2/3*sqrt(3)|14/9)"}},
        // x⁴: a fourfold zero, T(0|0) by the sign change, no inflection point.
        {"x^4", poly({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}}), {"0 x4"}, {"T(0|0)"}, {"-(0|0)"}},
        // x³ − 3x² + 3x − 1 = (x − 1)³: a saddle point.
        {"(x-1)^3", poly({{-1, 1}, {3, 1}, {-3, 1}, {1, 1}}), {"1 x3"}, {"S(1|0)"}, {"W(1|0)"}},
        // x⁴ + x: 0 and the cube root of −1 = −1; f′ = 4x³ + 1 has the one root
        // −(1/4)^(1/3) ≈ −0,63, a minimum.
        {"x^4 + x",
         poly({{0, 1}, {1, 1}, {0, 1}, {0, 1}, {1, 1}}),
         {"-1", "0"},
         {"T(~-63|~-47)"},
         {"-(0|0)"}},
        // A line and a constant.
        {"2x - 4", poly({{-4, 1}, {2, 1}}), {"2"}, {}, {}},
        {"5", poly({{5, 1}}), {}, {}, {}},
        // x⁴ + 1: no real zero (z = x² has none).
        {"x^4 + 1", poly({{1, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}}), {}, {"T(0|1)"}, {"-(0|1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const curve::PolynomialDiscussion d = curve::discuss(c.p);
        EXPECT_EQ(c.zeros, roots_of(d.zeros));
        EXPECT_EQ(c.extrema, points_of(d.extrema));
        EXPECT_EQ(c.inflections, points_of(d.inflections));
    }
}

// Large and awkward coefficients: every root given is one: p(x) = 0
// exactly, or p's part without multiple roots changes its sign across the
// bracket of a numeric root; and the roots ascend.
// Worked out by hand from the exponents and the term of highest power.
TEST(PolynomialDiscussion, SymmetryAndBehaviourAtInfinity) {
    using curve::Symmetry;
    struct Case {
        const char* f;
        RationalPolynomial p;
        Symmetry symmetry;
        std::vector<int> even;
        std::vector<int> odd;
        int degree;
        int at_minus_infinity;
        int at_plus_infinity;
    };
    const std::vector<Case> cases = {
        {"x^4", poly({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}}), Symmetry::y_axis, {4}, {}, 4, 1, 1},
        {"-1/2 x^4 + 3x^2 - 7",
         poly({{-7, 1}, {0, 1}, {3, 1}, {0, 1}, {-1, 2}}),
         Symmetry::y_axis,
         {4, 2, 0},
         {},
         4,
         -1,
         -1},
        {"x^3 - 3x",
         poly({{0, 1}, {-3, 1}, {0, 1}, {1, 1}}),
         Symmetry::origin,
         {},
         {3, 1},
         3,
         -1,
         1},
        {"-2x^3", poly({{0, 1}, {0, 1}, {0, 1}, {-2, 1}}), Symmetry::origin, {}, {3}, 3, 1, -1},
        {"x^4 - 4x^3",
         poly({{0, 1}, {0, 1}, {0, 1}, {-4, 1}, {1, 1}}),
         Symmetry::neither,
         {4},
         {3},
         4,
         1,
         1},
        {"x^3 + 1", poly({{1, 1}, {0, 1}, {0, 1}, {1, 1}}), Symmetry::neither, {0}, {3}, 3, -1, 1},
        {"-x + 2", poly({{2, 1}, {-1, 1}}), Symmetry::neither, {0}, {1}, 1, 1, -1},
        // A constant keeps its value on both sides; the zero function is
        // symmetric both ways.
        {"5", poly({{5, 1}}), Symmetry::y_axis, {0}, {}, 0, 0, 0},
        {"0", poly({{0, 1}}), Symmetry::both, {}, {}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const curve::PolynomialDiscussion d = curve::discuss(c.p);
        EXPECT_EQ(c.symmetry, d.symmetry);
        EXPECT_EQ(c.even, d.even_exponents);
        EXPECT_EQ(c.odd, d.odd_exponents);
        EXPECT_EQ(c.degree, d.ends.degree);
        EXPECT_EQ(c.at_minus_infinity, d.ends.at_minus_infinity);
        EXPECT_EQ(c.at_plus_infinity, d.ends.at_plus_infinity);
    }
}

TEST(PolynomialDiscussion, NeverAWrongRootEvenForLargeNumbers) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<long long> numerator(-1000000000, 1000000000);
    std::uniform_int_distribution<long long> denominator(1, 10000);
    int checked = 0;
    for (int i = 0; i < 300; ++i) {
        RationalPolynomial p;
        for (Rational& t : p.terms) {
            t = random() % 3 == 0 ? rational(0) : rational(numerator(random), denominator(random));
        }
        const curve::PolynomialDiscussion d = curve::discuss(p);
        for (const curve::Solving* s : {&d.zeros, &d.critical, &d.flex}) {
            for (std::size_t k = 0; k < s->roots.size(); ++k) {
                const curve::RealRoot& r = s->roots[k];
                if (r.exact) {
                    EXPECT_EQ(0, curve::sign(curve::value_at(s->p, r.value)));
                } else {
                    // Its roots are roots of p.
                    EXPECT_EQ(-1, curve::remainder(s->p, r.isolating).degree());
                    EXPECT_EQ(-curve::sign(curve::value_at(r.isolating, r.low)),
                              curve::sign(curve::value_at(r.isolating, r.high)));
                    EXPECT_NE(0, curve::sign(curve::value_at(r.isolating, r.low)));
                }
                if (k > 0) {
                    EXPECT_TRUE(curve::root_less(s->roots[k - 1], r));
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace

namespace {

Rational from_fraction(const curve::exact::Fraction& f) {
    return curve::rational(curve::BigInteger(f.numerator), curve::BigInteger(f.denominator));
}

PointType from_verdict(curve::exact::Verdict v) {
    switch (v) {
        case curve::exact::Verdict::maximum:
            return PointType::maximum;
        case curve::exact::Verdict::minimum:
            return PointType::minimum;
        case curve::exact::Verdict::saddle:
            return PointType::saddle;
        case curve::exact::Verdict::inflection:
            return PointType::inflection;
        case curve::exact::Verdict::no_inflection:
            break;
    }
    return PointType::no_inflection;
}

// The sheet solves the generator's exercises and their shifts by the
// discussion of any polynomial; the family's own exact analysis, written
// apart from it in 128-bit integers, must find the same points of the same
// kinds for every nice exercise of a bank, moved or not.
TEST(PolynomialDiscussion, AgreesWithTheFamilysExactAnalysisOnEveryNiceExercise) {
    int compared = 0;
    for (double a = -6; a <= 6; ++a) {
        for (double b = -6; b <= 6; ++b) {
            for (double c = -6; c <= 6; ++c) {
                const curve::Coefficients g{a, b, c};
                if (!curve::is_nice_exercise(curve::analyse_exercise(g)) ||
                    (a == 0 && b == 0 && c == 0)) {
                    continue;
                }
                for (const int shift : {0, 2, -3}) {
                    const curve::exact::ExactAnalysis e =
                        curve::exact::analyse_shifted_exactly(g, shift);
                    const curve::exact::Polynomial& f = e.f;
                    RationalPolynomial p;
                    for (std::size_t k = 0; k < f.terms.size(); ++k) {
                        p.terms[k] = rational(curve::BigInteger(f.terms[k]));
                    }
                    const curve::PolynomialDiscussion d = curve::discuss(p);
                    const std::string where =
                        std::to_string(int(a)) + " " + std::to_string(int(b)) + " " +
                        std::to_string(int(c)) + " by " + std::to_string(shift);
                    const auto same = [&](const std::vector<curve::CurvePoint>& points,
                                          const auto& candidates, int count) {
                        ASSERT_EQ(static_cast<std::size_t>(count), points.size()) << where;
                        for (std::size_t i = 0; i < points.size(); ++i) {
                            const auto& candidate = candidates[i];
                            ASSERT_TRUE(points[i].x.exact && candidate.y) << where;
                            ASSERT_TRUE(points[i].x.value.is_rational() &&
                                        points[i].y.is_rational())
                                << where;
                            EXPECT_EQ(from_fraction(candidate.x), points[i].x.value.rational_part)
                                << where;
                            EXPECT_EQ(from_fraction(*candidate.y), points[i].y.rational_part)
                                << where;
                            EXPECT_EQ(from_verdict(candidate.verdict), points[i].type) << where;
                        }
                    };
                    same(d.extrema, e.extremum_candidates, e.extremum_candidate_count);
                    same(d.inflections, e.inflection_candidates, e.inflection_candidate_count);
                    EXPECT_EQ(static_cast<std::size_t>(e.zeros), d.zeros.roots.size()) << where;
                    for (const curve::RealRoot& r : d.zeros.roots) {
                        ASSERT_TRUE(r.exact && r.value.is_rational()) << where;
                        EXPECT_EQ(0, curve::sign(curve::value_at(p, r.value.rational_part)));
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 300);
}

}  // namespace
