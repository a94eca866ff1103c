/*
 * Turns a tangent problem on the graph of a polynomial into a German subtask line, a list of
 * solution steps and the lines and marks of a drawing. The numbers come from curve, exact as surds
 * where a root allows it and rounded otherwise; the helpers here build formulas from them and put
 * these into the phrases of wording. add_tangent_steps picks a routine by part, and that routine
 * writes either the full working or, when brief, the results. A step's points are set by
 * weigh_next, which has to come before the add it is meant for. tangent_drawing works from the
 * same discussion and givens but computes its tangents anew, so its names and choice of points
 * have to be kept in step with the routines above it.
 */
#include "solution/tangent.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "solution/equation.hpp"
#include "solution/numbers.hpp"
#include "solution/own_function.hpp"
#include "solution/wording_de.hpp"

namespace solution {
namespace {

using curve::PlanePoint;
using curve::Rational;
using curve::RealRoot;
using curve::StraightLine;
using curve::Surd;
using curve::surd_of;
using document::Formula;
using document::Line;
using document::math;
using document::StepList;
using document::text;

// "f(1)", "f′(−1/2)".
Formula call(std::string_view function, const Formula& argument) {
    return math(function) + document::bracketed(argument);
}

// Subtracts from zero to turn a negative value round, so −√3 becomes √3. Callers use it once the
// sign has been written as an operator, or where the size of a slope is wanted.
Surd absolute(const Surd& x) { return curve::sign(x) < 0 ? surd_of(curve::rational(0)) - x : x; }

// m·x + n as a student writes it: "3x − 5", "−1/3x + 4/3", "(1 + √3)x − √3".
Formula linear_formula(const Surd& m, const Surd& n) {
    // With two rational numbers the line is an ordinary polynomial, so the general formatter
    // settles signs and factors; terms are indexed by exponent. The code below handles the cases
    // where a root occurs in m or n.
    if (m.is_rational() && n.is_rational()) {
        curve::RationalPolynomial p;
        p.terms[0] = n.rational_part;
        p.terms[1] = m.rational_part;
        return own_function_formula(p);
    }
    Formula f;
    // A zero slope leaves f empty, and the branches below test for that to know whether n opens
    // the formula or follows the x term.
    if (curve::sign(m) != 0) {
        // A slope with a root is bracketed whole so that x multiplies all of it: (1 + √3)x, not 1
        // + √3x.
        f = m.is_rational() ? leading_factor(m.rational_part)
                            : document::bracketed(surd_formula(m));
        f += math("x");
    }
    if (curve::sign(n) == 0) {
        return f.empty() ? document::number("0") : f;
    }
    if (f.empty()) {
        return f + surd_formula(n);
    }
    // A single term can give its sign to the operator: n = −√3 is written as "− √3" after the x
    // term, not as "+ −√3".
    if (n.is_rational() || n.rational_part.is_zero()) {
        return f + document::operation(curve::sign(n) < 0 ? MINUS : "+") +
               surd_formula(absolute(n));
    }
    // Here n has a rational part and a root, such as 1 − √3. Its overall sign is not the sign of
    // its first term, so the sum stays untouched in brackets behind a plus.
    return f + document::operation("+") + document::bracketed(surd_formula(n));
}

// A name, indexed where there are several: "t₁", or "t" alone.
Formula name_of(std::string_view name, std::size_t i = 0, std::size_t count = 1) {
    // The index i counts from 0 and is shown from 1: i = 0 with count = 2 gives "t₁". With a count
    // below 2 the index is dropped, so callers must pass the total of named things, not the number
    // reached so far.
    if (count < 2) {
        return document::name(name);
    }
    return document::indexed(document::name(name), document::number(std::to_string(i + 1)));
}

// The same as a graph's label writes it.
std::string label_name(std::string_view name, std::size_t i, std::size_t count) {
    // Built on name_of so that a mark in the drawing carries the same name as the point in the
    // steps, given the same i and count.
    return document::plain_text(name_of(name, i, count));
}

// "t: y = 3x − 5", "n: x = 2".
Line line_equation(const Formula& line_name, const StraightLine& line) {
    Line l = math(line_name);
    l.text(": ");
    // A vertical line has no slope or intercept to show; its place on the x-axis describes it
    // completely.
    if (line.vertical) {
        return l.math(math("x =") + surd_formula(line.place));
    }
    return l.math(math("y =") + linear_formula(line.slope, line.intercept));
}

Formula point_of(const Formula& name, const Surd& x, const Surd& y) {
    return name + document::open() + surd_formula(x) + document::separator("|") + surd_formula(y) +
           document::close();
}

// P(1|f(1)), as the students' sheet names the point.
Formula point_to_find(std::string_view letter, const Surd& x) {
    // The height is left as f(1) on purpose of the task: working it out is the first step of the
    // solution.
    return point_at(letter, surd_formula(x), call("f", surd_formula(x)));
}

// y = m·(x − x₀) + y₀ for a rational point, as a student writes it:
// "y = 3 · (x − 1) − 2", "y = 3 · x + 4".
Formula point_slope_formula(const Rational& m, const Rational& x0, const Rational& y0) {
    // The factor is written for any m, so a zero slope has to be kept out by the caller, as
    // add_line_through does. For m = 3 and the point (1|−2) the shift polynomial is x − 1 and the
    // negative height turns into "− 2", which gives y = 3 · (x − 1) − 2.
    Formula f = math("y =") + leading_factor(m);
    // With x₀ = 0 the bracket would hold x alone, so it is left out; a height of 0 is dropped in
    // the same way further down.
    if (x0.is_zero()) {
        f += math("x");
    } else {
        curve::RationalPolynomial shift;
        // Storing −x₀ as the constant term lets the formatter choose the sign: x₀ = −2 comes out
        // as x + 2, not x − −2.
        shift.terms[0] = curve::rational(0) - x0;
        shift.terms[1] = curve::rational(1);
        f += document::bracketed(own_function_formula(shift));
    }
    if (!y0.is_zero()) {
        f += document::operation(y0.numerator < 0 ? MINUS : "+") +
             number_formula(y0.numerator < 0 ? curve::rational(0) - y0 : y0);
    }
    return f;
}

// The point, its slope and the line through it, a step each.
void add_point_and_slope(StepList& steps, const curve::Tangency& t, int group) {
    // The height comes first because the line through the point needs both coordinates as well as
    // the slope.
    steps.weigh_next(group, 1);
    steps.add(document::phrase(
        wording::height_at,
        {call("f", surd_formula(t.at)) + document::relation("=") + value_formula(t.height),
         point_of(name_of(wording::point_letter), t.at, t.height)}));
    steps.weigh_next(group, 1);
    steps.add(document::phrase(
        wording::slope_at,
        {call("f\u2032", surd_formula(t.at)) + document::relation("=") + value_formula(t.slope)}));
}

// The line of slope m through the point, by the point-slope form where the
// point is rational, else by y = mx + n with n from the point.
void add_line_through(StepList& steps, const Formula& line_name, const curve::Tangency& through,
                      const StraightLine& line, int group) {
    // A horizontal line is its height alone: no form to fill in.
    if (!line.vertical && curve::sign(line.slope) != 0) {
        steps.weigh_next(group, 1);
        // A rational place on a polynomial with rational coefficients has a rational height too,
        // so reading just the rational parts of all three numbers loses nothing.
        if (through.at.is_rational() && line.slope.is_rational()) {
            steps.add(document::phrase(
                wording::point_slope_form,
                {math(point_slope_formula(line.slope.rational_part, through.at.rational_part,
                                          through.height.rational_part))}));
        } else {
            // Solves y = mx + n for n at the point. For f = x⁴ − 12x² at x = √2 the height is −20
            // and the slope −16√2, so n = −20 − (−16√2) · (√2) = 12. Slope and place are bracketed
            // because either may be negative or a sum.
            steps.add(document::phrase(
                wording::intercept_from_point,
                {math(math("n")),
                 math(math("n =") + surd_formula(through.height) + document::operation(MINUS) +
                      document::bracketed(surd_formula(line.slope)) +
                      document::operation("\u00B7") +
                      document::bracketed(surd_formula(through.at)) + document::relation("=") +
                      value_formula(line.intercept))}));
        }
    }
    // The finished equation is added for each kind of line; for a horizontal or vertical one it is
    // the single step.
    steps.weigh_next(group, 1);
    steps.add(line_equation(line_name, line));
}

// The tangency holds point, slope and tangent together, so the steps shown and the final equation
// rest on one calculation.
void worked_tangent(StepList& steps, const curve::PolynomialDiscussion& d, const Surd& at,
                    const Formula& line_name, int group) {
    const curve::Tangency t = curve::tangent_at(d.f, at);
    add_point_and_slope(steps, t, group);
    add_line_through(steps, line_name, t, t.tangent, group);
}

// Shows the point and the tangent's slope first, since the normal goes through the same point and
// its slope is derived from f′ there. It then writes −1/m and hands the normal, in place of the
// tangent, to add_line_through.
void worked_normal(StepList& steps, const curve::PolynomialDiscussion& d, const Surd& at,
                   int group) {
    const curve::Tangency t = curve::tangent_at(d.f, at);
    add_point_and_slope(steps, t, group);
    const StraightLine n = curve::normal_of(t);
    steps.weigh_next(group, 1);
    // Where f′ is 0 the quotient −1/m does not exist. The vertical normal is stated together with
    // f′(x) = 0 as its reason, and the return keeps the fraction below from being built.
    if (n.vertical) {
        steps.add(document::phrase(wording::normal_vertical,
                                   {call("f\u2032", surd_formula(at)) + math("= 0"),
                                    line_equation(name_of(wording::normal_name), n)}));
        return;
    }
    // −1/m, and its value where that reads otherwise: −1/(−3) = 1/3, but
    // −1/60 alone. A negative slope or a root stands in brackets.
    const bool plain_slope = t.slope.is_rational() && curve::sign(t.slope) > 0;
    Formula slope = document::indexed(document::name("m"), document::name("n")) +
                    document::relation("=") + document::sign(MINUS) +
                    document::fraction(document::number("1"),
                                       plain_slope ? surd_formula(t.slope)
                                                   : document::bracketed(surd_formula(t.slope)));
    // The value follows the fraction unless the slope is a positive whole number: m = 60 stays
    // −1/60, while m = 1/2 goes on to −2 and m = −3 to 1/3. The rational part is looked at only
    // once plain_slope has established that there is no root.
    if (!plain_slope || !t.slope.rational_part.is_whole()) {
        slope += document::relation("=") + value_formula(n.slope);
    }
    steps.add(document::phrase(wording::normal_slope, {math(slope)}));
    add_line_through(steps, name_of(wording::normal_name), t, n, group);
}

// The inflection points whose tangent is asked: every exact root of f″
// where f″ changes its sign.
bool is_inflection(const curve::CurvePoint& p) {
    // A saddle point is an inflection point with a horizontal tangent, so it counts here. Whether
    // the place is exact is not part of this test; callers ask p.x.exact before they use
    // p.x.value.
    return p.type == curve::PointType::inflection || p.type == curve::PointType::saddle;
}

// Counts rounded places as well as exact ones, since both take a number in the naming of the
// tangents.
std::size_t inflection_count(const curve::PolynomialDiscussion& d) {
    return static_cast<std::size_t>(
        std::count_if(d.inflections.begin(), d.inflections.end(), is_inflection));
}

Formula inflection_point(const curve::CurvePoint& p) {
    return point_formula(
        p.type == curve::PointType::saddle ? wording::saddle_letter : wording::inflection_letter,
        p);
}

// Solves f″(x) = 0 in the worked form, then goes through the discussion's candidates in order,
// skipping those that are no inflection points. Each remaining one is justified, given its slope
// and passed to add_line_through; the brief form puts point and tangent on one line.
void inflection_tangents(StepList& steps, const curve::PolynomialDiscussion& d, bool brief,
                         SolvingMethods formula, int group) {
    if (!brief) {
        add_solving(steps, d.flex, "f\u2033", wording::places_word, formula, group);
    }
    const std::size_t count = inflection_count(d);
    if (count == 0) {
        steps.weigh_next(group, 1);
        steps.add(text(wording::no_inflection_point));
        return;
    }
    std::size_t i = 0;
    for (const curve::CurvePoint& p : d.inflections) {
        if (!is_inflection(p)) {
            continue;
        }
        // The index moves on before the test for exactness, so a point without an exact place
        // still uses up its number and the tangents after it keep theirs.
        const Formula name = name_of(wording::tangent_name, i++, count);
        // Without an exact place there is no exact slope or intercept to write, so the point is
        // named with a note and no equation follows.
        if (!p.x.exact) {
            steps.weigh_next(group, 1);
            steps.add(document::phrase(wording::inflection_not_exact,
                                       {inflection_point(p), text("\u2013")}));
            continue;
        }
        const curve::Tangency t = curve::tangent_at(d.f, p.x.value);
        if (brief) {
            // This one line stands for both the point and its tangent, hence the weight of 2.
            steps.weigh_next(group, 2);
            Line l = math(inflection_point(p));
            l.text(": ");
            l += line_equation(name, t.tangent);
            steps.add(std::move(l));
            continue;
        }
        steps.weigh_next(group, 1);
        // The third derivative is quoted only if it made the decision. For x⁵ at 0 the claim f‴ ≠
        // 0 would be false, as f‴ = 60x² vanishes there although f″ = 20x³ changes its sign; such
        // a point needs the wording about the sign change.
        if (p.decision == curve::Decision::next_derivative) {
            steps.add(document::phrase(
                wording::inflection_found,
                {call("f\u2034", surd_formula(p.x.value)) + document::relation("=") +
                     value_formula(p.next) + math("\u2260 0 \u21D2"),
                 inflection_point(p)}));
        } else {
            steps.add(
                document::phrase(wording::inflection_by_sign_change,
                                 {math("f\u2033"), math(math("x =") + surd_formula(p.x.value)),
                                  inflection_point(p)}));
        }
        // The height needs no step of its own here, because the inflection point has just been
        // written with both coordinates.
        steps.weigh_next(group, 1);
        steps.add(document::phrase(
            wording::slope_at, {call("f\u2032", surd_formula(p.x.value)) + document::relation("=") +
                                value_formula(t.slope)}));
        add_line_through(steps, name, t, t.tangent, group);
    }
}

// f′(x) = m as the equation f′(x) − m = 0.
Formula slope_equation(const curve::PolynomialDiscussion& d, const Rational& m) {
    // Works on a copy of f′ and lowers its constant term by m. For f = x² − 3x and m = 1 this
    // reads f′(x) = 1 ⇔ 2x − 4 = 0.
    curve::RationalPolynomial p = d.f1;
    p.terms[0] = p.terms[0] - m;
    return math("f\u2032(x) =") + number_formula(m) + math("\u21D4") + own_function_formula(p) +
           math("= 0");
}

// The point on the graph at a root: exact, or rounded.
Formula graph_point(const Formula& name, const curve::PolynomialDiscussion& d, const RealRoot& r) {
    // An exact root gets its exact height. Otherwise both coordinates are rounded, x to the places
    // stored with the root and y to hundredths, and r.value is left alone.
    if (r.exact) {
        return point_of(name, r.value, curve::value_at(d.f, r.value));
    }
    return name + document::open() + rounded_formula(r.decimals, r.places) +
           document::separator("|") + rounded_formula(curve::hundredths_of_value(d.f, r)) +
           document::close();
}

// Finds the points where the graph has slope m by solving f′(x) − m = 0, then names them in one
// result line. The equation is solved before the check for brief, since the result needs the roots
// in both forms.
void slope_places(StepList& steps, const curve::PolynomialDiscussion& d, const Rational& m,
                  bool brief, SolvingMethods formula, int group) {
    const curve::Solving s = curve::slope_places(d.f, m);
    if (!brief) {
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::slope_condition, {slope_equation(d, m)}));
        add_solving(steps, s, "h", wording::places_word, formula, group, false);
    }
    // Has to be tested before the roots: for f = 3x + 1 and m = 3 the equation reads 0 = 0, and no
    // list of roots can stand for its solutions.
    if (s.every_x) {
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::slope_everywhere, {number_formula(m)}));
        return;
    }
    if (s.roots.empty()) {
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::no_slope_place, {number_formula(m)}));
        return;
    }
    Line found;
    for (std::size_t i = 0; i < s.roots.size(); ++i) {
        if (i > 0) {
            found.text(wording::list_between);
        }
        found.math(
            graph_point(name_of(wording::touching_letter, i, s.roots.size()), d, s.roots[i]));
    }
    // One point for each place found, though they share a single step.
    steps.weigh_next(group, static_cast<int>(s.roots.size()));
    steps.add(document::phrase(wording::points_with_slope, {number_formula(m), found}));
}

