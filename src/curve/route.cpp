/*
 * Turns a solved discussion into plain values that compare with ==, and tests whether one
 * function's x-values can be carried over to another. For the first, roots and points are reduced
 * to kinds and flags, and the lists are sorted so that their order along the x-axis does not
 * count. For the second, x_values_of gathers exact places, and copies_x_values tries the
 * coefficients first and the gathered lists after that. Surds are compared through difference and
 * same, which avoid the exception that subtracting unlike roots would throw.
 */
#include "curve/route.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace curve {
namespace {

// Sorting drops the left-to-right order: a double root −2 with a simple 3, and a simple −3 with a
// double 2, both give (whole, 1), (whole, 2).
std::vector<std::pair<NumberKind, int>> root_kinds(const std::vector<RealRoot>& roots) {
    std::vector<std::pair<NumberKind, int>> kinds(roots.size());
    std::transform(roots.begin(), roots.end(), kinds.begin(),
                   [](const RealRoot& r) { return std::pair(kind_of(r), r.multiplicity); });
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

PointRoute point_route(const CurvePoint& p) {
    // Where x is numeric, y counts as decimal too, without a look at p.y.
    return {p.type, p.decision, kind_of(p.x), p.x.exact ? kind_of(p.y) : NumberKind::decimal};
}

std::vector<PointRoute> point_routes(const std::vector<CurvePoint>& points) {
    std::vector<PointRoute> routes;
    std::transform(points.begin(), points.end(), std::back_inserter(routes), point_route);
    std::sort(routes.begin(), routes.end());
    return routes;
}

// p(σ·x + h), of the same degree.
RationalPolynomial composed(const RationalPolynomial& p, const Rational& sigma, const Rational& h) {
    // Horner's scheme with a polynomial in place of the number. For p = x², σ = −1, h = 3 the
    // result goes 1, −x + 3, x² − 6x + 9. The degree rises by at most one a round after the first,
    // so no term is pushed past the end of the array.
    RationalPolynomial result;
    for (std::size_t k = RationalPolynomial::most_terms; k-- > 0;) {
        // result · (σx + h) + p_k
        RationalPolynomial next;
        for (std::size_t i = 0; i < RationalPolynomial::most_terms; ++i) {
            next.terms[i] = result.terms[i] * h;
            if (i > 0) {
                next.terms[i] = next.terms[i] + result.terms[i - 1] * sigma;
            }
        }
        next.terms[0] = next.terms[0] + p.terms[k];
        result = next;
    }
    return result;
}

// Whether g = k·p for some k ≠ 0.
bool multiple_of(const RationalPolynomial& g, const RationalPolynomial& p) {
    const int n = p.degree();
    if (n < 0 || g.degree() != n) {
        return false;
    }
    // The highest terms fix k, and p's is not 0 here, so the division is defined. The loop then
    // checks k against all the terms, zeros included.
    const Rational k = g.terms[static_cast<std::size_t>(n)] / p.terms[static_cast<std::size_t>(n)];
    for (std::size_t i = 0; i < RationalPolynomial::most_terms; ++i) {
        if (!(g.terms[i] == k * p.terms[i])) {
            return false;
        }
    }
    return true;
}

// Whether g = k·f(σx + h) for some k and h: h is fixed by the terms below
// the highest, g_(n−1)/g_n = (n·f_n·h + f_(n−1)) / (σ·f_n).
bool multiple_of_moved(const RationalPolynomial& f, const RationalPolynomial& g,
                       const Rational& sigma) {
    // A constant has no term below its highest, and h could not be found from it.
    const int n = f.degree();
    if (n < 1 || g.degree() != n) {
        return false;
    }
    const auto at = [](const RationalPolynomial& p, int k) {
        return p.terms[static_cast<std::size_t>(k)];
    };
    // The formula above solved for h. With f = x², g = 2x² − 12x + 18 and σ = 1 it gives (−6·1 −
    // 0) / (2·1) = −3, and g is indeed 2·(x − 3)². This h is merely the one possible value;
    // multiple_of decides whether the remaining terms agree.
    const Rational h =
        (sigma * at(g, n - 1) / at(g, n) * at(f, n) - at(f, n - 1)) / (rational(n) * at(f, n));
    return multiple_of(g, composed(f, sigma, h));
}

// x − y where it is a surd: y or x rational, or both of one radicand.
std::optional<Surd> difference(const Surd& x, const Surd& y) {
    if (x.is_rational() || y.is_rational() || x.radicand == y.radicand) {
        return x - y;
    }
    return std::nullopt;
}

// No common root means unequal. That relies on radicands being simplified: √8 kept under 8 would
// not be recognised as 2√2.
bool same(const Surd& x, const Surd& y) {
    const std::optional<Surd> d = difference(x, y);
    return d && sign(*d) == 0;
}

Surd negated(const Surd& x) { return surd_of(rational(-1)) * x; }

// Whether b, ascending, is σ·a + h for one h: a's values, mirrored where σ
// is −1, shifted alike (h = 0 when `shift` is false).
bool moved_alike(const std::vector<Surd>& a, const std::vector<Surd>& b, int sigma, bool shift) {
    const std::size_t n = a.size();
    if (n == 0 || b.size() != n) {
        return false;
    }
    // Mirroring reverses the order, so a is read from its end: {1, 4} becomes {−4, −1}, ascending
    // like b, and equal indices belong together.
    const auto moved = [&](std::size_t i) { return sigma > 0 ? a[i] : negated(a[n - 1 - i]); };
    // The first pair sets h and the others must repeat it: {1, 4, 6} and {−3, 0, 2} give −4 three
    // times. Without a shift h is 0, so the values themselves must agree.
    const std::optional<Surd> h = shift ? difference(b[0], moved(0)) : surd_of(Rational{});
    if (!h) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<Surd> d = difference(b[i], moved(i));
        if (!d || !same(*d, *h)) {
            return false;
        }
    }
    return true;
}

// Adds an exact root once; notes a numeric one.
void add_root(std::vector<RealRoot>& roots, const RealRoot& r, bool& exact) {
    // The flag is cleared here and never set again, so one numeric root marks the whole collection
    // as incomplete.
    if (!r.exact) {
        exact = false;
        return;
    }
    if (std::none_of(roots.begin(), roots.end(),
                     [&](const RealRoot& known) { return same(known.value, r.value); })) {
        roots.push_back(r);
    }
}

// The values of distinct exact roots, ascending (compared exactly).
std::vector<Surd> ascending_values(std::vector<RealRoot> roots) {
    std::sort(roots.begin(), roots.end(), root_less);
    std::vector<Surd> values;
    std::transform(roots.begin(), roots.end(), std::back_inserter(values),
                   [](const RealRoot& r) { return r.value; });
    return values;
}

}  // namespace

