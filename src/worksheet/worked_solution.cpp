#include "worksheet/worked_solution.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "worksheet/discussion.hpp"
#include "worksheet/notation.hpp"

namespace worksheet {
namespace {

constexpr std::array<std::string_view, 5> multiplicity = {"", "einfache", "doppelte", "dreifache",
                                                          "vierfache"};

// In brackets when negative, for a product or a power: "(−3)".
std::string factor_text(Integer v) {
    return v < 0 ? "(" + whole_number_text(v) + ")" : whole_number_text(v);
}

// x − root as a polynomial.
Polynomial linear_factor(Integer root) {
    Polynomial p;
    p.terms[1] = 1;
    p.terms[0] = -root;
    return p;
}

std::string sign_word(const Fraction& v) {
    return v.numerator < 0 ? " &lt; 0" : (v.numerator > 0 ? " &gt; 0" : " = 0");
}

std::string value_text(const std::optional<Fraction>& v) {
    return v ? fraction_text(*v) : std::string("(zu gro\u00DF f\u00FCr eine exakte Rechnung)");
}

// The equation p·x² + q·x + r = 0 solved, as a list of steps.
void append_equation(std::string& out, const Equation& e, std::string_view unknown_name) {
    Polynomial shown;
    shown.terms[2] = e.p;
    shown.terms[1] = e.q;
    shown.terms[0] = e.r;
    const std::string equation = polynomial_text(shown) + " = 0";
    if (e.every_x) {
        out += "<li>" + equation + " gilt f\u00FCr jedes x.</li>\n";
        return;
    }
    if (e.p == 0 && e.q == 0) {
        out += "<li>" + whole_number_text(e.r) + " \u2260 0: keine " + std::string(unknown_name) +
               ".</li>\n";
        return;
    }
    if (e.p == 0) {
        // Divided by q only where that is a step: x − 6 = 0 ⇒ x = 6, 4x = 0 ⇒ x = 0.
        const std::string division =
            e.q == 1 || e.r == 0 ? "" : whole_number_text(-e.r) + " / " + factor_text(e.q) + " = ";
        out += "<li>" + equation + " \u21D2 x = " + division + fraction_text(e.roots[0].value) +
               "</li>\n";
        return;
    }
    if (e.q == 0 && e.r == 0) {
        // p·x² = 0 needs no formula.
        out += "<li>" + equation + " \u21D2 x = 0 (doppelte L\u00F6sung)</li>\n";
        return;
    }
    out += "<li>" + equation + ": D = " + factor_text(e.q) + "\u00B2 \u2212 4 \u00B7 " +
           factor_text(e.p) + " \u00B7 " + factor_text(e.r) + " = " +
           whole_number_text(e.discriminant);
    if (e.discriminant < 0) {
        out += " &lt; 0 \u21D2 keine " + std::string(unknown_name) + ".</li>\n";
        return;
    }
    if (e.discriminant == 0) {
        out += " \u21D2 x = " + whole_number_text(-e.q) + " / " + factor_text(2 * e.p) + " = " +
               fraction_text(e.roots[0].value) + "</li>\n";
        return;
    }
    out += " &gt; 0 \u21D2 x<sub>1,2</sub> = (" + whole_number_text(-e.q) + " \u00B1 \u221A" +
           whole_number_text(e.discriminant) + ") / " + factor_text(2 * e.p);
    for (int i = 0; i < 2; ++i) {
        const Root& root = e.roots[static_cast<std::size_t>(i)];
        out += i == 0 ? ": x<sub>1</sub> " : ", x<sub>2</sub> ";
        out += root.rational ? "= " + fraction_text(root.value) : rounded_text(root.approximate);
    }
    out += "</li>\n";
}

// The test of the sign of `derivative` on both sides of a candidate.
std::string sign_change_text(std::string_view derivative, const Candidate& c) {
    const auto at = [&](const Fraction& x, const std::optional<Fraction>& value) {
        return std::string(derivative) + "(" + fraction_text(x) + ") = " + value_text(value) +
               (value ? sign_word(*value) : "");
    };
    return ", also Vorzeichenwechsel von " + std::string(derivative) +
           " pr\u00FCfen: " + at(c.left, c.left_value) + ", " + at(c.right, c.right_value) +
           " \u21D2 ";
}

std::string point_text(std::string_view letter, const Candidate& c) {
    std::string text = std::string(letter) + "(" + fraction_text(c.x) + "|" + value_text(c.y) + ")";
    // Possible only where the coefficients are so large that the
    // generator's doubles round.
    if (!c.x.is_whole() || !c.y || !c.y->is_whole()) {
        text += " (nicht ganzzahlig: der Aufgabengenerator nennt hier einen gerundeten Wert)";
    }
    return text;
}

// Roots of an equation that are no rational numbers cannot be decided
// exactly here; they are named as such.
void append_irrational_candidates(std::string& out, const Equation& e) {
    for (int i = 0; i < e.count; ++i) {
        const Root& root = e.roots[static_cast<std::size_t>(i)];
        if (!root.rational) {
            out += "<li>x = (" + whole_number_text(-e.q) + (root.plus_root ? " + " : " \u2212 ") +
                   "\u221A" + whole_number_text(e.discriminant) + ") / " + factor_text(2 * e.p) +
                   " ist keine rationale Zahl: der Aufgabengenerator rechnet hier mit einem "
                   "gerundeten Wert; diese Stelle wird nicht weiter untersucht.</li>\n";
        }
    }
}

bool has_irrational_root(const Equation& e) {
    return std::any_of(e.roots.begin(), e.roots.begin() + e.count,
                       [](const Root& root) { return !root.rational; });
}

// One row of a Horner scheme as table cells.
void append_cells(std::string& out, const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        out += "<td>" + cell + "</td>";
    }
}

// Dividing (x − root) off `step.dividend` by the Horner scheme: the
// coefficients, below each the root times the sum before it, and the sums,
// the last of which is the remainder 0.
void append_horner(std::string& out, const DivisionStep& step) {
    const int degree = degree_of(step.dividend);
    std::vector<std::string> top{""};
    std::vector<std::string> middle{"x = " + whole_number_text(step.root)};
    std::vector<std::string> sums{""};
    Integer carried = 0;
    for (int k = degree; k >= 0; --k) {
        const Integer coefficient = step.dividend.terms[static_cast<std::size_t>(k)];
        top.push_back(whole_number_text(coefficient));
        middle.push_back(k == degree ? "" : whole_number_text(carried * step.root));
        carried = coefficient + carried * step.root;
        sums.push_back(whole_number_text(carried));
    }
    out += "<table class=\"horner\">\n<tr>";
    append_cells(out, top);
    out += "</tr>\n<tr>";
    append_cells(out, middle);
    out += "</tr>\n<tr class=\"summe\">";
    append_cells(out, sums);
    out += "</tr>\n</table>\n";
}

// Solving p(x) = 0 by guessing whole roots among the divisors of the
// constant term and dividing them off, then the formula for the rest; name
// is the function's ("f", "f′").
void append_guessing(std::string& out, const Factoring& f, std::string_view name,
                     std::string_view unknown_name) {
    // A root of f is a zero of f; one of f′ a solution of f′(x) = 0.
    const std::string_view found = name == "f" ? "Nullstelle" : "L\u00F6sung";
    for (int i = 0; i < f.step_count; ++i) {
        const DivisionStep& step = f.steps[static_cast<std::size_t>(i)];
        if (step.root == 0) {
            // Without a constant term, x is factored out, as by hand.
            out +=
                "<li>kein konstanter Term \u21D2 x ausklammern: " + polynomial_text(step.dividend) +
                " = x \u00B7 (" + polynomial_text(step.quotient) + ") \u21D2 x = 0 ist " +
                std::string(found) + "</li>\n";
            continue;
        }
        const std::string root = whole_number_text(step.root);
        out += "<li>Nullstelle raten unter den Teilern von " +
               whole_number_text(step.dividend.terms[0]) + ": ";
        if (i == 0) {
            out += std::string(name) + "(" + root + ") = 0";
        } else {
            out += "x = " + root + " in " + polynomial_text(step.dividend) + " eingesetzt ergibt 0";
        }
        out += " \u21D2 x = " + root + " ist " + std::string(found) + "</li>\n";
        out += "<li>Polynomdivision durch (" + polynomial_text(linear_factor(step.root)) +
               ") mit dem Horner-Schema:\n";
        append_horner(out, step);
        out += polynomial_text(step.dividend) + " = (" + polynomial_text(linear_factor(step.root)) +
               ") \u00B7 (" + polynomial_text(step.quotient) + ")</li>\n";
    }
    if (!f.remaining_solved) {
        out += "<li>" + polynomial_text(f.remaining) +
               " = 0 hat keine ganzzahlige Nullstelle unter den Teilern des konstanten Terms; "
               "die weiteren Nullstellen werden hier nicht exakt bestimmt.</li>\n";
        return;
    }
    if (f.step_count > 0 || degree_of(f.remaining) >= 1) {
        append_equation(out, f.rest, unknown_name);
    }
}

// Every root of a factoring with its multiplicity, ascending: "x = 1
// (dreifache Nullstelle), x = 5 (einfache Nullstelle)".
std::string roots_with_multiplicity(const Factoring& f) {
    struct Counted {
        Fraction x;
        double approximate;
        bool rational;
        int times;
    };
    std::vector<Counted> roots;
    const auto count = [&](const Counted& root) {
        const auto known = std::find_if(roots.begin(), roots.end(), [&](const Counted& other) {
            return other.rational && root.rational && other.x == root.x;
        });
        if (known == roots.end()) {
            roots.push_back(root);
        } else {
            known->times += root.times;
        }
    };
    for (int i = 0; i < f.step_count; ++i) {
        const Integer root = f.steps[static_cast<std::size_t>(i)].root;
        count({Fraction{root, 1}, static_cast<double>(root), true, 1});
    }
    for (int i = 0; f.remaining_solved && i < f.rest.count; ++i) {
        const Root& root = f.rest.roots[static_cast<std::size_t>(i)];
        // A double root of the quadratic counts twice.
        const int times = f.rest.p != 0 && f.rest.discriminant == 0 ? 2 : 1;
        count({root.value, root.rational ? to_double(root.value) : root.approximate, root.rational,
               times});
    }
    std::sort(roots.begin(), roots.end(),
              [](const Counted& x, const Counted& y) { return x.approximate < y.approximate; });
    std::string text;
    for (const Counted& root : roots) {
        text += text.empty() ? "" : ", ";
        text +=
            root.rational ? "x = " + fraction_text(root.x) : "x " + rounded_text(root.approximate);
        text += " (" +
                std::string(multiplicity[static_cast<std::size_t>(std::min(root.times, 4))]) +
                " Nullstelle)";
    }
    return text;
}

void append_zeros_by_guessing(std::string& out, const ExactAnalysis& e, StepWeights* w) {
    out += "<h3>Nullstellen</h3>\n<ul>\n";
    weigh_next_line(w, out, Part::zeros, 1);
    out += "<li>f(x) = 0 \u21D4 " + polynomial_text(e.f) + " = 0</li>\n";
    append_guessing(out, e.zero_factoring, "f", "weitere Nullstelle");
    const std::string all = roots_with_multiplicity(e.zero_factoring);
    weigh_next_line(w, out, Part::zeros, e.zeros);
    out += "<li>" + (all.empty() ? std::string("keine Nullstellen") : "Nullstellen: " + all) +
           "</li>\n</ul>\n";
}

void append_zeros(std::string& out, const ExactAnalysis& e, StepWeights* w) {
    if (e.shift != 0) {
        append_zeros_by_guessing(out, e, w);
        return;
    }
    out += "<h3>Nullstellen</h3>\n<ul>\n";
    // The equation weighs 1, the closing line 1 for each zero.
    weigh_next_line(w, out, Part::zeros, 1);
    if (e.zero_polynomial) {
        out +=
            "<li>f(x) = 0 f\u00FCr jedes x: jede Stelle ist eine Nullstelle, der Graph ist "
            "die x-Achse.</li>\n</ul>\n";
        return;
    }
    Polynomial rest;
    rest.terms[0] = e.rest.r;
    rest.terms[1] = e.rest.q;
    rest.terms[2] = e.rest.p;
    Polynomial power_of_x;
    power_of_x.terms[static_cast<std::size_t>(e.zero_power)] = 1;
    const std::string power = polynomial_text(power_of_x);
    const std::string at_zero = " \u21D2 x = 0 (" +
                                std::string(multiplicity[static_cast<std::size_t>(e.zero_power)]) +
                                " Nullstelle)</li>\n";
    if (e.rest.p == 0 && e.rest.q == 0) {
        // f = c·x^k: x = 0 alone.
        out += "<li>f(x) = 0 \u21D4 " + polynomial_text(e.f) + " = 0" + at_zero;
        out += "<li>Keine weitere Nullstelle.</li>\n";
    } else {
        out +=
            "<li>f(x) = 0 \u21D4 " + power + " \u00B7 (" + polynomial_text(rest) + ") = 0</li>\n";
        out += "<li>" + power + " = 0" + at_zero;
        append_equation(out, e.rest, "weitere Nullstelle");
    }
    // The closing line, as where the zeros are guessed: x = 0 as often as
    // x divides f, then the roots of the bracket.
    Factoring found;
    found.step_count = e.zero_power;
    found.rest = e.rest;
    weigh_next_line(w, out, Part::zeros, e.zeros);
    out += "<li>Nullstellen: " + roots_with_multiplicity(found) + "</li>\n</ul>\n";
}

void append_extrema(std::string& out, const ExactAnalysis& e, StepWeights* w) {
    out += "<h3>Extrempunkte</h3>\n<ul>\n";
    weigh_next_line(w, out, Part::extrema, 1);  // the necessary condition
    if (e.zero_polynomial) {
        out += "<li>f\u2032(x) = 0 f\u00FCr jedes x: keine Extrempunkte.</li>\n</ul>\n";
        return;
    }
    if (e.shift != 0) {
        out += "<li>Notwendige Bedingung: f\u2032(x) = 0 \u21D4 " + polynomial_text(e.f1) +
               " = 0</li>\n";
        append_guessing(out, e.critical_factoring, "f\u2032", "weitere Stelle");
    } else {
        Polynomial bracket;
        bracket.terms[0] = e.critical.r;
        bracket.terms[1] = e.critical.q;
        bracket.terms[2] = e.critical.p;
        const std::string condition = "<li>Notwendige Bedingung: f\u2032(x) = 0 \u21D4 ";
        if ((e.critical.p == 0 || e.critical.r == 0) && e.critical.q == 0) {
            // f′ = c·x or c·x³: its only root is 0.
            out += condition + polynomial_text(e.f1) + " = 0 \u21D2 x = 0" +
                   (e.critical.p != 0 ? " (dreifache L\u00F6sung)" : "") + "</li>\n";
        } else if (e.critical.r == 0) {
            // f′ = x²·(p·x + q): 0 is a double root, the bracket linear.
            Polynomial linear;
            linear.terms[0] = e.critical.q;
            linear.terms[1] = e.critical.p;
            out += condition + "x\u00B2 \u00B7 (" + polynomial_text(linear) +
                   ") = 0 \u21D2 x = 0 (doppelte L\u00F6sung) oder " + polynomial_text(linear) +
                   " = 0</li>\n";
            append_equation(out, solve_exactly(0, e.critical.p, e.critical.q), "weitere Stelle");
        } else {
            out += condition + "x \u00B7 (" + polynomial_text(bracket) +
                   ") = 0 \u21D2 x = 0 oder " + polynomial_text(bracket) + " = 0</li>\n";
            append_equation(out, e.critical, "weitere Stelle");
        }
    }
    const bool candidates = e.extremum_candidate_count > 0 || has_irrational_root(e.critical);
    if (candidates) {
        out += "<li>Hinreichende Bedingung:<ul>\n";
    }
    for (int i = 0; i < e.extremum_candidate_count; ++i) {
        const Candidate& c = e.extremum_candidates[static_cast<std::size_t>(i)];
        weigh_next_line(w, out, Part::extrema, 2);  // the kind and the height
        out += "<li>f\u2033(" + fraction_text(c.x) + ") = " + value_text(c.next);
        if (c.test == Test::derivative) {
            out += sign_word(*c.next) + " \u21D2 ";
        } else {
            out += sign_change_text("f\u2032", c);
            out += c.verdict == Verdict::saddle
                       ? "kein Vorzeichenwechsel \u21D2 "
                       : (c.verdict == Verdict::minimum ? "Wechsel von \u2212 nach + \u21D2 "
                                                        : "Wechsel von + nach \u2212 \u21D2 ");
        }
        const std::string height = "; f(" + fraction_text(c.x) + ") = " + value_text(c.y) + ": ";
        switch (c.verdict) {
            case Verdict::maximum:
                out += "Hochpunkt" + height + point_text("H", c);
                break;
            case Verdict::minimum:
                out += "Tiefpunkt" + height + point_text("T", c);
                break;
            default:
                out += "kein Extrempunkt, sondern Sattelpunkt" + height + point_text("S", c);
                break;
        }
        out += "</li>\n";
    }
    append_irrational_candidates(out, e.critical);
    if (candidates) {
        out += "</ul></li>\n";
    }
    const bool extremum = std::any_of(
        e.extremum_candidates.begin(), e.extremum_candidates.begin() + e.extremum_candidate_count,
        [](const Candidate& c) { return c.verdict != Verdict::saddle; });
    if (!extremum && !has_irrational_root(e.critical)) {
        out += "<li>Keine Extrempunkte.</li>\n";
    }
    out += "</ul>\n";
}

void append_inflections(std::string& out, const ExactAnalysis& e, StepWeights* w) {
    out += "<h3>Wendepunkte</h3>\n<ul>\n";
    weigh_next_line(w, out, Part::inflections, 1);  // the necessary condition
    if (e.zero_polynomial) {
        out += "<li>f\u2033(x) = 0 f\u00FCr jedes x: keine Wendepunkte.</li>\n</ul>\n";
        return;
    }
    out += "<li>Notwendige Bedingung: f\u2033(x) = 0</li>\n";
    append_equation(out, e.second, "Stelle");
    const bool candidates = e.inflection_candidate_count > 0 || has_irrational_root(e.second);
    if (candidates) {
        out += "<li>Hinreichende Bedingung:<ul>\n";
    }
    int found = 0;
    for (int i = 0; i < e.inflection_candidate_count; ++i) {
        const Candidate& c = e.inflection_candidates[static_cast<std::size_t>(i)];
        weigh_next_line(w, out, Part::inflections, c.verdict == Verdict::inflection ? 2 : 0);
        out += "<li>f\u2034(" + fraction_text(c.x) + ") = " + value_text(c.next);
        if (c.test == Test::derivative) {
            out += " \u2260 0 \u21D2 ";
        } else {
            out += sign_change_text("f\u2033", c);
            out += c.verdict == Verdict::inflection ? "Vorzeichenwechsel \u21D2 "
                                                    : "kein Vorzeichenwechsel \u21D2 ";
        }
        if (c.verdict == Verdict::inflection) {
            ++found;
            out += "Wendepunkt; f(" + fraction_text(c.x) + ") = " + value_text(c.y) + ": " +
                   point_text("W", c);
            const auto slope = value_at(e.f1, c.x);
            if (slope && slope->numerator == 0) {
                out += " (f\u2032(" + fraction_text(c.x) +
                       ") = 0: ein Sattelpunkt, Wendepunkt mit waagerechter Tangente)";
            }
        } else {
            out += "kein Wendepunkt";
        }
        out += "</li>\n";
    }
    append_irrational_candidates(out, e.second);
    if (candidates) {
        out += "</ul></li>\n";
    }
    if (found == 0 && !has_irrational_root(e.second)) {
        out += "<li>Keine Wendepunkte.</li>\n";
    }
    out += "</ul>\n";
}

// A border of an interval: whole, as an exact decimal with a comma where it
// has one of at most six places, else as a fraction.
std::string border_text(const Fraction& x) {
    Integer d = x.denominator;
    int twos = 0;
    int fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    const int places = std::max(twos, fives);
    if (d != 1 || places > 6 || x.is_whole()) {
        return fraction_text(x);
    }
    Integer scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    const Integer scaled = x.numerator * (scale / x.denominator);
    const Integer size = scaled < 0 ? -scaled : scaled;
    std::string digits = whole_number_text(size % scale + scale).substr(1);
    while (digits.ends_with('0')) {
        digits.pop_back();
    }
    return (scaled < 0 ? std::string(MINUS) : std::string()) + whole_number_text(size / scale) +
           "," + digits;
}

// An interval in the school's notation, which is never cut at a line's end.
std::string interval_text(const SignInterval& i) {
    if (!i.left && !i.right) {
        return "ganz \u211D";
    }
    const std::string left = i.left ? "[" + border_text(*i.left) : "]\u2212\u221E";
    const std::string right = i.right ? border_text(*i.right) + "]" : "\u221E[";
    return "<span class=\"intervall\">" + left + "; " + right + "</span>";
}

std::string_view symmetry_result(Symmetry s) {
    switch (s) {
        case Symmetry::y_axis:
            return "achsensymmetrisch zur y-Achse";
        case Symmetry::origin:
            return "punktsymmetrisch zum Ursprung";
        case Symmetry::both:
            return "achsensymmetrisch zur y-Achse und punktsymmetrisch zum Ursprung";
        case Symmetry::neither:
            break;
    }
    return "weder achsensymmetrisch zur y-Achse noch punktsymmetrisch zum Ursprung";
}

std::string infinity_text(int sign) { return sign > 0 ? "+\u221E" : "\u2212\u221E"; }

std::string limits_result(const Limits& l) {
    if (l.leading == 0) {
        return "f(x) \u2192 0 f\u00FCr x \u2192 \u00B1\u221E";
    }
    return "f(x) \u2192 " + infinity_text(l.at_minus_infinity) +
           " f\u00FCr x \u2192 \u2212\u221E, f(x) \u2192 " + infinity_text(l.at_plus_infinity) +
           " f\u00FCr x \u2192 +\u221E";
}

std::string_view behaviour_word(Part part, int sign) {
    if (part == Part::monotonicity) {
        return sign > 0 ? "streng monoton steigend" : "streng monoton fallend";
    }
    return sign > 0 ? "linksgekr\u00FCmmt" : "rechtsgekr\u00FCmmt";
}

// What an interval list says when it has no intervals to show.
std::string_view no_intervals_text(Part part, const SignIntervals& s) {
    if (s.derivative_is_zero) {
        return part == Part::monotonicity
                   ? "f ist konstant: monoton steigend und monoton fallend, aber nicht streng"
                   : "weder links- noch rechtsgekr\u00FCmmt";
    }
    return "nicht exakt bestimmbar: die Nullstellen der Ableitung sind keine rationalen Zahlen";
}

std::string_view too_large_text() { return "(zu gro\u00DF f\u00FCr eine exakte Rechnung)"; }

std::string intervals_result(Part part, const SignIntervals& s) {
    if (s.count == 0) {
        return std::string(no_intervals_text(part, s));
    }
    std::string text;
    for (int i = 0; i < s.count; ++i) {
        const SignInterval& interval = s.intervals[static_cast<std::size_t>(i)];
        text += i == 0 ? "" : ", ";
        text += interval.sign == 0 ? too_large_text() : behaviour_word(part, interval.sign);
        text += " auf " + interval_text(interval);
    }
    return text;
}

// The exponents of f's terms of one parity, highest first: "4 und 2".
std::string exponent_list(const Polynomial& f, std::size_t parity) {
    std::vector<std::size_t> exponents;
    for (std::size_t k = f.terms.size(); k-- > 0;) {
        if (f.terms[k] != 0 && k % 2 == parity) {
            exponents.push_back(k);
        }
    }
    std::string list;
    for (std::size_t i = 0; i < exponents.size(); ++i) {
        list += i == 0 ? "" : (i + 1 == exponents.size() ? " und " : ", ");
        list += std::to_string(exponents[i]);
    }
    return list;
}

void append_symmetry(std::string& out, const ExactAnalysis& e, StepWeights* w) {
    weigh_next_line(w, out, Part::symmetry, 1);
    out += "<h3>" + std::string(part_heading(Part::symmetry)) + "</h3>\n<ul>\n<li>";
    const Symmetry s = symmetry_of(e.f);
    switch (s) {
        case Symmetry::y_axis:
            out += "f enth\u00E4lt nur gerade Exponenten (" + exponent_list(e.f, 0) +
                   ") \u21D2 f(\u2212x) = f(x): ";
            break;
        case Symmetry::origin:
            out += "f enth\u00E4lt nur ungerade Exponenten (" + exponent_list(e.f, 1) +
                   ") \u21D2 f(\u2212x) = \u2212f(x): ";
            break;
        case Symmetry::both:
            out += "f(x) = 0 f\u00FCr jedes x \u21D2 f(\u2212x) = f(x) = \u2212f(x): ";
            break;
        case Symmetry::neither:
            out += "f enth\u00E4lt gerade (" + exponent_list(e.f, 0) + ") und ungerade (" +
                   exponent_list(e.f, 1) + ") Exponenten \u21D2 ";
            break;
    }
    out += std::string(symmetry_result(s)) + "</li>\n</ul>\n";
}

void append_limits(std::string& out, const ExactAnalysis& e, StepWeights* w) {
    weigh_next_line(w, out, Part::infinity, 1);
    out += "<h3>" + std::string(part_heading(Part::infinity)) + "</h3>\n<ul>\n";
    const Limits l = limits_of(e.f);
    if (l.leading == 0) {
        out += "<li>f(x) = 0 f\u00FCr jedes x \u21D2 " + limits_result(l) + "</li>\n</ul>\n";
        return;
    }
    Polynomial term;
    term.terms[static_cast<std::size_t>(l.degree)] = l.leading;
    out += "<li>Der Term mit der h\u00F6chsten Potenz ist " + polynomial_text(term) + " (" +
           (l.degree % 2 == 0 ? "gerade" : "ungerade") + " Potenz, " +
           (l.leading > 0 ? "positiver" : "negativer") + " Koeffizient):</li>\n";
    out += "<li>f\u00FCr x \u2192 \u2212\u221E: f(x) \u2192 " + infinity_text(l.at_minus_infinity) +
           "</li>\n";
    out += "<li>f\u00FCr x \u2192 +\u221E: f(x) \u2192 " + infinity_text(l.at_plus_infinity) +
           "</li>\n</ul>\n";
}

// Monotonicity (f′ between the Hoch- and Tiefpunkte) or curvature (f″
// between the Wendepunkte), each interval with its test place.
void append_intervals(std::string& out, const ExactAnalysis& e, Part part, StepWeights* w) {
    weigh_next_line(w, out, part, 1);  // the borders, or why there are none
    const bool rising = part == Part::monotonicity;
    const SignIntervals s = rising ? monotonic_intervals(e) : curvature_intervals(e);
    const std::string derivative_name = rising ? "f\u2032" : "f\u2033";
    out += "<h3>" + std::string(part_heading(part)) + "</h3>\n<ul>\n";
    if (s.count == 0) {
        out += "<li>" +
               (s.derivative_is_zero ? derivative_name + "(x) = 0 f\u00FCr jedes x: " : "") +
               std::string(no_intervals_text(part, s)) + "</li>\n</ul>\n";
        return;
    }
    // The borders, and the places where the derivative_name is 0 without
    // changing its sign, which split nothing.
    std::string borders;
    std::string others;
    const int count = rising ? e.extremum_candidate_count : e.inflection_candidate_count;
    for (int i = 0; i < count; ++i) {
        const Candidate& c = rising ? e.extremum_candidates[static_cast<std::size_t>(i)]
                                    : e.inflection_candidates[static_cast<std::size_t>(i)];
        const bool border = rising ? c.verdict == Verdict::maximum || c.verdict == Verdict::minimum
                                   : c.verdict == Verdict::inflection;
        std::string& list = border ? borders : others;
        list += (list.empty() ? "x = " : " und x = ") + border_text(c.x);
    }
    out += interval_borders_line(part, borders, others);
    for (int i = 0; i < s.count; ++i) {
        const SignInterval& interval = s.intervals[static_cast<std::size_t>(i)];
        weigh_next_line(w, out, part, 1);
        out += "<li>" + derivative_name + "(" + fraction_text(interval.test) +
               ") = " + value_text(interval.value) +
               (interval.value ? sign_word(*interval.value) : "") + " \u21D2 ";
        out += interval.sign == 0 ? too_large_text() : behaviour_word(part, interval.sign);
        out += " auf " + interval_text(interval) + "</li>\n";
    }
    out += "</ul>\n";
}

// What a reader sees of one word of HTML: its tags left out, a character
// reference ("&lt;") as one sign.
std::string visible_text(std::string_view word) {
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const char closing = c == '<' ? '>' : (c == '&' ? ';' : '\0');
        const std::size_t end = closing == '\0' ? std::string_view::npos : word.find(closing, i);
        if (end == std::string_view::npos) {
            text += c;
            continue;
        }
        if (c == '&') {
            text += '#';
        }
        i = end;
    }
    return text;
}

