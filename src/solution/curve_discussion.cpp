#include "solution/curve_discussion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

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

constexpr std::string_view minus_sign = "\u2212";
constexpr std::array<std::string_view, 5> multiplicity = {"", "einfache", "doppelte", "dreifache",
                                                          "vierfache"};

using document::Formula;
using document::Line;
using document::math;
using document::StepList;
using document::text;

std::string digits(const curve::BigInteger& n) { return whole_number_text(n); }

Formula unsigned_number(const curve::BigInteger& n) {
    return document::number(curve::magnitude(n).str());
}

// −5/9, 3, 1/2: a number in a formula.
Formula number_formula(const Rational& q) {
    const Formula size = q.denominator == 1 ? unsigned_number(q.numerator)
                                            : document::fraction(unsigned_number(q.numerator),
                                                                 unsigned_number(q.denominator));
    return q.numerator < 0 ? document::sign(minus_sign) + size : size;
}

// A surd r + s·√d: "1 + √3", "−√3/3", "2√6".
Formula surd_formula(const Surd& v) {
    if (v.is_rational()) {
        return number_formula(v.rational_part);
    }
    const Rational& s = v.root_factor;
    const bool negative = s.numerator < 0;
    const curve::BigInteger p = curve::magnitude(s.numerator);
    Formula root = (p == 1 ? Formula{} : unsigned_number(p)) +
                   document::root(whole_number_formula(v.radicand));
    if (s.denominator != 1) {
        root = document::fraction(std::move(root), unsigned_number(s.denominator));
    }
    if (v.rational_part.is_zero()) {
        return negative ? document::sign(minus_sign) + root : root;
    }
    return number_formula(v.rational_part) + document::operation(negative ? minus_sign : "+") +
           root;
}

// A place where a sign is tested: as a decimal where it has few places (5/4
// as 1,25, the border of a rounding 0,0015), else as a fraction.
constexpr int most_decimal_places = curve::most_places + 1;
Formula place_formula(const Rational& q) {
    curve::BigInteger scale = 1;
    int places = 0;
    while (scale % q.denominator != 0 && places < most_decimal_places) {
        scale *= 10;
        ++places;
    }
    if (scale % q.denominator != 0) {
        return number_formula(q);
    }
    const curve::BigInteger scaled = q.numerator * (scale / q.denominator);
    const curve::BigInteger size = curve::magnitude(scaled);
    const std::string decimals =
        places == 0 ? std::string() : digits(curve::BigInteger(size % scale + scale)).substr(1);
    const Formula decimal = document::number(digits(curve::BigInteger(size / scale)) +
                                             (decimals.empty() ? std::string() : "," + decimals));
    return scaled < 0 ? document::sign(minus_sign) + decimal : decimal;
}

// x as a student writes it: exact where known ("= 1 + √3 ≈ 2,73"), else
// "≈ 1,53".
Formula root_formula(const RealRoot& r, bool with_decimal = true) {
    if (!r.exact) {
        return rounded_formula(r.decimals, r.places);
    }
    if (r.value.is_rational()) {
        return document::relation("=") + surd_formula(r.value);
    }
    return document::relation("=") + surd_formula(r.value) +
           (with_decimal ? rounded_formula(r.decimals, r.places) : Formula{});
}

// An exact value with its decimal where it is irrational.
Formula value_formula(const Surd& exact) {
    return surd_formula(exact) +
           (exact.is_rational() ? Formula{} : rounded_formula(curve::hundredths_of(exact)));
}

Formula coordinate(const RealRoot& x) {
    if (!x.exact) {
        return rounded_formula(x.decimals, x.places);
    }
    return surd_formula(x.value);
}

Formula point_at(std::string_view letter, const Formula& x, const Formula& y) {
    return math(letter) + document::open() + x + document::separator("|") + y + document::close();
}

Formula point_formula(std::string_view letter, const curve::CurvePoint& p) {
    return point_at(letter, coordinate(p.x),
                    p.x.exact ? surd_formula(p.y) : rounded_formula(p.y_hundredths));
}

// f at a point: "f(2/3) = 32/9", or for a place found numerically
// "f(x) ≈ −0,47".
Formula height_formula(const curve::CurvePoint& p) {
    if (!p.x.exact) {
        return math("f(x)") + rounded_formula(p.y_hundredths);
    }
    return math("f") + document::bracketed(coordinate(p.x)) + document::relation("=") +
           value_formula(p.y);
}

