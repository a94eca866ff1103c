/*
 * Turns the results of the curve library into the written solution and the drawing for tasks on
 * antiderivatives, definite integrals and areas. A task's wording, its worked steps and its
 * shading are three separate entry points that share the same givens. The steps are dispatched by
 * part; the three area parts all end in one common routine that writes the antiderivative, the
 * pieces and their sum. An area between two graphs is handled as the area between their difference
 * and the x-axis. Weights are set on the step list just before the step they belong to, so the two
 * calls must stay together. A brief solution keeps the results and drops the way to them.
 */
#include "solution/integral.hpp"

#include <algorithm>
#include <string>

#include "solution/equation.hpp"
#include "solution/numbers.hpp"
#include "solution/own_function.hpp"
#include "solution/wording_de.hpp"
#include "text/digits.hpp"

namespace solution {
namespace {

using curve::Area;
using curve::AreaPiece;
using curve::IntegralValue;
using curve::Rational;
using curve::RealRoot;
using curve::RootSum;
using document::Formula;
using document::Line;
using document::math;
using document::StepList;
using document::text;

// "F(2)", "H(−1/2)".
Formula call(std::string_view function, const Formula& argument) {
    return math(function) + document::bracketed(argument);
}

// "F(x)".
Formula of_x(std::string_view function) { return math(function) + math("(x)"); }

// A bound: exact, or its decimals where the root was found numerically.
Formula bound_formula(const RealRoot& r) {
    // A numerical root has no surd to show, so its decimals are written with the number of places
    // it carries; callers choose "=" or "≈" themselves by the same `exact` flag.
    return r.exact ? surd_formula(r.value) : decimal_formula(r.decimals, r.places);
}

// r + s₁√d₁ + s₂√d₂ …, each root as surd_formula writes it.
Formula root_sum_formula(const RootSum& v) {
    // A sum that fits one surd is left to surd_formula, so that it looks the same here as in a
    // bound or a coordinate. The loop below is for sums that do not fit.
    if (const std::optional<curve::Surd> one = curve::as_surd(v)) {
        return surd_formula(*one);
    }
    // A zero rational part is left out altogether, and the empty formula tells the loop that the
    // next term is the leading one.
    Formula f = v.rational_part.is_zero() ? Formula{} : number_formula(v.rational_part);
    for (const auto& [radicand, factor] : v.roots) {
        const bool negative = curve::sign(factor) < 0;
        // The term is built from the factor's magnitude, because the minus is written separately:
        // as a sign before a leading term, as an operation between terms. With rational part 2 and
        // factors −1 for 3 and 1 for 5 this gives 2 − √3 + √5.
        const Formula term =
            surd_formula(curve::Surd{Rational{}, negative ? -factor : factor, radicand});
        if (f.empty()) {
            f = negative ? document::sign(MINUS) + term : term;
        } else {
            f += document::operation(negative ? MINUS : "+") + term;
        }
    }
    return f;
}

// A value as a factor of a difference: bracketed where it is negative or
// more than one number.
Formula operand_formula(const RootSum& v) {
    const Formula f = root_sum_formula(v);
    // One number means a rational alone or one root without a rational part. So 1 + √2 is
    // bracketed although it is positive, while 3√2 stands bare.
    const bool single = v.roots.empty() || (v.roots.size() == 1 && v.rational_part.is_zero());
    // The sign of the first root counts only where the rational part is zero; a mixed sum gets its
    // brackets from `single` anyway.
    const bool negative =
        curve::sign(v.rational_part) < 0 ||
        (v.rational_part.is_zero() && !v.roots.empty() && curve::sign(v.roots.front().second) < 0);
    return single && !negative ? f : document::bracketed(f);
}

// "= 21/4 = 5,25", "= 32/3 ≈ 10,67", "≈ 2,31": the exact value (where it is
// known) and its decimals where it is no whole number, with "=" where two
// decimals are all it has. `unit` follows each number ("FE").
Formula value_with_decimals(const IntegralValue& v, std::string_view unit = {}) {
    const auto with_unit = [&](const Formula& f) {
        return unit.empty() ? f : f + document::words(unit);
    };
    // The value as a whole count of hundredths: 21/4 becomes 525, which hundredths_formula writes
    // as 5,25.
    const curve::BigInteger hundredths = curve::decimals_of(v.value, 2);
    // Without an exact value there is nothing to put before the decimals, so the whole result is a
    // single "≈" term.
    if (!v.exact) {
        return document::relation(APPROX) + with_unit(hundredths_formula(hundredths));
    }
    Formula f = document::relation("=") + with_unit(root_sum_formula(v.value));
    if (v.value.is_rational() && v.value.rational_part.is_whole()) {
        return f;
    }
    // Two decimals are the full value exactly when a hundred times it is whole: 21/4 · 100 = 525
    // allows "=", while 32/3 · 100 = 3200/3 needs "≈". A value with a root in it takes "≈" too.
    const bool two_places =
        v.value.is_rational() && (v.value.rational_part * curve::rational(100)).is_whole();
    return f + document::relation(two_places ? "=" : APPROX) +
           with_unit(hundredths_formula(hundredths));
}

// ∫ from a to b of name(x) dx.
Formula integral_of(std::string_view function, const RealRoot& a, const RealRoot& b) {
    return document::definite_integral(bound_formula(a), bound_formula(b), of_x(function));
}

// The antiderivative as a step: "F(x) = ¼x⁴ − x³".
void add_antiderivative(StepList& steps, std::string_view name,
                        const curve::Antiderivative& antiderivative, int group) {
    steps.weigh_next(group, 1);
    steps.add(math(of_x(name) + document::relation("=") + own_function_formula(antiderivative)));
}

// One piece: "∫₋₂⁰ f(x) dx = F(0) − F(−2) = 4", or "≈ 2,31" between places
// found numerically.
Line piece_line(std::string_view function, std::string_view antiderivative_name,
                const AreaPiece& piece) {
    Formula f = integral_of(function, piece.from, piece.to);
    // Between exact bounds the difference F(to) − F(from) is written out, upper bound first.
    // Otherwise the line goes straight from the integral to its rounded value. Either way
    // value_with_decimals supplies the next relation sign, so none may be appended here.
    if (piece.integral.exact) {
        f += document::relation("=") + call(antiderivative_name, bound_formula(piece.to)) +
             document::operation(MINUS) + call(antiderivative_name, bound_formula(piece.from));
    }
    return math(f + value_with_decimals(piece.integral));
}

// "A = |4| + |−4| = 8 FE", or for one piece "A = |−32/3| = 32/3 FE ≈ 10,67 FE".
Line area_line(const Area& area) {
    Formula f = math(wording::area_name) + document::relation("=");
    for (std::size_t i = 0; i < area.pieces.size(); ++i) {
        const IntegralValue& v = area.pieces[i].integral;
        if (i > 0) {
            f += document::operation("+");
        }
        // The bars are put around each signed integral as it is, so a negative piece shows its
        // minus inside them. A numerical piece is shown to two decimals, but the total is taken
        // from area.total and not added up from these rounded figures, so its last digit can
        // differ from their sum.
        f += document::open("|") +
             (v.exact ? root_sum_formula(v.value)
                      : hundredths_formula(curve::decimals_of(v.value, 2))) +
             document::close("|");
    }
    return math(f + value_with_decimals(area.total, wording::area_unit));
}

// The pieces and their sum, each a step: the antiderivative first, where
// the steps are worked.
void add_pieces(StepList& steps, const Area& area, std::string_view function,
                std::string_view antiderivative_name, bool brief, int group) {
    // In a worked solution the antiderivative, each piece and the sum weigh 1 each: two pieces
    // make 1 + 2 + 1 = 4 points. A brief one has only the sum, for 1 point.
    if (!brief) {
        // The polynomial comes from the area itself, not from the caller, so the same code serves
        // f and the difference of two functions. The two names passed in must belong to that
        // polynomial.
        add_antiderivative(steps, antiderivative_name, curve::antiderivative(area.zeros.p), group);
        if (!area.splits.empty()) {
            Line at;
            for (std::size_t i = 0; i < area.splits.size(); ++i) {
                if (i > 0) {
                    // The last place is joined by its own word and the earlier ones by the
                    // ordinary separator; a single place gets neither.
                    at.text(i + 1 == area.splits.size() ? wording::list_last
                                                        : wording::list_between);
                }
                at.math(math("x") + document::relation(area.splits[i].exact ? "=" : APPROX) +
                        bound_formula(area.splits[i]));
            }
            steps.add(document::phrase(wording::pieces_between, {at}));
        }
        for (const AreaPiece& piece : area.pieces) {
            steps.weigh_next(group, 1);
            steps.add(piece_line(function, antiderivative_name, piece));
        }
    }
    steps.weigh_next(group, 1);
    steps.add(area_line(area));
}

// "[−1; 2]".
Formula interval_formula(const Rational& a, const Rational& b) {
    return document::together(document::open("[") + number_formula(a) + document::separator(";") +
                              number_formula(b) + document::close("]"));
}

// The result weighs 2 in both forms. The power rule before it and the remark on the constant C
// after it explain without earning points, so a brief solution leaves them out.
void worked_antiderivative(StepList& steps, const curve::PolynomialDiscussion& d, bool brief,
                           int group) {
    const curve::Antiderivative F = curve::antiderivative(d.f);
    if (!brief) {
        steps.add(document::phrase(
            wording::power_rule,
            {math(document::power(document::name("x"), document::name("n"))),
             math(document::fraction(document::power(document::name("x"), math("n + 1")),
                                     math("n + 1")))}));
    }
    steps.weigh_next(group, 2);
    steps.add(math(of_x(wording::antiderivative_name) + document::relation("=") +
                   own_function_formula(F)));
    if (!brief) {
        steps.add(document::phrase(wording::any_constant,
                                   {math(of_x(wording::antiderivative_name) +
                                         document::operation("+") + document::name("C"))}));
    }
}

// A worked solution has three steps of weight 1: the antiderivative between its bounds, its two
// values, and their difference. The brief one goes from the integral to its value in one step of
// weight 1. For f(x) = 3x² from −1 to 2 the worked steps give F(2) = 8 and F(−1) = −1, then 8 −
// (−1) = 9.
void worked_integral(StepList& steps, const curve::PolynomialDiscussion& d,
                     const std::pair<Rational, Rational>& bounds, bool brief, int group) {
    const curve::Antiderivative F = curve::antiderivative(d.f);
    const RealRoot a = curve::bound_at(bounds.first);
    const RealRoot b = curve::bound_at(bounds.second);
    const IntegralValue v = curve::definite_integral(F, a, b);
    const Formula integral = integral_of("f", a, b);
    if (brief) {
        steps.weigh_next(group, 1);
        steps.add(math(integral + value_with_decimals(v)));
        return;
    }
    steps.weigh_next(group, 1);
    steps.add(
        math(integral + document::relation("=") +
             document::evaluation(own_function_formula(F), bound_formula(a), bound_formula(b))));
    const std::string_view name = wording::antiderivative_name;
    // F(b) and F(a) are obtained as integrals from 0 to the bound. This equals the value of F only
    // while F(0) = 0, so the antiderivative must carry no constant term; with one, the printed
    // values would no longer match the printed F.
    const IntegralValue upper = curve::definite_integral(F, curve::bound_at(Rational{}), b);
    const IntegralValue lower = curve::definite_integral(F, curve::bound_at(Rational{}), a);
    steps.weigh_next(group, 1);
    steps.add(document::phrase(wording::values_at_bounds,
                               {math(call(name, bound_formula(b)) + document::relation("=") +
                                     root_sum_formula(upper.value)),
                                math(call(name, bound_formula(a)) + document::relation("=") +
                                     root_sum_formula(lower.value))}));
    steps.weigh_next(group, 1);
    // Starts with "=" because it carries on the chain from the first step. The operands are
    // bracketed where needed, so that a negative lower value reads 8 − (−1) and not 8 − −1.
    steps.add(
        math(document::relation("=") + call(name, bound_formula(b)) + document::operation(MINUS) +
             call(name, bound_formula(a)) + document::relation("=") + operand_formula(upper.value) +
             document::operation(MINUS) + operand_formula(lower.value) + value_with_decimals(v)));
}

// The zeros of f, solved as in the discussion, and listed. The way to them
// weighs 2 as a whole, on the list, whatever the method: the pieces and
// their sum always earn their share.
void add_zeros(StepList& steps, const curve::PolynomialDiscussion& d, SolvingMethods formula,
               int group) {
    // no_points keeps the solving from weighing its own steps; otherwise the points would depend
    // on the method and come on top of the 2 for the list.
    add_solving(steps, d.zeros, "f", wording::zeros_word, formula, no_points);
    // Without roots there is no list, and therefore no weight for it either: setting one here
    // would pass it on to whatever step is added next.
    if (!d.zeros.roots.empty()) {
        steps.weigh_next(group, 2);
        steps.add(text(wording::zeros_result) += roots_summary(d.zeros, wording::zero_word));
    }
}

// The area enclosed by the graph and the x-axis. For f(x) = x³ − 4x the zeros −2, 0 and 2 border
// two pieces, 4 and −4, and the area is |4| + |−4| = 8. The worked form weighs 2 for the zeros, 1
// for the antiderivative, 2 for the pieces and 1 for the sum, 6 in all.
void worked_area(StepList& steps, const curve::PolynomialDiscussion& d, bool brief,
                 SolvingMethods formula, int group) {
    // Where every x is a zero, the graph is the axis itself: there are no single zeros to list as
    // borders, so the answer ends here, with its own point.
    if (d.zeros.every_x) {
        steps.weigh_next(group, 1);
        steps.add(text(wording::graph_is_axis_no_area));
        return;
    }
    if (!brief) {
        steps.add(text(wording::area_borders_are_zeros));
        add_zeros(steps, d, formula, group);
    }
    const std::optional<Area> area = curve::enclosed_area(d.f);
    if (!area) {
        // That no area is enclosed is a full answer and weighs 1, also in the brief form, where it
        // is the only step.
        steps.weigh_next(group, 1);
        steps.add(text(wording::no_enclosed_area));
        return;
    }
    add_pieces(steps, *area, "f", wording::antiderivative_name, brief, group);
}

// The area between the graph and the x-axis over a given interval, whose ends border it even where
// they are no zeros. For f(x) = x on [−1; 2] the split at 0 gives the pieces −1/2 and 2, so the
// area is 5/2 while the integral is 3/2.
void worked_interval_area(StepList& steps, const curve::PolynomialDiscussion& d,
                          const std::pair<Rational, Rational>& interval, bool brief,
                          SolvingMethods formula, int group) {
    if (d.zeros.every_x) {
        steps.weigh_next(group, 1);
        steps.add(text(wording::graph_is_axis_no_area));
        return;
    }
    // Reuses the zeros already solved for the discussion. Unlike enclosed_area this returns no
    // optional, and the code below relies on at least one piece, as it reads front() and back().
    const Area area = curve::area_between(d.zeros, curve::bound_at(interval.first),
                                          curve::bound_at(interval.second));
    const Formula shown = interval_formula(interval.first, interval.second);
    if (!brief) {
        add_zeros(steps, d, formula, group);
        // Meant for whichever of the two statements below is added: exactly one of them follows,
        // so the weight lands on it.
        steps.weigh_next(group, 1);
        const bool zero_inside =
            std::any_of(d.zeros.roots.begin(), d.zeros.roots.end(), [&](const RealRoot& r) {
                // Strictly between the outer borders: a zero at an end of the interval divides
                // nothing and does not count as inside.
                return curve::root_less(area.pieces.front().from, r) &&
                       curve::root_less(r, area.pieces.back().to);
            });
        // No split does not mean no zero. On [−1; 1] the function x² has the zero 0 inside but
        // does not change sign there, so the text speaks of the missing sign change; x² + 1 has no
        // zero there at all.
        if (area.splits.empty()) {
            steps.add(document::phrase(
                zero_inside ? wording::no_sign_change_inside : wording::no_zero_inside,
                {math(shown)}));
        } else {
            Line at;
            for (std::size_t i = 0; i < area.splits.size(); ++i) {
                if (i > 0) {
                    at.text(i + 1 == area.splits.size() ? wording::list_last
                                                        : wording::list_between);
                }
                at.math(math("x") + document::relation(area.splits[i].exact ? "=" : APPROX) +
                        bound_formula(area.splits[i]));
            }
            steps.add(document::phrase(wording::zeros_inside, {math(shown), at}));
        }
    }
    add_pieces(steps, area, "f", wording::antiderivative_name, brief, group);
    if (!brief) {
        // Why the integral over the interval is not the area, or is.
        const Line integral = math(
            integral_of("f", curve::bound_at(interval.first), curve::bound_at(interval.second)) +
            value_with_decimals(area.integral));
        // With several pieces the integral is shown as a contrast to the sum of the absolute
        // values. With one piece the two agree up to the sign, and the piece's side decides
        // whether the graph is said to run below or above the axis. Neither remark is weighed.
        if (area.pieces.size() > 1) {
            steps.add(document::phrase(wording::integral_is_not_the_area, {integral}));
        } else {
            steps.add(document::phrase(
                wording::integral_is_the_area,
                {area.pieces.front().side < 0 ? wording::below_word : wording::above_word}));
        }
    }
}

// "S₁(−1|1)", "S(2|4)".
Formula intersection_point(const curve::PolynomialDiscussion& d, const RealRoot& r, std::size_t i,
                           std::size_t count) {
    // A single point is plain S; from two on each gets its place in the list as an index, counted
    // from 1.
    Formula name = count < 2 ? document::name(wording::intersection_letter)
                             : document::indexed(document::name(wording::intersection_letter),
                                                 document::number(std::to_string(i + 1)));
    // At a numerical root both coordinates are rounded, the height computed from f at that root;
    // at an exact one both are surds.
    if (!r.exact) {
        return name + document::open() + rounded_formula(r.decimals, r.places) +
               document::separator("|") + rounded_formula(curve::hundredths_of_value(d.f, r)) +
               document::close();
    }
    return name + document::open() + surd_formula(r.value) + document::separator("|") +
           surd_formula(curve::value_at(d.f, r.value)) + document::close();
}

// The area enclosed by the graphs of f and g, by way of h = f − g, whose zeros are the places
// where they meet. For f(x) = x² and g(x) = x + 2, h(x) = x² − x − 2 has the zeros −1 and 2; the
// integral of h between them is −9/2 and the area 9/2.
void worked_area_between(StepList& steps, const curve::PolynomialDiscussion& d,
                         const curve::RationalPolynomial& g, bool brief, SolvingMethods formula,
                         int group) {
    const curve::RationalPolynomial h = curve::difference(d.f, g);
    // A negative degree marks the zero polynomial: the graphs coincide and have no single meeting
    // points. This must be settled before h is solved.
    if (h.degree() < 0) {
        steps.weigh_next(group, 1);
        steps.add(text(wording::graphs_are_the_same));
        return;
    }
    const std::string_view name = wording::difference_name;
    const curve::Solving meetings = curve::solve(h);
    if (!brief) {
        steps.weigh_next(group, 1);
        steps.add(document::phrase(
            wording::intersection_condition,
            {math(math("f(x) = g(x) \u21D4") + of_x(name) + document::relation("=") +
                  math("f(x) \u2212 g(x) =") + own_function_formula(h) + math("= 0"))}));
        // Passed as unnamed because the step above has just written the equation out, and without
        // weights because the list of intersections carries the 2 points for all of the solving.
        add_solving(steps, meetings, name, wording::places_word, formula, no_points, false);
    }
    const std::optional<Area> area = curve::enclosed_area(h);
    if (!area) {
        steps.weigh_next(group, 1);
        steps.add(text(wording::too_few_intersections));
        return;
    }
    if (!brief) {
        Line found;
        const std::vector<RealRoot>& roots = area->zeros.roots;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (i > 0) {
                found.text(wording::list_between);
            }
            // The height is taken from f; at a zero of h the value of g is the same, so either
            // function would do.
            found.math(intersection_point(d, roots[i], i, roots.size()));
        }
        steps.weigh_next(group, 2);  // the way to them, as a whole (see add_zeros)
        steps.add(document::phrase(wording::intersections_found, {found}));
    }
    // The pieces integrate h, so they are written with the names of the difference and its
    // antiderivative, not with f and F.
    add_pieces(steps, *area, name, wording::difference_antiderivative_name, brief, group);
}

}  // namespace

