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
    const bool rising = part == Part::monotonicity;
    const std::string kind = rising ? "Hoch- und Tiefpunkte" : "Wendepunkte";
    Line line;
    if (borders.empty()) {
        line.text("keine " + kind + " ").math(math("\u21D2")).text("ein Intervall");
    } else {
        line.text("Intervallgrenzen (" + kind + "): ");
        line += borders;
    }
    if (!others.empty()) {
        line.text(std::string(" (") + (rising ? "ein Sattelpunkt" : "eine Stelle") + " bei ");
        line += others;
        line.text(" teilt kein Intervall: ")
            .math(math(rising ? "f\u2032" : "f\u2033"))
            .text(" wechselt dort nicht das Vorzeichen)");
    }
    return line;
}

// The line before the intervals: their borders.
Line interval_borders_of(const curve::PolynomialDiscussion& d, bool rising) {
    Line borders;
    Line others;
    for (const curve::CurvePoint& p : rising ? d.extrema : d.inflections) {
        const bool border = rising ? p.type != PointType::saddle : p.type == PointType::inflection;
        Line& list = border ? borders : others;
        if (!list.empty()) {
            list.text(" und ");
        }
        list.math(math("x") + root_formula(p.x, false));
    }
    return interval_borders(rising ? Part::monotonicity : Part::curvature, borders, others);
}

// The exponents of f's terms of one parity, highest first: "4, 2 und 0".
std::string exponent_list(const std::vector<int>& exponents) {
    std::string list;
    for (std::size_t i = 0; i < exponents.size(); ++i) {
        list += i == 0 ? "" : (i + 1 == exponents.size() ? " und " : ", ");
        list += std::to_string(exponents[i]);
    }
    return list;
}

std::string_view symmetry_result(curve::Symmetry symmetry) {
    switch (symmetry) {
        case curve::Symmetry::neither:
            return "weder achsensymmetrisch zur y-Achse noch punktsymmetrisch zum Ursprung";
        case curve::Symmetry::y_axis:
            return "achsensymmetrisch zur y-Achse";
        case curve::Symmetry::origin:
            return "punktsymmetrisch zum Ursprung";
        case curve::Symmetry::both:
            break;
    }
    return "achsensymmetrisch zur y-Achse und punktsymmetrisch zum Ursprung";
}

void add_symmetry(StepList& steps, const curve::PolynomialDiscussion& d) {
    const std::string even = exponent_list(d.even_exponents);
    const std::string odd = exponent_list(d.odd_exponents);
    Line l;
    if (!even.empty() && !odd.empty()) {
        l.text("f enth\u00E4lt gerade (" + even + ") und ungerade (" + odd + ") Exponenten ")
            .math(math("\u21D2"));
    } else if (!even.empty()) {
        l.text("f enth\u00E4lt nur gerade Exponenten (" + even + ") ")
            .math(math("\u21D2 f(\u2212x) = f(x)"))
            .text(": ");
    } else if (!odd.empty()) {
        l.text("f enth\u00E4lt nur ungerade Exponenten (" + odd + ") ")
            .math(math("\u21D2 f(\u2212x) = \u2212f(x)"))
            .text(": ");
    } else {
        l.math(math("f(x) = 0"))
            .text(" f\u00FCr jedes x ")
            .math(math("\u21D2 f(\u2212x) = f(x) = \u2212f(x)"))
            .text(": ");
    }
    l.text(symmetry_result(d.symmetry));
    steps.add(std::move(l));
}

// "f(x) → −∞ für x → −∞, f(x) → +∞ für x → +∞"; a constant keeps its value.
Line limits_result(const curve::PolynomialDiscussion& d) {
    const curve::Ends& e = d.ends;
    if (e.degree < 1) {
        return math(math("f(x) \u2192") + number_formula(d.f.terms[0]) +
                    document::words("f\u00FCr") + math("x \u2192 \u00B1\u221E"));
    }
    return math(math("f(x) \u2192") + infinity(e.at_minus_infinity) + document::words("f\u00FCr") +
                math("x \u2192 \u2212\u221E") + document::separator(",") + math("f(x) \u2192") +
                infinity(e.at_plus_infinity) + document::words("f\u00FCr") +
                math("x \u2192 +\u221E"));
}