Formula infinity(int s) { return math(s > 0 ? "+\u221E" : "\u2212\u221E"); }

Formula sign_relation(int s) { return math(s < 0 ? "< 0" : (s > 0 ? "> 0" : "= 0")); }

// A constant factor before a bracket: "2 · ", "−", or nothing for 1.
Formula leading_factor(const Rational& c) {
    if (c == curve::rational(1)) {
        return {};
    }
    if (c == curve::rational(-1)) {
        return document::sign(minus_sign);
    }
    return number_formula(c) + document::operation("\u00B7");
}

// A number as a factor, a divisor or a base: a negative one or a fraction in
// brackets, "4 · (−3) · (1/2)", "(3/2)²".
Formula bracketed_number(const Rational& q) {
    return q.numerator < 0 || !q.is_whole() ? document::bracketed(number_formula(q))
                                            : number_formula(q);
}

// Whether √radicand is written again simplified: √8 = 2√2, √(1/4) = 1/2,
// √(5/3) = √15/3, but √3 stays as it is.
bool simpler_root(const Rational& radicand, const Surd& root) {
    return !radicand.is_whole() || root.is_rational() || root.root_factor != curve::rational(1);
}

// An irrational number's decimals, as many as tell it from 0: "0,71",
// "0,000001".
Formula told_decimals(const Surd& v) {
    const int places = curve::places_to_tell_apart({v}).front();
    return decimal_formula(curve::decimals_of(v, places), places);
}

// x² = c solved, as a teacher writes it: "x² = 9 ⇒ x = ±3",
// "x² = 8 ⇒ x = ±√8 = ±2√2 ≈ ±2,83", "x² = −4 < 0: keine Lösung".
Line square_equals(std::string_view unknown, const Rational& c) {
    const Formula square = power_of(unknown, 2) + document::relation("=") + number_formula(c);
    const int s = curve::sign(c);
    if (s < 0) {
        return Line{}.math(square + math("< 0")).text(": keine L\u00F6sung");
    }
    const Formula solved =
        square + math("\u21D2") + document::name(unknown) + document::relation("=");
    if (s == 0) {
        return math(solved + math("0"));
    }
    const Surd root = curve::square_root(c);
    const Formula plus_minus = document::sign("\u00B1");
    if (root.is_rational()) {
        return math(solved + plus_minus + surd_formula(root));
    }
    Formula line = solved + plus_minus + document::root(number_formula(c));
    if (simpler_root(c, root)) {
        line += document::relation("=") + plus_minus + surd_formula(root);
    }
    return math(line + document::relation(APPROX) + plus_minus + told_decimals(root));
}

// The roots a formula gives, listed: ": x1 = −2, x2 = 1 + √3 ≈ 2,73".
Formula listed_roots(std::string_view unknown, const std::vector<Surd>& roots) {
    Formula list;
    const std::vector<int> places = curve::places_to_tell_apart(roots);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        list +=
            document::separator(i == 0 ? ":" : ",") +
            document::indexed(document::name(unknown), document::number(std::to_string(i + 1))) +
            document::relation("=") + surd_formula(roots[i]);
        if (!roots[i].is_rational()) {
            list += rounded_formula(curve::decimals_of(roots[i], places[i]), places[i]);
        }
    }
    return list;
}

