#include "curve/tangent.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace curve {
namespace {

Surd negated(const Surd& x) { return surd_of(rational(0)) - x; }

// Whether every real root is exact and rational (and, asked so, whole).
bool rational_roots(const Solving& s, bool whole) {
    return !s.every_x && std::all_of(s.roots.begin(), s.roots.end(), [&](const RealRoot& r) {
        return r.exact && r.value.is_rational() && (!whole || r.value.rational_part.is_whole());
    });
}

// Beyond these, a given number, and a number found from it, is no longer
// one a student handles at ease.
bool handy(const Rational& q) { return within(q, 30); }
bool moderate(const Rational& q) { return within(q, 60); }

// The whole places a textbook tries first.
constexpr std::array<int, 9> nice_places = {1, -1, 2, -2, 0, 3, -3, 4, -4};

// Whether x is an exact inflection or saddle point of d.
bool at_inflection(const PolynomialDiscussion& d, const Rational& x) {
    return std::any_of(d.inflections.begin(), d.inflections.end(), [&](const CurvePoint& p) {
        return p.x.exact && p.x.value.is_rational() && p.x.value.rational_part == x &&
               p.type != PointType::no_inflection;
    });
}

std::optional<Rational> nice_point_place(const PolynomialDiscussion& d) {
    for (const int k : nice_places) {
        const Rational x = rational(k);
        const Rational m = value_at(d.f1, x);
        if (!m.is_zero() && handy(m) && handy(value_at(d.f, x)) && !at_inflection(d, x)) {
            return x;
        }
    }
    return std::nullopt;
}

// A slope f′ takes at whole places only; two of them where f′ is no line.
std::optional<Rational> nice_slope(const PolynomialDiscussion& d,
                                   const std::optional<Rational>& point_place) {
    const int f1_degree = d.f1.degree();
    for (const bool two_wanted : {true, false}) {
        for (const int k : nice_places) {
            const Rational x = rational(k);
            const Rational m = value_at(d.f1, x);
            if ((point_place && x == *point_place) || m.is_zero() || !handy(m)) {
                continue;
            }
            const Solving s = slope_places(d.f, m);
            if (rational_roots(s, true) && (!two_wanted || f1_degree < 2 || s.roots.size() >= 2)) {
                return m;
            }
        }
    }
    return std::nullopt;
}

// The tangent at another whole place, whose touching place a student finds
// by hand from f′(u) = m.
// Another slope than the places of a slope are asked for, where one does.
std::optional<std::pair<Rational, Rational>> nice_line(const PolynomialDiscussion& d,
                                                       const std::optional<Rational>& point_place,
                                                       const std::optional<Rational>& asked_slope) {
    for (const bool strict : {true, false}) {
        for (const int k : nice_places) {
            const Rational x = rational(k);
            const Rational m = value_at(d.f1, x);
            const Rational n = value_at(d.f, x) - m * x;
            if ((point_place && x == *point_place) || m.is_zero() || !handy(m) || !handy(n) ||
                (strict && asked_slope && m == *asked_slope)) {
                continue;
            }
            if (rational_roots(slope_places(d.f, m), false)) {
                return std::pair{m, n};
            }
        }
    }
    return std::nullopt;
}

// Whether every real root of p is whole: by the formula for a quadratic,
// by solving for more.
bool whole_roots(const RationalPolynomial& p, std::size_t& count) {
    if (p.degree() == 2) {
        const Rational& a = p.terms[2];
        const Rational& b = p.terms[1];
        const Rational discriminant = b * b - rational(4) * a * p.terms[0];
        if (sign(discriminant) < 0) {
            count = 0;
            return true;
        }
        const Surd root = square_root(discriminant);
        if (!root.is_rational()) {
            return false;
        }
        const Rational twice = rational(2) * a;
        const Rational x1 = (rational(0) - b - root.rational_part) / twice;
        const Rational x2 = (rational(0) - b + root.rational_part) / twice;
        count = x1 == x2 ? 1 : 2;
        return x1.is_whole() && x2.is_whole();
    }
    const Solving s = solve(p);
    count = s.roots.size();
    return rational_roots(s, true);
}

// Whether the tangents at the roots have moderate numbers: the touching
// points' heights, the slopes and the intercepts.
bool moderate_tangents(const PolynomialDiscussion& d, const Solving& s) {
    return std::all_of(s.roots.begin(), s.roots.end(), [&](const RealRoot& r) {
        const Rational& u = r.value.rational_part;
        const Rational m = value_at(d.f1, u);
        const Rational y = value_at(d.f, u);
        return moderate(y) && moderate(m) && moderate(y - m * u);
    });
}

// Some point off the graph with a tangent through it: on the tangent at a
// whole place, in a small column.
PlanePoint any_point_outside(const PolynomialDiscussion& d) {
    for (const int u : nice_places) {
        const Rational at = rational(u);
        for (const int qx : {0, 1, -1, 2, -2, 3}) {
            PlanePoint q{rational(qx),
                         value_at(d.f, at) + value_at(d.f1, at) * (rational(qx) - at)};
            if (value_at(d.f, q.x) != q.y) {
                return q;
            }
        }
    }
    // Every tangent is the graph itself: f is a line.
    return {rational(0), value_at(d.f, rational(0)) + rational(1)};
}

// A whole point off the graph whose tangents touch at whole places (two at
// least, where the condition is no quadratic, if any such point is near):
// Q is where the tangent at a whole place u₁ meets a small column x_Q, and
// the condition's other roots are those of its quotient by (u − u₁).
std::optional<PlanePoint> nice_point_outside(const PolynomialDiscussion& d) {
    constexpr std::array<int, 5> columns = {0, 1, -1, 2, -2};
    constexpr int reach = 6;
    static const Rational highest = rational(30);
    const bool two_wanted = d.f.degree() >= 3;
    for (const bool strict : {two_wanted, false}) {
        for (const int qx : columns) {
            std::vector<PlanePoint> candidates;
            for (int u = -reach; u <= reach; ++u) {
                const Rational at = rational(u);
                PlanePoint q{rational(qx),
                             value_at(d.f, at) + value_at(d.f1, at) * (rational(qx) - at)};
                if (q.y.is_whole() && !less(highest, q.y) && !less(q.y, rational(0) - highest) &&
                    value_at(d.f, q.x) != q.y &&
                    std::find(candidates.begin(), candidates.end(), q) == candidates.end()) {
                    candidates.push_back(q);
                }
            }
            // Small heights first, the positive before the negative.
            std::sort(candidates.begin(), candidates.end(),
                      [](const PlanePoint& a, const PlanePoint& b) {
                          const Rational size_a = sign(a.y) < 0 ? rational(0) - a.y : a.y;
                          const Rational size_b = sign(b.y) < 0 ? rational(0) - b.y : b.y;
                          return less(size_a, size_b) || (size_a == size_b && less(b.y, a.y));
                      });
            for (const PlanePoint& q : candidates) {
                std::size_t count = 0;
                const RationalPolynomial h = through_point_condition(d.f, q);
                if (whole_roots(h, count) && count > 0 && (!strict || count >= 2) &&
                    moderate_tangents(d, solve(h))) {
                    return q;
                }
            }
        }
    }
    return std::nullopt;
}

// A zero where the graph cuts the x-axis at an angle: rational before
// irrational, one with f′ ≠ 0 before one where the graph is flat.
std::optional<Surd> nice_zero(const PolynomialDiscussion& d) {
    if (d.zeros.every_x) {
        return std::nullopt;
    }
    for (const int pass : {0, 1, 2}) {
        for (const RealRoot& r : d.zeros.roots) {
            if (!r.exact || (pass == 0 && !r.value.is_rational())) {
                continue;
            }
            if (pass == 2 || sign(value_at(d.f1, r.value)) != 0) {
                return r.value;
            }
        }
    }
    return std::nullopt;
}

// 0 whole, 1 a fraction, 2 a root.
int number_kind(const Surd& x) {
    if (!x.is_rational()) {
        return 2;
    }
    return x.rational_part.is_whole() ? 0 : 1;
}

// How a line's equation reads: vertical, without slope or intercept, and
// the kinds of its numbers.
void add_line_route(std::vector<int>& route, const StraightLine& line) {
    route.push_back(line.vertical ? 1 : 0);
    if (!line.vertical) {
        route.push_back(sign(line.slope) == 0 ? 1 : 0);
        route.push_back(sign(line.intercept) == 0 ? 1 : 0);
        route.push_back(number_kind(line.slope));
        route.push_back(number_kind(line.intercept));
    }
}

// How an equation is solved (a power of x factored out, roots guessed, the
// formula), how many solutions it has and of which kind of number.
void add_solving_route(std::vector<int>& route, const Solving& s) {
    route.push_back(static_cast<int>(s.method));
    route.push_back(s.x_power > 0 ? 1 : 0);
    route.push_back(static_cast<int>(s.guesses.size()));
    // A quadratic without a linear term is solved as x² = c; the formula's
    // discriminant is positive, 0 or negative.
    route.push_back(s.method == Method::quadratic && s.formula.b.is_zero() ? 1 : 0);
    route.push_back(s.method == Method::quadratic || s.method == Method::square
                        ? sign(s.formula.discriminant)
                        : 2);
    route.push_back(static_cast<int>(s.roots.size()));
    route.push_back(rational_roots(s, true) ? 0 : rational_roots(s, false) ? 1 : 2);
}

}  // namespace

