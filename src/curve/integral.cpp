#include "curve/integral.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "curve/route.hpp"

namespace curve {
namespace {

// Bits to which a root found numerically is narrowed before F is taken
// between its borders: F′ = f is 0 at the root, so F's error is of the
// order of the square of the width, far below any decimal shown.
constexpr unsigned numeric_bits = 96;

// A rational number strictly between two distinct roots a < b.
Rational rational_between(const RealRoot& a, const RealRoot& b) {
    if (!root_less(a, b)) {
        throw std::domain_error("an area's borders out of order");
    }
    for (unsigned bits = 8;; bits *= 2) {
        Rational a_low;
        Rational a_high;
        Rational b_low;
        Rational b_high;
        narrowed(a, bits, a_low, a_high);
        narrowed(b, bits, b_low, b_high);
        if (less(a_high, b_low)) {
            return (a_high + b_low) / rational(2);
        }
    }
}

// F at a root: exact, or between the borders of a narrow bracket.
IntegralValue value_at_root(const Antiderivative& F, const RealRoot& x) {
    if (x.exact) {
        return {true, root_sum_of(value_at(F, x.value))};
    }
    Rational low;
    Rational high;
    narrowed(x, numeric_bits, low, high);
    return {false, root_sum_of(value_at(F, surd_of((low + high) / rational(2))))};
}

IntegralValue absolute(const IntegralValue& v, int side) {
    return {v.exact, side < 0 ? -v.value : v.value};
}

IntegralValue operator+(const IntegralValue& x, const IntegralValue& y) {
    return {x.exact && y.exact, x.value + y.value};
}

// A number a student handles at ease in an area: whole or a fraction of a
// small denominator, not too large.
bool simple(const RootSum& x, long long bound) {
    return x.is_rational() && within(x.rational_part, bound) &&
           !less(rational(30), rational(x.rational_part.denominator));
}

bool rational_zeros(const Solving& s) {
    return !s.every_x && std::all_of(s.roots.begin(), s.roots.end(), [](const RealRoot& r) {
        return r.exact && r.value.is_rational();
    });
}

bool whole_zeros(const Solving& s) {
    return rational_zeros(s) && std::all_of(s.roots.begin(), s.roots.end(), [](const RealRoot& r) {
               return r.value.rational_part.is_whole();
           });
}

// The whole places a textbook takes as bounds first.
constexpr std::array<int, 7> near_places = {0, 1, -1, 2, -2, 3, -3};

// Whole bounds a < b near 0 whose integral is small and not 0.
std::optional<std::pair<Rational, Rational>> nice_bounds(const PolynomialDiscussion& d) {
    const Antiderivative F = antiderivative(d.f);
    for (const int width : {2, 1, 3}) {
        for (const int a : near_places) {
            const Rational low = rational(a);
            const Rational high = rational(a + width);
            const IntegralValue v = definite_integral(F, bound_at(low), bound_at(high));
            if (simple(v.value, 60) && !v.value.rational_part.is_zero()) {
                return std::pair{low, high};
            }
        }
    }
    return std::nullopt;
}

// A whole interval that holds a sign change of f strictly inside, its
// borders no zeros, every zero in it rational, and the area a small
// fraction.
std::optional<std::pair<Rational, Rational>> nice_interval(const PolynomialDiscussion& d) {
    if (d.zeros.every_x) {
        return std::nullopt;
    }
    for (const int width : {3, 2, 4}) {
        for (const int a : {-1, 0, -2, 1, -3, 2, -4}) {
            const RealRoot low = bound_at(rational(a));
            const RealRoot high = bound_at(rational(a + width));
            if (value_at(d.f, rational(a)).is_zero() ||
                value_at(d.f, rational(a + width)).is_zero()) {
                continue;
            }
            const Area area = area_between(d.zeros, low, high);
            const bool sides_change =
                std::adjacent_find(area.pieces.begin(), area.pieces.end(),
                                   [](const AreaPiece& x, const AreaPiece& y) {
                                       return x.side != y.side;
                                   }) != area.pieces.end();
            const bool rational_splits =
                std::all_of(area.splits.begin(), area.splits.end(),
                            [](const RealRoot& r) { return r.exact && r.value.is_rational(); });
            if (sides_change && rational_splits && simple(area.total.value, 60)) {
                return std::pair{rational(a), rational(a + width)};
            }
        }
    }
    return std::nullopt;
}

// The line through the graph's points at whole places p < q: it meets
// the graph at p, q and the other roots of f − g.
RationalPolynomial secant(const PolynomialDiscussion& d, const Rational& p, const Rational& q) {
    const Rational m = (value_at(d.f, q) - value_at(d.f, p)) / (q - p);
    RationalPolynomial g;
    g.terms[1] = m;
    g.terms[0] = value_at(d.f, p) - m * p;
    return g;
}

// A line through two whole points of the graph, of small slope and
// intercept, that meets the graph at rational places only (three where f
// is a cubic or more), with a small area between.
std::optional<RationalPolynomial> nice_other(const PolynomialDiscussion& d) {
    const std::size_t wanted = d.f.degree() >= 3 ? 3 : 2;
    for (const std::size_t meetings : {wanted, std::size_t{2}}) {
        for (const int width : {2, 3, 1, 4}) {
            for (const int p : near_places) {
                const RationalPolynomial g = secant(d, rational(p), rational(p + width));
                // The x-axis itself is no second function.
                if (!within(g.terms[1], 30) || !within(g.terms[0], 30) || !g.terms[1].is_whole() ||
                    !g.terms[0].is_whole() || g.degree() < 0) {
                    continue;
                }
                const std::optional<Area> area = enclosed_area(difference(d.f, g));
                if (area && area->zeros.roots.size() >= meetings && whole_zeros(area->zeros) &&
                    simple(area->total.value, 100)) {
                    return g;
                }
            }
        }
    }
    return std::nullopt;
}

// 0 whole, 1 a fraction, 2 with roots, 3 found numerically.
int value_kind(const IntegralValue& v) {
    if (!v.exact) {
        return 3;
    }
    if (!v.value.is_rational()) {
        return 2;
    }
    return v.value.rational_part.is_whole() ? 0 : 1;
}

void add_solving(std::vector<int>& route, const Solving& s) {
    const SolvingRoute r = route_of(s);
    route.insert(route.end(), {r.every_x ? 1 : 0, r.degree, r.x_power, r.guesses,
                               r.candidates_tried ? 1 : 0, r.fractional_candidates ? 1 : 0,
                               static_cast<int>(r.method), r.direct ? 1 : 0, r.discriminant_sign});
    route.push_back(static_cast<int>(r.roots.size()));
    for (const auto& [kind, multiplicity] : r.roots) {
        route.push_back(static_cast<int>(kind));
        route.push_back(multiplicity);
    }
}

void add_area(std::vector<int>& route, const Area& area, bool solved) {
    if (solved) {
        add_solving(route, area.zeros);
    }
    // The pieces as a set: a function and its mirror image or negative
    // are solved alike, whichever piece comes first or lies above.
    std::vector<std::pair<bool, int>> pieces;
    std::transform(area.pieces.begin(), area.pieces.end(), std::back_inserter(pieces),
                   [](const AreaPiece& p) {
                       return std::pair{p.side == 0, value_kind(p.integral)};
                   });
    std::sort(pieces.begin(), pieces.end());
    route.push_back(static_cast<int>(pieces.size()));
    for (const auto& [flat, kind] : pieces) {
        route.push_back(flat ? 1 : 0);
        route.push_back(kind);
    }
    std::vector<int> kinds;
    std::transform(area.splits.begin(), area.splits.end(), std::back_inserter(kinds),
                   [](const RealRoot& r) { return static_cast<int>(kind_of(r)); });
    std::sort(kinds.begin(), kinds.end());
    route.insert(route.end(), kinds.begin(), kinds.end());
    route.push_back(value_kind(area.total));
}

}  // namespace

Antiderivative antiderivative(const RationalPolynomial& f) {
    Antiderivative F;
    for (std::size_t k = 0; k < f.terms.size(); ++k) {
        F.terms[k + 1] = f.terms[k] / rational(static_cast<long long>(k) + 1);
    }
    return F;
}

Surd value_at(const Antiderivative& p, const Surd& x) {
    Surd sum = surd_of(p.terms.back());
    for (std::size_t k = p.terms.size() - 1; k-- > 0;) {
        sum = sum * x + surd_of(p.terms[k]);
    }
    return sum;
}

RootSum root_sum_of(const Surd& x) {
    RootSum sum{x.rational_part, {}};
    if (!x.is_rational()) {
        sum.roots.emplace_back(x.radicand, x.root_factor);
    }
    return sum;
}

RootSum operator+(const RootSum& x, const RootSum& y) {
    RootSum sum{x.rational_part + y.rational_part, {}};
    // Both lists ascend by radicand: merged so, equal radicands added, and
    // a factor that cancels to 0 left out.
    auto i = x.roots.begin();
    auto j = y.roots.begin();
    while (i != x.roots.end() || j != y.roots.end()) {
        if (j == y.roots.end() || (i != x.roots.end() && i->first < j->first)) {
            sum.roots.push_back(*i++);
        } else if (i == x.roots.end() || j->first < i->first) {
            sum.roots.push_back(*j++);
        } else {
            const Rational s = i->second + j->second;
            if (!s.is_zero()) {
                sum.roots.emplace_back(i->first, s);
            }
            ++i;
            ++j;
        }
    }
    return sum;
}

RootSum operator-(const RootSum& x) {
    RootSum negative{-x.rational_part, x.roots};
    for (auto& [radicand, factor] : negative.roots) {
        factor = -factor;
    }
    return negative;
}

RootSum operator-(const RootSum& x, const RootSum& y) { return x + (-y); }

std::optional<Surd> as_surd(const RootSum& x) {
    if (x.roots.size() > 1) {
        return std::nullopt;
    }
    Surd s = surd_of(x.rational_part);
    if (!x.roots.empty()) {
        s.radicand = x.roots.front().first;
        s.root_factor = x.roots.front().second;
    }
    return s;
}

BigInteger decimals_of(const RootSum& x, int places) {
    if (const std::optional<Surd> s = as_surd(x)) {
        return decimals_of(*s, places);
    }
    // Roots of distinct free radicands add up to an irrational number, which
    // is no half of a decimal: its brackets narrow until both ends round
    // alike.
    const Rational scale = rational(pow(BigInteger(10), static_cast<unsigned>(places)));
    for (unsigned bits = 32;; bits *= 2) {
        Rational low = x.rational_part;
        Rational high = x.rational_part;
        for (const auto& [radicand, factor] : x.roots) {
            Rational term_low;
            Rational term_high;
            bracket(Surd{Rational{}, factor, radicand}, bits, term_low, term_high);
            low = low + term_low;
            high = high + term_high;
        }
        BigInteger at_low = rounded(low * scale);
        if (at_low == rounded(high * scale)) {
            return at_low;
        }
    }
}

double to_double(const RootSum& x) {
    double sum = to_double(x.rational_part);
    for (const auto& [radicand, factor] : x.roots) {
        sum += to_double(Surd{Rational{}, factor, radicand});
    }
    return sum;
}

RealRoot bound_at(const Rational& x) {
    RealRoot r;
    r.value = surd_of(x);
    r.low = x;
    r.high = x;
    r.isolated_low = x;
    r.isolated_high = x;
    r.hundredths = hundredths_of(r.value);
    r.decimals = r.hundredths;
    r.approximate = to_double(x);
    return r;
}

IntegralValue definite_integral(const Antiderivative& F, const RealRoot& a, const RealRoot& b) {
    const IntegralValue upper = value_at_root(F, b);
    const IntegralValue lower = value_at_root(F, a);
    return {upper.exact && lower.exact, upper.value - lower.value};
}

namespace {

// Only where h changes its sign does a piece end: at a zero of odd
// multiplicity. At a double zero the graph touches the axis and stays on
// its side.
bool changes_sign(const RealRoot& r) { return r.multiplicity % 2 == 1; }

// The area split at `area.splits`, which lie strictly between a and b.
void split_area(Area& area, const RationalPolynomial& h, const RealRoot& a, const RealRoot& b) {
    const Antiderivative F = antiderivative(h);
    RealRoot from = a;
    for (std::size_t i = 0; i <= area.splits.size(); ++i) {
        const RealRoot& to = i < area.splits.size() ? area.splits[i] : b;
        AreaPiece piece{from, to, definite_integral(F, from, to), 0};
        piece.side = area.zeros.every_x ? 0 : sign(value_at(h, rational_between(from, to)));
        area.total = area.total + absolute(piece.integral, piece.side);
        area.pieces.push_back(std::move(piece));
        from = to;
    }
    area.integral = definite_integral(F, a, b);
}

}  // namespace

Area area_between(const Solving& zeros, const RealRoot& a, const RealRoot& b) {
    Area area;
    area.zeros = zeros;
    std::copy_if(
        area.zeros.roots.begin(), area.zeros.roots.end(), std::back_inserter(area.splits),
        [&](const RealRoot& r) { return changes_sign(r) && root_less(a, r) && root_less(r, b); });
    split_area(area, zeros.p, a, b);
    return area;
}

Area area_between(const RationalPolynomial& h, const RealRoot& a, const RealRoot& b) {
    return area_between(solve(h), a, b);
}

std::optional<Area> enclosed_area(const RationalPolynomial& h) {
    Area area;
    area.zeros = solve(h);
    const std::vector<RealRoot>& roots = area.zeros.roots;
    if (area.zeros.every_x || roots.size() < 2) {
        return std::nullopt;
    }
    // Not compared with themselves: a root found numerically is told from
    // another only.
    std::copy_if(roots.begin() + 1, roots.end() - 1, std::back_inserter(area.splits), changes_sign);
    split_area(area, h, roots.front(), roots.back());
    return area;
}

RationalPolynomial difference(const RationalPolynomial& f, const RationalPolynomial& g) {
    RationalPolynomial h;
    for (std::size_t k = 0; k < h.terms.size(); ++k) {
        h.terms[k] = f.terms[k] - g.terms[k];
    }
    return h;
}

IntegralGivens nice_integral_givens(const PolynomialDiscussion& d, IntegralGivens typed) {
    // Where no nice given is near, one is taken as it comes, so that every
    // part can be asked of any function.
    if (!typed.bounds) {
        typed.bounds = nice_bounds(d);
        if (!typed.bounds) {
            typed.bounds = std::pair{rational(0), rational(1)};
            typed.nice = false;
        }
    }
    if (!typed.interval) {
        typed.interval = nice_interval(d);
        if (!typed.interval) {
            typed.interval = std::pair{rational(-1), rational(2)};
            typed.nice = false;
        }
    }
    if (!typed.other) {
        typed.other = nice_other(d);
        if (!typed.other) {
            typed.other = secant(d, rational(0), rational(2));
            typed.nice = false;
        }
    }
    const std::optional<Area> enclosed = enclosed_area(d.f);
    typed.nice = typed.nice && enclosed && rational_zeros(enclosed->zeros) &&
                 simple(enclosed->total.value, 100);
    return typed;
}

namespace {

// (x − z₁)(x − z₂)… times a, expanded.
RationalPolynomial from_zeros(long long a, const std::vector<int>& zeros) {
    RationalPolynomial p;
    p.terms[0] = rational(a);
    for (const int z : zeros) {
        RationalPolynomial next;
        for (std::size_t k = 0; k < p.terms.size(); ++k) {
            next.terms[k] = p.terms[k] * rational(-z);
            if (k > 0) {
                next.terms[k] = next.terms[k] + p.terms[k - 1];
            }
        }
        p = next;
    }
    return p;
}

// Every ascending choice of `count` zeros from low to high, two distinct
// at least.
void zero_choices(int low, int high, std::size_t count, std::vector<int>& chosen,
                  std::vector<std::vector<int>>& out) {
    if (chosen.size() == count) {
        if (chosen.front() != chosen.back()) {
            out.push_back(chosen);
        }
        return;
    }
    for (int z = chosen.empty() ? low : chosen.back(); z <= high; ++z) {
        chosen.push_back(z);
        zero_choices(low, high, count, chosen, out);
        chosen.pop_back();
    }
}

// Plain first: the smaller the coefficients, the earlier; the lower degree
// before.
void plain_first(std::vector<BuiltExercise>& built) {
    const auto size = [](const BuiltExercise& e) {
        return std::accumulate(
            e.f.terms.begin(), e.f.terms.end(), Rational{},
            [](const Rational& sum, const Rational& c) { return sum + absolute(c); });
    };
    std::stable_sort(built.begin(), built.end(),
                     [&](const BuiltExercise& x, const BuiltExercise& y) {
                         return x.f.degree() < y.f.degree() ||
                                (x.f.degree() == y.f.degree() && less(size(x), size(y)));
                     });
}

bool small_coefficients(const RationalPolynomial& f) {
    return std::all_of(f.terms.begin(), f.terms.end(),
                       [](const Rational& c) { return within(c, largest_number); });
}

std::vector<BuiltExercise> build_area_exercises() {
    std::vector<BuiltExercise> built;
    const auto add = [&](long long a, const std::vector<int>& zeros) {
        const RationalPolynomial f = from_zeros(a, zeros);
        const bool small = small_coefficients(f);
        // Only those whose every given is nice, which takes a discussion
        // each: once, when the functions are first asked for.
        if (small && nice_integral_givens(discuss(f)).nice) {
            // Its profile: the degree alone. What makes two area tasks
            // equally hard (the zeros, the pieces, their numbers) is their
            // route; where a part of the discussion is asked too, its route
            // holds the shape.
            built.push_back({f, Shape{f.degree(), 0, 0, 0, 0, 0}});
        }
    };
    // Cubics with zeros from −5 to 5 and a leading ±1, ±2 or ±3; quartics
    // with zeros from −4 to 4 and a leading 1 or −1.
    for (const auto& [count, reach, leading] :
         {std::tuple{std::size_t{3}, 5, std::vector<long long>{1, -1, 2, -2, 3, -3}},
          std::tuple{std::size_t{4}, 4, std::vector<long long>{1, -1}}}) {
        std::vector<std::vector<int>> choices;
        std::vector<int> chosen;
        zero_choices(-reach, reach, count, chosen, choices);
        for (const std::vector<int>& zeros : choices) {
            for (const long long a : leading) {
                add(a, zeros);
            }
        }
    }
    plain_first(built);
    return built;
}

std::vector<BuiltExercise> build_whole_zero_cubics() {
    std::vector<BuiltExercise> built;
    std::vector<std::vector<int>> choices;
    std::vector<int> chosen;
    zero_choices(-5, 5, 3, chosen, choices);
    for (const std::vector<int>& zeros : choices) {
        if (zeros[0] == zeros[1] || zeros[1] == zeros[2]) {
            continue;
        }
        for (const long long a : {1, -1, 2, -2, 3, -3}) {
            const RationalPolynomial f = from_zeros(a, zeros);
            if (!small_coefficients(f)) {
                continue;
            }
            const PolynomialDiscussion d = discuss(f);
            if (fits(d, Values::roots)) {
                built.push_back({f, shape_of(d)});
            }
        }
    }
    plain_first(built);
    return built;
}

}  // namespace

const std::vector<BuiltExercise>& area_exercises() {
    static const std::vector<BuiltExercise> built = build_area_exercises();
    return built;
}

const std::vector<BuiltExercise>& whole_zero_cubics() {
    static const std::vector<BuiltExercise> built = build_whole_zero_cubics();
    return built;
}

std::vector<int> integral_route(const PolynomialDiscussion& d, const IntegralGivens& givens,
                                bool enclosed) {
    std::vector<int> route;
    route.push_back(givens.bounds ? 1 : 0);
    if (givens.bounds) {
        // Whether the integral runs over a sign change, and its value's kind.
        const Area over =
            area_between(d.zeros, bound_at(givens.bounds->first), bound_at(givens.bounds->second));
        route.push_back(static_cast<int>(over.splits.size()));
        route.push_back(value_kind(over.integral));
        // And F at each bound, as the bracket is evaluated.
        const Antiderivative F = antiderivative(d.f);
        const std::array<Rational, 2> bounds = {givens.bounds->first, givens.bounds->second};
        // Its kind, and whether it is negative: F(b) − F(a) with a negative
        // F(a) is written with brackets.
        for (const Rational& bound : bounds) {
            const IntegralValue at = definite_integral(F, bound_at(Rational{}), bound_at(bound));
            route.push_back(value_kind(at));
            route.push_back(
                at.exact && at.value.is_rational() && sign(at.value.rational_part) < 0 ? 1 : 0);
        }
        route.push_back(static_cast<int>(kind_of(bound_at(givens.bounds->first))));
        route.push_back(static_cast<int>(kind_of(bound_at(givens.bounds->second))));
    }
    route.push_back(enclosed ? 1 : 0);
    if (enclosed) {
        const std::optional<Area> area = enclosed_area(d.f);
        route.push_back(area ? 1 : 0);
        if (area) {
            add_area(route, *area, true);
        }
    }
    route.push_back(givens.interval ? 1 : 0);
    if (givens.interval) {
        add_area(route,
                 area_between(d.zeros, bound_at(givens.interval->first),
                              bound_at(givens.interval->second)),
                 true);
    }
    route.push_back(givens.other ? 1 : 0);
    if (givens.other) {
        route.push_back(givens.other->degree());
        const RationalPolynomial h = difference(d.f, *givens.other);
        const std::optional<Area> area = enclosed_area(h);
        route.push_back(area ? 1 : 0);
        if (area) {
            add_area(route, *area, true);
        } else {
            add_solving(route, solve(h));
        }
    }
    return route;
}

}  // namespace curve