// The wording of a part's question. Parts with no givens to show get their general line from
// part_subtask_line.
document::Line integral_subtask_line(Part part, const curve::PolynomialDiscussion& /*d*/,
                                     const curve::IntegralGivens& g) {
    // Stands in where no bounds or interval are given. add_integral_steps uses the same 0 and 1,
    // and the same zero polynomial for a missing g; the two must be changed together, or question
    // and solution would speak of different tasks.
    const std::pair<Rational, Rational> none{curve::rational(0), curve::rational(1)};
    switch (part) {
        case Part::integral: {
            const auto [a, b] = g.bounds.value_or(none);
            return document::phrase(wording::integral_subtask,
                                    {math(document::definite_integral(
                                        number_formula(a), number_formula(b), math("f(x)")))});
        }
        case Part::interval_area: {
            const auto [a, b] = g.interval.value_or(none);
            return document::phrase(wording::interval_area_subtask, {math(interval_formula(a, b))});
        }
        case Part::area_between:
            return document::phrase(wording::area_between_subtask,
                                    {math(math("g(x) =") + own_function_formula(g.other.value_or(
                                                               curve::RationalPolynomial{})))});
        default:
            return part_subtask_line(part);
    }
}

// Writes the steps of one part. A part that is not about integrals adds nothing, so this can be
// called for any of them.
void add_integral_steps(StepList& steps, Part part, const curve::PolynomialDiscussion& d,
                        const curve::IntegralGivens& g, bool brief, SolvingMethods formula,
                        int group) {
    const std::pair<Rational, Rational> none{curve::rational(0), curve::rational(1)};
    switch (part) {
        case Part::antiderivative:
            worked_antiderivative(steps, d, brief, group);
            return;
        case Part::integral:
            worked_integral(steps, d, g.bounds.value_or(none), brief, group);
            return;
        case Part::area:
            worked_area(steps, d, brief, formula, group);
            return;
        case Part::interval_area:
            worked_interval_area(steps, d, g.interval.value_or(none), brief, formula, group);
            return;
        case Part::area_between:
            worked_area_between(steps, d, g.other.value_or(curve::RationalPolynomial{}), brief,
                                formula, group);
            return;
        default:
            return;
    }
}