// A word of German prose: two or more letters, perhaps in brackets or
// followed by a mark.
bool is_prose(std::string_view visible) {
    if (visible.starts_with('(')) {
        visible.remove_prefix(1);
    }
    while (!visible.empty() &&
           std::string_view(".,:;)").find(visible.back()) != std::string_view::npos) {
        visible.remove_suffix(1);
    }
    std::size_t letters = 0;
    while (!visible.empty()) {
        const char c = visible.front();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            visible.remove_prefix(1);
        } else if (visible.starts_with("\u00E4") || visible.starts_with("\u00F6") ||
                   visible.starts_with("\u00FC") || visible.starts_with("\u00DF") ||
                   visible.starts_with("\u00C4") || visible.starts_with("\u00D6") ||
                   visible.starts_with("\u00DC")) {
            visible.remove_prefix(2);
        } else {
            return false;
        }
        ++letters;
    }
    return letters >= 2;
}

// A formula may be cut after these: the steps of a chain.
bool ends_a_step(std::string_view visible, bool equals_before) {
    return visible == "\u21D2" || visible == "\u21D4" || (visible == "=" && equals_before) ||
           visible.ends_with(',') || visible.ends_with(':') || visible.ends_with(';');
}

// Tags that are part of a formula; every other tag stands outside of it.
bool is_formula_tag(std::string_view tag) { return tag == "<sub>" || tag == "</sub>"; }