void add_limits(StepList& steps, const curve::PolynomialDiscussion& d) {
    const curve::Ends& e = d.ends;
    if (e.degree < 1) {
        Line line = Line{}
                        .text("f ist konstant: ")
                        .math(math("f(x) =") + own_function_formula(d.f))
                        .text(" f\u00FCr jedes x ")
                        .math(math("\u21D2"));
        line += limits_result(d);
        steps.add(std::move(line));
        return;
    }
    RationalPolynomial term;
    term.terms[static_cast<std::size_t>(e.degree)] = d.f.terms[static_cast<std::size_t>(e.degree)];
    steps.add(Line{}
                  .text("Der Term mit der h\u00F6chsten Potenz ist ")
                  .math(own_function_formula(term))
                  .text(std::string(" (") + (e.degree % 2 == 0 ? "gerade" : "ungerade") +
                        " Potenz, " + (e.at_plus_infinity > 0 ? "positiver" : "negativer") +
                        " Koeffizient):"));
    for (const bool minus : {true, false}) {
        steps.add(Line{}
                      .text("f\u00FCr ")
                      .math(math(minus ? "x \u2192 \u2212\u221E" : "x \u2192 +\u221E"))
                      .text(": ")
                      .math(math("f(x) \u2192") +
                            infinity(minus ? e.at_minus_infinity : e.at_plus_infinity)));
    }
}

constexpr std::string_view every_x_zero =
    "jede Stelle ist eine Nullstelle, der Graph ist die x-Achse.";

void add_zeros(StepList& steps, const curve::PolynomialDiscussion& d,
               const curve::FactoredForm& factored, QuadraticFormula formula) {
    if (d.zeros.every_x) {
        steps.add(
            Line{}.math(math("f(x) = 0")).text(" f\u00FCr jedes x: " + std::string(every_x_zero)));
        return;
    }
    if (!factored.factors.empty()) {
        add_factored_zeros(steps, factored, formula, group_of(Part::zeros));
    } else {
        add_solving(steps, d.zeros, "f", "Nullstellen", formula, group_of(Part::zeros));
    }
    steps.weigh_next(group_of(Part::zeros), 1);  // the result
    if (d.zeros.roots.empty()) {
        steps.add(text("Keine Nullstellen."));
    } else {
        Line l = text("Nullstellen: ");
        l += roots_summary(d.zeros, "Nullstelle");
        steps.add(std::move(l));
    }
}

// The necessary condition, its equation solved in steps below it.
void add_necessary(StepList& steps, std::string_view derivative, const Solving& s,
                   QuadraticFormula formula, Part part) {
    document::Step& step =
        steps.add(Line{}.text("Notwendige Bedingung: ").math(math(derivative) + math("(x) = 0")));
    StepList solving;
    add_solving(solving, s, derivative, "Stellen", formula, group_of(part));
    document::append(step, std::move(solving).block());
}

// A derivative at a place, with its value and sign: "f′(−0,5) = −3 < 0".
// Beside a place found numerically, whose neighbours have many decimals, the
// value rounded: "f′(−0,285) ≈ −0,07 < 0".
Formula tested(std::string_view derivative, const Rational& place, const Rational& value,
               bool rounded = false) {
    return math(derivative) + document::bracketed(place_formula(place)) +
           (rounded ? judged_value(value) : document::relation("=") + number_formula(value)) +
           sign_relation(curve::sign(value));
}

// The sign change of a derivative around a candidate: "f′(−1) = −4 < 0,
// f′(1) = 4 > 0 ⇒".
Line sign_change(std::string_view derivative, const curve::CurvePoint& p) {
    Line l;
    if (p.x.exact) {
        l.math(math(derivative == "f\u2032" ? "f\u2033" : "f\u2034") +
               document::bracketed(coordinate(p.x)) + math("= 0"))
            .text(", also ");
    }
    l.text("Vorzeichenwechsel von ")
        .math(math(derivative))
        .text(" pr\u00FCfen: ")
        .math(tested(derivative, p.left, p.left_value, !p.x.exact) + document::separator(",") +
              tested(derivative, p.right, p.right_value, !p.x.exact) + math("\u21D2"));
    return l;
}

// A polynomial is defined for every real number.
Line domain_line() {
    return Line{}
        .text("f ist ganzrational, also f\u00FCr jede reelle Zahl definiert: ")
        .math(math("D = \u211D"));
}

// The sketch is the graph beside the solution; a student earns its points
// for what a sketch must show.
constexpr std::string_view sketch_reference = "Graph wie in der Abbildung";