// x² + px + q = 0 by the p-q formula, after dividing by a where a ≠ 1:
// "p = −4, q = 3: (p/2)² − q = (−2)² − 3 = 1 > 0 ⇒ x1,2 = 2 ± √1 = 2 ± 1".
void add_pq_formula(StepList& steps, const curve::Quadratic& q, std::string_view unknown,
                    const std::vector<Surd>& roots) {
    RationalPolynomial normalised;
    normalised.terms[2] = curve::rational(1);
    normalised.terms[1] = q.b / q.a;
    normalised.terms[0] = q.c / q.a;
    if (q.a != curve::rational(1)) {
        RationalPolynomial shown;
        shown.terms[2] = q.a;
        shown.terms[1] = q.b;
        shown.terms[0] = q.c;
        steps.add(Line{}
                      .math(own_function_formula(shown, unknown) + math("= 0 \u21D4") +
                            own_function_formula(normalised, unknown) + math("= 0"))
                      .text(" (geteilt durch ")
                      .math(number_formula(q.a))
                      .text(")"));
    }
    const Rational& p = normalised.terms[1];
    const Rational& c = normalised.terms[0];
    const Rational half = -p / curve::rational(2);  // −p/2
    const Rational radicand = half * half - c;
    const Formula p_half =
        document::bracketed(document::fraction(document::name("p"), document::number("2")));
    Formula line =
        math("p =") + number_formula(p) + document::separator(",") + math("q =") +
        number_formula(c) + document::separator(":") +
        document::power(p_half, document::number("2")) + document::operation(minus_sign) +
        math("q") + document::relation("=") +
        document::power(bracketed_number(p / curve::rational(2)), document::number("2")) +
        document::operation(minus_sign) + bracketed_number(c) + document::relation("=") +
        number_formula(radicand);
    const int s = curve::sign(radicand);
    if (s < 0) {
        steps.add(Line{}.math(line + math("< 0 \u21D2")).text("keine L\u00F6sung"));
        return;
    }
    if (s == 0) {
        steps.add(math(line + math("\u21D2") + document::name(unknown) + document::relation("=") +
                       number_formula(half)));
        return;
    }
    const auto plus_minus = [&](const Formula& root) {
        return (half.is_zero() ? document::sign("\u00B1")
                               : number_formula(half) + document::operation("\u00B1")) +
               root;
    };
    line += math("> 0 \u21D2") +
            document::indexed(document::name(unknown), document::number("1,2")) +
            document::relation("=") + plus_minus(document::root(number_formula(radicand)));
    const Surd root = curve::square_root(radicand);
    if (simpler_root(radicand, root)) {
        line += document::relation("=") + plus_minus(surd_formula(root));
    }
    steps.add(math(line + listed_roots(unknown, roots)));
}

// The formula for a·x² + b·x + c = 0 (or b·x + c = 0), named by its unknown.
void add_formula(StepList& steps, const curve::Quadratic& q, std::string_view unknown,
                 const std::vector<Surd>& roots, QuadraticFormula formula) {
    RationalPolynomial shown;
    shown.terms[2] = q.a;
    shown.terms[1] = q.b;
    shown.terms[0] = q.c;
    Formula line = own_function_formula(shown, unknown) + math("= 0");
    const Formula solved = math("\u21D2") + document::name(unknown) + document::relation("=");
    // The division written out where it is one of whole numbers: "x = 12 / 4 = 3".
    const auto quotient = [](const Rational& n, const Rational& d) {
        return n.is_whole() && d.is_whole() && d != curve::rational(1) && !n.is_zero()
                   ? number_formula(n) + document::operation("/") + bracketed_number(d) +
                         document::relation("=")
                   : Formula{};
    };
    if (q.a.is_zero()) {
        steps.add(math(line + solved + quotient(-q.c, q.b) + number_formula(-q.c / q.b)));
        return;
    }
    if (q.b.is_zero()) {
        // a·x² + c = 0: no formula needed.
        Line direct = math(line + math("\u21D4"));
        direct += square_equals(unknown, -q.c / q.a);
        steps.add(std::move(direct));
        return;
    }
    if (formula == QuadraticFormula::pq) {
        add_pq_formula(steps, q, unknown, roots);
        return;
    }
    line += document::separator(":") + math("D =") +
            document::power(bracketed_number(q.b), document::number("2")) +
            document::operation(minus_sign) + math("4 \u00B7") + bracketed_number(q.a) +
            math("\u00B7") + bracketed_number(q.c) + document::relation("=") +
            number_formula(q.discriminant);
    const int s = curve::sign(q.discriminant);
    if (s < 0) {
        steps.add(Line{}.math(line + math("< 0 \u21D2")).text("keine L\u00F6sung"));
        return;
    }
    if (s == 0) {
        steps.add(math(line + solved + quotient(-q.b, q.a * curve::rational(2)) +
                       surd_formula(roots[0])));
        return;
    }
    // Divided by 2a, unless that is 1: "(−b ± √D) / (2a)".
    const Rational two_a = q.a * curve::rational(2);
    const bool divided = two_a != curve::rational(1);
    const auto over_two_a = [&](const Formula& numerator) {
        return divided ? document::bracketed(numerator) + document::operation("/") +
                             bracketed_number(two_a)
                       : numerator;
    };
    line += math("> 0 \u21D2") +
            document::indexed(document::name(unknown), document::number("1,2")) +
            document::relation("=") +
            over_two_a(number_formula(-q.b) + document::operation("\u00B1") +
                       document::root(number_formula(q.discriminant)));
    // √12 = 2√3, √(1/4) = 1/2: the root simplified, where it can be.
    const Surd root = curve::square_root(q.discriminant);
    if (simpler_root(q.discriminant, root)) {
        line +=
            document::relation("=") +
            over_two_a(number_formula(-q.b) + document::operation("\u00B1") + surd_formula(root));
    }
    steps.add(math(line + listed_roots(unknown, roots)));
}