// Splits the tags that stand outside of a formula from the front (or the
// back) of a word.
std::string_view outer_tags(std::string_view word, bool front) {
    std::size_t length = 0;
    for (;;) {
        const std::string_view rest =
            front ? word.substr(length) : word.substr(0, word.size() - length);
        const std::size_t at = front ? 0 : rest.rfind('<');
        if (rest.empty() || (front ? rest.front() != '<' : rest.back() != '>') ||
            at == std::string_view::npos) {
            break;
        }
        const std::size_t end = front ? rest.find('>') : rest.size() - 1;
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view tag = rest.substr(at, end - at + 1);
        if (is_formula_tag(tag)) {
            break;
        }
        length += tag.size();
    }
    return front ? word.substr(0, length) : word.substr(word.size() - length);
}

void append_step(std::string& out, const std::vector<std::string_view>& words) {
    if (words.empty()) {
        return;
    }
    const std::string_view before = outer_tags(words.front(), true);
    const std::string_view after = outer_tags(words.back(), false);
    const bool formula = words.size() > 1;
    out += before;
    out += formula ? "<span class=\"formel\">" : "";
    // A bracket is kept on one line: one that spans words, "(x³ − 7x² +
    // 21x − 27)", and a point, "T(3|−27)", after whose "|" a browser would
    // break.
    int depth = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string_view word = words[i];
        if (i == 0) {
            word.remove_prefix(before.size());
        }
        if (i + 1 == words.size()) {
            word.remove_suffix(after.size());
        }
        const std::string visible = visible_text(word);
        const int opened = static_cast<int>(std::count(visible.begin(), visible.end(), '('));
        const int closed = static_cast<int>(std::count(visible.begin(), visible.end(), ')'));
        const int depth_after = std::max(0, depth + opened - closed);
        const bool point =
            depth == 0 && depth_after == 0 && opened > 0 && visible.find('|') != std::string::npos;
        if (depth == 0 && (depth_after > 0 || point)) {
            out += "<span class=\"klammer\">";
        }
        out += word;
        if ((depth > 0 || point) && depth_after == 0) {
            out += "</span>";
        }
        depth = depth_after;
        out += i + 1 == words.size() ? "" : " ";
    }
    if (depth > 0) {
        out += "</span>";  // a bracket the step leaves open
    }
    out += formula ? "</span>" : "";
    out += after;
}

}  // namespace