Surd reciprocal(const Surd& x) {
    // 1/(r + s√d) = (r − s√d)/(r² − s²d).
    const Rational norm =
        x.rational_part * x.rational_part - x.root_factor * x.root_factor * rational(x.radicand);
    if (norm.is_zero()) {
        throw std::domain_error("reciprocal of 0");
    }
    Surd r = x;
    r.rational_part = x.rational_part / norm;
    r.root_factor = (rational(0) - x.root_factor) / norm;
    return r;
}

Tangency tangent_at(const RationalPolynomial& f, const Surd& at) {
    Tangency t;
    t.at = at;
    t.height = value_at(f, at);
    t.slope = value_at(derivative(f), at);
    t.tangent.slope = t.slope;
    t.tangent.intercept = t.height - t.slope * at;
    return t;
}

StraightLine normal_of(const Tangency& t) {
    StraightLine n;
    if (sign(t.slope) == 0) {
        n.vertical = true;
        n.place = t.at;
        return n;
    }
    n.slope = negated(reciprocal(t.slope));
    n.intercept = t.height - n.slope * t.at;
    return n;
}

Surd line_value(const StraightLine& line, const Surd& x) { return line.slope * x + line.intercept; }

Solving slope_places(const RationalPolynomial& f, const Rational& m) {
    RationalPolynomial p = derivative(f);
    p.terms[0] = p.terms[0] - m;
    return solve(p);
}