namespace {

// Each piece shaded; against the x-axis, the zeros that border the pieces
// marked too: "N(1|0)".
void shade(PartDrawing& drawing, const Area& area, int against) {
    // A piece with side 0 lies neither above nor below and is not shaded. The third field tells
    // whether it lies below, the last one what it is shaded against: an index into the drawing's
    // curves, or −1 for the x-axis.
    for (const AreaPiece& piece : area.pieces) {
        if (piece.side != 0) {
            drawing.shaded.push_back(
                {piece.from.approximate, piece.to.approximate, piece.side < 0, against});
        }
    }
    // Against another curve the borders are intersections and not zeros of f; the caller marks
    // those itself.
    if (against >= 0) {
        return;
    }
    const curve::Surd zero = curve::surd_of(Rational{});
    for (const AreaPiece& piece : area.pieces) {
        for (const RealRoot* border : {&piece.from, &piece.to}) {
            // Neighbouring pieces share a border, and another part may have marked the zero
            // already. The search over all points so far keeps a place from being marked and
            // labelled twice.
            const bool marked = std::any_of(drawing.points.begin(), drawing.points.end(),
                                            [&](const document::GraphMark& m) {
                                                return m.x == border->approximate && m.y == 0.0;
                                            });
            // An end of a given interval is a border too but need not be a zero, so the polynomial
            // is evaluated there: on [−1; 2] for f(x) = x only 0 gets a mark. Numerical borders
            // get none.
            if (border->exact && curve::sign(curve::value_at(area.zeros.p, border->value)) == 0 &&
                !marked) {
                drawing.points.push_back(mark_at(wording::zero_letter, border->value, zero));
                // on_curve runs parallel to points, so an entry goes into both each time.
                drawing.on_curve.push_back(true);
            }
        }
    }
}

}  // namespace

