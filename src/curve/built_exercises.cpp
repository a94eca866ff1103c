#include "curve/built_exercises.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string_view>

namespace curve {
namespace {

// The factors of f′ and the places of the guessed zero stay within these,
// which keeps every point of a kept exercise near the origin.
constexpr int root_reach = 6;                     // whole roots of f′ and zeros from −6 to 6
constexpr int largest_leading = 4;                // f's leading coefficient from −4 to 4
constexpr int quadratic_linear = 2 * root_reach;  // s in x² + s·x + t
constexpr int quadratic_constant = root_reach * root_reach;  // t
// The largest denominator of a height in a class test: 27ths come from
// the inflection point of a cubic at a third.
constexpr int largest_height_denominator = 27;
// Irrational roots of f′, (−s ± √D) / 2, only with a small D.
constexpr long long largest_irrational = 48;

bool is_whole(const Surd& v) { return v.is_rational() && v.rational_part.is_whole(); }

bool within_bounds(double v) { return std::fabs(v) <= largest_number; }

bool solved_by_hand(const Solving& s) {
    return s.method != Method::numeric &&
           std::all_of(s.roots.begin(), s.roots.end(), [](const RealRoot& r) { return r.exact; });
}

bool point_fits(const CurvePoint& p, bool whole) {
    return p.x.exact && within_bounds(p.x.approximate) && within_bounds(p.approximate_y) &&
           (!whole || (is_whole(p.x.value) && is_whole(p.y)));
}

using Coefficients = std::array<long long, RationalPolynomial::most_terms>;

RationalPolynomial polynomial_of(const Coefficients& c) {
    RationalPolynomial p;
    for (std::size_t k = 0; k < c.size(); ++k) {
        p.terms[k] = rational(c[k]);
    }
    return p;
}

long long value_at(const Coefficients& c, long long x) {
    long long sum = 0;
    for (std::size_t k = c.size(); k-- > 0;) {
        sum = sum * x + c[k];
    }
    return sum;
}

bool small(long long v) { return v >= -largest_number && v <= largest_number; }

bool perfect_square(long long v) {
    if (v < 0) {
        return false;
    }
    const auto r = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(v))));
    return r * r == v;
}

// The whole roots of f′, where f must stay small (they are its extreme or
// saddle points): a quick test before the exact discussion.
struct WholeRoots {
    std::array<long long, 3> at{};
    int count = 0;
};

// Adds a·n·∫p (p monic of degree n − 1, its constant term at index 0) with
// each constant that gives f a whole zero from −root_reach to root_reach,
// or, for an even f, each small constant for which the substitution gives
// rational z; only where every coefficient is whole and small.
void add_integrals(const Coefficients& p, int degree, const WholeRoots& roots,
                   std::vector<Coefficients>& out) {
    const auto add = [&](const Coefficients& f) {
        for (int i = 0; i < roots.count; ++i) {
            if (!small(value_at(f, roots.at[static_cast<std::size_t>(i)]))) {
                return;
            }
        }
        out.push_back(f);
    };
    for (int a = -largest_leading; a <= largest_leading; ++a) {
        if (a == 0) {
            continue;
        }
        Coefficients f{};
        bool whole = true;
        for (int k = 1; k <= degree; ++k) {
            const long long numerator =
                static_cast<long long>(degree) * a * p[static_cast<std::size_t>(k - 1)];
            whole = whole && numerator % k == 0;
            f[static_cast<std::size_t>(k)] = numerator / k;
            whole = whole && small(f[static_cast<std::size_t>(k)]);
        }
        if (!whole) {
            continue;
        }
        const bool even = degree == 4 && f[1] == 0 && f[3] == 0;
        if (even) {
            // a·z² + f₂·z + d = 0 for z = x² with rational roots, so that the
            // zeros are ±√z.
            for (long long d = -largest_number; d <= largest_number; ++d) {
                if (perfect_square(f[2] * f[2] - 4LL * a * d)) {
                    f[0] = d;
                    add(f);
                }
            }
        }
        f[0] = 0;
        for (long long zero = -root_reach; zero <= root_reach; ++zero) {
            const long long d = -value_at(f, zero);
            if (small(d)) {
                Coefficients g = f;
                g[0] = d;
                add(g);
            }
        }
    }
}