void add_sketch(StepList& steps) {
    const int group = group_of(Part::sketch);
    steps.add(text(std::string(sketch_reference) + ": Achsen mit Einteilung"));
    steps.weigh_next(group, 1);
    steps.add(text("die berechneten Punkte eingetragen"));
    steps.weigh_next(group, 1);
    steps.add(Line{}
                  .text("der Verlauf zwischen ihnen und f\u00FCr ")
                  .math(math("x \u2192 \u00B1\u221E")));
}

// f(0) is the constant term: "f(0) = −4 ⇒ Sy(0|−4)".
Formula y_intercept_point(const curve::PolynomialDiscussion& d) {
    return point_at("Sy", number_formula(Rational{}), number_formula(d.f.terms[0]));
}

Line y_intercept_line(const curve::PolynomialDiscussion& d) {
    return math(math("f(0) =") + number_formula(d.f.terms[0]) + math("\u21D2") +
                y_intercept_point(d));
}

// Under "Hinreichende Bedingung:", where there is a candidate.
void add_sufficient(StepList& steps, StepList&& candidates) {
    if (!candidates.empty()) {
        document::Step& step = steps.add(text("Hinreichende Bedingung:"));
        document::append(step, std::move(candidates).block());
    }
}

std::string_view extremum_letter(PointType t) {
    return t == PointType::maximum ? "H" : (t == PointType::minimum ? "T" : "S");
}

void add_extrema(StepList& steps, const curve::PolynomialDiscussion& d, QuadraticFormula formula) {
    const int degree = d.f.degree();
    if (degree < 2) {
        steps.add(Line{}
                      .math(math("f\u2032(x) =") + own_function_formula(d.f1))
                      .text(degree == 1
                                ? ": eine Gerade hat keine Extrempunkte."
                                : " f\u00FCr jedes x: f ist konstant, keine Extrempunkte."));
        return;
    }
    add_necessary(steps, "f\u2032", d.critical, formula, Part::extrema);
    StepList candidates;
    int found = 0;
    for (const curve::CurvePoint& p : d.extrema) {
        const std::string name = p.type == PointType::maximum ? "Hochpunkt"
                                 : p.type == PointType::minimum
                                     ? "Tiefpunkt"
                                     : "kein Extrempunkt, sondern Sattelpunkt";
        found += p.type == PointType::saddle ? 0 : 1;
        candidates.weigh_next(group_of(Part::extrema), 2);  // the condition and the height
        Line l;
        if (p.decision == curve::Decision::next_derivative) {
            l.math(math("f\u2033") + document::bracketed(coordinate(p.x)) +
                   document::relation("=") + value_formula(p.next) +
                   sign_relation(curve::sign(p.next)) + math("\u21D2"));
        } else {
            l += sign_change("f\u2032", p);
            l.text(p.type == PointType::saddle ? "kein Vorzeichenwechsel"
                   : p.left_sign < 0           ? "Wechsel von \u2212 nach +"
                                               : "Wechsel von + nach \u2212")
                .text(" ")
                .math(math("\u21D2"));
        }
        l.text(name + "; ").math(height_formula(p)).text(": ");
        l.math(point_formula(extremum_letter(p.type), p));
        candidates.add(std::move(l));
    }
    add_sufficient(steps, std::move(candidates));
    if (found == 0) {
        steps.add(text("Keine Extrempunkte."));
    }
}

void add_inflections(StepList& steps, const curve::PolynomialDiscussion& d,
                     QuadraticFormula formula) {
    if (d.f.degree() < 3) {
        steps.add(Line{}
                      .math(math("f\u2033(x) =") + own_function_formula(d.f2))
                      .text(d.f2.degree() < 0 ? " f\u00FCr jedes x" : "")
                      .math(d.f2.degree() < 0 ? Formula{} : math("\u2260 0"))
                      .text(": keine Wendepunkte."));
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
            l.math(math("f\u2034") + document::bracketed(coordinate(p.x)) +
                   document::relation("=") + value_formula(p.next) + math("\u2260 0 \u21D2"));
        } else {
            l += sign_change("f\u2033", p);
            l.text(is_point ? "Vorzeichenwechsel " : "kein Vorzeichenwechsel ")
                .math(math("\u21D2"));
        }
        if (is_point) {
            l.text("Wendepunkt; ").math(height_formula(p)).text(": ");
            l.math(point_formula("W", p));
            if (p.x.exact && curve::sign(curve::value_at(d.f1, p.x.value)) == 0) {
                l.text(" (")
                    .math(math("f\u2032") + document::bracketed(coordinate(p.x)) + math("= 0"))
                    .text(": ein Sattelpunkt, Wendepunkt mit waagerechter Tangente)");
            }
        } else {
            l.text("kein Wendepunkt");
        }
        candidates.add(std::move(l));
    }
    add_sufficient(steps, std::move(candidates));
    if (found == 0) {
        steps.add(text("Keine Wendepunkte."));
    }
}