bool Touching::touches() const {
    return std::find(on_line.begin(), on_line.end(), true) != on_line.end();
}

Touching touching(const RationalPolynomial& f, const Rational& m, const Rational& n) {
    Touching t;
    t.candidates = slope_places(f, m);
    for (const RealRoot& r : t.candidates.roots) {
        // A place found numerically is no exact touching point: f − g has a
        // double root only where both conditions hold exactly.
        t.on_line.push_back(r.exact &&
                            sign(value_at(f, r.value) - (surd_of(m) * r.value + surd_of(n))) == 0);
    }
    return t;
}

RationalPolynomial through_point_condition(const RationalPolynomial& f, const PlanePoint& q) {
    // f(u) + f′(u)·(x_Q − u) − y_Q, expanded: the term u^k gets
    // a_k + (k+1)·a_{k+1}·x_Q − k·a_k.
    RationalPolynomial h;
    const std::size_t n = f.terms.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto kk = static_cast<long long>(k);
        Rational term = f.terms[k] - rational(kk) * f.terms[k];
        if (k + 1 < n) {
            term = term + rational(kk + 1) * f.terms[k + 1] * q.x;
        }
        h.terms[k] = term;
    }
    h.terms[0] = h.terms[0] - q.y;
    return h;
}

long long angle_hundredths(const Surd& slope) {
    const double m = std::fabs(to_double(slope));
    return std::llround(std::atan(m) * 180.0 / std::numbers::pi * 100.0);
}