// Every candidate of the degree: f′ = n·a·(x − r)^(n − 3)·(x² + s·x + t).
// Without square roots for the extreme points, x² + s·x + t has whole roots
// or none.
std::vector<Coefficients> candidates(int degree, Values values) {
    std::vector<Coefficients> out;
    for (int s = -quadratic_linear; s <= quadratic_linear; ++s) {
        for (int t = -quadratic_constant; t <= quadratic_constant; ++t) {
            const long long discriminant = static_cast<long long>(s) * s - 4LL * t;
            const bool whole_roots = discriminant >= 0 && perfect_square(discriminant);
            const bool irrational = discriminant > 0 && !whole_roots;
            if (irrational && (values != Values::roots || discriminant > largest_irrational)) {
                continue;
            }
            WholeRoots roots;
            if (whole_roots) {
                const auto root = static_cast<long long>(
                    std::llround(std::sqrt(static_cast<double>(discriminant))));
                roots.at[0] = (-s - root) / 2;
                roots.at[1] = (-s + root) / 2;
                roots.count = 2;
            }
            if (degree == 3) {
                add_integrals({t, s, 1, 0, 0}, 3, roots, out);
                continue;
            }
            for (int r = -root_reach; r <= root_reach; ++r) {
                WholeRoots with_r = roots;
                with_r.at[static_cast<std::size_t>(with_r.count++)] = r;
                // (x − r)(x² + s·x + t)
                add_integrals({-static_cast<long long>(r) * t, t - static_cast<long long>(r) * s,
                               s - r, 1, 0},
                              4, with_r, out);
            }
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

long long size_of(const Coefficients& c) {
    return std::accumulate(c.begin(), c.end(), 0LL,
                           [](long long sum, long long v) { return sum + std::llabs(v); });
}

}  // namespace

bool fits(const PolynomialDiscussion& d, Values values) {
    if (!solved_by_hand(d.zeros) || !solved_by_hand(d.critical) || !solved_by_hand(d.flex)) {
        return false;
    }
    if (!std::all_of(d.f.terms.begin(), d.f.terms.end(), [](const Rational& c) {
            return c.is_whole() && within_bounds(to_double(c));
        })) {
        return false;
    }
    if (!std::all_of(d.zeros.roots.begin(), d.zeros.roots.end(),
                     [](const RealRoot& r) { return within_bounds(r.approximate); })) {
        return false;
    }
    const bool whole_extrema = values != Values::roots;
    const bool whole_inflections = values == Values::whole;
    // In a class test every height is a small fraction at most: worked out
    // by hand in the time a test gives.
    const bool small_heights = values != Values::roots;
    const auto height_fits = [&](const CurvePoint& p) {
        return !small_heights ||
               (p.y.is_rational() && p.y.rational_part.denominator <= largest_height_denominator);
    };
    return std::all_of(d.extrema.begin(), d.extrema.end(),
                       [&](const CurvePoint& p) {
                           return point_fits(p, whole_extrema) && height_fits(p);
                       }) &&
           std::all_of(d.inflections.begin(), d.inflections.end(), [&](const CurvePoint& p) {
               return point_fits(p, whole_inflections && p.type == PointType::inflection) &&
                      height_fits(p);
           });
}

std::vector<BuiltExercise> build_exercises(int degree, Values values) {
    std::vector<Coefficients> all = candidates(degree, values);
    std::stable_sort(all.begin(), all.end(), [](const Coefficients& x, const Coefficients& y) {
        return size_of(x) < size_of(y);
    });
    std::vector<BuiltExercise> kept;
    for (const Coefficients& c : all) {
        const RationalPolynomial f = polynomial_of(c);
        // The zeros alone first: most candidates fail there, at a third of
        // the cost of the whole discussion.
        const Solving zeros = solve(f);
        if (!solved_by_hand(zeros)) {
            continue;
        }
        const PolynomialDiscussion d = discuss(f);
        if (fits(d, values)) {
            kept.push_back({f, shape_of(d)});
        }
    }
    return kept;
}

namespace {

// One exercise in 64 bits, from the lowest: the five coefficients of x⁰ to
// x⁴ in 8 bits each (two's complement; each is at most `largest_number`),
// the least values it fits in 2 bits, then the numbers of zeros (3 bits),
// maxima, minima, saddle points and inflection points (2 bits each).
constexpr int coefficient_bits = 8;
constexpr int values_at = 5 * coefficient_bits;
constexpr std::array<int, 5> shape_bits = {3, 2, 2, 2, 2};

constexpr std::uint64_t packed_table[] = {
#include "curve/built_table.inc"
};

std::uint64_t field(std::uint64_t packed, int at, int bits) {
    return (packed >> at) & ((std::uint64_t{1} << bits) - 1);
}

BuiltExercise unpacked(std::uint64_t packed) {
    BuiltExercise e;
    for (std::size_t k = 0; k < 5; ++k) {
        const auto byte = static_cast<std::uint8_t>(
            field(packed, static_cast<int>(k) * coefficient_bits, coefficient_bits));
        e.f.terms[k] = rational(static_cast<std::int8_t>(byte));
    }
    e.shape.degree = e.f.degree();
    std::array<int*, 5> counts = {&e.shape.zeros, &e.shape.maxima, &e.shape.minima,
                                  &e.shape.saddles, &e.shape.inflections};
    int at = values_at + 2;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        *counts[i] = static_cast<int>(field(packed, at, shape_bits[i]));
        at += shape_bits[i];
    }
    return e;
}

}  // namespace

std::vector<BuiltExercise> built_exercises(int degree, Values values) {
    std::vector<BuiltExercise> pool;
    for (const std::uint64_t packed : packed_table) {
        if (field(packed, values_at, 2) <= static_cast<std::uint64_t>(values) &&
            (field(packed, 4 * coefficient_bits, coefficient_bits) != 0 ? 4 : 3) == degree) {
            pool.push_back(unpacked(packed));
        }
    }
    return pool;
}

std::string built_table_text() {
    // Each exercise with the least values it fits; ganz ⊂ klassenarbeit ⊂
    // wurzeln, and each pool's order is that of the table.
    std::vector<std::pair<Coefficients, std::uint64_t>> all;
    std::set<Coefficients> seen;
    for (const int degree : {3, 4}) {
        for (const Values values : {Values::whole, Values::class_test, Values::roots}) {
            for (const BuiltExercise& e : build_exercises(degree, values)) {
                Coefficients c{};
                std::uint64_t packed = 0;
                for (std::size_t k = 0; k < c.size(); ++k) {
                    c[k] = static_cast<long long>(e.f.terms[k].numerator);
                    packed |=
                        std::uint64_t{static_cast<std::uint8_t>(static_cast<std::int8_t>(c[k]))}
                        << (k * coefficient_bits);
                }
                packed |= std::uint64_t{static_cast<unsigned char>(values)} << values_at;
                int at = values_at + 2;
                const std::array<int, 5> counts = {e.shape.zeros, e.shape.maxima, e.shape.minima,
                                                   e.shape.saddles, e.shape.inflections};
                for (std::size_t i = 0; i < counts.size(); ++i) {
                    packed |= static_cast<std::uint64_t>(counts[i]) << at;
                    at += shape_bits[i];
                }
                if (seen.insert(c).second) {
                    all.emplace_back(c, packed);
                }
            }
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) {
        return std::pair(size_of(x.first), x.first) < std::pair(size_of(y.first), y.first);
    });
    std::string text =
        "// The built exercises, written by built_table_text() (the target built_table);\n"
        "// edit the rules in built_exercises.cpp, not this table.\n";
    constexpr int per_line = 6;
    for (std::size_t i = 0; i < all.size(); ++i) {
        static constexpr std::string_view hex = "0123456789abcdef";
        text += "0x";
        for (int shift = 52; shift >= 0; shift -= 4) {
            text += hex[(all[i].second >> shift) & 0xF];
        }
        text += ',';
        text += (i + 1) % per_line == 0 || i + 1 == all.size() ? "\n" : " ";
    }
    return text;
}

}  // namespace curve