NumberKind kind_of(const Surd& x) {
    if (!x.is_rational()) {
        return NumberKind::root;
    }
    return x.rational_part.is_whole() ? NumberKind::whole : NumberKind::fraction;
}

NumberKind kind_of(const RealRoot& x) { return x.exact ? kind_of(x.value) : NumberKind::decimal; }

SolvingRoute route_of(const Solving& s) {
    SolvingRoute r;
    r.every_x = s.every_x;
    r.degree = s.p.degree();
    r.x_power = s.x_power;
    r.guesses = static_cast<int>(s.guesses.size());
    r.candidates_tried = !s.tried.empty();
    // Either sign of fractions is enough: a division step whose leading term is not ±1, or a tried
    // candidate that is not whole.
    r.fractional_candidates =
        std::any_of(s.guesses.begin(), s.guesses.end(),
                    [](const HornerStep& g) { return abs(g.leading_term) != 1; }) ||
        std::any_of(s.tried.begin(), s.tried.end(),
                    [](const Rational& c) { return !c.is_whole(); });
    r.too_many_candidates = s.too_many_candidates;
    r.method = s.method;
    // The formula's fields are read for these methods alone; for others the flags below keep their
    // defaults, so that routes still compare equal.
    if (s.method == Method::linear || s.method == Method::quadratic ||
        s.method == Method::biquadratic || s.method == Method::square) {
        // With a or b zero no discriminant is needed, and its fields stay at their defaults: x² −
        // 4 = 0 is direct with discriminant_sign 0, although its discriminant would be 16.
        r.direct = s.formula.a.is_zero() || s.formula.b.is_zero();
        if (!s.formula.a.is_zero() && !r.direct) {
            r.monic = s.formula.a == rational(1);
            r.discriminant_sign = sign(s.formula.discriminant);
            // An inside of 1 means nothing is left under the root: 25 gives 5·√1, while 8 gives
            // 2·√2.
            r.rational_root_of_discriminant = s.formula.root_of_discriminant.inside == 1;
        }
    }
    for (const Surd& z : s.z_roots) {
        // The sign is kept beside the kind because x² = z has real solutions for z ≥ 0 only.
        r.z_roots.emplace_back(kind_of(z), sign(z));
    }
    std::sort(r.z_roots.begin(), r.z_roots.end());
    r.roots = root_kinds(s.roots);
    return r;
}