document::Block horner(const curve::HornerStep& step) {
    const int degree = step.dividend.degree();
    std::vector<Line> top{Line{}};
    std::vector<Line> middle{math(math("x =") + number_formula(step.root))};
    std::vector<Line> sums{Line{}};
    Rational carried = curve::rational(0);
    for (int k = degree; k >= 0; --k) {
        const Rational c = step.dividend.terms[static_cast<std::size_t>(k)];
        top.push_back(math(number_formula(c)));
        middle.push_back(k == degree ? Line{} : math(number_formula(carried * step.root)));
        carried = carried * step.root + c;
        sums.push_back(math(number_formula(carried)));
    }
    return document::table({top, middle, sums}, document::Role::horner);
}

Formula candidate_list(const std::vector<Rational>& candidates) {
    Formula list;
    for (std::size_t i = 0; i < candidates.size(); i += 2) {
        list += (i == 0 ? Formula{} : document::separator(",")) + document::sign("\u00B1") +
                number_formula(candidates[i]);
    }
    return list;
}

// x − r for a root r: "(x − 2)", "(x + 1/2)".
Formula linear_divisor(const Rational& root) {
    const bool below_zero = curve::sign(root) < 0;
    return document::bracketed(math("x") + document::operation(below_zero ? "+" : minus_sign) +
                               number_formula(below_zero ? -root : root));
}

// " (doppelte Lösung)", " (dreifache Nullstelle)"; nothing for a simple one.
Line multiple_solution(int times, std::string_view word = "L\u00F6sung") {
    return times > 1 ? text(" (" + std::string(multiplicity[static_cast<std::size_t>(times)]) +
                            " " + std::string(word) + ")")
                     : Line{};
}

// The value a sign test judges: "= −25", or rounded where it has more
// decimals, "≈ −0,041", never to 0.
Formula judged_value(const Rational& v) {
    if ((v * curve::rational(100)).is_whole()) {
        return document::relation("=") + place_formula(v);
    }
    return document::relation(APPROX) + told_decimals(curve::surd_of(v));
}

// Why a polynomial of even degree without a sign change has no root: it
// tends to +∞ (or −∞) at both ends, and every low (high) point lies above
// (below) the axis, "g(0) = 1 > 0".
Line no_root_reason(const RationalPolynomial& g, std::string_view name) {
    const curve::PolynomialDiscussion d = curve::discuss(g);
    const int ends = curve::sign(g.terms[static_cast<std::size_t>(g.degree())]);
    const PointType turning = ends > 0 ? PointType::minimum : PointType::maximum;
    const Formula function = math(name) + math("(x)");
    Formula values;
    int count = 0;
    for (const curve::CurvePoint& p : d.extrema) {
        if (p.type != turning) {
            continue;
        }
        ++count;
        values += (values.empty() ? Formula{} : document::separator(","));
        values += p.x.exact ? math(name) + document::bracketed(coordinate(p.x)) +
                                  document::relation("=") + value_formula(p.y) + sign_relation(ends)
                            : function + rounded_formula(p.y_hundredths) + sign_relation(ends) +
                                  document::words("bei") + math("x") + coordinate(p.x);
    }
    const std::string point = ends > 0 ? "Tiefpunkt" : "Hochpunkt";
    return Line{}
        .text("Keine L\u00F6sung: ")
        .math(function + math("\u2192") + infinity(ends) + document::words("f\u00FCr") +
              math("x \u2192 \u00B1\u221E"))
        .text(count == 1 ? ", und am " + point + " ist " : ", und an den " + point + "en ist ")
        .math(values)
        .text(", also ")
        .math(function + sign_relation(ends))
        .text(" f\u00FCr jedes x.");
}