// Decides whether the line g touches the graph of f. Equal slopes give the candidates, and a
// candidate is a point of contact if the heights agree there too. The flags in t.on_line belong to
// t.candidates.roots index by index, so both must be walked with the same i.
void touching_line(StepList& steps, const curve::PolynomialDiscussion& d,
                   const curve::TangentGivens& g, bool brief, SolvingMethods formula, int group) {
    // A missing slope or intercept counts as 0, the same replacement as in tangent_subtask_line;
    // the two must agree or the solution answers another line than the task names.
    const Rational m = g.line_slope.value_or(curve::rational(0));
    const Rational n = g.line_intercept.value_or(curve::rational(0));
    const curve::Touching t = curve::touching(d.f, m, n);
    StraightLine line;
    line.slope = surd_of(m);
    line.intercept = surd_of(n);
    if (!brief) {
        steps.weigh_next(group, 1);
        steps.add(document::phrase(
            wording::touching_conditions,
            {line_equation(name_of(wording::line_name), line),
             math(math("f\u2032(x) =") + number_formula(m)), math(math("f(x) = g(x)"))}));
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::touching_slope_step, {slope_equation(d, m)}));
        add_solving(steps, t.candidates, "h", wording::places_word, formula, group, false);
        for (std::size_t i = 0; i < t.candidates.roots.size(); ++i) {
            const RealRoot& r = t.candidates.roots[i];
            // The check is an equation between exact heights, so a rounded root gets none.
            if (!r.exact) {
                continue;
            }
            const Formula x = surd_formula(r.value);
            const Surd fx = curve::value_at(d.f, r.value);
            const Surd gx = curve::line_value(line, r.value);
            // "f(2) = 4 = g(2)", or "f(1) = −1 ≠ −5 = g(1)".
            Line check =
                math(call("f", x) + document::relation("=") + value_formula(fx) +
                     (t.on_line[i] ? Formula{} : document::relation("\u2260") + value_formula(gx)) +
                     document::relation("=") + call("g", x));
            if (!t.on_line[i]) {
                check.text(wording::value_differs);
            }
            steps.weigh_next(group, 1);
            steps.add(std::move(check));
        }
    }
    // One weight serves the three outcomes below, each of which adds exactly one step.
    steps.weigh_next(group, 1);
    // Equal slope everywhere does not make the lines the same: f = 2x + 1 and g = 2x + 5 are
    // parallel. Comparing f(0) with n tells the two cases apart.
    if (t.candidates.every_x && curve::value_at(d.f, curve::rational(0)) == n) {
        steps.add(text(wording::line_is_the_graph));
        return;
    }
    if (!t.touches()) {
        steps.add(text(wording::not_touching_result));
        return;
    }
    Line at;
    // Numbering follows the points of contact, not the candidates: if the second and third of
    // three candidates lie on the line, they are called 1 and 2. That is why shown runs beside i.
    const auto count =
        static_cast<std::size_t>(std::count(t.on_line.begin(), t.on_line.end(), true));
    std::size_t shown = 0;
    for (std::size_t i = 0; i < t.candidates.roots.size(); ++i) {
        if (t.on_line[i]) {
            const Surd& u = t.candidates.roots[i].value;
            if (shown > 0) {
                at.text(wording::list_between);
            }
            at.math(point_of(name_of(wording::touching_letter, shown++, count), u,
                             curve::value_at(d.f, u)));
        }
    }
    steps.add(document::phrase(wording::touching_result, {at}));
}