Route route_of(const PolynomialDiscussion& d) {
    Route r;
    r.shape = shape_of(d);
    // Read off the coefficients up to x⁴: even needs x and x³ absent, odd needs the constant, x²
    // and x⁴ absent. The zero polynomial passes both tests.
    r.even = d.f.terms[1].is_zero() && d.f.terms[3].is_zero();
    r.odd = d.f.terms[0].is_zero() && d.f.terms[2].is_zero() && d.f.terms[4].is_zero();
    r.zeros = route_of(d.zeros);
    r.critical = route_of(d.critical);
    r.flex = route_of(d.flex);
    r.extrema = point_routes(d.extrema);
    r.inflections = point_routes(d.inflections);
    return r;
}

XValues x_values_of(const PolynomialDiscussion& d) {
    XValues x;
    x.f = d.f;
    std::vector<RealRoot> places;
    for (const CurvePoint& p : d.extrema) {
        add_root(places, p.x, x.exact);
    }
    for (const CurvePoint& p : d.inflections) {
        // Candidates of another type add no place here and, if numeric, do not clear the exact
        // flag either.
        if (p.type == PointType::inflection) {
            add_root(places, p.x, x.exact);
        }
    }
    // Copied before places is moved from below. Starting from the places lets add_root drop a zero
    // that is also an extreme point, as 0 is for x². A numeric zero clears the exact flag as well.
    std::vector<RealRoot> all = places;
    for (const RealRoot& r : d.zeros.roots) {
        add_root(all, r, x.exact);
    }
    x.places = ascending_values(std::move(places));
    x.all = ascending_values(std::move(all));
    return x;
}

bool copies_x_values(const XValues& f, const XValues& g) {
    // The coefficients are exact even where the roots are numeric, so this test comes before the
    // check of the flags.
    if (copies_x_values(f.f, g.f)) {
        return true;
    }
    // Numeric roots were left out of the lists, so a comparison of what remains would prove
    // nothing.
    if (!f.exact || !g.exact) {
        return false;
    }
    const std::array<int, 2> signs = {1, -1};
    return std::any_of(signs.begin(), signs.end(), [&](int sigma) {
        // The minimum sizes keep chance matches out. A free shift always fits one value, and fits
        // two as soon as their gaps agree, so three are asked for; unshifted places must agree
        // themselves, and two suffice.
        return (f.places.size() >= 2 && moved_alike(f.places, g.places, sigma, false)) ||
               (f.all.size() >= 3 && moved_alike(f.all, g.all, sigma, true));
    });
}

bool copies_x_values(const RationalPolynomial& f, const RationalPolynomial& g) {
    const std::array<Rational, 2> signs = {rational(1), rational(-1)};
    return std::any_of(signs.begin(), signs.end(), [&](const Rational& sigma) {
        // The second test catches a change of height that the first misses: for f = x³ − 3x and g
        // = 2x³ − 6x + 5, g is no multiple of a moved f, but g′ = 6x² − 6 is 2·f′. No shift is
        // allowed there, hence h = 0.
        return multiple_of_moved(f, g, sigma) ||
               multiple_of(derivative(g), composed(derivative(f), sigma, Rational{}));
    });
}

}  // namespace curve