std::string_view behaviour_word(Part part, int s) {
    if (part == Part::monotonicity) {
        return s > 0 ? "streng monoton steigend" : "streng monoton fallend";
    }
    return s > 0 ? "linksgekr\u00FCmmt" : "rechtsgekr\u00FCmmt";
}

std::string_view no_intervals_text(Part part) {
    return part == Part::monotonicity
               ? "f ist konstant: monoton steigend und monoton fallend, aber nicht streng"
               : "weder links- noch rechtsgekr\u00FCmmt";
}

const std::vector<curve::SignInterval>& intervals_of(const curve::PolynomialDiscussion& d,
                                                     Part part) {
    return part == Part::monotonicity ? d.monotonic : d.curvature;
}

// A border of an interval: exact, or its decimals, which the line of the
// borders gives as rounded.
Formula interval_border(const RealRoot& x) {
    return x.exact ? surd_formula(x.value) : decimal_formula(x.decimals, x.places);
}

// An interval in the school's notation, which is never cut at a line's end.
Line interval(const curve::SignInterval& in) {
    if (in.left == nullptr && in.right == nullptr) {
        return Line{}.text("ganz ").math(document::name("\u211D"));
    }
    const Formula left = in.left == nullptr ? document::open("]") + document::sign(minus_sign) +
                                                  document::name("\u221E")
                                            : document::open("[") + interval_border(in.left->x);
    const Formula right = in.right == nullptr ? math("\u221E") + document::close("[")
                                              : interval_border(in.right->x) + document::close("]");
    return math(document::together(left + document::separator(";") + right));
}

// "streng monoton fallend auf ]−∞; 3]"
Line behaviour_on(Part part, const curve::SignInterval& in) {
    Line l = text(behaviour_word(part, curve::sign(in.value)));
    l.text(" auf ");
    l += interval(in);
    return l;
}

void add_intervals(StepList& steps, const curve::PolynomialDiscussion& d, Part part) {
    const bool rising = part == Part::monotonicity;
    const std::vector<curve::SignInterval>& list = intervals_of(d, part);
    const std::string name = rising ? "f\u2032" : "f\u2033";
    if (list.empty()) {
        steps.add(Line{}
                      .math(math(name) + math("(x) = 0"))
                      .text(" f\u00FCr jedes x: " + std::string(no_intervals_text(part))));
        return;
    }
    steps.add(interval_borders_of(d, rising));
    for (const curve::SignInterval& in : list) {
        steps.weigh_next(group_of(part), 1);
        Line l = math(tested(name, in.test, in.value) + math("\u21D2"));
        l += behaviour_on(part, in);
        steps.add(std::move(l));
    }
}