// f(x) + f′(x)·(x_Q − x) = y_Q with Q's numbers.
Formula through_formula(const PlanePoint& q) {
    // The left side is the height at x_Q of the tangent touching at x, so the equation asks for
    // which x that tangent meets Q. For Q(3|1) it reads f(x) + f′(x) · (3 − x) = 1.
    return math("f(x) + f\u2032(x) \u00B7") +
           document::bracketed(number_formula(q.x) + document::operation(MINUS) + math("x")) +
           document::relation("=") + number_formula(q.y);
}

// Finds the tangents through Q by solving for the places where they touch, not for their slopes.
// With f = x² and Q(1|−3) the condition x² + 2x(1 − x) = −3 has the roots −1 and 3, and the
// tangents there, y = −2x − 1 and y = 6x − 9, both pass through Q.
void tangents_from(StepList& steps, const curve::PolynomialDiscussion& d, const PlanePoint& q,
                   bool brief, SolvingMethods formula, int group) {
    const Formula q_point =
        point_at(wording::outside_letter, number_formula(q.x), number_formula(q.y));
    const curve::RationalPolynomial h = curve::through_point_condition(d.f, q);
    const curve::Solving s = curve::solve(h);
    if (!brief) {
        // If Q lies on the graph, x_Q itself solves the condition, because the factor x_Q − x
        // vanishes there. The note tells the reader so before the solving starts and carries no
        // weight.
        if (curve::value_at(d.f, q.x) == q.y) {
            steps.add(document::phrase(wording::point_on_graph_note, {q_point}));
        }
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::through_point_condition,
                                   {q_point, math(through_formula(q))}));
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::through_point_expanded,
                                   {math(own_function_formula(h) + math("= 0"))}));
        add_solving(steps, s, "h", wording::places_word, formula, group, false);
    }
    const std::vector<RealRoot>& roots = s.roots;
    // Happens where f is itself a line through Q: for f = 2x + 1 and Q(3|7) the condition becomes
    // 7 = 7 for any x. If Q is off such a line, a false constant equation is left and the case
    // without roots below applies.
    if (s.every_x) {
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::line_through_point, {q_point}));
        return;
    }
    if (roots.empty()) {
        steps.weigh_next(group, 1);
        steps.add(document::phrase(wording::no_tangent_through, {q_point}));
        return;
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Two points per tangent, one place and one equation. A rounded root is given as a point
        // without an equation, but keeps its index among the roots.
        steps.weigh_next(group, 2);
        if (!roots[i].exact) {
            steps.add(
                math(graph_point(name_of(wording::touching_letter, i, roots.size()), d, roots[i])));
            continue;
        }
        const curve::Tangency t = curve::tangent_at(d.f, roots[i].value);
        steps.add(document::phrase(
            wording::tangent_through,
            {math(point_of(name_of(wording::touching_letter, i, roots.size()), t.at, t.height)),
             line_equation(name_of(wording::tangent_name, i, roots.size()), t.tangent)}));
    }
}

