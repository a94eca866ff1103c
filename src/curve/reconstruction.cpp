/*
 * Finds a polynomial from stated conditions, and conditions for a given polynomial. In the first
 * direction conditions become linear equations for the coefficients, eliminate() solves them
 * exactly and records its steps, and a discussion of the result shows whether the claimed kinds of
 * points are there, which the equations alone cannot say. In the other direction the whole points
 * of a discussed function are fitted to templates, and a set is kept only if the same elimination
 * leads to one solution. Rows, unknowns and ansatz_powers() share one column order, highest power
 * first.
 */
#include "curve/reconstruction.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>
#include <utility>

#include "curve/surd.hpp"

namespace curve {
namespace {

// The equations of a condition: (order of the derivative, its value).
std::vector<std::pair<int, Rational>> orders_of(const Condition& c) {
    using Kind = ConditionKind;
    // Maximum, minimum and extreme point give the same equations: the kind itself cannot be
    // written as a linear equation, so it is left to claim_holds() after solving.
    switch (c.kind) {
        case Kind::point:
            return {{0, c.y}};
        case Kind::zero:
            return {{0, Rational{}}};
        case Kind::double_zero:
            return {{0, Rational{}}, {1, Rational{}}};
        case Kind::maximum:
        case Kind::minimum:
        case Kind::extreme_point:
            return {{0, c.y}, {1, Rational{}}};
        case Kind::extreme_place:
            return {{1, Rational{}}};
        case Kind::inflection:
            return {{0, c.y}, {2, Rational{}}};
        case Kind::inflection_place:
            return {{2, Rational{}}};
        case Kind::saddle:
            return {{0, c.y}, {1, Rational{}}, {2, Rational{}}};
        case Kind::slope:
            return {{1, c.slope}};
        case Kind::tangent:
            // The line gives the height at the touching point: slope 2 and intercept 1 at x = 3
            // say f(3) = 7 and f′(3) = 2.
            return {{0, c.slope * c.x + c.intercept}, {1, c.slope}};
    }
    return {};
}

// The coefficient of the unknown of x^power in f^(order)(x):
// power·(power − 1)·…·(power − order + 1)·x^(power − order).
Rational derivative_factor(int power, int order, const Rational& x) {
    if (power < order) {
        return Rational{};
    }
    Rational factor = rational(1);
    for (int k = 0; k < order; ++k) {
        factor = factor * rational(power - k);
    }
    // For power 4, order 2 and x = 3 the first loop gives 4·3 = 12 and this one 12·3·3 = 108.
    // Where power equals order it does not run, so x = 0 leaves the factor as it is instead of
    // making it 0.
    for (int k = 0; k < power - order; ++k) {
        factor = factor * x;
    }
    return factor;
}

// Counts coefficients that are not 0. Elimination acts on this number: 0 means a check of the
// value, 1 a value to read, more a row still to be worked on.
std::size_t unknowns_in(const LinearEquation& row) {
    return static_cast<std::size_t>(std::count_if(row.coefficients.begin(), row.coefficients.end(),
                                                  [](const Rational& c) { return !c.is_zero(); }));
}

bool whole_row(const LinearEquation& row) {
    return row.value.is_whole() && std::all_of(row.coefficients.begin(), row.coefficients.end(),
                                               [](const Rational& c) { return c.is_whole(); });
}

LinearEquation combined(const LinearEquation& first, const BigInteger& p,
                        const LinearEquation& second, const BigInteger& q) {
    LinearEquation row = first;
    for (std::size_t i = 0; i < row.coefficients.size(); ++i) {
        row.coefficients[i] =
            rational(p) * first.coefficients[i] - rational(q) * second.coefficients[i];
    }
    row.value = rational(p) * first.value - rational(q) * second.value;
    return row;
}

// The greatest common divisor of a whole row's numbers: 1 for a row of
// fractions or of zeros.
BigInteger content_of(const LinearEquation& row) {
    if (!whole_row(row)) {
        return 1;
    }
    // The value takes part as the starting number, so dividing keeps the whole row whole: 4a + 6b
    // = 10 gives 2, but 4a + 6b = 9 gives 1.
    const BigInteger g =
        std::accumulate(row.coefficients.begin(), row.coefficients.end(), row.value.numerator,
                        [](const BigInteger& sum, const Rational& c) {
                            return greatest_common_divisor(sum, c.numerator);
                        });
    return g == 0 ? BigInteger(1) : g;
}

}  // namespace

bool has_height(ConditionKind kind) {
    using Kind = ConditionKind;
    // These are the kinds whose equation of order 0 takes c.y in orders_of(); a zero has the
    // height 0 and a tangent takes it from its line. The two lists have to change together.
    return kind == Kind::point || kind == Kind::maximum || kind == Kind::minimum ||
           kind == Kind::inflection || kind == Kind::saddle || kind == Kind::extreme_point;
}

std::vector<int> ansatz_powers(int degree, StatedSymmetry symmetry) {
    std::vector<int> powers;
    for (int k = degree; k >= 0; --k) {
        const bool even = k % 2 == 0;
        // Under a stated symmetry only one parity is left: degree 4 with y_axis gives 4, 2, 0, and
        // degree 3 with origin gives 3, 1.
        if (symmetry == StatedSymmetry::none || (symmetry == StatedSymmetry::y_axis) == even) {
            powers.push_back(k);
        }
    }
    return powers;
}

std::vector<ConditionEquation> condition_equations(const Conditions& c) {
    const std::vector<int> powers = ansatz_powers(c.degree, c.symmetry);
    std::vector<ConditionEquation> equations;
    for (std::size_t i = 0; i < c.list.size(); ++i) {
        // One condition can give up to three equations; the index i stored in each leads back to
        // it. A maximum at (1|3) for degree 2 gives the rows 1 1 1 = 3 and 2 1 0 = 0.
        for (const auto& [order, value] : orders_of(c.list[i])) {
            ConditionEquation e{i, order, c.list[i].x, value, {}};
            e.equation.value = value;
            for (const int power : powers) {
                e.equation.coefficients.push_back(derivative_factor(power, order, c.list[i].x));
            }
            equations.push_back(std::move(e));
        }
    }
    return equations;
}

// Works in rounds: drop or refuse rows without unknowns, read rows with one, put the values in,
// and combine rows only where nothing can be read. Each round either shortens active or marks one
// more pivot row, so the loop ends.
Elimination eliminate(std::vector<LinearEquation> rows, std::size_t unknowns) {
    Elimination e;
    e.rows = std::move(rows);
    e.unknowns.assign(unknowns, std::nullopt);
    // Holds, for each equation still in play, the index of its newest row; older versions stay in
    // e.rows for the steps that name them.
    std::vector<std::size_t> active(e.rows.size());
    std::iota(active.begin(), active.end(), std::size_t{0});
    // Rows an unknown was removed with: kept for the values found later.
    std::vector<bool> pivot(e.rows.size(), false);
    // Rows are appended and never overwritten, so indices in the steps stay valid, but the append
    // may move the storage and end references into e.rows. pivot must grow along with it.
    const auto add_row = [&](LinearEquation row, bool was_pivot) {
        e.rows.push_back(std::move(row));
        pivot.push_back(was_pivot);
        return e.rows.size() - 1;
    };
    for (;;) {
        // A row without unknowns says 0 = value.
        for (auto r = active.begin(); r != active.end();) {
            if (unknowns_in(e.rows[*r]) > 0) {
                ++r;
                continue;
            }
            // With exact numbers no tolerance is needed: 0 = 0 says nothing new and is dropped,
            // while 0 = 3 ends the elimination with the row that shows it.
            if (!e.rows[*r].value.is_zero()) {
                e.result = Solvability::contradiction;
                e.failing_row = *r;
                return e;
            }
            r = active.erase(r);
        }
        // Each row with one unknown gives its value (the first of two rows
        // for the same unknown; the other is checked once it is put in).
        std::vector<std::size_t> known_now;
        for (auto r = active.begin(); r != active.end();) {
            const LinearEquation& row = e.rows[*r];
            if (unknowns_in(row) != 1) {
                ++r;
                continue;
            }
            const auto u = static_cast<std::size_t>(
                std::find_if(row.coefficients.begin(), row.coefficients.end(),
                             [](const Rational& c) { return !c.is_zero(); }) -
                row.coefficients.begin());
            // With 2c = 4 and 3c = 9 the first row gives c = 2; the second stays active, becomes 0
            // = 3 once the value is put in, and is found as a contradiction in the next round.
            if (std::find(known_now.begin(), known_now.end(), u) != known_now.end()) {
                ++r;
                continue;
            }
            EliminationStep step;
            step.kind = EliminationStep::Kind::read;
            step.row = *r;
            step.unknown = u;
            step.value = row.value / row.coefficients[u];
            e.unknowns[u] = step.value;
            known_now.push_back(u);
            e.steps.push_back(std::move(step));
            r = active.erase(r);
        }
        if (!known_now.empty()) {
            // Every value known so far put into each row that holds one.
            for (std::size_t& r : active) {
                EliminationStep step;
                step.kind = EliminationStep::Kind::substituted;
                step.first = r;
                LinearEquation row = e.rows[r];
                for (std::size_t u = 0; u < unknowns; ++u) {
                    if (e.unknowns[u] && !row.coefficients[u].is_zero()) {
                        row.value = row.value - row.coefficients[u] * *e.unknowns[u];
                        row.coefficients[u] = Rational{};
                        step.known.push_back(u);
                    }
                }
                if (step.known.empty()) {
                    continue;
                }
                // The pivot mark passes to the new version. Without it the row would count as open
                // again and could be chosen for another elimination.
                step.row = add_row(std::move(row), pivot[r]);
                r = step.row;
                e.steps.push_back(std::move(step));
            }
            // The new rows may now hold one unknown or none, so reading is tried again before
            // anything is combined.
            continue;
        }
        // From here on no active row holds an unknown whose value is found, and each has at least
        // two unknowns left.
        std::vector<std::size_t> open;
        std::copy_if(active.begin(), active.end(), std::back_inserter(open),
                     [&](std::size_t r) { return !pivot[r]; });
        if (open.size() < 2) {
            break;
        }
        // The unknown to remove and the row it is removed with: a
        // coefficient ±1 where there is one, then the row with the fewest
        // unknowns, then the unknown of the lowest power (the constant
        // term, which every point's equation holds once).
        std::size_t best_row = open.front();
        std::size_t best_unknown = 0;
        // Larger than any real key, so the first coefficient that is not 0 replaces it. Tuples
        // compare from left to right and false comes before true, so a coefficient ±1 outweighs
        // the other two criteria; on a tie the earlier row stays.
        std::tuple<bool, std::size_t, std::size_t> best_key{true, unknowns + 1, unknowns + 1};
        for (const std::size_t r : open) {
            for (std::size_t u = 0; u < unknowns; ++u) {
                const Rational& c = e.rows[r].coefficients[u];
                if (c.is_zero()) {
                    continue;
                }
                const std::tuple<bool, std::size_t, std::size_t> key{
                    absolute(c) != rational(1), unknowns_in(e.rows[r]), unknowns - 1 - u};
                if (key < best_key) {
                    best_key = key;
                    best_row = r;
                    best_unknown = u;
                }
            }
        }
        for (std::size_t& r : active) {
            // Pivot rows are left alone: they get their values by substitution once the later rows
            // have been solved.
            if (r == best_row || pivot[r] || e.rows[r].coefficients[best_unknown].is_zero()) {
                continue;
            }
            // p·row − q·pivot row removes the unknown: q/p is the ratio of
            // their coefficients, in lowest terms.
            const Rational ratio =
                e.rows[r].coefficients[best_unknown] / e.rows[best_row].coefficients[best_unknown];
            EliminationStep step;
            step.kind = EliminationStep::Kind::combined;
            step.first = r;
            step.second = best_row;
            // With 6 in this row and 4 in the pivot row the ratio is 3/2, so p = 2 and q = 3, and
            // 2·6 − 3·4 = 0. Whole p and q keep whole rows whole; p is positive, as a denominator
            // is.
            step.p = ratio.denominator;
            step.q = ratio.numerator;
            LinearEquation row = combined(e.rows[r], step.p, e.rows[best_row], step.q);
            // A row that keeps several unknowns is divided by what its
            // numbers share, so that they stay small.
            step.divisor = unknowns_in(row) > 1 ? content_of(row) : BigInteger(1);
            if (step.divisor != 1) {
                std::transform(row.coefficients.begin(), row.coefficients.end(),
                               row.coefficients.begin(),
                               [&](const Rational& c) { return c / rational(step.divisor); });
                row.value = row.value / rational(step.divisor);
            }
            step.row = add_row(std::move(row), false);
            r = step.row;
            e.steps.push_back(std::move(step));
        }
        // The row stays active, so that it can be read after the others, but it serves for no
        // second elimination.
        pivot[best_row] = true;
    }
    const bool all_known = std::all_of(e.unknowns.begin(), e.unknowns.end(),
                                       [](const std::optional<Rational>& u) { return u; });
    e.result = all_known ? Solvability::unique : Solvability::not_unique;
    return e;
}

const CurvePoint* claimed_point(const PolynomialDiscussion& d, const Condition& c) {
    using Kind = ConditionKind;
    const bool inflection =
        c.kind == Kind::inflection || c.kind == Kind::inflection_place || c.kind == Kind::saddle;
    // A saddle is looked for among the roots of f″, where it stands as an inflection; d.extrema
    // holds the same place as PointType::saddle.
    const std::vector<CurvePoint>& points = inflection ? d.inflections : d.extrema;
    const auto at = std::find_if(points.begin(), points.end(), [&](const CurvePoint& p) {
        // Only exact rational roots can be compared with c.x; any other counts as absent.
        return p.x.exact && p.x.value.is_rational() && p.x.value.rational_part == c.x;
    });
    // Points into d and is valid only as long as d is.
    return at == points.end() ? nullptr : &*at;
}

bool claim_holds(const PolynomialDiscussion& d, const Condition& c) {
    using Kind = ConditionKind;
    // These kinds say no more than their equations, which the solution meets already.
    if (c.kind == Kind::point || c.kind == Kind::zero || c.kind == Kind::slope ||
        c.kind == Kind::tangent) {
        return true;
    }
    const CurvePoint* p = claimed_point(d, c);
    if (p == nullptr) {
        return false;
    }
    switch (c.kind) {
        case Kind::maximum:
            // f = x² meets both equations of a maximum at (0|0), yet has a minimum there and fails
            // here.
            return p->type == PointType::maximum;
        case Kind::minimum:
            return p->type == PointType::minimum;
        case Kind::extreme_place:
        case Kind::extreme_point:
        case Kind::double_zero:
            // A zero the graph touches, not cuts: an extreme point there.
            return p->type == PointType::maximum || p->type == PointType::minimum;
        default:
            // Covers a saddle too. x⁴ has f, f′ and f″ equal to 0 at x = 0, but f″ does not change
            // its sign, so a claimed saddle fails.
            return p->type == PointType::inflection;
    }
}

// The checks run in a fixed order and the first that fails sets the verdict and returns, so what
// later steps would fill in keeps its initial state. A function that passes them all leaves the
// verdict at its initial value.
Reconstruction reconstruct(const Conditions& c) {
    Reconstruction r;
    r.powers = ansatz_powers(c.degree, c.symmetry);
    r.equations = condition_equations(c);
    // A system of another size is told before any elimination, however
    // many conditions were typed.
    if (r.equations.size() < r.powers.size()) {
        r.verdict = Verdict::too_few;
        return r;
    }
    if (r.equations.size() > r.powers.size()) {
        r.verdict = Verdict::too_many;
        return r;
    }
    std::vector<LinearEquation> rows;
    std::transform(r.equations.begin(), r.equations.end(), std::back_inserter(rows),
                   [](const ConditionEquation& e) { return e.equation; });
    r.elimination = eliminate(std::move(rows), r.powers.size());
    if (r.elimination.result == Solvability::contradiction) {
        r.verdict = Verdict::contradiction;
        return r;
    }
    if (r.elimination.result == Solvability::not_unique) {
        r.verdict = Verdict::not_unique;
        return r;
    }
    for (std::size_t i = 0; i < r.powers.size(); ++i) {
        // Reading through the optional is allowed only after the check for a unique solution
        // above. Powers left out by the symmetry keep the coefficient 0, and the degree must be at
        // most 4 to stay inside terms.
        r.f.terms[static_cast<std::size_t>(r.powers[i])] = *r.elimination.unknowns[i];
    }
    // Three points on one line, asked for degree 2, give the leading coefficient 0: solved, but
    // not a function of the stated degree.
    if (r.f.degree() != c.degree) {
        r.verdict = Verdict::lower_degree;
        return r;
    }
    const PolynomialDiscussion d = discuss(r.f);
    const auto failing = std::find_if(c.list.begin(), c.list.end(),
                                      [&](const Condition& k) { return !claim_holds(d, k); });
    if (failing != c.list.end()) {
        r.verdict = Verdict::claim_fails;
        r.failing_claim = static_cast<std::size_t>(failing - c.list.begin());
    }
    return r;
}

namespace {

using Kind = ConditionKind;

// The whole points of f's graph that conditions are made of, each as the
// condition that names it.
struct Features {
    std::vector<Condition> maxima;
    std::vector<Condition> minima;
    std::vector<Condition> saddles;
    std::vector<Condition> inflections;  // saddle points not among them
    std::vector<Condition> zeros;        // where the graph cuts the x-axis
    std::vector<Condition> double_zeros;
    std::vector<Condition> points;  // further whole points, x from −3 to 3
};

std::optional<Rational> whole_place(const RealRoot& x) {
    if (!x.exact || !x.value.is_rational() || !x.value.rational_part.is_whole()) {
        return std::nullopt;
    }
    return x.value.rational_part;
}

// The largest number a condition of a built task names: a textbook's
// points are small.
constexpr long long largest_given = 20;

bool whole_height(const CurvePoint& p) {
    return p.y.is_rational() && p.y.rational_part.is_whole() &&
           within(p.y.rational_part, largest_given);
}

Features features_of(const PolynomialDiscussion& d) {
    Features f;
    std::vector<Rational> taken;
    for (const CurvePoint& p : d.extrema) {
        const std::optional<Rational> x = whole_place(p.x);
        // The test of x comes first: for a root that is not exact, p.y was never computed.
        if (!x || !whole_height(p)) {
            continue;
        }
        const Condition c{p.type == PointType::maximum   ? Kind::maximum
                          : p.type == PointType::minimum ? Kind::minimum
                                                         : Kind::saddle,
                          *x,
                          p.y.rational_part,
                          {},
                          {}};
        (c.kind == Kind::maximum   ? f.maxima
         : c.kind == Kind::minimum ? f.minima
                                   : f.saddles)
            .push_back(c);
        // An extreme point on the x-axis is offered twice, as itself and as a double zero;
        // conditions_of() never takes both, since they share x.
        if (c.y.is_zero() && c.kind != Kind::saddle) {
            f.double_zeros.push_back({Kind::double_zero, *x, {}, {}, {}});
        }
        taken.push_back(*x);
    }
    for (const CurvePoint& p : d.inflections) {
        const std::optional<Rational> x = whole_place(p.x);
        // A saddle also appears among the roots of f″ and would otherwise be listed a second time
        // as an inflection.
        const bool saddle = std::any_of(f.saddles.begin(), f.saddles.end(),
                                        [&](const Condition& s) { return x && s.x == *x; });
        if (x && whole_height(p) && p.type == PointType::inflection && !saddle) {
            f.inflections.push_back({Kind::inflection, *x, p.y.rational_part, {}, {}});
            taken.push_back(*x);
        }
    }
    if (!d.zeros.every_x) {
        for (const RealRoot& z : d.zeros.roots) {
            const std::optional<Rational> x = whole_place(z);
            if (x && z.multiplicity == 1) {
                f.zeros.push_back({Kind::zero, *x, {}, {}, {}});
                taken.push_back(*x);
            }
        }
    }
    // Visits 0, 1, −1, 2, −2, 3, −3, so places near the y-axis are offered first; after −3 comes
    // 4, which ends the loop.
    for (int x = 0; x <= 3; x = x > 0 ? -x : 1 - x) {
        const Rational place = rational(x);
        if (std::find(taken.begin(), taken.end(), place) != taken.end()) {
            continue;
        }
        const Rational y = value_at(d.f, place);
        if (y.is_whole() && within(y, largest_given)) {
            f.points.push_back({Kind::point, place, y, {}, {}});
        }
    }
    return f;
}

// The sets of conditions a textbook states for a function of the degree:
// each a list of the features to take, in the order they are said.
enum class Feature : unsigned char {
    maximum,
    minimum,
    extremum,  // a Hoch- or Tiefpunkt
    vertex,    // the same, its kind open: a parabola's Scheitelpunkt
    saddle,
    inflection,
    inflection_slope,  // an inflection point and the slope of its tangent
    zero,
    double_zero,
    point,
};

// The features of each entry make as many equations as the ansatz has unknowns, for instance 2 + 2
// + 1 = 5 for maximum, minimum and point at degree 4. A new entry has to keep to this, or
// nice_conditions() drops it.
struct Template {
    int degree;
    StatedSymmetry symmetry;
    std::vector<Feature> features;
};

const std::vector<Template>& templates() {
    using F = Feature;
    using S = StatedSymmetry;
    // Built on the first call and kept. The order matters: nice_conditions() picks by position
    // among the entries that fit.
    static const std::vector<Template> all = {
        {2, S::none, {F::vertex, F::point}},
        {2, S::none, {F::zero, F::zero, F::point}},
        {2, S::none, {F::point, F::point, F::point}},
        {2, S::y_axis, {F::point, F::point}},
        {3, S::none, {F::inflection, F::extremum}},
        {3, S::none, {F::maximum, F::minimum}},
        {3, S::none, {F::saddle, F::point}},
        {3, S::none, {F::double_zero, F::extremum}},
        {3, S::none, {F::extremum, F::zero, F::point}},
        {3, S::none, {F::inflection_slope, F::point}},
        {3, S::origin, {F::extremum}},
        {4, S::none, {F::maximum, F::minimum, F::point}},
        {4, S::none, {F::saddle, F::extremum}},
        {4, S::none, {F::inflection, F::inflection, F::point}},
        {4, S::none, {F::double_zero, F::extremum, F::point}},
        {4, S::none, {F::inflection, F::extremum, F::point}},
        {4, S::y_axis, {F::extremum, F::point}},
        {4, S::y_axis, {F::inflection, F::point}},
    };
    return all;
}

bool symmetric_as_stated(const PolynomialDiscussion& d, StatedSymmetry s) {
    return s == StatedSymmetry::none ||
           (s == StatedSymmetry::y_axis ? d.symmetry == Symmetry::y_axis
                                        : d.symmetry == Symmetry::origin);
}

// The template's conditions, the first unused fitting feature for each,
// where the function has them all.
std::optional<Conditions> conditions_of(const PolynomialDiscussion& d, const Features& f,
                                        const Template& t) {
    Conditions c{t.degree, t.symmetry, {}};
    std::vector<Rational> used;
    const auto take = [&](const std::vector<Condition>& from) -> bool {
        const auto free = std::find_if(from.begin(), from.end(), [&](const Condition& k) {
            // Under symmetry, a point's mirror image says nothing new, nor
            // does a point on the axis say its slope.
            const bool mirrored = std::any_of(used.begin(), used.end(), [&](const Rational& x) {
                // One place is used only once, even without symmetry. Under y_axis, a minimum at
                // −2 is passed over once the one at 2 is taken.
                return x == k.x || (t.symmetry != StatedSymmetry::none && x == -k.x);
            });
            return !mirrored;
        });
        if (free == from.end()) {
            return false;
        }
        used.push_back(free->x);
        c.list.push_back(*free);
        return true;
    };
    // Maxima stand first, so a feature open to both kinds takes a maximum where a free one exists.
    std::vector<Condition> extrema = f.maxima;
    extrema.insert(extrema.end(), f.minima.begin(), f.minima.end());
    for (const Feature feature : t.features) {
        bool found = false;
        switch (feature) {
            case Feature::maximum:
                found = take(f.maxima);
                break;
            case Feature::minimum:
                found = take(f.minima);
                break;
            case Feature::extremum:
                found = take(extrema);
                break;
            case Feature::vertex:
                found = take(extrema);
                if (found) {
                    // The equations stay the same, but claim_holds() then accepts either kind.
                    c.list.back().kind = Kind::extreme_point;
                }
                break;
            case Feature::saddle:
                found = take(f.saddles);
                break;
            case Feature::inflection:
                found = take(f.inflections);
                break;
            case Feature::inflection_slope:
                found = take(f.inflections);
                if (found) {
                    // Added without take(), which would refuse it: the slope belongs to the same x
                    // as the inflection point just taken.
                    Condition slope{Kind::slope, c.list.back().x, {}, {}, {}};
                    slope.slope = value_at(d.f1, slope.x);
                    found = within(slope.slope, largest_given);
                    c.list.push_back(slope);
                }
                break;
            case Feature::zero:
                found = take(f.zeros);
                break;
            case Feature::double_zero:
                found = take(f.double_zeros);
                break;
            case Feature::point:
                found = take(f.points);
                break;
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return c;
}

// Numbers a student meets in the elimination: fractions of a small
// denominator, none too large.
bool moderate(const Elimination& e) {
    const auto fine = [](const Rational& x) {
        // A denominator of 30 still passes, as less() is strict. e.rows holds the given rows and
        // those made on the way, so the row of each step is tested.
        return within(x, 2000) && !less(rational(30), rational(x.denominator));
    };
    return std::all_of(e.rows.begin(), e.rows.end(), [&](const LinearEquation& row) {
        return fine(row.value) &&
               std::all_of(row.coefficients.begin(), row.coefficients.end(), fine);
    });
}

// A number that depends on f alone and spreads the sets taken over the
// functions: from its coefficients.
std::size_t spread(const RationalPolynomial& f) {
    return std::accumulate(
        f.terms.begin(), f.terms.end(), std::size_t{0}, [](std::size_t h, const Rational& c) {
            return h * 31 + static_cast<std::size_t>(magnitude(c.numerator) % 1009) +
                   (sign(c) < 0 ? 7 : 0);
        });
}

}  // namespace

std::optional<Conditions> nice_conditions(const PolynomialDiscussion& d) {
    const Features features = features_of(d);
    std::vector<Conditions> fitting;
    for (const Template& t : templates()) {
        if (t.degree != d.f.degree() || !symmetric_as_stated(d, t.symmetry)) {
            continue;
        }
        std::optional<Conditions> c = conditions_of(d, features, t);
        if (!c) {
            continue;
        }
        // One solution, f itself, with moderate numbers on the way: f meets
        // every condition and every claim by construction.
        const std::vector<ConditionEquation> equations = condition_equations(*c);
        const std::size_t unknowns = ansatz_powers(c->degree, c->symmetry).size();
        if (equations.size() != unknowns) {
            continue;
        }
        std::vector<LinearEquation> rows;
        std::transform(equations.begin(), equations.end(), std::back_inserter(rows),
                       [](const ConditionEquation& e) { return e.equation; });
        const Elimination e = eliminate(std::move(rows), unknowns);
        // Equal numbers of equations and unknowns do not suffice: dependent equations leave the
        // function open, and such a set is dropped.
        if (e.result == Solvability::unique && moderate(e)) {
            fitting.push_back(std::move(*c));
        }
    }
    if (fitting.empty()) {
        return std::nullopt;
    }
    return fitting[spread(d.f) % fitting.size()];
}

namespace {

std::vector<BuiltExercise> build_reconstruction_exercises(int degree) {
    std::vector<RationalPolynomial> candidates;
    if (degree == 2) {
        // a·(x − p)² + q: the vertex whole, a whole or a half.
        for (const Rational& a : {rational(1), rational(-1), rational(1, 2), rational(-1, 2),
                                  rational(2), rational(-2), rational(3), rational(-3)}) {
            for (long long p = -4; p <= 4; ++p) {
                for (long long q = -6; q <= 6; ++q) {
                    RationalPolynomial f;
                    f.terms[2] = a;
                    // Multiplied out: a = 1/2, p = 3, q = −1 gives 1/2 x² − 3x + 7/2.
                    f.terms[1] = rational(-2 * p) * a;
                    f.terms[0] = rational(p * p) * a + rational(q);
                    candidates.push_back(f);
                }
            }
        }
    } else {
        // Whole extreme points; the conditions take whichever points are
        // whole.
        const std::vector<BuiltExercise> table = built_exercises(degree, Values::class_test);
        std::transform(table.begin(), table.end(), std::back_inserter(candidates),
                       [](const BuiltExercise& e) { return e.f; });
    }
    std::vector<BuiltExercise> built;
    for (const RationalPolynomial& f : candidates) {
        const bool small = std::all_of(f.terms.begin(), f.terms.end(),
                                       [](const Rational& c) { return within(c, largest_number); });
        if (small && nice_conditions(discuss(f))) {
            built.push_back({f, Shape{degree, 0, 0, 0, 0, 0}});
        }
    }
    // Plain first: the smaller the coefficients, the earlier.
    const auto size = [](const BuiltExercise& e) {
        return std::accumulate(
            e.f.terms.begin(), e.f.terms.end(), Rational{},
            [](const Rational& sum, const Rational& c) { return sum + absolute(c); });
    };
    // Stable, so candidates of equal size keep the order in which they were made; x² − 2x + 1 and
    // x² + 2x + 1 both have size 4.
    std::stable_sort(
        built.begin(), built.end(),
        [&](const BuiltExercise& x, const BuiltExercise& y) { return less(size(x), size(y)); });
    return built;
}

}  // namespace

const std::vector<BuiltExercise>& reconstruction_exercises(int degree) {
    // The first call builds all three lists, whatever degree it asks for, so it does far more work
    // than later ones. The place in the array is the degree minus 2.
    static const std::array<std::vector<BuiltExercise>, 3> built = {
        build_reconstruction_exercises(2), build_reconstruction_exercises(3),
        build_reconstruction_exercises(4)};
    static const std::vector<BuiltExercise> none;
    if (degree < 2 || degree > 4) {
        return none;
    }
    return built[static_cast<std::size_t>(degree - 2)];
}

// Describes the shape of the working as a row of whole numbers; tasks with equal rows are solved
// by the same kinds of steps. Places enter only as 0 or not 0, and equations only by their number
// of unknowns and whether they are whole.
std::vector<int> reconstruction_route(const Conditions& c) {
    std::vector<int> route{c.degree, static_cast<int>(c.symmetry), static_cast<int>(c.list.size())};
    for (const Condition& k : c.list) {
        route.push_back(static_cast<int>(k.kind));
        route.push_back(k.x.is_zero() ? 0 : 1);
    }
    const Reconstruction r = reconstruct(c);
    // How many unknowns each equation holds: a place at 0 makes one with a
    // single unknown.
    std::transform(
        r.equations.begin(), r.equations.end(), std::back_inserter(route),
        [](const ConditionEquation& e) { return static_cast<int>(unknowns_in(e.equation)); });
    route.push_back(static_cast<int>(r.verdict));
    route.push_back(static_cast<int>(r.elimination.steps.size()));
    for (const EliminationStep& s : r.elimination.steps) {
        route.push_back(static_cast<int>(s.kind));
        // A combination with a multiple, or divided after: a step more.
        route.push_back(
            s.kind == EliminationStep::Kind::combined && (s.p != 1 || magnitude(s.q) != 1) ? 1 : 0);
        route.push_back(s.divisor != 1 ? 1 : 0);
        // s.row is the row read or the new row made, so this counts what is left after the step.
        route.push_back(static_cast<int>(unknowns_in(r.elimination.rows[s.row])));
        const LinearEquation& row = r.elimination.rows[s.row];
        route.push_back(s.kind == EliminationStep::Kind::read ? (s.value.is_whole() ? 1 : 0)
                                                              : (whole_row(row) ? 1 : 0));
    }
    return route;
}

}  // namespace curve