// The part of the solution a step's weight counts for.
int group_of(Part part) { return static_cast<int>(part); }

// What is left without a rational root, bracketed and halved.
void add_numeric(StepList& steps, const Solving& s, std::string_view name, int group) {
    // The values are those of the polynomial bracketed (what is left, each
    // root once), named g where it is not a named function itself, such as
    // a factor of a product.
    const RationalPolynomial& bracketed_polynomial = s.square_free;
    const bool itself = !name.empty() && bracketed_polynomial == s.p;
    const std::string g = itself ? std::string(name) : std::string("g");
    const bool any_root = std::any_of(s.roots.begin(), s.roots.end(), [&](const RealRoot& r) {
        return r.exact ? curve::sign(curve::value_at(bracketed_polynomial, r.value)) == 0
                       : r.isolating == bracketed_polynomial;
    });
    Line l = math(own_function_formula(s.remaining) + math("= 0"));
    if (!s.too_many_candidates) {
        l.text(" hat keine rationale L\u00F6sung: keine der m\u00F6glichen Zahlen ")
            .math(candidate_list(s.tried))
            .text(" ergibt 0.");
    } else if (s.candidate_count > 0) {
        l.text(" hat " + std::to_string(s.candidate_count) +
               " m\u00F6gliche rationale L\u00F6sungen, zu viele zum Raten.");
    } else {
        l.text(
            " hat zu gro\u00DFe Koeffizienten, um L\u00F6sungen unter ihren Teilern "
            "zu raten.");
    }
    if (any_root) {
        l.text(
            " Die L\u00F6sungen werden numerisch mit dem Bisektionsverfahren "
            "(Intervallhalbierung) bestimmt:");
    }
    steps.weigh_next(group, 1);  // every candidate tried
    steps.add(std::move(l));
    if (!itself) {
        Line named_g = math(math("g(x) =") + own_function_formula(bracketed_polynomial));
        if (bracketed_polynomial != s.remaining) {
            named_g.text(" hat dieselben L\u00F6sungen wie ")
                .math(own_function_formula(s.remaining) + math("= 0"))
                .text(", jede einfach");
        }
        steps.add(std::move(named_g));
    }
    if (!any_root) {
        steps.add(no_root_reason(bracketed_polynomial, g));
        return;
    }
    for (const RealRoot& r : s.roots) {
        if (r.exact) {
            // Rational after all: met by the halving, or recognised as the
            // simplest fraction in a narrow bracket.
            if (s.too_many_candidates) {
                steps.add(Line{}
                              .math(math("x =") + surd_formula(r.value))
                              .text(" eingesetzt ergibt ")
                              .math(math("0 \u21D2 x =") + surd_formula(r.value))
                              .text(" ist L\u00F6sung"));
            }
            continue;
        }
        const int low_sign = curve::sign(curve::value_at(bracketed_polynomial, r.isolated_low));
        steps.weigh_next(group, 1);
        const auto at = [&](const Rational& x, int sign_there) {
            return math(g) + document::bracketed(place_formula(x)) +
                   judged_value(curve::value_at(bracketed_polynomial, x)) +
                   sign_relation(sign_there);
        };
        steps.add(Line{}
                      .math(at(r.isolated_low, low_sign) + document::separator(",") +
                            at(r.isolated_high, -low_sign))
                      .text(": genau eine L\u00F6sung dazwischen; halbiert, bis die Rundung "
                            "feststeht: ")
                      .math(at(r.low, low_sign) + document::separator(",") + at(r.high, -low_sign) +
                            math("\u21D2 x") + rounded_formula(r.decimals, r.places)));
    }
}