// "≈ 75,96°".
Formula degrees_formula(long long hundredths) {
    // Takes hundredths of a degree: 7596 becomes 75,96°.
    Formula f = rounded_formula(curve::BigInteger(hundredths));
    f += math("\u00B0");
    return f;
}

// Gives the angle at which the graph cuts the x-axis at the chosen zero. The checks run from the
// general to the particular: the graph being the axis itself, no zero to work with, a number that
// is not a zero, and a zero with a horizontal tangent. Each of them ends with one explanatory
// step.
void x_axis_angle(StepList& steps, const curve::PolynomialDiscussion& d,
                  const std::optional<Surd>& zero, bool brief, int group) {
    steps.weigh_next(group, 1);
    if (d.zeros.every_x) {
        steps.add(text(wording::graph_is_the_axis));
        return;
    }
    if (!zero) {
        steps.add(text(wording::no_exact_zero));
        return;
    }
    const Surd fx = curve::value_at(d.f, *zero);
    // The given number is put into f again before it is used, since a slope at some other place
    // would say nothing about the axis.
    if (curve::sign(fx) != 0) {
        steps.add(document::phrase(wording::not_a_zero,
                                   {math(surd_formula(*zero)),
                                    math(call("f", surd_formula(*zero)) + document::relation("=") +
                                         value_formula(fx) + math("\u2260 0"))}));
        return;
    }
    const Surd m = curve::value_at(d.f1, *zero);
    const Formula slope =
        call("f\u2032", surd_formula(*zero)) + document::relation("=") + value_formula(m);
    // At a zero such as x = 1 of (x − 1)² the graph touches the axis instead of crossing it, so
    // this is stated with f′ = 0 and no arctangent is taken.
    if (curve::sign(m) == 0) {
        steps.add(document::phrase(wording::flat_zero, {slope}));
        return;
    }
    const Formula angle = degrees_formula(curve::angle_hundredths(m));
    if (!brief) {
        steps.add(document::phrase(
            wording::angle_slope,
            {point_of(name_of(wording::zero_letter), *zero, surd_of(curve::rational(0))), slope}));
        steps.weigh_next(group, 1);
        // The angle with the axis is that of the steeper side: tan α = |m|.
        steps.add(math(document::name("tan") + math("\u03B1 =") + surd_formula(absolute(m)) +
                       math("\u21D2 \u03B1 =") + document::name("arctan") +
                       document::bracketed(surd_formula(absolute(m))) + angle));
    }
    steps.weigh_next(group, 1);
    steps.add(document::phrase(wording::angle_result, {math(math("\u03B1") + angle)}));
}

}  // namespace