std::string interval_borders_line(Part part, std::string_view borders, std::string_view others) {
    const bool rising = part == Part::monotonicity;
    const std::string kind = rising ? "Hoch- und Tiefpunkte" : "Wendepunkte";
    std::string line = "<li>";
    line += borders.empty() ? "keine " + kind + " \u21D2 ein Intervall"
                            : "Intervallgrenzen (" + kind + "): " + std::string(borders);
    if (!others.empty()) {
        line += std::string(" (") + (rising ? "ein Sattelpunkt" : "eine Stelle") + " bei " +
                std::string(others) + " teilt kein Intervall: " + (rising ? "f\u2032" : "f\u2033") +
                " wechselt dort nicht das Vorzeichen)";
    }
    return line + "</li>\n";
}

std::string with_formula_spans(std::string_view html) {
    std::string out;
    out.reserve(html.size() + html.size() / 2);
    std::vector<std::string_view> step;
    bool equals_in_step = false;
    const auto finish_step = [&] {
        append_step(out, step);
        step.clear();
        equals_in_step = false;
    };
    std::size_t at = 0;
    while (at < html.size()) {
        // A table (the Horner scheme) is no formula: its cells are copied as
        // they are, so that no span opens in one cell and closes in another.
        if (html.substr(at).starts_with("<table")) {
            const std::size_t table_end = html.find("</table>", at);
            if (table_end != std::string_view::npos) {
                finish_step();
                const std::size_t after = table_end + std::string_view("</table>").size();
                out += html.substr(at, after - at);
                at = after;
                continue;
            }
        }
        // One word: up to a blank or a line end outside of a tag.
        std::size_t end = at;
        bool in_tag = false;
        while (end < html.size() && (in_tag || (html[end] != ' ' && html[end] != '\n'))) {
            in_tag = html[end] == '<' || (in_tag && html[end] != '>');
            ++end;
        }
        const std::string_view word = html.substr(at, end - at);
        const std::string visible = visible_text(word);
        if (is_prose(visible) || visible.empty()) {
            if (!step.empty()) {
                finish_step();
                out += ' ';  // the blank held back after the step's last word
            }
            out += word;
        } else {
            step.push_back(word);
            const bool cut = ends_a_step(visible, equals_in_step);
            equals_in_step = equals_in_step || visible == "=";
            if (cut) {
                finish_step();
            }
        }
        if (end < html.size()) {
            // A blank within a step is written with the step.
            if (html[end] == '\n' || step.empty()) {
                finish_step();
                out += html[end];
            }
        }
        at = end + 1;
    }
    finish_step();
    return out;
}