// The results alone, a line each, after the equation they solve. In a class
// test each line weighs what the steps it stands for count: the equation 1,
// a zero 1, an extreme or inflection point 2 (its kind and its height), so
// that equal results earn equal points.
void add_brief(StepList& steps, const curve::PolynomialDiscussion& d, Part part) {
    const int group = group_of(part);
    const auto none = [&] {
        steps.weigh_next(group, 0);
        steps.add(text("keine"));
    };
    const auto equation = [&](std::string_view function) {
        steps.weigh_next(group, 1);
        steps.add(Line{}.text("Ansatz: ").math(math(function) + math("(x) = 0")));
    };
    switch (part) {
        case Part::domain:
            steps.weigh_next(group, 1);
            steps.add(math(math("D = \u211D")));
            return;
        case Part::sketch:
            steps.weigh_next(group, 1);
            steps.add(text(sketch_reference));
            return;
        case Part::y_intercept:
            steps.weigh_next(group, 1);
            steps.add(math(y_intercept_point(d)));
            return;
        case Part::symmetry:
            steps.weigh_next(group, 1);
            steps.add(text(symmetry_result(d.symmetry)));
            return;
        case Part::infinity:
            steps.weigh_next(group, 1);
            steps.add(limits_result(d));
            return;
        case Part::zeros:
            equation("f");
            if (d.zeros.every_x) {
                steps.weigh_next(group, 0);
                steps.add(text("Jede Stelle ist eine Nullstelle: der Graph ist die x-Achse."));
                return;
            }
            for (const RealRoot& r : d.zeros.roots) {
                steps.weigh_next(group, 1);
                steps.add(math(point_at("N", coordinate(r), math("0"))));
            }
            if (d.zeros.roots.empty()) {
                none();
            }
            return;
        case Part::extrema:
            equation("f\u2032");
            for (const curve::CurvePoint& p : d.extrema) {
                steps.weigh_next(group, 2);
                steps.add(Line{}
                              .math(point_formula(extremum_letter(p.type), p))
                              .text(p.type == PointType::maximum ? ": Hochpunkt"
                                    : p.type == PointType::minimum
                                        ? ": Tiefpunkt"
                                        : ": Sattelpunkt, kein Extrempunkt"));
            }
            if (d.extrema.empty()) {
                none();
            }
            return;
        case Part::inflections: {
            equation("f\u2033");
            bool found = false;
            for (const curve::CurvePoint& p : d.inflections) {
                if (p.type == PointType::inflection) {
                    found = true;
                    steps.weigh_next(group, 2);
                    steps.add(Line{}.math(point_formula("W", p)).text(": Wendepunkt"));
                }
            }
            if (!found) {
                none();
            }
            return;
        }
        case Part::monotonicity:
        case Part::curvature: {
            const std::vector<curve::SignInterval>& list = intervals_of(d, part);
            steps.weigh_next(group, 1);
            if (list.empty()) {
                steps.add(text(no_intervals_text(part)));
                return;
            }
            Line l;
            for (const curve::SignInterval& in : list) {
                l.text(l.empty() ? "" : ", ");
                l += behaviour_on(part, in);
            }
            steps.add(std::move(l));
            return;
        }
    }
}

}  // namespace

std::vector<document::Block> worked_solution(const curve::PolynomialDiscussion& d, Parts parts,
                                             bool brief, const curve::FactoredForm& factored,
                                             QuadraticFormula formula) {
    std::vector<document::Block> out;
    if (!brief && (parts.has(Part::extrema) || parts.has(Part::inflections) ||
                   parts.has(Part::monotonicity) || parts.has(Part::curvature))) {
        out.push_back(document::heading(3, text("Ableitungen")));
        out.push_back(document::paragraph({math(math("f\u2032(x) =") + own_function_formula(d.f1)),
                                           math(math("f\u2033(x) =") + own_function_formula(d.f2)),
                                           math(math("f\u2034(x) =") + own_function_formula(d.f3))},
                                          document::Role::derivatives));
    }
    for (const Part part : textbook_order) {
        if (!parts.has(part)) {
            continue;
        }
        out.push_back(document::heading(3, part_heading_line(part), group_of(part)));
        StepList steps;
        if (brief) {
            add_brief(steps, d, part);
            out.push_back(std::move(steps).block());
            continue;
        }
        // The first line of a part weighs 1: the reason, the equation, the
        // necessary condition or the borders.
        steps.weigh_next(group_of(part), 1);
        switch (part) {
            case Part::domain:
                steps.add(domain_line());
                break;
            case Part::y_intercept:
                steps.add(y_intercept_line(d));
                break;
            case Part::sketch:
                add_sketch(steps);
                break;
            case Part::symmetry:
                add_symmetry(steps, d);
                break;
            case Part::infinity:
                add_limits(steps, d);
                break;
            case Part::zeros:
                add_zeros(steps, d, factored, formula);
                break;
            case Part::extrema:
                add_extrema(steps, d, formula);
                break;
            case Part::inflections:
                add_inflections(steps, d, formula);
                break;
            case Part::monotonicity:
            case Part::curvature:
                add_intervals(steps, d, part);
                break;
        }
        out.push_back(std::move(steps).block());
    }
    return out;
}

void note_weights(const std::vector<document::Block>& blocks, StepWeights* weights) {
    if (weights == nullptr) {
        return;
    }
    std::vector<document::WeightedStep> found;
    std::size_t steps = 0;
    document::collect_weights(blocks, found, steps);
    std::transform(
        found.begin(), found.end(), std::back_inserter(*weights),
        [](const document::WeightedStep& w) {
            return StepWeight{static_cast<Part>(w.weight.group), w.steps_before, w.weight.weight};
        });
}

}  // namespace solution