// Words the task for one part. Missing givens are replaced by fixed values, 1 for the place and 0
// for slopes and intercepts, and these must match the ones add_tangent_steps passes on.
document::Line tangent_subtask_line(Part part, const curve::PolynomialDiscussion& d,
                                    const curve::TangentGivens& g) {
    const Surd at = surd_of(g.at.value_or(curve::rational(1)));
    switch (part) {
        case Part::tangent:
            return document::phrase(wording::tangent_subtask,
                                    {point_to_find(wording::point_letter, at)});
        case Part::normal:
            return document::phrase(wording::normal_subtask,
                                    {point_to_find(wording::point_letter, at)});
        case Part::inflection_tangent:
            // For degree 4 the second derivative is quadratic and can have two roots, so the task
            // speaks of tangents in the plural.
            return text(d.f.degree() == 4 ? wording::inflection_tangents_subtask
                                          : wording::inflection_tangent_subtask);
        case Part::slope:
            return document::phrase(wording::slope_subtask,
                                    {number_formula(g.slope.value_or(curve::rational(0)))});
        case Part::touching: {
            StraightLine line;
            line.slope = surd_of(g.line_slope.value_or(curve::rational(0)));
            line.intercept = surd_of(g.line_intercept.value_or(curve::rational(0)));
            return document::phrase(wording::touching_subtask,
                                    {line_equation(name_of(wording::line_name), line)});
        }
        case Part::from_outside: {
            const PlanePoint q = g.from.value_or(PlanePoint{});
            return document::phrase(
                wording::from_outside_subtask,
                {point_at(wording::outside_letter, number_formula(q.x), number_formula(q.y))});
        }
        case Part::x_axis_angle:
            // The point is written with height 0 whether or not the number is a zero; x_axis_angle
            // checks that when it writes the steps.
            return document::phrase(wording::angle_subtask,
                                    {point_of(name_of(wording::zero_letter),
                                              g.zero.value_or(surd_of(curve::rational(0))),
                                              surd_of(curve::rational(0)))});
        default:
            return part_subtask_line(part);
    }
}