TangentGivens nice_givens(const PolynomialDiscussion& d, TangentGivens typed) {
    // Where no nice given is near, one is taken as it comes, so that every
    // part can be asked of any function.
    if (!typed.at) {
        typed.at = nice_point_place(d);
        if (!typed.at) {
            typed.at = rational(1);
            typed.nice = false;
        }
    }
    const Rational next_place = *typed.at + rational(1);
    if (!typed.slope) {
        typed.slope = nice_slope(d, typed.at);
        if (!typed.slope) {
            typed.slope = value_at(d.f1, next_place);
            typed.nice = false;
        }
    }
    if (!typed.line_slope || !typed.line_intercept) {
        std::optional<std::pair<Rational, Rational>> line = nice_line(d, typed.at, typed.slope);
        if (!line) {
            const Rational m = value_at(d.f1, next_place);
            line = std::pair{m, value_at(d.f, next_place) - m * next_place};
            typed.nice = false;
        }
        typed.line_slope = line->first;
        typed.line_intercept = line->second;
    }
    if (!typed.from) {
        typed.from = nice_point_outside(d);
        if (!typed.from) {
            typed.from = any_point_outside(d);
            typed.nice = false;
        }
    }
    if (!typed.zero) {
        typed.zero = nice_zero(d);
        typed.nice = typed.nice && typed.zero && typed.zero->is_rational() &&
                     sign(value_at(d.f1, *typed.zero)) != 0;
    }
    return typed;
}

std::vector<int> tangent_route(const PolynomialDiscussion& d, const TangentGivens& givens,
                               bool inflections) {
    std::vector<int> route;
    if (givens.at) {
        const Tangency t = tangent_at(d.f, surd_of(*givens.at));
        add_line_route(route, t.tangent);
        add_line_route(route, normal_of(t));
    }
    route.push_back(inflections ? 1 : 0);
    if (inflections) {
        add_solving_route(route, d.flex);
    }
    for (const CurvePoint& p : d.inflections) {
        if (!inflections || p.type == PointType::no_inflection) {
            continue;
        }
        route.push_back(p.x.exact ? number_kind(p.x.value) : 3);
        if (p.x.exact) {
            add_line_route(route, tangent_at(d.f, p.x.value).tangent);
        }
    }
    route.push_back(-1);
    route.push_back(givens.slope ? 1 : 0);
    if (givens.slope) {
        const Solving s = slope_places(d.f, *givens.slope);
        add_solving_route(route, s);
        std::transform(
            s.roots.begin(), s.roots.end(), std::back_inserter(route),
            [&](const RealRoot& r) { return r.exact ? number_kind(value_at(d.f, r.value)) : 3; });
    }
    route.push_back(givens.line_slope ? 1 : 0);
    if (givens.line_slope && givens.line_intercept) {
        const Touching t = touching(d.f, *givens.line_slope, *givens.line_intercept);
        add_solving_route(route, t.candidates);
        route.push_back(static_cast<int>(std::count(t.on_line.begin(), t.on_line.end(), true)));
    }
    route.push_back(givens.from ? 1 : 0);
    if (givens.from) {
        const Solving s = solve(through_point_condition(d.f, *givens.from));
        add_solving_route(route, s);
        for (const RealRoot& r : s.roots) {
            if (r.exact) {
                add_line_route(route, tangent_at(d.f, r.value).tangent);
            }
        }
    }
    route.push_back(givens.zero ? 1 : 0);
    if (givens.zero) {
        route.push_back(number_kind(*givens.zero));
        route.push_back(number_kind(value_at(d.f1, *givens.zero)));
    }
    return route;
}

}  // namespace curve