// Adds the shading, curves and marks for whichever area parts are asked; several can share one
// drawing. Unlike the steps it has no fallback: without a given interval or second function that
// part draws nothing.
void add_integral_drawing(PartDrawing& drawing, Parts parts, const curve::PolynomialDiscussion& d,
                          const curve::IntegralGivens& g) {
    if (parts.has(Part::area)) {
        if (const std::optional<Area> area = curve::enclosed_area(d.f)) {
            shade(drawing, *area, -1);
        }
    }
    if (parts.has(Part::interval_area) && g.interval && !d.zeros.every_x) {
        shade(drawing,
              curve::area_between(d.zeros, curve::bound_at(g.interval->first),
                                  curve::bound_at(g.interval->second)),
              -1);
    }
    if (parts.has(Part::area_between) && g.other) {
        // The second graph is drawn even where the two enclose no area. It has to be added before
        // its index is taken below, since the shading refers to it by that index.
        drawing.curves.push_back(*g.other);
        const int against = static_cast<int>(drawing.curves.size()) - 1;
        const curve::RationalPolynomial h = curve::difference(d.f, *g.other);
        // Identical graphs leave the zero polynomial, which is not passed on to enclosed_area.
        if (const std::optional<Area> area =
                h.degree() < 0 ? std::nullopt : curve::enclosed_area(h)) {
            shade(drawing, *area, against);
            const std::vector<RealRoot>& roots = area->zeros.roots;
            for (std::size_t i = 0; i < roots.size(); ++i) {
                // A numerical intersection gets no mark but keeps its number, as the index comes
                // from the place in the list of roots. The labels therefore agree with those in
                // the written steps: if the second of three is numerical, S₁ and S₃ are marked.
                if (roots[i].exact) {
                    const std::string letter =
                        std::string(wording::intersection_letter) +
                        (roots.size() < 2 ? std::string()
                                          : text::lowered_text(std::to_string(i + 1)));
                    drawing.points.push_back(
                        mark_at(letter, roots[i].value, curve::value_at(d.f, roots[i].value)));
                    drawing.on_curve.push_back(true);
                }
            }
        }
    }
}

}  // namespace solution