// Sends the part to its routine with the missing givens filled in. The zero is the exception: it
// is passed on as an optional, because x_axis_angle has its own answer for a missing one. A part
// that is not about tangents adds no step.
void add_tangent_steps(StepList& steps, Part part, const curve::PolynomialDiscussion& d,
                       const curve::TangentGivens& g, bool brief, SolvingMethods formula,
                       int group) {
    const Surd at = surd_of(g.at.value_or(curve::rational(1)));
    switch (part) {
        case Part::tangent:
            if (brief) {
                steps.weigh_next(group, 1);
                steps.add(line_equation(name_of(wording::tangent_name),
                                        curve::tangent_at(d.f, at).tangent));
            } else {
                worked_tangent(steps, d, at, name_of(wording::tangent_name), group);
            }
            return;
        case Part::normal:
            if (brief) {
                steps.weigh_next(group, 1);
                steps.add(line_equation(name_of(wording::normal_name),
                                        curve::normal_of(curve::tangent_at(d.f, at))));
            } else {
                worked_normal(steps, d, at, group);
            }
            return;
        case Part::inflection_tangent:
            inflection_tangents(steps, d, brief, formula, group);
            return;
        case Part::slope:
            slope_places(steps, d, g.slope.value_or(curve::rational(0)), brief, formula, group);
            return;
        case Part::touching:
            touching_line(steps, d, g, brief, formula, group);
            return;
        case Part::from_outside:
            tangents_from(steps, d, g.from.value_or(PlanePoint{}), brief, formula, group);
            return;
        case Part::x_axis_angle:
            x_axis_angle(steps, d, g.zero, brief, group);
            return;
        default:
            return;
    }
}