// p(x) = 0 solved, step by step; `name` is the function's ("f", "f′").
// Each step of the method weighs 1 for `group`'s points: the factoring
// out, each guessed root and its division, the substitution, the formula,
// each root bracketed.
void add_solving(StepList& steps, const Solving& s, std::string_view name,
                 std::string_view root_word, QuadraticFormula formula, int group,
                 bool named = true) {
    const int degree = s.p.degree();
    const Formula function = math(name) + math("(x)");
    // A root of f is a zero of f; one of f′ a solution of f′(x) = 0.
    const std::string_view found_word = name == "f" ? "Nullstelle" : "L\u00F6sung";
    if (s.every_x) {
        steps.add(Line{}.math(function + math("= 0")).text(" f\u00FCr jedes x."));
        return;
    }
    if (degree == 0) {
        steps.add(Line{}
                      .math(function + document::relation("=") + number_formula(s.p.terms[0]) +
                            math("\u2260 0"))
                      .text(": keine " + std::string(root_word) + "."));
        return;
    }
    const auto power = power_of("x", static_cast<std::size_t>(s.x_power));
    if (s.x_power > 0 && s.rest.degree() == 0) {
        // c·x^k = 0: x = 0 alone, in one line.
        Line l = math((named ? function + math("= 0 \u21D4") : Formula{}) +
                      own_function_formula(s.p) + math("= 0 \u21D2 x = 0"));
        l += multiple_solution(s.x_power, found_word);
        steps.add(std::move(l));
        return;
    }
    if (named) {
        steps.add(math(function + math("= 0 \u21D4") + own_function_formula(s.p) + math("= 0")));
    }
    if (s.x_power > 0 && s.rest.degree() > 0) {
        steps.weigh_next(group, 1);
        Line l = math(power);
        l.text(" ausklammern: ")
            .math(power + math("\u00B7") + document::bracketed(own_function_formula(s.rest)) +
                  math("= 0 \u21D2 x = 0"));
        l += multiple_solution(s.x_power, found_word);
        l.text(" oder ")
            .math(own_function_formula(s.rest) + math("= 0"))
            .text(" (Satz vom Nullprodukt)");
        steps.add(std::move(l));
    }
    for (const curve::HornerStep& step : s.guesses) {
        Line guess = text("Nullstelle raten unter den Teilern von ");
        guess.math(whole_number_formula(step.constant_term));
        if (step.leading_term != 1 && step.leading_term != -1) {
            guess.text(" (auch geteilt durch die Teiler von ")
                .math(whole_number_formula(step.leading_term))
                .text(")");
        }
        guess.text(": ");
        if (named && step.dividend == s.p) {
            guess.math(math(name) + document::bracketed(number_formula(step.root)) + math("= 0"));
        } else {
            guess.math(math("x =") + number_formula(step.root))
                .text(" in ")
                .math(own_function_formula(step.dividend))
                .text(" eingesetzt ergibt ")
                .math(math("0"));
        }
        guess.math(math("\u21D2 x =") + number_formula(step.root))
            .text(" ist " + std::string(found_word));
        steps.weigh_next(group, 1);
        steps.add(std::move(guess));
        steps.weigh_next(group, 1);
        const Formula divisor = linear_divisor(step.root);
        document::Step& division = steps.add(
            Line{}.text("Polynomdivision durch ").math(divisor).text(" mit dem Horner-Schema:"));
        document::append(division, horner(step));
        document::append(division, math(own_function_formula(step.dividend) + math("=") + divisor +
                                        math("\u00B7") +
                                        document::bracketed(own_function_formula(step.quotient))));
    }
    switch (s.method) {
        case curve::Method::none:
            break;
        case curve::Method::linear:
        case curve::Method::quadratic:
            if (s.remaining.degree() >= 1) {
                steps.weigh_next(group, 1);
                add_formula(steps, s.formula, "x", curve::formula_roots(s.formula), formula);
            }
            break;
        case curve::Method::biquadratic: {
            steps.weigh_next(group, 1);
            steps.add(Line{}.text("nur gerade Potenzen: Substitution ").math(math("z = x\u00B2")));
            const std::vector<Surd> zs = curve::formula_roots(s.formula);
            steps.weigh_next(group, 1);
            add_formula(steps, s.formula, "z", zs, formula);
            for (const Surd& z : zs) {
                steps.weigh_next(group, 1);  // back to x
                if (z.is_rational()) {
                    steps.add(square_equals("x", z.rational_part));
                    continue;
                }
                const Formula square = math("x\u00B2 =") + surd_formula(z);
                if (curve::sign(z) <= 0) {
                    steps.add(Line{}.math(square + math("< 0")).text(": keine L\u00F6sung"));
                } else {
                    steps.add(math(square + math("\u21D2 x =") + document::sign("\u00B1") +
                                   document::root(surd_formula(z))));
                }
            }
            break;
        }
        case curve::Method::square:
            steps.weigh_next(group, 1);
            steps.add(
                Line{}
                    .math(own_function_formula(s.remaining) + document::relation("=") +
                          leading_factor(
                              s.remaining.terms[static_cast<std::size_t>(s.remaining.degree())]) +
                          document::power(document::bracketed(own_function_formula(s.square_base)),
                                          document::number("2")))
                    .text(": jede L\u00F6sung von ")
                    .math(own_function_formula(s.square_base) + math("= 0"))
                    .text(" ist doppelt"));
            steps.weigh_next(group, 1);
            add_formula(steps, s.formula, "x", curve::formula_roots(s.formula), formula);
            break;
        case curve::Method::numeric:
            add_numeric(steps, s, name, group);
            break;
    }
}

