/*
 * Turns the exact analysis of one exercise into German worksheet text: headings followed by steps
 * that show the calculation, not just the result. worked_solution walks the requested parts in
 * textbook order, and one builder for each kind of part appends its blocks to a shared output
 * vector. The builders share helpers that print equations, factorings, candidates and intervals; a
 * value that could not be computed exactly is said to be too large. Weights are attached to steps
 * while they are built, and note_weights reads them back from the finished blocks. brief_result
 * gives the bare result for some parts, reusing the same wording as the steps.
 */
#include "worksheet/worked_solution.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "document/html.hpp"
#include "worksheet/discussion.hpp"
#include "worksheet/notation.hpp"

namespace worksheet {
namespace {

using document::Formula;
using document::Line;
using document::math;
using document::StepList;
using document::text;

// Indexed by the multiplicity itself, so entry 0 is an empty filler and "doppelte" sits at 2. Code
// that looks something up here must keep the index at 4 or below, the highest power of x a
// polynomial of degree 4 can hold.
constexpr std::array<std::string_view, 5> multiplicity = {"", "einfache", "doppelte", "dreifache",
                                                          "vierfache"};

// In brackets when negative, for a product or a power: "(−3)".
Formula factor(Integer v) {
    // Without the brackets a square or product would read wrongly: for q = −5 the discriminant has
    // to begin with (−5)², not −5². Positive numbers and zero stay bare.
    return v < 0 ? document::bracketed(whole_number_formula(v)) : whole_number_formula(v);
}

// x − root as a polynomial.
Polynomial linear_factor(Integer root) {
    // Sets two terms and relies on the others starting at 0. The sign flips, so the root −2 gives
    // x + 2 and the root 3 gives x − 3.
    Polynomial p;
    p.terms[1] = 1;
    p.terms[0] = -root;
    return p;
}

// Reads the sign from the numerator alone, which is right as long as fractions keep their
// denominator positive: −3/4 gives "< 0". The result is only the relation, to be put after a value
// that is already on the line.
Formula sign_relation(const Fraction& v) {
    return document::math(v.numerator < 0 ? "< 0" : (v.numerator > 0 ? "> 0" : "= 0"));
}

// Stands in for a value or a sign that exact arithmetic could not deliver. The interval texts use
// it as well, where a sign of 0 means undecided.
constexpr std::string_view too_large = "(zu gro\u00DF f\u00FCr eine exakte Rechnung)";

// An empty optional is an expected outcome, not an error: the line then carries the note in place
// of a number. Callers that go on to print a sign relation must first check that there is a value.
Line value_line(const std::optional<Fraction>& v) {
    return v ? math(fraction_formula(*v)) : text(too_large);
}

// f, f′ or f″ at a place: "f″(1/2)".
Formula at(std::string_view function, const Fraction& x) {
    return document::math(function) + document::bracketed(fraction_formula(x));
}

// The same for a whole number, so that a guessed root can be put in without being wrapped in a
// fraction first.
Formula at(std::string_view function, Integer x) {
    return document::math(function) + document::bracketed(whole_number_formula(x));
}

// The equation p·x² + q·x + r = 0 solved, as steps.
void add_equation(StepList& steps, const Equation& e, std::string_view unknown_name) {
    // Rebuilt as a polynomial so that the equation is printed by the same rules as the functions:
    // p = 1, q = −5, r = 6 becomes x² − 5x + 6 = 0.
    Polynomial shown;
    shown.terms[2] = e.p;
    shown.terms[1] = e.q;
    shown.terms[0] = e.r;
    const Formula equation = polynomial_formula(shown) + math("= 0");
    // Has to come before the test for p = q = 0, which would otherwise turn the equation 0 = 0
    // into the statement "0 ≠ 0".
    if (e.every_x) {
        steps.add(Line{}.math(equation).text(" gilt f\u00FCr jedes x."));
        return;
    }
    // What is left is a constant other than 0, for example 6 = 0, so the step states the
    // contradiction 6 ≠ 0 and names what does not exist in the caller's words.
    if (e.p == 0 && e.q == 0) {
        steps.add(Line{}
                      .math(whole_number_formula(e.r) + math("\u2260 0"))
                      .text(": keine " + std::string(unknown_name) + "."));
        return;
    }
    // The linear case must be dealt with before the formula below, which divides by 2p. From here
    // q is not 0, so there is exactly one root and it is read from roots[0].
    if (e.p == 0) {
        // Divided by q only where that is a step: x − 6 = 0 ⇒ x = 6, 4x = 0 ⇒ x = 0.
        Formula division;
        // For 2x − 6 = 0 the line reads x = 6/2 = 3. A negative q is bracketed as the divisor: −2x
        // + 6 = 0 gives x = −6/(−2) = 3.
        if (e.q != 1 && e.r != 0) {
            division = whole_number_formula(-e.r) + document::operation("/") + factor(e.q) +
                       document::relation("=");
        }
        steps.add(
            math(equation + math("\u21D2 x =") + division + fraction_formula(e.roots[0].value)));
        return;
    }
    if (e.q == 0 && e.r == 0) {
        // p·x² = 0 needs no formula.
        steps.add(Line{}.math(equation + math("\u21D2 x = 0")).text(" (doppelte L\u00F6sung)"));
        return;
    }
    // The start shared by the three outcomes below, with the numbers put in before the result. For
    // x² − 5x + 6 = 0 it reads D = (−5)² − 4 · 1 · 6 = 1. Each branch then adds how D compares
    // with 0 or goes straight on to the root.
    Formula line = equation + document::separator(":") + math("D =") +
                   document::power(factor(e.q), document::number("2")) +
                   document::operation(MINUS) + math("4 \u00B7") + factor(e.p) + math("\u00B7") +
                   factor(e.r) + math("=") + whole_number_formula(e.discriminant);
    if (e.discriminant < 0) {
        steps.add(Line{}
                      .math(line + math("< 0 \u21D2"))
                      .text("keine " + std::string(unknown_name) + "."));
        return;
    }
    // With D = 0 the root term vanishes and −q/(2p) remains: x² − 6x + 9 = 0 gives x = 6/2 = 3.
    // One root is shown, taken from roots[0].
    if (e.discriminant == 0) {
        steps.add(math(line + math("\u21D2 x =") + whole_number_formula(-e.q) +
                       document::operation("/") + factor(2 * e.p) + document::relation("=") +
                       fraction_formula(e.roots[0].value)));
        return;
    }
    // First the general form with both signs, then the two roots by themselves. For x² − 5x + 6 =
    // 0 that is (5 ± √1)/2, followed by the values 2 and 3 in the order in which the equation
    // stores them.
    line += math("> 0 \u21D2") + document::indexed(document::name("x"), document::number("1,2")) +
            document::relation("=") + document::open() + whole_number_formula(-e.q) +
            document::operation("\u00B1") + document::root(whole_number_formula(e.discriminant)) +
            document::close() + document::operation("/") + factor(2 * e.p);
    for (int i = 0; i < 2; ++i) {
        const Root& r = e.roots[static_cast<std::size_t>(i)];
        line += document::separator(i == 0 ? ":" : ",") +
                document::indexed(document::name("x"), document::number(i == 0 ? "1" : "2"));
        // A rational root gets its equals sign here. rounded_formula is appended without one, so
        // it has to bring its own relation sign; roots_with_multiplicity counts on the same.
        line += r.rational ? document::relation("=") + fraction_formula(r.value)
                           : rounded_formula(r.approximate);
    }
    steps.add(math(line));
}

// The test of the sign of `derivative` on both sides of a candidate.
Line sign_change(std::string_view derivative, const Candidate& c) {
    // Builds one half of the test, such as "f′(0) = −3 < 0". The relation is added only when there
    // is a value, because without one the line already says that the number is too large. This
    // local name hides the function value_at that add_inflections uses.
    const auto value_at = [&](const Fraction& x, const std::optional<Fraction>& value) {
        Line l = math(at(derivative, x) + math("="));
        l += value_line(value);
        if (value) {
            l.math(sign_relation(*value));
        }
        return l;
    };
    // Begins with a comma because it continues a line that has just shown the higher derivative at
    // the candidate. It ends with an open arrow, and the caller must add the conclusion: change or
    // no change.
    Line l = text(", also Vorzeichenwechsel von ");
    l.math(math(derivative)).text(" pr\u00FCfen: ");
    l += value_at(c.left, c.left_value);
    l.math(document::separator(","));
    l += value_at(c.right, c.right_value);
    l.math(math("\u21D2"));
    return l;
}

// Prints a labelled point such as H(1|4). The height may be missing, in which case the note about
// size takes its place between the bar and the closing bracket.
Line point(std::string_view letter, const Candidate& c) {
    Line l =
        math(math(letter) + document::open() + fraction_formula(c.x) + document::separator("|"));
    l += value_line(c.y);
    l.math(document::close());
    // Possible only where the coefficients are so large that the
    // generator's doubles round.
    if (!c.x.is_whole() || !c.y || !c.y->is_whole()) {
        // Added as soon as one coordinate is not whole or the height is unknown. The order of the
        // tests matters: c.y is looked into only after it is known to hold a value.
        l.text(" (nicht ganzzahlig: der Aufgabengenerator nennt hier einen gerundeten Wert)");
    }
    return l;
}

// Roots of an equation that are no rational numbers cannot be decided
// exactly here; they are named as such.
void add_irrational_candidates(StepList& steps, const Equation& e) {
    // Goes through the same roots as the equation shown before, but picks just those that are not
    // rational. For x² − 2x − 1 = 0, D is 8 and the plus root is written (2 + √8)/2. The exact
    // form is printed, since a rounded one could not be tested for a sign change.
    for (int i = 0; i < e.count; ++i) {
        const Root& r = e.roots[static_cast<std::size_t>(i)];
        if (!r.rational) {
            steps.add(Line{}
                          .math(math("x =") + document::open() + whole_number_formula(-e.q) +
                                document::operation(r.plus_root ? "+" : "\u2212") +
                                document::root(whole_number_formula(e.discriminant)) +
                                document::close() + document::operation("/") + factor(2 * e.p))
                          .text(" ist keine rationale Zahl: der Aufgabengenerator rechnet hier "
                                "mit einem gerundeten Wert; diese Stelle wird nicht weiter "
                                "untersucht."));
        }
    }
}

// Lets the callers tell "there is no such point" from "there is a place that was not examined";
// only in the first case may they write that none exist. Just the first e.count entries are looked
// at, as the rest of the array holds no roots.
bool has_irrational_root(const Equation& e) {
    return std::any_of(e.roots.begin(), e.roots.begin() + e.count,
                       [](const Root& r) { return !r.rational; });
}

// Dividing (x − root) off `step.dividend` by the Horner scheme: the
// coefficients, below each the root times the sum before it, and the sums,
// the last of which is the remainder 0.
document::Block horner(const DivisionStep& step) {
    // Fixes the number of columns: one for each coefficient from the highest power down to the
    // constant, plus the label column at the left. Coefficients that are 0 keep their column,
    // since the scheme fails if a power is skipped.
    const int degree = degree_of(step.dividend);
    std::vector<Line> top{Line{}};
    std::vector<Line> middle{math(math("x =") + whole_number_formula(step.root))};
    std::vector<Line> sums{Line{}};
    Integer carried = 0;
    // For x³ − 6x² + 11x − 6 and the root 1, the top row is 1, −6, 11, −6, the middle row is
    // blank, 1, −5, 6 and the sums are 1, −5, 6, 0. The first three sums are the coefficients of
    // the quotient x² − 5x + 6.
    for (int k = degree; k >= 0; --k) {
        const Integer coefficient = step.dividend.terms[static_cast<std::size_t>(k)];
        top.push_back(math(whole_number_formula(coefficient)));
        // Must be filled before carried is updated, as it shows the root times the previous sum.
        // The highest coefficient has no sum before it, hence the blank cell.
        middle.push_back(k == degree ? Line{} : math(whole_number_formula(carried * step.root)));
        carried = coefficient + carried * step.root;
        sums.push_back(math(whole_number_formula(carried)));
    }
    return document::table({top, middle, sums}, document::Role::horner);
}

// Solving p(x) = 0 by guessing whole roots among the divisors of the
// constant term and dividing them off, then the formula for the rest; name
// is the function's ("f", "f′").
void add_guessing(StepList& steps, const Factoring& f, std::string_view name,
                  std::string_view unknown_name) {
    // A root of f is a zero of f; one of f′ a solution of f′(x) = 0.
    const std::string found = name == "f" ? " ist Nullstelle" : " ist L\u00F6sung";
    // Each step starts from what the previous one left, so the dividend shrinks by one degree at a
    // time. x⁴ − 6x³ + 11x² − 6x first loses the factor x, then x − 1, and leaves x² − 5x + 6 for
    // the formula.
    for (int i = 0; i < f.step_count; ++i) {
        const DivisionStep& step = f.steps[static_cast<std::size_t>(i)];
        if (step.root == 0) {
            // Without a constant term, x is factored out, as by hand.
            steps.add(Line{}
                          .text("kein konstanter Term ")
                          .math(math("\u21D2 x"))
                          .text(" ausklammern: ")
                          .math(polynomial_formula(step.dividend) + math("= x \u00B7") +
                                document::bracketed(polynomial_formula(step.quotient)) +
                                math("\u21D2 x = 0"))
                          .text(found));
            continue;
        }
        const Formula root = whole_number_formula(step.root);
        Line guess = text("Nullstelle raten unter den Teilern von ");
        guess.math(whole_number_formula(step.dividend.terms[0])).text(": ");
        // Only in the first step is the dividend the function itself, so only there may the line
        // say f(1) = 0. Later the root is put into the reduced polynomial, which is why that
        // polynomial is printed instead of the name.
        if (i == 0) {
            guess.math(at(name, step.root) + math("= 0"));
        } else {
            guess.math(math("x =") + root)
                .text(" in ")
                .math(polynomial_formula(step.dividend))
                .text(" eingesetzt ergibt ")
                .math(math("0"));
        }
        guess.math(math("\u21D2 x =") + root).text(found);
        steps.add(std::move(guess));
        const Formula divisor = document::bracketed(polynomial_formula(linear_factor(step.root)));
        // The table and the resulting product are hung below this step, not added as steps of
        // their own. Both are appended before anything else is added to the list, so the reference
        // is not used across another add.
        document::Step& division = steps.add(
            Line{}.text("Polynomdivision durch ").math(divisor).text(" mit dem Horner-Schema:"));
        document::append(division, horner(step));
        document::append(division, math(polynomial_formula(step.dividend) + math("=") + divisor +
                                        math("\u00B7") +
                                        document::bracketed(polynomial_formula(step.quotient))));
    }
    // The roots found so far stay valid, but nothing exact is known about the rest.
    // roots_with_multiplicity checks the same flag and then leaves the rest out of its list.
    if (!f.remaining_solved) {
        steps.add(Line{}
                      .math(polynomial_formula(f.remaining) + math("= 0"))
                      .text(" hat keine ganzzahlige Nullstelle unter den Teilern des konstanten "
                            "Terms; die weiteren Nullstellen werden hier nicht exakt bestimmt."));
        return;
    }
    // A constant left over without any division needs no further line, as the equation already
    // printed shows it. After a division even a constant is passed on, so that the reader sees
    // that no further root follows.
    if (f.step_count > 0 || degree_of(f.remaining) >= 1) {
        add_equation(steps, f.rest, unknown_name);
    }
}

// Every root of a factoring with its multiplicity, ascending: "x = 1
// (dreifache Nullstelle), x = 5 (einfache Nullstelle)".
Line roots_with_multiplicity(const Factoring& f) {
    struct Counted {
        Fraction x;
        double approximate;
        bool rational;
        int times;
    };
    std::vector<Counted> roots;
    // Adds a root or raises the count of an equal one. Only rational roots are compared, as their
    // fractions can be equal exactly; an irrational root has just a rounded value and gets an
    // entry of its own.
    const auto count = [&](const Counted& r) {
        const auto known = std::find_if(roots.begin(), roots.end(), [&](const Counted& other) {
            return other.rational && r.rational && other.x == r.x;
        });
        if (known == roots.end()) {
            roots.push_back(r);
        } else {
            known->times += r.times;
        }
    };
    // The same root may be divided off several times and may turn up again in the quadratic. For
    // (x − 1)³(x − 5) with 1 divided off twice, the rest x² − 6x + 5 adds 1 once more and 5 once,
    // so 1 is counted three times.
    for (int i = 0; i < f.step_count; ++i) {
        const Integer r = f.steps[static_cast<std::size_t>(i)].root;
        count({Fraction{r, 1}, static_cast<double>(r), true, 1});
    }
    // The flag is part of the loop condition, so an unsolved rest contributes nothing and its
    // roots are not read.
    for (int i = 0; f.remaining_solved && i < f.rest.count; ++i) {
        const Root& r = f.rest.roots[static_cast<std::size_t>(i)];
        // A double root of the quadratic counts twice.
        const int times = f.rest.p != 0 && f.rest.discriminant == 0 ? 2 : 1;
        count({r.value, r.rational ? to_double(r.value) : r.approximate, r.rational, times});
    }
    // Sorted by the doubles because rational and irrational roots have no common exact form here.
    // The order affects only how the list reads; the printed rational values still come from the
    // fractions.
    std::sort(roots.begin(), roots.end(),
              [](const Counted& x, const Counted& y) { return x.approximate < y.approximate; });
    Line l;
    for (const Counted& r : roots) {
        if (!l.empty()) {
            l.text(", ");
        }
        l.math(r.rational ? math("x =") + fraction_formula(r.x)
                          : math("x") + rounded_formula(r.approximate));
        // The cap at 4 keeps the index inside the table of words.
        l.text(" (" + std::string(multiplicity[static_cast<std::size_t>(std::min(r.times, 4))]) +
               " Nullstelle)");
    }
    return l;
}

// The number of the part goes along with the heading, the same number that group_of gives to the
// weights, so both refer to a part in the same way.
document::Block part_heading_block(Part part) {
    return document::heading(3, part_heading_line(part), static_cast<int>(part));
}

// note_weights casts this number back to a Part, so the two conversions have to stay inverse to
// each other.
int group_of(Part part) { return static_cast<int>(part); }

// Used when the function is shifted. The equation is set up first and weighs 1, then the factoring
// is shown, and the closing line, weighted with the number of zeros, collects the roots of all
// steps in ascending order.
void add_zeros_by_guessing(std::vector<document::Block>& out, const ExactAnalysis& e) {
    out.push_back(part_heading_block(Part::zeros));
    StepList steps;
    steps.weigh_next(group_of(Part::zeros), 1);
    steps.add(math(math("f(x) = 0 \u21D4") + polynomial_formula(e.f) + math("= 0")));
    add_guessing(steps, e.zero_factoring, "f", "weitere Nullstelle");
    const Line all = roots_with_multiplicity(e.zero_factoring);
    steps.weigh_next(group_of(Part::zeros), e.zeros);
    if (all.empty()) {
        steps.add(text("keine Nullstellen"));
    } else {
        Line l = text("Nullstellen: ");
        l += all;
        steps.add(std::move(l));
    }
    out.push_back(std::move(steps).block());
}

void add_zeros(std::vector<document::Block>& out, const ExactAnalysis& e) {
    // The way below takes x out as a factor, which a shifted function need not allow, so its roots
    // are guessed and divided off instead.
    if (e.shift != 0) {
        add_zeros_by_guessing(out, e);
        return;
    }
    out.push_back(part_heading_block(Part::zeros));
    StepList steps;
    // The equation weighs 1, the closing line 1 for each zero.
    steps.weigh_next(group_of(Part::zeros), 1);
    if (e.zero_polynomial) {
        steps.add(Line{}
                      .math(math("f(x) = 0"))
                      .text(" f\u00FCr jedes x: jede Stelle ist eine Nullstelle, der Graph ist die "
                            "x-Achse."));
        out.push_back(std::move(steps).block());
        return;
    }
    // The analysis has already split f into x to the power zero_power times this bracket. For x⁴ −
    // 5x³ + 6x² the power is 2 and the bracket is x² − 5x + 6.
    Polynomial rest;
    rest.terms[0] = e.rest.r;
    rest.terms[1] = e.rest.q;
    rest.terms[2] = e.rest.p;
    Polynomial power_of_x;
    power_of_x.terms[static_cast<std::size_t>(e.zero_power)] = 1;
    const Formula power = polynomial_formula(power_of_x);
    // Shared by both cases below: the text names how often 0 is a root, from the power of x taken
    // out. The power must lie between 0 and 4 to index the table.
    const auto at_zero = [&](const Formula& equation) {
        return Line{}
            .math(equation + math("\u21D2 x = 0"))
            .text(" (" + std::string(multiplicity[static_cast<std::size_t>(e.zero_power)]) +
                  " Nullstelle)");
    };
    // The bracket is a mere constant and has no root, so f is printed unfactored and add_equation
    // is not needed.
    if (e.rest.p == 0 && e.rest.q == 0) {
        // f = c·x^k: x = 0 alone.
        steps.add(at_zero(math("f(x) = 0 \u21D4") + polynomial_formula(e.f) + math("= 0")));
        steps.add(text("Keine weitere Nullstelle."));
    } else {
        steps.add(math(math("f(x) = 0 \u21D4") + power + math("\u00B7") +
                       document::bracketed(polynomial_formula(rest)) + math("= 0")));
        steps.add(at_zero(power + math("= 0")));
        add_equation(steps, e.rest, "weitere Nullstelle");
    }
    // The closing line, as where the zeros are guessed: x = 0 as often as
    // x divides f, then the roots of the bracket.
    Factoring found;
    // Borrows the list printer of the guessed case by describing x = 0 as zero_power division
    // steps. This holds only if a fresh Factoring starts with step roots of 0 and with its rest
    // marked as solved. For x⁴ − 5x³ + 6x² the line names 0 as a double and 2 and 3 as simple
    // zeros.
    found.step_count = e.zero_power;
    found.rest = e.rest;
    steps.weigh_next(group_of(Part::zeros), e.zeros);
    Line closing = text("Nullstellen: ");
    closing += roots_with_multiplicity(found);
    steps.add(std::move(closing));
    out.push_back(std::move(steps).block());
}

// The sufficient condition's steps, below "Hinreichende Bedingung:".
void add_sufficient(StepList& steps, StepList&& candidates) {
    // Without candidates the heading would stand over nothing, so it is left out. The candidate
    // list is used up here; callers must not go on adding to it.
    if (!candidates.empty()) {
        document::Step& step = steps.add(text("Hinreichende Bedingung:"));
        document::append(step, std::move(candidates).block());
    }
}

void add_extrema(std::vector<document::Block>& out, const ExactAnalysis& e) {
    out.push_back(part_heading_block(Part::extrema));
    StepList steps;
    steps.weigh_next(group_of(Part::extrema), 1);  // the necessary condition
    if (e.zero_polynomial) {
        steps.add(
            Line{}.math(math("f\u2032(x) = 0")).text(" f\u00FCr jedes x: keine Extrempunkte."));
        out.push_back(std::move(steps).block());
        return;
    }
    const Line condition =
        Line{}.text("Notwendige Bedingung: ").math(math("f\u2032(x) = 0 \u21D4"));
    if (e.shift != 0) {
        Line l = condition;
        l.math(polynomial_formula(e.f1) + math("= 0"));
        steps.add(std::move(l));
        add_guessing(steps, e.critical_factoring, "f\u2032", "weitere Stelle");
    } else {
        // Without a shift f′ is x times this bracket, so x = 0 is a solution at once and only the
        // bracket is left to solve. For f′ = 4x³ − 12x² + 8x it is 4x² − 12x + 8.
        Polynomial bracket;
        bracket.terms[0] = e.critical.r;
        bracket.terms[1] = e.critical.q;
        bracket.terms[2] = e.critical.p;
        Line l = condition;
        if ((e.critical.p == 0 || e.critical.r == 0) && e.critical.q == 0) {
            // f′ = c·x or c·x³: its only root is 0.
            l.math(polynomial_formula(e.f1) + math("= 0 \u21D2 x = 0"));
            l.text(e.critical.p != 0 ? " (dreifache L\u00F6sung)" : "");
            steps.add(std::move(l));
        } else if (e.critical.r == 0) {
            // f′ = x²·(p·x + q): 0 is a double root, the bracket linear.
            Polynomial linear;
            // One more x can be taken out of the bracket, so its coefficients move down by one
            // place: f′ = 4x³ − 12x² becomes x² · (4x − 12).
            linear.terms[0] = e.critical.q;
            linear.terms[1] = e.critical.p;
            l.math(math("x\u00B2 \u00B7") + document::bracketed(polynomial_formula(linear)) +
                   math("= 0 \u21D2 x = 0"))
                .text(" (doppelte L\u00F6sung) oder ")
                .math(polynomial_formula(linear) + math("= 0"));
            steps.add(std::move(l));
            // Solved as a linear equation, with p and q in the places of the last two
            // coefficients. Passing e.critical itself would bring up x = 0 a second time; 4x − 12
            // = 0 gives just x = 12/4 = 3.
            add_equation(steps, solve_exactly(0, e.critical.p, e.critical.q), "weitere Stelle");
        } else {
            l.math(math("x \u00B7") + document::bracketed(polynomial_formula(bracket)) +
                   math("= 0 \u21D2 x = 0"))
                .text(" oder ")
                .math(polynomial_formula(bracket) + math("= 0"));
            steps.add(std::move(l));
            add_equation(steps, e.critical, "weitere Stelle");
        }
    }
    StepList candidates;
    for (int i = 0; i < e.extremum_candidate_count; ++i) {
        const Candidate& c = e.extremum_candidates[static_cast<std::size_t>(i)];
        candidates.weigh_next(group_of(Part::extrema), 2);  // the kind and the height
        Line l = math(at("f\u2033", c.x) + math("="));
        l += value_line(c.next);
        // Where f″ decides, its value must be present, as it is read without a check. Otherwise,
        // f″ being 0 or not available, the line goes on with the sign of f′ on both sides.
        if (c.test == Test::derivative) {
            l.math(sign_relation(*c.next) + math("\u21D2"));
        } else {
            l += sign_change("f\u2032", c);
            // The change is worded from the verdict, not worked out again from the two values:
            // minus to plus belongs to a low point, plus to minus to a high point.
            l.text(c.verdict == Verdict::saddle
                       ? "kein Vorzeichenwechsel "
                       : (c.verdict == Verdict::minimum ? "Wechsel von \u2212 nach + "
                                                        : "Wechsel von + nach \u2212 "));
            l.math(math("\u21D2"));
        }
        // Built once ahead of the switch because each of the three endings needs it; they differ
        // in the kind named before it and in the letter of the point after it.
        Line height = text("; ");
        height.math(at("f", c.x) + math("="));
        height += value_line(c.y);
        height.text(": ");
        switch (c.verdict) {
            case Verdict::maximum:
                l.text("Hochpunkt");
                l += height;
                l += point("H", c);
                break;
            case Verdict::minimum:
                l.text("Tiefpunkt");
                l += height;
                l += point("T", c);
                break;
            default:
                l.text("kein Extrempunkt, sondern Sattelpunkt");
                l += height;
                l += point("S", c);
                break;
        }
        candidates.add(std::move(l));
    }
    // Comes after the rational candidates, so a place that cannot be decided is still listed under
    // the sufficient condition instead of silently missing.
    add_irrational_candidates(candidates, e.critical);
    add_sufficient(steps, std::move(candidates));
    const bool extremum = std::any_of(
        e.extremum_candidates.begin(), e.extremum_candidates.begin() + e.extremum_candidate_count,
        [](const Candidate& c) { return c.verdict != Verdict::saddle; });
    // Saddle points do not count as extreme points, so the sentence also appears when they are the
    // only candidates. It is held back when an irrational place was left unexamined, since there
    // might be an extreme point there.
    if (!extremum && !has_irrational_root(e.critical)) {
        steps.add(text("Keine Extrempunkte."));
    }
    out.push_back(std::move(steps).block());
}

void add_inflections(std::vector<document::Block>& out, const ExactAnalysis& e) {
    out.push_back(part_heading_block(Part::inflections));
    StepList steps;
    steps.weigh_next(group_of(Part::inflections), 1);  // the necessary condition
    if (e.zero_polynomial) {
        steps.add(
            Line{}.math(math("f\u2033(x) = 0")).text(" f\u00FCr jedes x: keine Wendepunkte."));
        out.push_back(std::move(steps).block());
        return;
    }
    steps.add(Line{}.text("Notwendige Bedingung: ").math(math("f\u2033(x) = 0")));
    add_equation(steps, e.second, "Stelle");
    StepList candidates;
    int found = 0;
    for (int i = 0; i < e.inflection_candidate_count; ++i) {
        const Candidate& c = e.inflection_candidates[static_cast<std::size_t>(i)];
        // A candidate that turns out to be no inflection point is shown but weighs 0, unlike the
        // extrema, where a saddle point weighs as much as the others.
        candidates.weigh_next(group_of(Part::inflections),
                              c.verdict == Verdict::inflection ? 2 : 0);
        Line l = math(at("f\u2034", c.x) + math("="));
        l += value_line(c.next);
        // If f‴ settles the matter, "≠ 0" is enough, since its sign does not matter here.
        // Otherwise f″ is tested on both sides: for x⁴ it is 12x², positive left and right of 0,
        // so 0 is no inflection point.
        if (c.test == Test::derivative) {
            l.math(math("\u2260 0 \u21D2"));
        } else {
            l += sign_change("f\u2033", c);
            l.text(c.verdict == Verdict::inflection ? "Vorzeichenwechsel "
                                                    : "kein Vorzeichenwechsel ");
            l.math(math("\u21D2"));
        }
        if (c.verdict == Verdict::inflection) {
            ++found;
            l.text("Wendepunkt; ").math(at("f", c.x) + math("="));
            l += value_line(c.y);
            l.text(": ");
            l += point("W", c);
            // An inflection point with slope 0 is also a saddle point, as x³ has at 0. When the
            // slope cannot be computed exactly, the remark is left out and nothing is claimed.
            const auto slope = value_at(e.f1, c.x);
            if (slope && slope->numerator == 0) {
                l.text(" (")
                    .math(at("f\u2032", c.x) + math("= 0"))
                    .text(": ein Sattelpunkt, Wendepunkt mit waagerechter Tangente)");
            }
        } else {
            l.text("kein Wendepunkt");
        }
        candidates.add(std::move(l));
    }
    add_irrational_candidates(candidates, e.second);
    add_sufficient(steps, std::move(candidates));
    // As with the extrema, the absence is stated only if no irrational place was left undecided.
    if (found == 0 && !has_irrational_root(e.second)) {
        steps.add(text("Keine Wendepunkte."));
    }
    out.push_back(std::move(steps).block());
}

// A border of an interval: whole, as an exact decimal with a comma where it
// has one of at most six places, else as a fraction.
Formula border(const Fraction& x) {
    // A fraction has a finite decimal form only if its reduced denominator has no prime factors
    // but 2 and 5, so these are divided out and counted. 3/8 gives three twos and leaves 1; 1/3
    // leaves 3 and stays a fraction. The denominator must not be 0, or the first loop would not
    // end.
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
    // Each decimal place supplies one 2 and one 5, so the larger count is the number of places
    // needed: 1/20, with two twos and one five, needs two.
    const int places = std::max(twos, fives);
    if (d != 1 || places > 6 || x.is_whole()) {
        return fraction_formula(x);
    }
    Integer scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    // The division comes out even because scale contains all factors of the denominator. For 3/8
    // it is 3 · (1000/8) = 375, read as thousandths.
    const Integer scaled = x.numerator * (scale / x.denominator);
    // The digits are taken from the absolute value, since % would give a negative remainder for a
    // negative number. The sign is put back at the end as a minus of its own.
    const Integer size = scaled < 0 ? -scaled : scaled;
    // Adding scale and then cutting off the first digit keeps leading zeros: 1/20 gives 5, then
    // 105, then "05", and so 0,05. Printing 5 directly would read 0,5.
    std::string digits = whole_number_text(size % scale + scale).substr(1);
    while (digits.ends_with('0')) {
        digits.pop_back();
    }
    const Formula decimal = document::number(whole_number_text(size / scale) + "," + digits);
    return scaled < 0 ? document::sign(MINUS) + decimal : decimal;
}

// An interval in the school's notation, which is never cut at a line's end.
Line interval(const SignInterval& i) {
    // A missing border stands for infinity on that side, so with neither border the interval is
    // the whole real line.
    if (!i.left && !i.right) {
        return Line{}.text("ganz ").math(document::name("\u211D"));
    }
    // Finite borders belong to the interval and infinity does not, which the direction of the
    // square bracket shows: ]−∞; 2] or [−1; 1].
    const Formula left =
        i.left ? document::open("[") + border(*i.left)
               : document::open("]") + document::sign(MINUS) + document::name("\u221E");
    const Formula right =
        i.right ? border(*i.right) + document::close("]") : math("\u221E") + document::close("[");
    return math(document::together(left + document::separator(";") + right));
}

// Returns the plain wording for both the worked steps and the brief result, so the two cannot
// drift apart. The case "neither" leaves the switch and gets the last sentence.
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

// Only a sign above 0 counts as plus, so 0 would come out as −∞. Callers deal with the zero
// polynomial beforehand.
Formula infinity(int sign) { return math(sign > 0 ? "+\u221E" : "\u2212\u221E"); }

// A leading coefficient of 0 marks the zero polynomial, which tends to 0 on both sides. Otherwise
// both ends go on one line, the left one first.
Line limits_result(const Limits& l) {
    if (l.leading == 0) {
        return math(math("f(x) \u2192 0") + document::words("f\u00FCr") +
                    math("x \u2192 \u00B1\u221E"));
    }
    return math(math("f(x) \u2192") + infinity(l.at_minus_infinity) + document::words("f\u00FCr") +
                math("x \u2192 \u2212\u221E") + document::separator(",") + math("f(x) \u2192") +
                infinity(l.at_plus_infinity) + document::words("f\u00FCr") +
                math("x \u2192 +\u221E"));
}

// The caller must rule out a sign of 0 first, as it would be worded like a negative one. Parts
// other than monotonicity are treated as curvature.
std::string_view behaviour_word(Part part, int sign) {
    if (part == Part::monotonicity) {
        return sign > 0 ? "streng monoton steigend" : "streng monoton fallend";
    }
    return sign > 0 ? "linksgekr\u00FCmmt" : "rechtsgekr\u00FCmmt";
}

// What an interval list says when it has no intervals to show.
std::string_view no_intervals_text(Part part, const SignIntervals& s) {
    // An empty list has two quite different reasons: the derivative is 0 everywhere, which is a
    // definite result, or its roots are not rational, so that no exact borders can be named.
    if (s.derivative_is_zero) {
        return part == Part::monotonicity
                   ? "f ist konstant: monoton steigend und monoton fallend, aber nicht streng"
                   : "weder links- noch rechtsgekr\u00FCmmt";
    }
    return "nicht exakt bestimmbar: die Nullstellen der Ableitung sind keine rationalen Zahlen";
}

// For x³ − 3x this names three stretches: rising on ]−∞; −1], falling on [−1; 1] and rising on [1;
// ∞[. An interval whose sign is undecided is still listed, with the note about size in place of
// its behaviour.
Line intervals_result(Part part, const SignIntervals& s) {
    if (s.count == 0) {
        return text(no_intervals_text(part, s));
    }
    Line l;
    for (int i = 0; i < s.count; ++i) {
        const SignInterval& in = s.intervals[static_cast<std::size_t>(i)];
        l.text(i == 0 ? "" : ", ");
        l.text(in.sign == 0 ? too_large : behaviour_word(part, in.sign));
        l.text(" auf ");
        l += interval(in);
    }
    return l;
}

// The exponents of f's terms of one parity, highest first: "4 und 2".
std::string exponent_list(const Polynomial& f, std::size_t parity) {
    std::vector<std::size_t> exponents;
    // The index is unsigned, so it is compared before it is decremented; a loop testing k >= 0
    // would not end. A constant term counts as exponent 0 and is therefore even: x⁴ − 2x² + 1
    // gives "4, 2 und 0".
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

void add_symmetry(std::vector<document::Block>& out, const ExactAnalysis& e) {
    out.push_back(part_heading_block(Part::symmetry));
    StepList steps;
    steps.weigh_next(group_of(Part::symmetry), 1);
    // Each case first writes the reason, drawn from the exponents that occur, and leaves the line
    // open for the shared result added after the switch. For x³ − 3x the exponents are 3 and 1,
    // hence symmetry about the origin.
    const Symmetry s = symmetry_of(e.f);
    Line l;
    switch (s) {
        case Symmetry::y_axis:
            l.text("f enth\u00E4lt nur gerade Exponenten (" + exponent_list(e.f, 0) + ") ")
                .math(math("\u21D2 f(\u2212x) = f(x)"))
                .text(": ");
            break;
        case Symmetry::origin:
            l.text("f enth\u00E4lt nur ungerade Exponenten (" + exponent_list(e.f, 1) + ") ")
                .math(math("\u21D2 f(\u2212x) = \u2212f(x)"))
                .text(": ");
            break;
        case Symmetry::both:
            l.math(math("f(x) = 0"))
                .text(" f\u00FCr jedes x ")
                .math(math("\u21D2 f(\u2212x) = f(x) = \u2212f(x)"))
                .text(": ");
            break;
        case Symmetry::neither:
            l.text("f enth\u00E4lt gerade (" + exponent_list(e.f, 0) + ") und ungerade (" +
                   exponent_list(e.f, 1) + ") Exponenten ")
                .math(math("\u21D2"));
            break;
    }
    l.text(symmetry_result(s));
    steps.add(std::move(l));
    out.push_back(std::move(steps).block());
}

void add_limits(std::vector<document::Block>& out, const ExactAnalysis& e) {
    out.push_back(part_heading_block(Part::infinity));
    StepList steps;
    steps.weigh_next(group_of(Part::infinity), 1);
    const Limits l = limits_of(e.f);
    // The zero polynomial has no highest term to argue with, so it gets a single line and returns
    // before the steps that name degree and sign.
    if (l.leading == 0) {
        Line line = Line{}.math(math("f(x) = 0")).text(" f\u00FCr jedes x ").math(math("\u21D2"));
        line += limits_result(l);
        steps.add(std::move(line));
        out.push_back(std::move(steps).block());
        return;
    }
    // Far from 0 the highest power outweighs the other terms, so that term alone is shown. For
    // −2x³ + x the step says odd power and negative coefficient, which leads to +∞ on the left and
    // −∞ on the right.
    Polynomial term;
    term.terms[static_cast<std::size_t>(l.degree)] = l.leading;
    steps.add(Line{}
                  .text("Der Term mit der h\u00F6chsten Potenz ist ")
                  .math(polynomial_formula(term))
                  .text(std::string(" (") + (l.degree % 2 == 0 ? "gerade" : "ungerade") +
                        " Potenz, " + (l.leading > 0 ? "positiver" : "negativer") +
                        " Koeffizient):"));
    steps.add(Line{}
                  .text("f\u00FCr ")
                  .math(math("x \u2192 \u2212\u221E"))
                  .text(": ")
                  .math(math("f(x) \u2192") + infinity(l.at_minus_infinity)));
    steps.add(Line{}
                  .text("f\u00FCr ")
                  .math(math("x \u2192 +\u221E"))
                  .text(": ")
                  .math(math("f(x) \u2192") + infinity(l.at_plus_infinity)));
    out.push_back(std::move(steps).block());
}

// Monotonicity (f′ between the Hoch- and Tiefpunkte) or curvature (f″
// between the Wendepunkte), each interval with its test place.
void add_intervals(std::vector<document::Block>& out, const ExactAnalysis& e, Part part) {
    const bool rising = part == Part::monotonicity;
    const SignIntervals s = rising ? monotonic_intervals(e) : curvature_intervals(e);
    const std::string derivative_name = rising ? "f\u2032" : "f\u2033";
    out.push_back(part_heading_block(part));
    StepList steps;
    steps.weigh_next(group_of(part), 1);  // the borders, or why there are none
    // The identity "= 0 for every x" is written in front only when that is the reason; for
    // irrational borders the note stands alone.
    if (s.count == 0) {
        Line l;
        if (s.derivative_is_zero) {
            l.math(math(derivative_name + "(x) = 0")).text(" f\u00FCr jedes x: ");
        }
        l.text(no_intervals_text(part, s));
        steps.add(std::move(l));
        out.push_back(std::move(steps).block());
        return;
    }
    // The borders, and the places where the derivative is 0 without
    // changing its sign, which split nothing.
    Line borders;
    Line others;
    const int count = rising ? e.extremum_candidate_count : e.inflection_candidate_count;
    for (int i = 0; i < count; ++i) {
        const Candidate& c = rising ? e.extremum_candidates[static_cast<std::size_t>(i)]
                                    : e.inflection_candidates[static_cast<std::size_t>(i)];
        // A place splits the line only if the derivative changes its sign there. For x³ the
        // candidate 0 of f′ is a saddle point, so it lands in the second list and one interval
        // remains.
        const bool is_border = rising
                                   ? c.verdict == Verdict::maximum || c.verdict == Verdict::minimum
                                   : c.verdict == Verdict::inflection;
        Line& list = is_border ? borders : others;
        if (!list.empty()) {
            list.text(" und ");
        }
        list.math(math("x =") + border(c.x));
    }
    // Both lists must be complete by now, as an empty list of borders is worded as "ein
    // Intervall". This step carries the weight of 1 set at the start of the part.
    steps.add(interval_borders(part, borders, others));
    for (int i = 0; i < s.count; ++i) {
        const SignInterval& in = s.intervals[static_cast<std::size_t>(i)];
        // Set again for each interval, directly before its step is added, so that each line earns
        // its own point.
        steps.weigh_next(group_of(part), 1);
        Line l = math(at(derivative_name, in.test) + math("="));
        l += value_line(in.value);
        // The relation needs a value. If there is none, the value already reads as too large, and
        // a sign of 0 gives the same note in place of the behaviour.
        if (in.value) {
            l.math(sign_relation(*in.value));
        }
        l.math(math("\u21D2"));
        l.text(in.sign == 0 ? too_large : behaviour_word(part, in.sign));
        l.text(" auf ");
        l += interval(in);
        steps.add(std::move(l));
    }
    out.push_back(std::move(steps).block());
}

}  // namespace

document::Line interval_borders(Part part, const document::Line& borders,
                                const document::Line& others) {
    // Words the border step from lists that the caller has already joined. Either list may be
    // empty: no borders means a single interval, and no other places means that the remark in
    // brackets is dropped.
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

std::vector<document::Block> worked_solution(const ExactAnalysis& e, Parts parts) {
    std::vector<document::Block> out;
    // The derivatives are listed once at the top, and only if a requested part works with them;
    // zeros, symmetry and limits do without.
    if (parts.has(Part::extrema) || parts.has(Part::inflections) || parts.has(Part::monotonicity) ||
        parts.has(Part::curvature)) {
        out.push_back(document::heading(3, text("Ableitungen")));
        out.push_back(document::paragraph({math(math("f\u2032(x) =") + polynomial_formula(e.f1)),
                                           math(math("f\u2033(x) =") + polynomial_formula(e.f2)),
                                           math(math("f\u2034(x) =") + polynomial_formula(e.f3))},
                                          document::Role::derivatives));
    }
    // The order of the output comes from textbook_order, not from the way the parts were
    // requested. A part missing from that list would not be shown even if asked for.
    for (const Part part : textbook_order) {
        if (!parts.has(part)) {
            continue;
        }
        switch (part) {
            case Part::symmetry:
                add_symmetry(out, e);
                break;
            case Part::infinity:
                add_limits(out, e);
                break;
            case Part::zeros:
                add_zeros(out, e);
                break;
            case Part::extrema:
                add_extrema(out, e);
                break;
            case Part::inflections:
                add_inflections(out, e);
                break;
            case Part::monotonicity:
            case Part::curvature:
                add_intervals(out, e, part);
                break;
        }
    }
    return out;
}

void note_weights(const std::vector<document::Block>& blocks, StepWeights* weights) {
    // A null pointer means that the caller does not want the weights, so the blocks are not walked
    // at all.
    if (weights == nullptr) {
        return;
    }
    // Results are appended, so anything already in *weights is kept. The step count starts at 0 in
    // each call, which makes steps_before relative to the blocks passed in.
    std::vector<document::WeightedStep> found;
    std::size_t steps = 0;
    document::collect_weights(blocks, found, steps);
    std::transform(
        found.begin(), found.end(), std::back_inserter(*weights),
        [](const document::WeightedStep& w) {
            return StepWeight{static_cast<Part>(w.weight.group), w.steps_before, w.weight.weight};
        });
}

// Draws on the same wording functions as the long form, but leaves out the reasoning. Zeros,
// extrema and inflections have no brief line here and give an empty one, which callers must be
// ready for.
document::Line brief_result(const ExactAnalysis& e, Part part) {
    switch (part) {
        case Part::symmetry:
            return text(symmetry_result(symmetry_of(e.f)));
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