namespace {

// Two roots of different radicands are equal only where both are rational.
bool same_number(const Surd& a, const Surd& b) {
    // Returning here means that the subtraction below never meets two different roots. The test
    // relies on radicands being kept reduced: √8 and 2√2 would otherwise count as different
    // numbers.
    if (!a.is_rational() && !b.is_rational() && a.radicand != b.radicand) {
        return false;
    }
    return curve::sign(a - b) == 0;
}

}  // namespace

// Collects lines and marks for the chosen parts, which may be several at once. Unlike the steps it
// fills in no defaults: a part whose givens are missing draws nothing.
PartDrawing tangent_drawing(Parts parts, const curve::PolynomialDiscussion& d,
                            const curve::TangentGivens& g) {
    PartDrawing drawing;
    // Points at the same place share one mark: "B₁, B(0|0)".
    std::vector<std::string> letters;
    // Runs parallel to letters: entry i of one belongs to entry i of the other, so both grow
    // together in add.
    std::vector<std::pair<Surd, Surd>> places;
    const auto add = [&](std::string_view letter, const Surd& x, const Surd& y) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (same_number(places[i].first, x) && same_number(places[i].second, y)) {
                letters[i] += wording::letters_between;
                letters[i] += letter;
                return;
            }
        }
        letters.emplace_back(letter);
        places.emplace_back(x, y);
    };
    // Tangent and normal share their point, so it is marked once even if both parts are chosen.
    if ((parts.has(Part::tangent) || parts.has(Part::normal)) && g.at) {
        const curve::Tangency t = curve::tangent_at(d.f, surd_of(*g.at));
        add(wording::point_letter, t.at, t.height);
        if (parts.has(Part::tangent)) {
            drawing.lines.push_back(t.tangent);
        }
        if (parts.has(Part::normal)) {
            drawing.lines.push_back(curve::normal_of(t));
        }
    }
    // These tangents are drawn without a mark being added for their points.
    if (parts.has(Part::inflection_tangent)) {
        for (const curve::CurvePoint& p : d.inflections) {
            if (is_inflection(p) && p.x.exact) {
                drawing.lines.push_back(curve::tangent_at(d.f, p.x.value).tangent);
            }
        }
    }
    if (parts.has(Part::slope) && g.slope) {
        const curve::Solving s = curve::slope_places(d.f, *g.slope);
        for (std::size_t i = 0; i < s.roots.size(); ++i) {
            // Rounded roots are not drawn, but the index and count still run over all roots, so
            // the remaining marks keep the numbers they have in the steps.
            if (s.roots[i].exact) {
                const curve::Tangency t = curve::tangent_at(d.f, s.roots[i].value);
                add(label_name(wording::touching_letter, i, s.roots.size()), t.at, t.height);
                drawing.lines.push_back(t.tangent);
            }
        }
    }
    if (parts.has(Part::touching) && g.line_slope && g.line_intercept) {
        const curve::Touching t = curve::touching(d.f, *g.line_slope, *g.line_intercept);
        StraightLine line;
        line.slope = surd_of(*g.line_slope);
        line.intercept = surd_of(*g.line_intercept);
        // The given line is drawn even if it does not touch the graph; marks are added only for
        // the candidates that lie on it.
        drawing.lines.push_back(line);
        for (std::size_t i = 0; i < t.candidates.roots.size(); ++i) {
            if (t.on_line[i]) {
                const Surd& u = t.candidates.roots[i].value;
                add(wording::touching_letter, u, curve::value_at(d.f, u));
            }
        }
    }
    if (parts.has(Part::from_outside) && g.from) {
        add(wording::outside_letter, surd_of(g.from->x), surd_of(g.from->y));
        const curve::Solving s = curve::solve(curve::through_point_condition(d.f, *g.from));
        // If each x solves the condition there are no single points of contact to mark, so the
        // loop is skipped and Q stands alone.
        for (std::size_t i = 0; i < s.roots.size() && !s.every_x; ++i) {
            if (s.roots[i].exact) {
                const curve::Tangency t = curve::tangent_at(d.f, s.roots[i].value);
                add(label_name(wording::touching_letter, i, s.roots.size()), t.at, t.height);
                drawing.lines.push_back(t.tangent);
            }
        }
    }
    // A number that is not a zero of f gets no tangent, in line with x_axis_angle, which stops
    // with an explanation there.
    if (parts.has(Part::x_axis_angle) && g.zero &&
        curve::sign(curve::value_at(d.f, *g.zero)) == 0) {
        drawing.lines.push_back(curve::tangent_at(d.f, *g.zero).tangent);
    }
    // Marks are made only now because a later part may still have added a letter to an earlier
    // place. points and on_curve are filled in the same pass and share their index; a point such
    // as Q may lie off the graph, which the exact comparison of f(x) with y records.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [x, y] = places[i];
        drawing.points.push_back(mark_at(letters[i], x, y));
        drawing.on_curve.push_back(curve::sign(curve::value_at(d.f, x) - y) == 0);
    }
    return drawing;
}

}  // namespace solution