// The zeros of a product, factor by factor.
void add_factored_zeros(StepList& steps, const curve::FactoredForm& form,
                        QuadraticFormula formula) {
    const int group = group_of(Part::zeros);
    Formula product = leading_factor(form.constant);
    Line each;
    for (std::size_t i = 0; i < form.factors.size(); ++i) {
        const curve::PolynomialFactor& f = form.factors[i];
        const bool simple = f.base.degree() == 1 && f.base.terms[0].is_zero() &&
                            f.base.terms[1] == curve::rational(1);
        Formula written = simple ? math("x") : document::bracketed(own_function_formula(f.base));
        if (f.power > 1) {
            written =
                document::power(std::move(written), document::number(std::to_string(f.power)));
        }
        product += (i == 0 ? Formula{} : document::operation("\u00B7")) + written;
        if (i > 0) {
            each.text(" oder ");
        }
        each.math((f.power == 1 ? own_function_formula(f.base) : written) + math("= 0"));
    }
    Line l = math(math("f(x) = 0 \u21D4") + product + math("= 0 \u21D2"));
    l += each;
    // One factor: only the constant divided off, which is never 0.
    if (form.factors.size() > 1) {
        l.text(" (Satz vom Nullprodukt)");
    } else if (form.constant != curve::rational(1)) {
        l.text(" (geteilt durch ").math(number_formula(form.constant)).text(")");
    }
    steps.add(std::move(l));
    for (const curve::PolynomialFactor& f : form.factors) {
        const Solving s = curve::solve(f.base);
        // "doppelt", "dreifach": the word without its ending.
        std::string word(multiplicity[static_cast<std::size_t>(std::min(f.power, 4))]);
        word.pop_back();
        const std::string times = f.power > 1 ? "wegen der Potenz " + std::to_string(f.power) +
                                                    " ist jede L\u00F6sung " + word
                                              : std::string();
        const bool simple = f.base.degree() == 1 && f.base.terms[0].is_zero();
        if (simple && f.power == 1) {
            continue;  // x = 0 stands in the line above
        }
        steps.weigh_next(group, 1);  // each factor solved
        if (simple) {
            steps.add(Line{}
                          .math(power_of("x", static_cast<std::size_t>(f.power)) +
                                math("= 0 \u21D2 x = 0"))
                          .text(" (" + times + ")"));
            continue;
        }
        if (f.base.degree() == 1) {
            steps.add(Line{}
                          .math(own_function_formula(f.base) + math("= 0 \u21D2 x") +
                                root_formula(s.roots[0]))
                          .text(times.empty() ? std::string() : " (" + times + ")"));
            continue;
        }
        add_solving(steps, s, "", "L\u00F6sung", formula, group, false);
        if (!times.empty()) {
            steps.add(text(times));
        }
    }
}

Line roots_summary(const Solving& s, std::string_view kind) {
    Line l;
    for (const RealRoot& r : s.roots) {
        if (!l.empty()) {
            l.text(", ");
        }
        l.math(math("x") + root_formula(r));
        if (!kind.empty()) {
            l.text(
                " (" +
                std::string(multiplicity[static_cast<std::size_t>(std::min(r.multiplicity, 4))]) +
                " " + std::string(kind) + ")");
        }
    }
    return l;
}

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
        add_factored_zeros(steps, factored, formula);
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
