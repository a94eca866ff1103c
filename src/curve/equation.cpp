#include "curve/equation.hpp"

#include <algorithm>
#include <cmath>

namespace curve {
namespace {

// The divisors of a constant term or leading coefficient above this are
// not listed: a teacher's function never has them, and the guessing must
// not take long.
constexpr Wide largest_listed = 1'000'000'000'000;

std::vector<Wide> positive_divisors(Wide n) {
    n = magnitude(n);
    std::vector<Wide> small;
    std::vector<Wide> large;
    for (Wide d = 1; d * d <= n; ++d) {
        if (n % d == 0) {
            small.push_back(d);
            if (d != n / d) {
                large.push_back(n / d);
            }
        }
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

// p times the least common multiple of its denominators: whole coefficients
// with the same roots.
std::vector<Wide> whole_multiple(const RationalPolynomial& p, bool& overflow) {
    Wide common = 1;
    for (const Rational& t : p.terms) {
        const Wide g = greatest_common_divisor(common, t.denominator);
        if (__builtin_mul_overflow(common / g, t.denominator, &common)) {
            overflow = true;
        }
    }
    std::vector<Wide> whole;
    for (const Rational& t : p.terms) {
        const Rational scaled = t * rational(common);
        overflow = overflow || !scaled.valid;
        whole.push_back(scaled.numerator);
    }
    return whole;
}

HornerStep divide(const RationalPolynomial& p, const Rational& root) {
    HornerStep step{0, 0, root, p, {}};
    const int degree = p.degree();
    Rational carried = rational(0);
    for (int k = degree; k >= 1; --k) {
        carried = carried * root + p.terms[static_cast<std::size_t>(k)];
        step.quotient.terms[static_cast<std::size_t>(k - 1)] = carried;
    }
    return step;
}

Quadratic formula_for(const Rational& a, const Rational& b, const Rational& c) {
    Quadratic q{a, b, c, rational(0), {}, rational(0)};
    if (a.is_zero()) {
        return q;
    }
    q.discriminant = b * b - rational(4) * a * c;
    if (sign(q.discriminant) >= 0 && q.discriminant.valid) {
        // √(u/v) = √(u·v) / v.
        Wide product = 0;
        if (__builtin_mul_overflow(q.discriminant.numerator, q.discriminant.denominator,
                                   &product)) {
            q.discriminant = invalid_rational();
            return q;
        }
        q.root_of_discriminant = simplified_root(product);
        q.root_scale = rational(q.root_of_discriminant.outside, q.discriminant.denominator);
    }
    return q;
}

}  // namespace

std::vector<Surd> formula_roots(const Quadratic& q) {
    if (q.a.is_zero()) {
        if (q.b.is_zero()) {
            return {};
        }
        return {surd_of(-q.c / q.b)};
    }
    const int s = sign(q.discriminant);
    if (s < 0) {
        return {};
    }
    const Rational middle = -q.b / (rational(2) * q.a);
    if (s == 0) {
        return {surd_of(middle)};
    }
    const Rational half = q.root_scale / (rational(2) * q.a);
    const Wide d = q.root_of_discriminant.inside;
    Surd first{middle - half, rational(0), 1};
    Surd second{middle + half, rational(0), 1};
    if (d != 1) {
        first = Surd{middle, -half, d};
        second = Surd{middle, half, d};
    }
    if (sign(second + Surd{-first.rational_part, -first.root_factor, d}) < 0) {
        std::swap(first, second);
    }
    return {first, second};
}

namespace {

int sign_at(const RationalPolynomial& p, const Rational& x) { return sign(value_at(p, x)); }

// The remainder of a divided by b.
RationalPolynomial remainder(RationalPolynomial a, const RationalPolynomial& b) {
    const int db = b.degree();
    for (int da = a.degree(); da >= db && da >= 0; da = a.degree()) {
        const Rational factor =
            a.terms[static_cast<std::size_t>(da)] / b.terms[static_cast<std::size_t>(db)];
        for (int k = 0; k <= db; ++k) {
            const auto i = static_cast<std::size_t>(k + da - db);
            a.terms[i] = a.terms[i] - factor * b.terms[static_cast<std::size_t>(k)];
        }
        a.terms[static_cast<std::size_t>(da)] = rational(0);
        if (!a.valid()) {
            return a;
        }
    }
    return a;
}

// Sturm's chain: the number of distinct real roots in (a, b] is the number
// of sign changes along it at a less that at b.
struct SturmChain {
    std::vector<RationalPolynomial> chain;
    bool valid = true;

    explicit SturmChain(const RationalPolynomial& p) {
        chain.push_back(p);
        chain.push_back(derivative(p));
        while (chain.back().degree() > 0) {
            RationalPolynomial next = remainder(chain[chain.size() - 2], chain.back());
            std::transform(next.terms.begin(), next.terms.end(), next.terms.begin(),
                           [](const Rational& t) { return -t; });
            if (!next.valid()) {
                valid = false;
                return;
            }
            if (next.degree() < 0) {
                break;
            }
            chain.push_back(next);
        }
    }

    [[nodiscard]] int changes_at(const Rational& x) {
        int changes = 0;
        int last = 0;
        for (const RationalPolynomial& s : chain) {
            const Rational v = value_at(s, x);
            valid = valid && v.valid;
            const int now = sign(v);
            if (now != 0) {
                changes += last != 0 && now != last ? 1 : 0;
                last = now;
            }
        }
        return changes;
    }
};

// The double value of p, for the picture only.
double approximate_value(const RationalPolynomial& p, double x) {
    double sum = 0.0;
    for (std::size_t k = p.terms.size(); k-- > 0;) {
        sum = sum * x + to_double(p.terms[k]);
    }
    return sum;
}

// Two decimals that are certainly right: the boundary (2k+1)/200 between
// two roundings at which p changes its sign once more, found by halving.
void round_root(const RationalPolynomial& p, RealRoot& root, bool& overflow) {
    const int s_low = sign_at(p, root.low);
    const auto boundary = [](Wide k) { return rational(2 * k + 1, 200); };
    const auto side = [&](Wide k) {
        const Rational b = boundary(k);
        if (!less(root.low, b)) {
            return s_low;
        }
        if (!less(b, root.high)) {
            return -s_low;
        }
        const int s = sign_at(p, b);
        overflow = overflow || !value_at(p, b).valid;
        return s;
    };
    auto first = static_cast<Wide>(std::floor(to_double(root.low) * 100.0)) - 2;
    auto last = static_cast<Wide>(std::ceil(to_double(root.high) * 100.0)) + 2;
    // The smallest k whose boundary lies right of the root.
    while (first < last && !overflow) {
        const Wide middle = first + (last - first) / 2;
        if (side(middle) == s_low) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    root.hundredths = first;
    root.isolated_low = root.low;
    root.isolated_high = root.high;
    if (less(root.low, boundary(first - 1))) {
        root.low = boundary(first - 1);
    }
    if (less(boundary(first), root.high)) {
        root.high = boundary(first);
    }
    // For the picture: halved in doubles within the certified bracket.
    double lo = to_double(root.low);
    double hi = to_double(root.high);
    const double sign_lo = approximate_value(p, lo) < 0 ? -1.0 : 1.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        ((approximate_value(p, mid) < 0 ? -1.0 : 1.0) == sign_lo ? lo : hi) = mid;
    }
    root.approximate = (lo + hi) / 2;
}

// Every real root of p, which has no rational root and no multiple one,
// bracketed and rounded.
std::vector<RealRoot> numeric_roots(const RationalPolynomial& p, bool& overflow) {
    SturmChain sturm(p);
    const int degree = p.degree();
    // Every root lies within 1 + max |a_k / a_n| (Cauchy).
    Rational bound = rational(0);
    for (int k = 0; k < degree; ++k) {
        Rational q =
            p.terms[static_cast<std::size_t>(k)] / p.terms[static_cast<std::size_t>(degree)];
        q = sign(q) < 0 ? -q : q;
        bound = less(bound, q) ? q : bound;
    }
    const Rational limit = rational(bound.numerator / bound.denominator + 2);
    std::vector<RealRoot> roots;
    struct Piece {
        Rational low;
        Rational high;
        int count;
    };
    std::vector<Piece> open{{-limit, limit, sturm.changes_at(-limit) - sturm.changes_at(limit)}};
    while (!open.empty() && sturm.valid && roots.size() <= 4) {
        const Piece piece = open.back();
        open.pop_back();
        if (piece.count == 0) {
            continue;
        }
        if (piece.count == 1) {
            RealRoot root;
            root.exact = false;
            root.low = piece.low;
            root.high = piece.high;
            roots.push_back(root);
            continue;
        }
        const Rational middle = (piece.low + piece.high) / rational(2);
        const int at_middle = sturm.changes_at(middle);
        open.push_back({middle, piece.high, at_middle - sturm.changes_at(piece.high)});
        open.push_back({piece.low, middle, sturm.changes_at(piece.low) - at_middle});
    }
    overflow = overflow || !sturm.valid;
    for (RealRoot& root : roots) {
        round_root(p, root, overflow);
    }
    std::sort(roots.begin(), roots.end(),
              [](const RealRoot& x, const RealRoot& y) { return x.approximate < y.approximate; });
    return roots;
}

// The greatest common divisor of p and p′, monic; a polynomial of degree 0
// where p has no multiple root.
RationalPolynomial common_with_derivative(const RationalPolynomial& p) {
    RationalPolynomial a = p;
    RationalPolynomial b = derivative(p);
    while (b.degree() >= 0 && a.valid() && b.valid()) {
        RationalPolynomial r = remainder(a, b);
        a = b;
        b = r;
    }
    const int d = a.degree();
    if (d >= 0) {
        const Rational lead = a.terms[static_cast<std::size_t>(d)];
        std::transform(a.terms.begin(), a.terms.end(), a.terms.begin(),
                       [&](const Rational& t) { return t / lead; });
    }
    return a;
}

void add_root(std::vector<RealRoot>& roots, const Surd& value, int times) {
    for (RealRoot& known : roots) {
        // Roots under different square-free radicands differ: √2 and √6 are
        // independent over the rationals.
        const bool comparable = known.value.is_rational() == value.is_rational() &&
                                (value.is_rational() || known.value.radicand == value.radicand);
        if (known.exact && comparable &&
            sign(known.value + Surd{-value.rational_part, -value.root_factor, value.radicand}) ==
                0) {
            known.multiplicity += times;
            return;
        }
    }
    RealRoot root;
    root.value = value;
    root.approximate = to_double(value);
    root.multiplicity = times;
    roots.push_back(root);
}

}  // namespace

int sign_right_of(const RationalPolynomial& p, const Rational& x) {
    RationalPolynomial d = p;
    for (int i = 0; i <= 4; ++i) {
        const int s = sign_at(d, x);
        if (s != 0) {
            return s;
        }
        d = derivative(d);
    }
    return 0;
}

Solving solve(const RationalPolynomial& p) {
    Solving s;
    s.p = p;
    const int degree = p.degree();
    if (degree < 0) {
        s.every_x = true;
        return s;
    }
    // x^k factored out.
    while (s.x_power < degree && p.terms[static_cast<std::size_t>(s.x_power)].is_zero()) {
        ++s.x_power;
    }
    for (int k = s.x_power; k <= degree; ++k) {
        s.rest.terms[static_cast<std::size_t>(k - s.x_power)] =
            p.terms[static_cast<std::size_t>(k)];
    }
    if (s.x_power > 0) {
        add_root(s.roots, surd_of(rational(0)), s.x_power);
    }
    s.remaining = s.rest;
    int left = s.remaining.degree();
    const auto& t = s.remaining.terms;
    const bool biquadratic = left == 4 && t[1].is_zero() && t[3].is_zero();
    if (biquadratic) {
        s.method = Method::biquadratic;
        s.formula = formula_for(t[4], t[2], t[0]);
        s.z_roots = formula_roots(s.formula);
        for (const Surd& z : s.z_roots) {
            if (sign(z) <= 0) {
                continue;  // z = 0 is no root here (the constant term is not 0)
            }
            if (z.is_rational()) {
                // x = ±√z = ±√(u·v) / v.
                const Rational& r = z.rational_part;
                Wide product = 0;
                if (__builtin_mul_overflow(r.numerator, r.denominator, &product)) {
                    s.overflow = true;
                    continue;
                }
                const SimplifiedRoot root = simplified_root(product);
                const Rational factor = rational(root.outside, r.denominator);
                const Surd plus =
                    root.inside == 1 ? surd_of(factor) : Surd{rational(0), factor, root.inside};
                // A double root z gives two double roots x.
                const int times = sign(s.formula.discriminant) == 0 ? 2 : 1;
                add_root(s.roots, Surd{-plus.rational_part, -plus.root_factor, plus.radicand},
                         times);
                add_root(s.roots, plus, times);
            }
        }
        // Where D is no square, z is irrational, and x = ±√z has no simpler
        // form: the quartic then has no rational root, and its real roots
        // are bracketed and rounded numerically.
        const bool nested = std::any_of(s.z_roots.begin(), s.z_roots.end(), [](const Surd& z) {
            return !z.is_rational() && sign(z) > 0;
        });
        if (nested) {
            s.roots = numeric_roots(s.remaining, s.overflow);
        }
        std::sort(s.roots.begin(), s.roots.end(), [](const RealRoot& x, const RealRoot& y) {
            return x.approximate < y.approximate;
        });
        s.overflow = s.overflow || !s.formula.discriminant.valid;
        return s;
    }
    // Rational roots guessed while a cubic or quartic is left.
    while (left >= 3 && !s.overflow) {
        const std::vector<Wide> whole = whole_multiple(s.remaining, s.overflow);
        const Wide constant = whole[0];
        const Wide leading = whole[static_cast<std::size_t>(left)];
        if (magnitude(constant) > largest_listed || magnitude(leading) > largest_listed) {
            s.overflow = true;
            break;
        }
        std::vector<Rational> candidates;
        for (const Wide q : positive_divisors(leading)) {
            for (const Wide n : positive_divisors(constant)) {
                for (const Wide signed_n : {n, -n}) {
                    const Rational c = rational(signed_n, q);
                    if (std::find(candidates.begin(), candidates.end(), c) == candidates.end()) {
                        candidates.push_back(c);
                    }
                }
            }
        }
        const auto found =
            std::find_if(candidates.begin(), candidates.end(),
                         [&](const Rational& c) { return sign_at(s.remaining, c) == 0; });
        if (found == candidates.end()) {
            s.tried = candidates;
            break;
        }
        HornerStep step = divide(s.remaining, *found);
        step.constant_term = constant;
        step.leading_term = leading;
        s.guesses.push_back(step);
        add_root(s.roots, surd_of(*found), 1);
        s.remaining = step.quotient;
        left = s.remaining.degree();
    }
    if (left >= 3 && !s.overflow) {
        const RationalPolynomial common = common_with_derivative(s.remaining);
        if (common.degree() == 2 && left == 4) {
            s.method = Method::square;
            s.square_base = common;
            s.formula = formula_for(common.terms[2], common.terms[1], common.terms[0]);
            for (const Surd& r : formula_roots(s.formula)) {
                add_root(s.roots, r, 2);
            }
        } else {
            s.method = Method::numeric;
            for (const RealRoot& r : numeric_roots(s.remaining, s.overflow)) {
                s.roots.push_back(r);
            }
        }
    } else if (left >= 1 && !s.overflow) {
        s.method = left == 2 ? Method::quadratic : Method::linear;
        const auto& r = s.remaining.terms;
        s.formula =
            left == 2 ? formula_for(r[2], r[1], r[0]) : formula_for(rational(0), r[1], r[0]);
        const std::vector<Surd> found = formula_roots(s.formula);
        const int times = left == 2 && sign(s.formula.discriminant) == 0 ? 2 : 1;
        for (const Surd& root : found) {
            add_root(s.roots, root, times);
        }
        s.overflow = s.overflow || !s.formula.discriminant.valid;
    }
    std::sort(s.roots.begin(), s.roots.end(),
              [](const RealRoot& x, const RealRoot& y) { return x.approximate < y.approximate; });
    for (const RealRoot& r : s.roots) {
        s.overflow = s.overflow || (r.exact && !r.value.valid());
    }
    for (const HornerStep& step : s.guesses) {
        s.overflow = s.overflow || !step.quotient.valid();
    }
    s.overflow = s.overflow || !s.remaining.valid() || !s.rest.valid();
    return s;
}

}  // namespace curve