void append_worked_solution(std::string& out, const ExactAnalysis& e, Parts parts,
                            StepWeights* weights) {
    std::string text;
    if (parts.has(Part::extrema) || parts.has(Part::inflections) || parts.has(Part::monotonicity) ||
        parts.has(Part::curvature)) {
        text +=
            "<h3>Ableitungen</h3>\n<p class=\"ableitungen\">f\u2032(x) = " + polynomial_text(e.f1) +
            "<br>\nf\u2033(x) = " + polynomial_text(e.f2) +
            "<br>\nf\u2034(x) = " + polynomial_text(e.f3) + "</p>\n";
    }
    for (const Part part : textbook_order) {
        if (!parts.has(part)) {
            continue;
        }
        switch (part) {
            case Part::symmetry:
                append_symmetry(text, e, weights);
                break;
            case Part::infinity:
                append_limits(text, e, weights);
                break;
            case Part::zeros:
                append_zeros(text, e, weights);
                break;
            case Part::extrema:
                append_extrema(text, e, weights);
                break;
            case Part::inflections:
                append_inflections(text, e, weights);
                break;
            case Part::monotonicity:
            case Part::curvature:
                append_intervals(text, e, part, weights);
                break;
        }
    }
    out += with_formula_spans(text);
}

std::string brief_result(const ExactAnalysis& e, Part part) {
    switch (part) {
        case Part::symmetry:
            return std::string(symmetry_result(symmetry_of(e.f)));
        case Part::infinity:
            return limits_result(limits_of(e.f));
        case Part::monotonicity:
            return intervals_result(part, monotonic_intervals(e));
        case Part::curvature:
            return intervals_result(part, curvature_intervals(e));
        case Part::zeros:
        case Part::extrema:
        case Part::inflections:
            break;
    }
    return {};
}

}  // namespace worksheet
