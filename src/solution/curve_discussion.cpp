/*
 * Turns a finished PolynomialDiscussion into the blocks of a written solution, either the whole
 * way or the results alone. worked_solution goes through the parts in textbook order, writes a
 * heading for each one asked for and fills a fresh StepList through the part's row in part_steps.
 * The functions below only word what the discussion holds: places, signs and intervals come from
 * it. A weight is set with weigh_next just before the step it is meant for is added, under the
 * part's number as its group. note_weights later reads these weights back out of the blocks and
 * turns the groups into parts again.
 */
#include "solution/curve_discussion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "solution/equation.hpp"
#include "solution/numbers.hpp"
#include "solution/own_function.hpp"
#include "solution/task_parts.hpp"
#include "solution/wording_de.hpp"

namespace solution {
namespace {

using curve::PointType;
using curve::Rational;
using curve::RationalPolynomial;
using curve::RealRoot;
using curve::Solving;
using curve::Surd;

constexpr std::string_view minus_sign = MINUS;

using document::Formula;
using document::Line;
using document::math;
using document::StepList;
using document::text;

// The part of the solution a step's weight counts for.
int group_of(Part part) { return static_cast<int>(part); }

// The line that names the borders of the intervals of monotonicity (the Hoch-
// und Tiefpunkte) or curvature (the Wendepunkte) and the places where the
// derivative is 0 without changing its sign.
Line interval_borders(Part part, const Line& borders, const Line& others) {
    // Any part but monotonicity is worded as curvature, so only these two may be passed.
    const bool rising = part == Part::monotonicity;
    const std::string_view kind = rising ? wording::extrema_borders : wording::inflection_borders;
    Line line;
    if (borders.empty()) {
        line = document::phrase(wording::no_borders, {kind, math("\u21D2")});
    } else {
        line = document::phrase(wording::borders, {kind});
        line += borders;
    }
    // The places that split nothing follow in the same line, also after the sentence that there
    // are no borders. For x³ the only place with f′ = 0 is a saddle: no borders, then the place 0.
    if (!others.empty()) {
        line.text(rising ? wording::saddle_at : wording::place_at);
        line += others;
        line += document::phrase(wording::splits_nothing, {math(rising ? "f\u2032" : "f\u2033")});
    }
    return line;
}

// The borders of a part's intervals, in order. Where one of them is known
// only as a decimal, each is named (x₁ ≈ 0,46) and the intervals are
// written with the names: "]−∞; 0,46]" would hold a place where the
// statement is false.
struct IntervalBorders {
    // These point into the discussion's own list of extrema or inflections, so the discussion must
    // outlive them. interval_border finds a border again by its address.
    std::vector<const curve::CurvePoint*> points;
    bool named = false;
};

// The discussion's lists also hold candidates that turned out not to be borders. Among the extrema
// only a saddle is none; among the inflections only a true inflection is one.
bool is_border(const curve::CurvePoint& p, bool rising) {
    return rising ? p.type != PointType::saddle : p.type == PointType::inflection;
}

IntervalBorders interval_borders_list(const curve::PolynomialDiscussion& d, bool rising) {
    IntervalBorders borders;
    for (const curve::CurvePoint& p : rising ? d.extrema : d.inflections) {
        if (is_border(p, rising)) {
            borders.points.push_back(&p);
            // One inexact border is enough to have all of them named, the exact ones too, so that
            // the intervals do not mix names and values.
            borders.named = borders.named || !p.x.exact;
        }
    }
    return borders;
}

// The name of the border k (from 0): x₁, x₂, …
Formula border_name(std::size_t k) {
    // Counted from 0 in the list, from 1 in the text: border 0 is x₁.
    return document::indexed(document::name("x"), document::number(std::to_string(k + 1)));
}

// "x₁ ≈ 0,46 und x₂ = 1", the borders with their names.
Line named_borders(const IntervalBorders& borders) {
    Line list;
    for (std::size_t k = 0; k < borders.points.size(); ++k) {
        if (!list.empty()) {
            // The same joining word stands between each two borders, also where there are three or
            // more.
            list.text(wording::list_last);
        }
        // root_formula brings its own relation sign, "=" for an exact place and "≈" for a decimal,
        // so none is written between the name and the value.
        list.math(border_name(k) + root_formula(borders.points[k]->x, false));
    }
    return list;
}

// The line before the intervals: their borders.
Line interval_borders_of(const curve::PolynomialDiscussion& d, bool rising) {
    const IntervalBorders named = interval_borders_list(d, rising);
    Line borders;
    Line others;
    for (const curve::CurvePoint& p : rising ? d.extrema : d.inflections) {
        // One pass sorts the candidates into the two lists and keeps their order. The lists are
        // joined separately, which is why each one is tested for being empty before its joining
        // word.
        Line& list = is_border(p, rising) ? borders : others;
        if (!list.empty()) {
            list.text(wording::list_last);
        }
        list.math(math("x") + root_formula(p.x, false));
    }
    // Where names are needed, the borders collected above as "x = …" are replaced by the named
    // ones. The places that split nothing keep their plain "x = …", since no interval refers to
    // them.
    if (named.named) {
        borders = named_borders(named);
    }
    return interval_borders(rising ? Part::monotonicity : Part::curvature, borders, others);
}

// The exponents of f's terms of one parity, highest first: "4, 2 und 0".
std::string exponent_list(const std::vector<int>& exponents) {
    std::string list;
    for (std::size_t i = 0; i < exponents.size(); ++i) {
        // For 4, 2, 0 the first gets nothing before it, the second the comma and the last the
        // "und". Two exponents are joined by "und" alone. No exponents give an empty string, which
        // add_symmetry takes as "no terms of this parity".
        list +=
            i == 0 ? "" : (i + 1 == exponents.size() ? wording::list_last : wording::list_between);
        list += std::to_string(exponents[i]);
    }
    return list;
}

std::string_view symmetry_result(curve::Symmetry symmetry) {
    switch (symmetry) {
        case curve::Symmetry::neither:
            return wording::symmetric_neither;
        case curve::Symmetry::y_axis:
            return wording::symmetric_y_axis;
        case curve::Symmetry::origin:
            return wording::symmetric_origin;
        // This case leaves the switch for the return below it, so that the function ends in a
        // value on each path.
        case curve::Symmetry::both:
            break;
    }
    return wording::symmetric_both;
}

void add_symmetry(StepList& steps, const curve::PolynomialDiscussion& d) {
    const std::string even = exponent_list(d.even_exponents);
    const std::string odd = exponent_list(d.odd_exponents);
    Line l;
    // Four cases from which of the two lists is empty: x³ + x² has both parities, x⁴ − 4 only the
    // even exponents 4 and 0, x³ − x only the odd ones 3 and 1, and the zero function has neither.
    if (!even.empty() && !odd.empty()) {
        l = document::phrase(wording::even_and_odd_exponents, {even, odd, math("\u21D2")});
    } else if (!even.empty()) {
        l = document::phrase(wording::only_even_exponents,
                             {even, math("\u21D2 f(\u2212x) = f(x)")});
    } else if (!odd.empty()) {
        l = document::phrase(wording::only_odd_exponents,
                             {odd, math("\u21D2 f(\u2212x) = \u2212f(x)")});
    } else {
        l = document::phrase(wording::zero_function_symmetric,
                             {math("f(x) = 0"), math("\u21D2 f(\u2212x) = f(x) = \u2212f(x)")});
    }
    // The conclusion is taken from d.symmetry and not from the lists above, so the discussion has
    // to fill both in agreement. brief_symmetry writes the same words.
    l.text(symmetry_result(d.symmetry));
    steps.add(std::move(l));
}

// "f(x) → −∞ für x → −∞, f(x) → +∞ für x → +∞"; a constant keeps its value.
Line limits_result(const curve::PolynomialDiscussion& d) {
    const curve::Ends& e = d.ends;
    // Below degree 1 the function is constant, and the constant term is its limit on both sides.
    // Only from degree 1 on are the two signs in ends used.
    if (e.degree < 1) {
        return math(math("f(x) \u2192") + number_formula(d.f.terms[0]) +
                    document::words(wording::for_word) + math("x \u2192 \u00B1\u221E"));
    }
    return math(math("f(x) \u2192") + infinity(e.at_minus_infinity) +
                document::words(wording::for_word) + math("x \u2192 \u2212\u221E") +
                document::separator(",") + math("f(x) \u2192") + infinity(e.at_plus_infinity) +
                document::words(wording::for_word) + math("x \u2192 +\u221E"));
}

void add_limits(StepList& steps, const curve::PolynomialDiscussion& d) {
    const curve::Ends& e = d.ends;
    // The constant is dealt with first, because the code below uses the degree as an index and
    // speaks of a highest term that grows.
    if (e.degree < 1) {
        Line line = document::phrase(wording::constant_function,
                                     {math("f(x) =") + own_function_formula(d.f), math("\u21D2")});
        line += limits_result(d);
        steps.add(std::move(line));
        return;
    }
    // A polynomial of the leading term alone, so that own_function_formula writes it as it writes
    // f. For −2x³ + x this is −2x³.
    RationalPolynomial term;
    term.terms[static_cast<std::size_t>(e.degree)] = d.f.terms[static_cast<std::size_t>(e.degree)];
    // Towards +∞ the function has the sign of its leading coefficient, so the sign of that limit
    // also chooses the word for the coefficient. −2x³ + x is thus an odd power with a negative
    // coefficient.
    steps.add(document::phrase(
        wording::highest_term,
        {own_function_formula(term), e.degree % 2 == 0 ? wording::even_power : wording::odd_power,
         e.at_plus_infinity > 0 ? wording::positive_coefficient : wording::negative_coefficient}));
    for (const bool minus : {true, false}) {
        steps.add(document::phrase(
            wording::towards,
            {math(minus ? "x \u2192 \u2212\u221E" : "x \u2192 +\u221E"),
             math("f(x) \u2192") + infinity(minus ? e.at_minus_infinity : e.at_plus_infinity)}));
    }
}

void add_zeros(StepList& steps, const curve::PolynomialDiscussion& d,
               const curve::FactoredForm& factored, SolvingMethods formula) {
    // The zero function has no list of zeros to solve for or to sum up, so it is settled before
    // the degree and the roots are looked at.
    if (d.zeros.every_x) {
        steps.add(math(math("f(x) = 0")) +=
                  document::phrase(wording::for_every_x_colon, {wording::every_x_zero}));
        return;
    }
    if (d.zeros.p.degree() == 0) {
        // "f(x) = 5 ≠ 0: keine Nullstellen." is the result itself, not said
        // twice.
        steps.weigh_next(group_of(Part::zeros), 1);
        add_solving(steps, d.zeros, "f", wording::zeros_word, formula, group_of(Part::zeros));
        return;
    }
    // A function written as a product is solved factor by factor, any other as one equation. Only
    // the way differs: the result below is taken from d.zeros in both cases.
    if (!factored.factors.empty()) {
        add_factored_zeros(steps, factored, formula, group_of(Part::zeros));
    } else {
        add_solving(steps, d.zeros, "f", wording::zeros_word, formula, group_of(Part::zeros));
    }
    // Set before the branch, so that "no zeros" earns the same point as a list of zeros.
    steps.weigh_next(group_of(Part::zeros), 1);  // the result
    if (d.zeros.roots.empty()) {
        steps.add(text(wording::no_zeros));
    } else {
        Line l = text(wording::zeros_result);
        l += roots_summary(d.zeros, wording::zero_word);
        document::Step& result = steps.add(std::move(l));
        // The note on rounding is added as soon as one zero has decimals that a student might
        // round: a zero known only numerically, or an exact irrational one such as √5. Zeros like
        // 2 or 1/2 get none.
        if (std::any_of(d.zeros.roots.begin(), d.zeros.roots.end(), [](const curve::RealRoot& r) {
                return !r.exact || !r.value.is_rational();
            })) {
            result.accepted = text(wording::accepted_rounding);
        }
    }
}

// The necessary condition, its equation solved in steps below it.
void add_necessary(StepList& steps, std::string_view derivative, const Solving& s,
                   SolvingMethods formula, Part part) {
    document::Step& step = steps.add(
        document::phrase(wording::necessary_condition, {math(derivative) + math("(x) = 0")}));
    // The equation is solved in a list of its own and then hung below the condition as one block.
    // So nothing is added to steps while the reference step is still in use.
    StepList solving;
    add_solving(solving, s, derivative, wording::places_word, formula, group_of(part));
    document::append(step, std::move(solving).block());
}

// A derivative at a place, with its value and sign: "f′(−0,5) = −3 < 0".
// Beside a place found numerically, whose neighbours have many decimals, the
// value rounded: "f′(−0,285) ≈ −0,07 < 0".
Formula tested(std::string_view derivative, const Rational& place, const Rational& value,
               bool rounded = false) {
    // The sign is taken from the exact value even where the value is shown rounded. judged_value
    // brings its own relation sign, which is why "=" is added only in the other branch.
    return math(derivative) + document::bracketed(place_formula(place)) +
           (rounded ? judged_value(value) : document::relation("=") + number_formula(value)) +
           sign_relation(curve::sign(value));
}

// The sign change of a derivative around a candidate: "f′(−1) = −4 < 0,
// f′(1) = 4 > 0 ⇒".
Line sign_change(std::string_view derivative, const curve::CurvePoint& p) {
    Line l;
    // At an exact place the line first says why the sign has to be tested: the next derivative is
    // 0 there and decides nothing. That "= 0" is written without being checked, so callers come
    // here only when the candidate was not decided by the next derivative. At a numerical place
    // the sentence is left out and the test stands alone.
    if (p.x.exact) {
        l = document::phrase(wording::therefore_after,
                             {math(derivative == "f\u2032" ? "f\u2033" : "f\u2034") +
                              document::bracketed(coordinate(p.x)) + math("= 0")});
    }
    // The neighbours and their values come from the discussion. For x⁴ at 0 the values f′(−1) = −4
    // and f′(1) = 4 follow the sentence that f″(0) = 0. Around a numerical place both values are
    // shown rounded.
    l += document::phrase(
        wording::test_sign_change,
        {math(derivative),
         tested(derivative, p.left, p.left_value, !p.x.exact) + document::separator(",") +
             tested(derivative, p.right, p.right_value, !p.x.exact) + math("\u21D2")});
    return l;
}

// A polynomial is defined for every real number.
Line domain_line() { return text(wording::domain_reason).math(math("D = \u211D")); }

// The sketch is the graph beside the solution; a student earns its points
// for what she draws into the printed grid: the points she found, twice
// the course's share, and the course.
void add_sketch(StepList& steps) {
    const int group = group_of(Part::sketch);
    steps.weigh_next(group, 2);
    steps.add(text(document::phrase_words(wording::sketch_points, {wording::sketch_reference})));
    steps.weigh_next(group, 1);
    steps.add(document::phrase(wording::sketch_course, {math("x \u2192 \u00B1\u221E")}));
}

// f(0) is the constant term: "f(0) = −4 ⇒ S_y(0|−4)".
Formula y_intercept_point(const curve::PolynomialDiscussion& d) {
    // The default Rational is the 0 of the x-coordinate. The height is the constant term, since
    // each other term vanishes at 0.
    return point_at(document::indexed(document::name(wording::y_intercept_letter),
                                      document::name(wording::y_intercept_index)),
                    number_formula(Rational{}), number_formula(d.f.terms[0]));
}

Line y_intercept_line(const curve::PolynomialDiscussion& d) {
    return math(math("f(0) =") + number_formula(d.f.terms[0]) + math("\u21D2") +
                y_intercept_point(d));
}

// Under "Hinreichende Bedingung:", where there is a candidate.
void add_sufficient(StepList& steps, StepList&& candidates) {
    // Without candidates the heading is left out too, as nothing would stand below it. The caller
    // then adds its own sentence that no point was found.
    if (!candidates.empty()) {
        document::Step& step = steps.add(text(wording::sufficient_condition));
        document::append(step, std::move(candidates).block());
        step.accepted = text(wording::follow_on_candidates);
    }
}

std::string_view extremum_letter(PointType t) {
    // Any type other than maximum and minimum gets the saddle's letter.
    return t == PointType::maximum   ? wording::maximum_letter
           : t == PointType::minimum ? wording::minimum_letter
                                     : wording::saddle_letter;
}

void add_extrema(StepList& steps, const curve::PolynomialDiscussion& d, SolvingMethods formula) {
    const int degree = d.f.degree();
    // The derivative of a line or a constant is itself constant, so there is no equation to solve.
    // The line shows f′ and ends the part; its two wordings keep a slope other than 0 apart from
    // f′ = 0.
    if (degree < 2) {
        steps.add(Line{}
                      .math(math("f\u2032(x) =") + own_function_formula(d.f1))
                      .text(degree == 1 ? wording::line_no_extrema : wording::constant_no_extrema));
        return;
    }
    add_necessary(steps, "f\u2032", d.critical, formula, Part::extrema);
    StepList candidates;
    // Counts maxima and minima only. A saddle is still written as a candidate, so for x³ the part
    // shows the test at 0 and then says that there are no extrema.
    int found = 0;
    for (const curve::CurvePoint& p : d.extrema) {
        const std::string_view name = p.type == PointType::maximum   ? wording::maximum
                                      : p.type == PointType::minimum ? wording::minimum
                                                                     : wording::saddle_not_extremum;
        found += p.type == PointType::saddle ? 0 : 1;
        candidates.weigh_next(group_of(Part::extrema), 2);  // the condition and the height
        Line l;
        // Two ways to decide a candidate, as the discussion has chosen: the sign of f″ at the
        // place, or the sign change of f′ around it. Both end in "⇒", and the line after the
        // branches completes the sentence with the kind, the height and the point.
        if (p.decision == curve::Decision::next_derivative) {
            l.math(math("f\u2033") + document::bracketed(coordinate(p.x)) +
                   document::relation("=") + value_formula(p.next) +
                   sign_relation(curve::sign(p.next)) + math("\u21D2"));
        } else {
            l += sign_change("f\u2032", p);
            // Once the saddle is excluded the sign does change, so the sign on the left alone
            // tells the direction. For x⁴ it is negative, hence minus to plus, a minimum.
            l.text(p.type == PointType::saddle ? wording::no_sign_change
                   : p.left_sign < 0           ? wording::minus_to_plus
                                               : wording::plus_to_minus)
                .text(" ")
                .math(math("\u21D2"));
        }
        l += document::phrase(wording::found_point,
                              {name, height_formula(p), point_formula(extremum_letter(p.type), p)});
        document::Step& step = candidates.add(std::move(l));
        // Only where f″ decided is the sign change noted as another accepted way; in the other
        // branch it is already the way shown.
        if (p.decision == curve::Decision::next_derivative) {
            step.accepted = text(wording::accepted_sign_change_first);
        }
    }
    add_sufficient(steps, std::move(candidates));
    if (found == 0) {
        // The conclusion earns its share as a point found would.
        steps.weigh_next(group_of(Part::extrema), 1);
        steps.add(text(wording::no_extrema));
    }
}

void add_inflections(StepList& steps, const curve::PolynomialDiscussion& d,
                     SolvingMethods formula) {
    // Up to degree 2 the second derivative is constant. For x² the line reads "f″(x) = 2 ≠ 0"; for
    // a line or a constant f2 is the zero polynomial, whose degree is negative, and the words for
    // "every x" stand instead. The empty text and the empty formula fill the place that is not
    // used.
    if (d.f.degree() < 3) {
        steps.add(Line{}
                      .math(math("f\u2033(x) =") + own_function_formula(d.f2))
                      .text(d.f2.degree() < 0 ? wording::for_every_x : "")
                      .math(d.f2.degree() < 0 ? Formula{} : math("\u2260 0"))
                      .text(wording::no_inflections_after));
        return;
    }
    add_necessary(steps, "f\u2033", d.flex, formula, Part::inflections);
    StepList candidates;
    int found = 0;
    for (const curve::CurvePoint& p : d.inflections) {
        const bool is_point = p.type == PointType::inflection;
        found += is_point ? 1 : 0;
        // The sufficient condition, and for a point its height.
        candidates.weigh_next(group_of(Part::inflections), is_point ? 2 : 1);
        Line l;
        if (p.decision == curve::Decision::next_derivative) {
            // Here it is enough that f‴ is not 0; its sign, unlike that of f″ at an extremum, is
            // not needed for the conclusion.
            l.math(math("f\u2034") + document::bracketed(coordinate(p.x)) +
                   document::relation("=") + value_formula(p.next) + math("\u2260 0 \u21D2"));
        } else {
            // Passing f″ makes sign_change speak of f‴ as the derivative that is 0. For x⁴ the
            // values of f″ = 12x² are positive on both sides of 0, so the candidate is written as
            // no sign change and no inflection point.
            l += sign_change("f\u2033", p);
            l.text(is_point ? wording::sign_change_word : wording::no_sign_change_word)
                .math(math("\u21D2"));
        }
        if (is_point) {
            l += document::phrase(wording::found_point,
                                  {wording::inflection, height_formula(p),
                                   point_formula(wording::inflection_letter, p)});
            // An inflection point with a horizontal tangent is also a saddle, and the line says
            // so: for x³ at 0, f′(0) = 0. The test needs an exact place, because at a decimal f′
            // would hardly ever come out as exactly 0.
            if (p.x.exact && curve::sign(curve::value_at(d.f1, p.x.value)) == 0) {
                l += document::phrase(
                    wording::saddle_inflection,
                    {math("f\u2032") + document::bracketed(coordinate(p.x)) + math("= 0")});
            }
        } else {
            l.text(wording::no_inflection);
        }
        document::Step& step = candidates.add(std::move(l));
        if (p.decision == curve::Decision::next_derivative) {
            step.accepted = text(wording::accepted_sign_change_second);
        }
    }
    add_sufficient(steps, std::move(candidates));
    // Reached both without any candidate and when each one was rejected. The sentence earns one
    // point, as the corresponding one for the extrema does.
    if (found == 0) {
        steps.weigh_next(group_of(Part::inflections), 1);
        steps.add(text(wording::no_inflections));
    }
}

std::string_view behaviour_word(Part part, int s) {
    if (part == Part::monotonicity) {
        // s is the sign of f′ for monotonicity and of f″ for curvature. A 0 would be worded as
        // falling or curved right, so the value must come from inside an interval, where the
        // derivative is not 0.
        return s > 0 ? wording::rising : wording::falling;
    }
    return s > 0 ? wording::curved_left : wording::curved_right;
}

std::string_view no_intervals_text(Part part) {
    return part == Part::monotonicity ? wording::constant_monotonic : wording::not_curved;
}

const std::vector<curve::SignInterval>& intervals_of(const curve::PolynomialDiscussion& d,
                                                     Part part) {
    // As in interval_borders, any part but monotonicity is taken for curvature. The result refers
    // into d and is not a copy.
    return part == Part::monotonicity ? d.monotonic : d.curvature;
}

// A border of an interval: exact, or its name where the borders are named.
Formula interval_border(const curve::CurvePoint& border, const IntervalBorders& borders) {
    if (borders.named) {
        // The border is looked up by address and not by value, so the interval has to point to the
        // very element of the discussion's list from which borders was built. An equal copy would
        // not be found and would get a number past the last.
        const auto at = std::find(borders.points.begin(), borders.points.end(), &border);
        return border_name(static_cast<std::size_t>(at - borders.points.begin()));
    }
    // Reached only when no border is named, which means that all of them are exact and x.value can
    // be written as it is.
    return surd_formula(border.x.value);
}

// An interval in the school's notation, which is never cut at a line's end.
Line interval(const curve::SignInterval& in, const IntervalBorders& borders) {
    // A missing side stands for infinity. With both missing there is no border at all, and the
    // statement holds on the whole of ℝ.
    if (in.left == nullptr && in.right == nullptr) {
        return document::phrase(wording::whole_line, {document::name("\u211D")});
    }
    // The bracket is open at infinity and closed at a border, because the statement still holds
    // with the border included. With a single border at 3 this gives "]−∞; 3]" and "[3; ∞[", and 3
    // belongs to both.
    const Formula left =
        in.left == nullptr
            ? document::open("]") + document::sign(minus_sign) + document::name("\u221E")
            : document::open("[") + interval_border(*in.left, borders);
    const Formula right = in.right == nullptr
                              ? math("\u221E") + document::close("[")
                              : interval_border(*in.right, borders) + document::close("]");
    return math(document::together(left + document::separator(";") + right));
}

// "streng monoton fallend auf ]−∞; 3]"
Line behaviour_on(Part part, const curve::SignInterval& in, const IntervalBorders& borders) {
    return document::phrase(
        wording::behaviour_on,
        {text(behaviour_word(part, curve::sign(in.value))), interval(in, borders)});
}

void add_intervals(StepList& steps, const curve::PolynomialDiscussion& d, Part part) {
    const bool rising = part == Part::monotonicity;
    const std::vector<curve::SignInterval>& list = intervals_of(d, part);
    const std::string name = rising ? "f\u2032" : "f\u2033";
    // No intervals at all means that the derivative is 0 everywhere: a constant for monotonicity,
    // at most a line for curvature. One sentence then replaces borders and tests.
    if (list.empty()) {
        steps.add(Line{}.math(math(name) + math("(x) = 0")) +=
                  document::phrase(wording::for_every_x_colon, {no_intervals_text(part)}));
        return;
    }
    steps.add(interval_borders_of(d, rising)).accepted =
        text(rising ? wording::follow_on_extreme_places : wording::follow_on_inflection_places);
    // Built by the same function as the list behind the line above, so the names x₁, x₂, … in the
    // intervals are those that the line has introduced.
    const IntervalBorders borders = interval_borders_list(d, rising);
    for (const curve::SignInterval& in : list) {
        steps.weigh_next(group_of(part), 1);
        // The test place is a rational number chosen by the discussion, so its value is shown
        // exactly with "=", even where the borders are known only as decimals.
        Line l = math(tested(name, in.test, in.value) + math("\u21D2"));
        l += behaviour_on(part, in, borders);
        steps.add(std::move(l));
    }
}

// What a part is given: the discussion, the function as a product where it
// was written as one, how quadratic equations are solved, and the part.
struct PartInput {
    // The members are references to what worked_solution was given. An input is made for one call
    // of a row and must not be kept beyond it.
    const curve::PolynomialDiscussion& d;
    const curve::FactoredForm& factored;
    SolvingMethods formula;
    Part part;
    const Givens& givens;
};

// The whole way of each part. Its first line weighs 1: the reason, the
// equation, the necessary condition or the borders.
void worked_domain(StepList& steps, const PartInput& /*in*/) { steps.add(domain_line()); }
// These functions give the add_ functions the one signature that the table part_steps needs. Each
// picks from the input what its part uses.
void worked_symmetry(StepList& steps, const PartInput& in) { add_symmetry(steps, in.d); }
void worked_infinity(StepList& steps, const PartInput& in) { add_limits(steps, in.d); }
void worked_y_intercept(StepList& steps, const PartInput& in) { steps.add(y_intercept_line(in.d)); }
void worked_zeros(StepList& steps, const PartInput& in) {
    add_zeros(steps, in.d, in.factored, in.formula);
}
void worked_extrema(StepList& steps, const PartInput& in) { add_extrema(steps, in.d, in.formula); }
void worked_inflections(StepList& steps, const PartInput& in) {
    add_inflections(steps, in.d, in.formula);
}
// Serves two rows of the table, monotonicity and curvature; in.part tells them apart.
void worked_intervals(StepList& steps, const PartInput& in) { add_intervals(steps, in.d, in.part); }
void worked_sketch(StepList& steps, const PartInput& /*in*/) { add_sketch(steps); }
// A part of a further kind weighs its own steps.
void worked_part_with_givens(StepList& steps, const PartInput& in) {
    // The false asks for the whole way; brief_part_with_givens passes true in the same place.
    add_steps_with_givens(steps, in.part, in.d, in.givens, false, in.formula, group_of(in.part));
}

// The results alone, a line each, after the equation they solve. In a class
// test each line weighs what the steps it stands for count: the equation 1,
// a zero 1, an extreme or inflection point 2 (its kind and its height),
// that there is none 1, so that equal results earn equal points.
void brief_none(StepList& steps, int group) {
    // That there is none is a result as a point is.
    steps.weigh_next(group, 1);
    steps.add(text(wording::none));
}

void brief_equation(StepList& steps, int group, std::string_view function) {
    // This is the first line of the brief zeros, extrema and inflections, and it earns its point
    // even if no result follows.
    steps.weigh_next(group, 1);
    steps.add(document::phrase(wording::ansatz, {math(function) + math("(x) = 0")}));
}

void brief_line(StepList& steps, const PartInput& in, Line line) {
    // For parts whose brief form is a single line: whatever the line holds, it counts 1.
    steps.weigh_next(group_of(in.part), 1);
    steps.add(std::move(line));
}

void brief_domain(StepList& steps, const PartInput& in) {
    brief_line(steps, in, math(math("D = \u211D")));
}
void brief_symmetry(StepList& steps, const PartInput& in) {
    brief_line(steps, in, text(symmetry_result(in.d.symmetry)));
}
void brief_infinity(StepList& steps, const PartInput& in) {
    brief_line(steps, in, limits_result(in.d));
}
void brief_y_intercept(StepList& steps, const PartInput& in) {
    brief_line(steps, in, math(y_intercept_point(in.d)));
}
void brief_sketch(StepList& steps, const PartInput& in) {
    brief_line(steps, in, text(wording::sketch_reference));
}
void brief_part_with_givens(StepList& steps, const PartInput& in) {
    add_steps_with_givens(steps, in.part, in.d, in.givens, true, in.formula, group_of(in.part));
}

// A point with an exact irrational coordinate, its decimals beside it:
// "T(−√5|−24) ≈ T(−2,24|−24)"; any other point as it is.
Formula brief_point(std::string_view letter, const RealRoot& x, const Formula& exact_y,
                    bool irrational_y, const curve::BigInteger& y_hundredths) {
    Formula f = point_at(letter, coordinate(x), exact_y);
    // The decimals are added only if x or y is irrational. A point like (1/2|3) stays alone, and
    // so does one whose x is known only numerically, since its decimals are all there is.
    if (x.exact && (!x.value.is_rational() || irrational_y)) {
        f += document::relation(APPROX) + point_at(letter, decimal_formula(x.decimals, x.places),
                                                   hundredths_formula(y_hundredths));
    }
    return f;
}

Formula brief_point(std::string_view letter, const curve::CurvePoint& p) {
    // A numerical place has no exact height to write as a surd, so this case is left to
    // point_formula before p.y is read.
    if (!p.x.exact) {
        return point_formula(letter, p);
    }
    return brief_point(letter, p.x, surd_formula(p.y), !p.y.is_rational(), p.y_hundredths);
}

void brief_zeros(StepList& steps, const PartInput& in) {
    const int group = group_of(in.part);
    brief_equation(steps, group, "f");
    if (in.d.zeros.every_x) {
        // The equation above has already earned the point, so the sentence that every x is a zero
        // is written with weight 0.
        steps.weigh_next(group, 0);
        steps.add(text(wording::every_x_zero_brief));
        return;
    }
    for (const RealRoot& r : in.d.zeros.roots) {
        steps.weigh_next(group, 1);
        // A zero is written as a point of height 0, which is rational and so never calls for
        // decimals by itself. A zero at √5 is written exactly and then as (2,24|0), one at 2 just
        // as (2|0).
        steps.add(math(brief_point(wording::zero_letter, r, math("0"), false, 0)));
    }
    if (in.d.zeros.roots.empty()) {
        brief_none(steps, group);
    }
}

void brief_extrema(StepList& steps, const PartInput& in) {
    const int group = group_of(in.part);
    brief_equation(steps, group, "f\u2032");
    // Each entry gets a line with weight 2, a saddle included. The sentence that there is none is
    // therefore written only if the list has no entry at all; for x³ the saddle's line stands
    // alone.
    for (const curve::CurvePoint& p : in.d.extrema) {
        steps.weigh_next(group, 2);
        steps.add(Line{}
                      .math(brief_point(extremum_letter(p.type), p))
                      .text(p.type == PointType::maximum   ? wording::brief_maximum
                            : p.type == PointType::minimum ? wording::brief_minimum
                                                           : wording::brief_saddle));
    }
    if (in.d.extrema.empty()) {
        brief_none(steps, group);
    }
}

void brief_inflections(StepList& steps, const PartInput& in) {
    const int group = group_of(in.part);
    brief_equation(steps, group, "f\u2033");
    bool found = false;
    for (const curve::CurvePoint& p : in.d.inflections) {
        // Candidates that were rejected are passed over without a line. That is why a flag is kept
        // and not the size of the list: for x⁴ the list holds the place 0, yet the result is
        // "none".
        if (p.type == PointType::inflection) {
            found = true;
            steps.weigh_next(group, 2);
            steps.add(Line{}
                          .math(brief_point(wording::inflection_letter, p))
                          .text(wording::brief_inflection));
        }
    }
    if (!found) {
        brief_none(steps, group);
    }
}

void brief_intervals(StepList& steps, const PartInput& in) {
    const std::vector<curve::SignInterval>& list = intervals_of(in.d, in.part);
    if (list.empty()) {
        brief_line(steps, in, text(no_intervals_text(in.part)));
        return;
    }
    const IntervalBorders borders = interval_borders_list(in.d, in.part == Part::monotonicity);
    Line l;
    // The names have to be introduced before the intervals, which are written with them. Without
    // names the line starts directly with the first interval.
    if (borders.named) {
        l = document::phrase(wording::with_named_borders, {named_borders(borders)});
    }
    for (const curve::SignInterval& part : list) {
        // The first interval is recognised by its address, which works because the loop variable
        // refers to the element itself. A copy would put the separator before the first one too.
        l.text(&part == &list.front() ? "" : wording::list_between);
        l += behaviour_on(in.part, part, borders);
    }
    // All intervals together form one line and so count 1, however many there are.
    brief_line(steps, in, std::move(l));
}

// Each part's way, whole and brief: a row for each, in the order of the
// parts, so that a new part is one row here.
struct PartSteps {
    // Both functions take the same input, so worked_solution can choose between them by brief
    // alone.
    void (*worked)(StepList&, const PartInput&);
    void (*brief)(StepList&, const PartInput&);
};
// The row is found by the numeric value of its Part, so each row has to stand at exactly that
// index. A row does not name its part: two rows that are swapped would still compile and write one
// part's steps below the other's heading.
constexpr auto part_steps = std::to_array<PartSteps>({
    {worked_part_with_givens, brief_part_with_givens},  // the function from its properties
    {worked_domain, brief_domain},
    {worked_symmetry, brief_symmetry},
    {worked_infinity, brief_infinity},
    {worked_y_intercept, brief_y_intercept},
    {worked_zeros, brief_zeros},
    {worked_extrema, brief_extrema},
    {worked_inflections, brief_inflections},
    {worked_intervals, brief_intervals},                // monotonicity
    {worked_intervals, brief_intervals},                // curvature
    {worked_part_with_givens, brief_part_with_givens},  // tangent
    {worked_part_with_givens, brief_part_with_givens},  // normal
    {worked_part_with_givens, brief_part_with_givens},  // inflection tangent
    {worked_part_with_givens, brief_part_with_givens},  // slope
    {worked_part_with_givens, brief_part_with_givens},  // touching
    {worked_part_with_givens, brief_part_with_givens},  // from outside
    {worked_part_with_givens, brief_part_with_givens},  // angle with the x-axis
    {worked_part_with_givens, brief_part_with_givens},  // antiderivative
    {worked_part_with_givens, brief_part_with_givens},  // integral
    {worked_part_with_givens, brief_part_with_givens},  // area with the x-axis
    {worked_part_with_givens, brief_part_with_givens},  // area over an interval
    {worked_part_with_givens, brief_part_with_givens},  // area between two graphs
    {worked_sketch, brief_sketch},
});
// to_array counts the rows itself, so a part without a row, or a row too many, stops the build
// here.
static_assert(part_steps.size() == textbook_order.size() && parts_in_their_order(),
              "a row of part_steps for each part, in their order");

}  // namespace

std::vector<Line> derivative_lines(const curve::PolynomialDiscussion& d) {
    // The formulas are written as f, f1, f2 and f3 are stored in the discussion; nothing is
    // differentiated here.
    return {math(math("f\u2032(x) =") + own_function_formula(d.f1)),
            math(math("f\u2033(x) =") + own_function_formula(d.f2)),
            math(math("f\u2034(x) =") + own_function_formula(d.f3))};
}

std::vector<document::Block> worked_solution(const curve::PolynomialDiscussion& d, Parts parts,
                                             bool brief, const curve::FactoredForm& factored,
                                             SolvingMethods formula, const Givens& givens) {
    std::vector<document::Block> out;
    // The derivatives are written once, before all parts, so that the steps can use f′, f″ and f‴
    // without deriving them. The brief form leaves them out.
    if (!brief && parts.needs_derivatives()) {
        out.push_back(document::heading(3, text(wording::derivatives_heading)));
        out.push_back(document::paragraph(derivative_lines(d), document::Role::derivatives));
    }
    // The order of the output is that of textbook_order, whatever order the parts were asked for
    // in.
    for (const Part part : textbook_order) {
        if (!parts.has(part)) {
            continue;
        }
        // The heading carries the same group as the steps below it, so both belong to one part.
        out.push_back(document::heading(3, part_heading_line(part), group_of(part)));
        StepList steps;
        const PartSteps& way = part_steps[static_cast<std::size_t>(part)];
        const PartInput input{d, factored, formula, part, givens};
        if (brief) {
            way.brief(steps, input);
        } else {
            // Gives the first line of a discussion part its weight of 1. It has to come before
            // way.worked, which adds that line. The brief functions set a weight for each line
            // themselves, so they need no such start.
            if (is_discussion_part(part)) {
                steps.weigh_next(group_of(part), 1);
            }
            way.worked(steps, input);
        }
        out.push_back(std::move(steps).block());
    }
    return out;
}

// The weights are appended to what the caller's list already holds; it is not cleared. A null
// pointer means that no weights are wanted, and then the blocks are not even searched.
void note_weights(const std::vector<document::Block>& blocks, StepWeights* weights) {
    if (weights == nullptr) {
        return;
    }
    std::vector<document::WeightedStep> found;
    std::size_t steps = 0;
    document::collect_weights(blocks, found, steps);
    // Steps written for no part's points (no_points) are left out.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const document::WeightedStep& w) { return w.weight.group < 0; }),
                found.end());
    // Turns the group back into the Part it was made from by group_of. Negative groups are no
    // value of Part, so they have to be removed before this cast.
    std::transform(
        found.begin(), found.end(), std::back_inserter(*weights),
        [](const document::WeightedStep& w) {
            return StepWeight{static_cast<Part>(w.weight.group), w.steps_before, w.weight.weight};
        });
}

}  // namespace solution
