/*
 * Writes the worked solution of a polynomial as German HTML and fills the plain result record that
 * goes with it. The results arrive already computed in a PolynomialDiscussion; the code here
 * mainly chooses words and number forms for them, and runs the solver itself just for the factors
 * of a product. append_own_solution goes through the requested parts in textbook order, replays
 * the recorded solving steps through append_solving or append_factored_zeros, and collects
 * everything in one local string. Formula spans are added to that string at the end, outside the
 * Horner tables. own_sheet_solution reads the same discussion, so both outputs agree on the
 * points.
 */
#include "worksheet/own_function.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "worksheet/notation.hpp"
#include "worksheet/worked_solution.hpp"

namespace worksheet {
namespace {

using curve::PointType;
using curve::Rational;
using curve::RationalPolynomial;
using curve::RealRoot;
using curve::Solving;
using curve::Surd;

// The typographic minus U+2212, the same sign that the longer literals below spell out inline, so
// that signs look alike throughout a formula.
constexpr std::string_view minus_sign = "\u2212";
// Indexed by the multiplicity itself, hence the empty entry 0. An index must stay at or below 4.
// The words end in "e" to agree with "Lösung" and "Nullstelle"; append_factored_zeros cuts that
// letter off where it needs "doppelt".
constexpr std::array<std::string_view, 5> multiplicity = {"", "einfache", "doppelte", "dreifache",
                                                          "vierfache"};

std::string digits(const curve::BigInteger& n) { return whole_number_text(n); }

// −5/9, 3, 1/2: a number in a formula.
std::string number_text(const Rational& q) {
    // The sign comes from the numerator, so a fraction must carry its sign there and keep a
    // positive denominator. A denominator of 1 is dropped: 3/1 is written 3.
    const std::string whole = digits(q.numerator);
    return q.denominator == 1 ? whole : whole + "/" + digits(q.denominator);
}

// A coefficient as a written fraction, ¹⁄₂, where it is one.
std::string written_fraction(const curve::BigInteger& n, const curve::BigInteger& d) {
    // Superscript digits have no common offset from ASCII in Unicode (¹, ² and ³ lie apart from
    // the rest), so a table maps each digit.
    static constexpr std::array<std::string_view, 10> up = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                            "\u2074", "\u2075", "\u2076", "\u2077",
                                                            "\u2078", "\u2079"};
    static constexpr std::array<std::string_view, 10> down = {
        "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
        "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    std::string text;
    for (const char c : std::string(digits(n))) {
        // Each character must be a digit from 0 to 9, as anything else, a minus sign included,
        // would index outside the table. own_polynomial_text therefore passes the magnitude and
        // writes the sign itself.
        text += up[static_cast<std::size_t>(c - '0')];
    }
    // U+2044 is the fraction slash, which joins the raised and lowered digits into one fraction,
    // unlike the ordinary "/" of number_text.
    text += "\u2044";
    for (const char c : std::string(digits(d))) {
        text += down[static_cast<std::size_t>(c - '0')];
    }
    return text;
}

// Covers the exponents 0 to 4 and checks no bounds, so a larger k must not get here. Exponent 0
// gives an empty text, which is why a constant term shows no x. Callers that want the bare
// exponent drop the first character, which works from k = 1 on: "x²" becomes "²".
std::string power_text(std::size_t k) {
    static constexpr std::array<std::string_view, 5> powers = {"", "x", "x\u00B2", "x\u00B3",
                                                               "x\u2074"};
    return std::string(powers[k]);
}

// A surd r + s·√d: "1 + √3", "−√3/3", "2√6".
std::string surd_text(const Surd& v) {
    // With no root part left, the plain number is written; this also keeps a term such as "0·√d"
    // out of the text.
    if (v.is_rational()) {
        return number_text(v.rational_part);
    }
    const Rational& s = v.root_factor;
    const bool negative = s.numerator < 0;
    // The sign of the root part is taken off here and put back below, either as a leading minus or
    // as the operator between the two parts. For −1/3·√3 the magnitude is 1, which is left out, so
    // the root reads "√3/3" and the result "−√3/3".
    const curve::BigInteger p = curve::magnitude(s.numerator);
    std::string root = (p == 1 ? std::string() : digits(p)) + "\u221A" + digits(v.radicand) +
                       (s.denominator == 1 ? std::string() : "/" + digits(s.denominator));
    if (v.rational_part.is_zero()) {
        return (negative ? std::string(minus_sign) : std::string()) + root;
    }
    return number_text(v.rational_part) + (negative ? " \u2212 " : " + ") + root;
}

// A place where a sign is tested: as a decimal where it has at most six
// places (5/4 as 1,25), else as a fraction.
std::string place_text(const Rational& q) {
    curve::BigInteger scale = 1;
    int places = 0;
    // Looks for the smallest power of ten that the denominator divides. For 5/4 the scale goes 1,
    // 10, 100 and stops at two places. For 1/3 it stops at the limit of six places, and the test
    // after the loop then falls back to the fraction.
    while (scale % q.denominator != 0 && places < 6) {
        scale *= 10;
        ++places;
    }
    if (scale % q.denominator != 0) {
        return number_text(q);
    }
    // The division is exact here, because the denominator divides the scale: 5/4 becomes 5 ·
    // (100/4) = 125 hundredths.
    const curve::BigInteger scaled = q.numerator * (scale / q.denominator);
    const bool negative = scaled < 0;
    const curve::BigInteger size = curve::magnitude(scaled);
    // Adding the scale before writing the digits keeps leading zeros, and substr(1) removes the
    // extra 1 again. 1/20 gives 5 hundredths: 5 + 100 = 105, cut to "05", hence "0,05". Without
    // the addition it would read "0,5".
    const std::string decimals =
        places == 0 ? std::string() : digits(curve::BigInteger(size % scale + scale)).substr(1);
    return (negative ? std::string(minus_sign) : std::string()) +
           digits(curve::BigInteger(size / scale)) +
           (decimals.empty() ? std::string() : "," + decimals);
}

// x as a student writes it: exact where known ("1 + √3 ≈ 2,73"), else
// "≈ 1,53".
std::string root_text(const RealRoot& r, bool with_decimal = true) {
    // The relation sign is part of the result, so callers write "x " in front and nothing more. An
    // inexact root has just its rounded hundredths; its value field must not be printed as if it
    // were exact.
    if (!r.exact) {
        return rounded_text(r.hundredths);
    }
    if (r.value.is_rational()) {
        return "= " + surd_text(r.value);
    }
    return "= " + surd_text(r.value) + (with_decimal ? " " + rounded_text(r.hundredths) : "");
}

// An exact value with its decimal where it is irrational.
std::string value_text(const Surd& exact) {
    // Unlike root_text, this puts no "=" in front, so it fits after an equals sign that the caller
    // has written.
    return surd_text(exact) +
           (exact.is_rational() ? "" : " " + rounded_text(curve::hundredths_of(exact)));
}

// The place alone, for use inside brackets: exact as a surd, else the rounded decimal with its
// "≈". An exact irrational place gets no decimal here, which keeps f(…) and point coordinates
// short.
std::string coordinate(const RealRoot& x) {
    if (!x.exact) {
        return rounded_text(x.hundredths);
    }
    return surd_text(x.value);
}

// Whether x is exact decides the form of both coordinates: p.y is read just for an exact x,
// otherwise the rounded hundredths of y stand in.
std::string point_text(std::string_view letter, const curve::CurvePoint& p) {
    return std::string(letter) + "(" + coordinate(p.x) + " | " +
           (p.x.exact ? surd_text(p.y) : rounded_text(p.y_hundredths)) + ")";
}

// f at a point: "f(2/3) = 32/9", or for a place found numerically
// "f(x) ≈ −0,47".
std::string height_text(const curve::CurvePoint& p) {
    // A place found numerically is not repeated in the bracket, since f at the rounded decimal
    // would differ from the height given.
    if (!p.x.exact) {
        return "f(x) " + rounded_text(p.y_hundredths);
    }
    return "f(" + coordinate(p.x) + ") = " + value_text(p.y);
}

// The signs are written as HTML entities because the text goes straight into markup; a bare "<"
// could be read as the start of a tag. The leading space belongs to the result.
std::string sign_word(int s) { return s < 0 ? " &lt; 0" : (s > 0 ? " &gt; 0" : " = 0"); }

// A constant factor before a bracket: "2 · ", "−", or nothing for 1.
std::string leading_factor(const Rational& c) {
    // The factors 1 and −1 are not written as numbers: 1 vanishes and −1 leaves its sign, so −1
    // before (x − 2) gives "−(x − 2)" and not "−1 · (x − 2)".
    if (c == curve::rational(1)) {
        return {};
    }
    if (c == curve::rational(-1)) {
        return std::string(minus_sign);
    }
    return number_text(c) + " \u00B7 ";
}

// Needed where a negative number follows an operator or is squared: "(−3)²" is 9, while "−3²"
// would read as −9.
std::string bracketed(const Rational& q) {
    return q.numerator < 0 ? "(" + number_text(q) + ")" : number_text(q);
}

// The formula for a·x² + b·x + c = 0 (or b·x + c = 0), named by its unknown.
void append_formula(std::string& out, const curve::Quadratic& q, std::string_view unknown,
                    const std::vector<Surd>& roots) {
    // The coefficients go into a polynomial so that own_polynomial_text can write the equation,
    // with its rules for signs, zero terms and coefficients of 1.
    RationalPolynomial shown;
    shown.terms[2] = q.a;
    shown.terms[1] = q.b;
    shown.terms[0] = q.c;
    std::string equation = own_polynomial_text(shown);
    if (unknown != "x") {
        // z² for x², z for x.
        std::string renamed;
        // Replacing byte by byte is sound in UTF-8: the letter x is a single ASCII byte and cannot
        // occur inside a multi-byte sign such as ² or −.
        for (std::size_t i = 0; i < equation.size(); ++i) {
            renamed += equation[i] == 'x' ? std::string(unknown) : std::string(1, equation[i]);
        }
        equation = renamed;
    }
    out += "<li>" + equation + " = 0";
    // Without a quadratic term the equation is solved directly, 2x − 3 = 0 giving 3/2. This must
    // come before the discriminant line, whose formula divides by 2a, and it needs b to be
    // non-zero.
    if (q.a.is_zero()) {
        out += " \u21D2 " + std::string(unknown) + " = " + number_text(-q.c / q.b) + "</li>\n";
        return;
    }
    out += ": D = " + bracketed(q.b) + "\u00B2 \u2212 4 \u00B7 " + bracketed(q.a) + " \u00B7 " +
           bracketed(q.c) + " = " + number_text(q.discriminant);
    const int s = curve::sign(q.discriminant);
    // A negative discriminant returns before the root list is touched, so the list may be empty in
    // that case. The next case reads roots[0] and needs at least one entry.
    if (s < 0) {
        out += " &lt; 0 \u21D2 keine L\u00F6sung</li>\n";
        return;
    }
    if (s == 0) {
        out += " \u21D2 " + std::string(unknown) + " = " + surd_text(roots[0]) + "</li>\n";
        return;
    }
    // For x² − 2x − 2 = 0 the line has shown D = (−2)² − 4 · 1 · (−2) = 12 and goes on with x₁,₂ =
    // (2 ± √12) / 2.
    out += " &gt; 0 \u21D2 " + std::string(unknown) + "<sub>1,2</sub> = (" + number_text(-q.b) +
           " \u00B1 \u221A" + number_text(q.discriminant) + ") / " +
           bracketed(q.a * curve::rational(2));
    // √12 = 2√3: the root simplified, where it can be.
    const curve::SimplifiedRoot& r = q.root_of_discriminant;
    // The extra step is shown just when it changes something: outside > 1 means a square factor
    // came out, inside > 1 that a root is still left. √12 becomes 2√3, while √16 goes straight to
    // the solutions.
    if (q.discriminant.is_whole() && r.outside > 1 && r.inside > 1) {
        out += " = (" + number_text(-q.b) + " \u00B1 " + digits(r.outside) + "\u221A" +
               digits(r.inside) + ") / " + bracketed(q.a * curve::rational(2));
    }
    // The numbering follows the order of the list passed in, so x₁ is whatever root comes first
    // there, not necessarily the smaller one.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        out += (i == 0 ? ": " : ", ") + std::string(unknown) + "<sub>" + std::to_string(i + 1) +
               "</sub> = " + surd_text(roots[i]);
        if (!roots[i].is_rational()) {
            out += " " + rounded_text(curve::hundredths_of(roots[i]));
        }
    }
    out += "</li>\n";
}

// Builds the three rows of the scheme side by side while one pass runs down the coefficients. For
// x³ − 2x + 1 and the root 1 the top row is 1, 0, −2, 1, the middle row (blank), 1, 1, −1 and the
// sums 1, 1, −1, 0. The sums before the last are the coefficients of the quotient x² + x − 1; the
// last is the remainder, 0 for a root.
void append_horner(std::string& out, const curve::HornerStep& step) {
    const int degree = step.dividend.degree();
    std::string top = "<tr><td></td>";
    std::string middle = "<tr><td>x = " + number_text(step.root) + "</td>";
    std::string sums = "<tr class=\"summe\"><td></td>";
    Rational carried = curve::rational(0);
    // Runs through every power down to 0, including those with coefficient 0: a missing column
    // would shift all later sums.
    for (int k = degree; k >= 0; --k) {
        const Rational c = step.dividend.terms[static_cast<std::size_t>(k)];
        top += "<td>" + number_text(c) + "</td>";
        // The product uses the sum of the previous column, so it has to be written before carried
        // is updated below. The first column has no previous sum and stays blank.
        middle +=
            "<td>" + (k == degree ? std::string() : number_text(carried * step.root)) + "</td>";
        carried = carried * step.root + c;
        sums += "<td>" + number_text(carried) + "</td>";
    }
    out += "<table class=\"horner\">\n" + top + "</tr>\n" + middle + "</tr>\n" + sums +
           "</tr>\n</table>\n";
}

// Expects the candidates in pairs of a number and its negative, with the positive one first. It
// writes the first of each pair with ±, so 1, −1, 2, −2 becomes "±1, ±2". Another order in the
// list would give wrong signs or drop candidates.
std::string candidate_list(const std::vector<Rational>& candidates) {
    std::string list;
    for (std::size_t i = 0; i < candidates.size(); i += 2) {
        list += (i == 0 ? "" : ", ") + std::string("\u00B1") + number_text(candidates[i]);
    }
    return list;
}

// p(x) = 0 solved, step by step; `name` is the function's ("f", "f′").
void append_solving(std::string& out, const Solving& s, std::string_view name,
                    std::string_view root_word, bool named = true) {
    const int degree = s.p.degree();
    // The zero polynomial has to be caught first: it has no leading term, and every later step
    // counts on one.
    if (s.every_x) {
        out += "<li>" + std::string(name) + "(x) = 0 f\u00FCr jedes x.</li>\n";
        return;
    }
    if (degree == 0) {
        out += "<li>" + std::string(name) + "(x) = " + number_text(s.p.terms[0]) +
               " \u2260 0: keine " + std::string(root_word) + ".</li>\n";
        return;
    }
    // The factored path passes named = false, as it has already written the equation of each
    // factor and has no function name for it.
    if (named) {
        out += "<li>" + std::string(name) + "(x) = 0 \u21D4 " + own_polynomial_text(s.p) +
               " = 0</li>\n";
    }
    // Nothing but a constant is left beside the power of x, as in 2x³ = 0, so 0 is the one
    // solution and there is nothing to factor out.
    if (s.x_power > 0 && s.rest.degree() == 0) {
        out +=
            "<li>\u21D2 x = 0" +
            (s.x_power > 1 ? " (" + std::string(multiplicity[static_cast<std::size_t>(s.x_power)]) +
                                 " L\u00F6sung)"
                           : std::string()) +
            "</li>\n";
    }
    // For x³ − 4x the line reads x · (x² − 4) = 0 and leaves x² − 4 = 0 for the steps below. The
    // power of x must lie within the word and exponent tables, that is at most 4.
    if (s.x_power > 0 && s.rest.degree() > 0) {
        out +=
            "<li>" + power_text(static_cast<std::size_t>(s.x_power)) +
            " ausklammern: " + power_text(static_cast<std::size_t>(s.x_power)) + " \u00B7 (" +
            own_polynomial_text(s.rest) + ") = 0 \u21D2 x = 0" +
            (s.x_power > 1 ? " (" + std::string(multiplicity[static_cast<std::size_t>(s.x_power)]) +
                                 " L\u00F6sung)"
                           : std::string()) +
            " oder " + own_polynomial_text(s.rest) + " = 0 (Satz vom Nullprodukt)</li>\n";
    }
    // Each guess continues from the quotient of the one before, so the steps must appear in the
    // recorded order.
    for (std::size_t i = 0; i < s.guesses.size(); ++i) {
        const curve::HornerStep& step = s.guesses[i];
        out += "<li>Nullstelle raten unter den Teilern von " + digits(step.constant_term);
        // By the rational root theorem, a rational solution of a polynomial with whole
        // coefficients is a divisor of the constant term over a divisor of the leading one. With a
        // leading term of ±1 the second part adds nothing and is left out; with 2 it adds
        // candidates such as 1/2.
        if (step.leading_term != 1 && step.leading_term != -1) {
            out += " (auch geteilt durch die Teiler von " + digits(step.leading_term) + ")";
        }
        out += ": x = " + number_text(step.root) +
               " eingesetzt ergibt 0 \u21D2 x = " + number_text(step.root) +
               " ist L\u00F6sung</li>\n";
        // The divisor is x minus the root, so a negative root turns into a plus: −2 gives (x + 2).
        // Flipping the number as well avoids "x − −2".
        out += "<li>Polynomdivision durch (x " +
               std::string(curve::sign(step.root) < 0 ? "+ " : "\u2212 ") +
               number_text(curve::sign(step.root) < 0 ? -step.root : step.root) +
               ") mit dem Horner-Schema:\n";
        // The table stands inside the open list item, which is closed after the product line
        // below.
        append_horner(out, step);
        out += own_polynomial_text(step.dividend) + " = (x " +
               std::string(curve::sign(step.root) < 0 ? "+ " : "\u2212 ") +
               number_text(curve::sign(step.root) < 0 ? -step.root : step.root) + ") \u00B7 (" +
               own_polynomial_text(step.quotient) + ")</li>\n";
    }
    switch (s.method) {
        case curve::Method::none:
            break;
        case curve::Method::linear:
        case curve::Method::quadratic:
            // A remainder of degree 0 has no x left, so there is no equation to put into the
            // formula.
            if (s.remaining.degree() >= 1) {
                append_formula(out, s.formula, "x", curve::formula_roots(s.formula));
            }
            break;
        // For x⁴ − 5x² + 4 = 0 the formula is solved in z: z² − 5z + 4 = 0 has D = 9 and gives 1
        // and 4, then each z leads back to x = ±√z. If the formula has no solution, it says so
        // itself and the loop below has nothing to do.
        case curve::Method::biquadratic: {
            out += "<li>nur gerade Potenzen: Substitution z = x\u00B2</li>\n";
            const std::vector<Surd> zs = curve::formula_roots(s.formula);
            append_formula(out, s.formula, "z", zs);
            for (const Surd& z : zs) {
                if (curve::sign(z) <= 0) {
                    out += "<li>x\u00B2 = " + surd_text(z) + " &lt; 0: keine L\u00F6sung</li>\n";
                } else {
                    // A whole number stands under the root sign as it is; a fraction or a sum
                    // needs brackets, since "√2 + √3" would not show that the root covers the
                    // whole sum.
                    out +=
                        "<li>x\u00B2 = " + surd_text(z) + " \u21D2 x = \u00B1\u221A" +
                        (z.is_rational() && z.rational_part.is_whole() ? surd_text(z)
                                                                       : "(" + surd_text(z) + ")") +
                        "</li>\n";
                }
            }
            break;
        }
        // The remaining polynomial is its leading coefficient times a square: 2x⁴ + 4x³ − 2x² − 4x
        // + 2 = 2 · (x² + x − 1)². The formula recorded is the one for the base, so it shows each
        // solution once, and the line before it explains why each counts twice.
        case curve::Method::square:
            out +=
                "<li>" + own_polynomial_text(s.remaining) + " = " +
                leading_factor(s.remaining.terms[static_cast<std::size_t>(s.remaining.degree())]) +
                "(" + own_polynomial_text(s.square_base) + ")\u00B2: jede L\u00F6sung von " +
                own_polynomial_text(s.square_base) + " = 0 ist doppelt</li>\n";
            append_formula(out, s.formula, "x", curve::formula_roots(s.formula));
            break;
        case curve::Method::numeric: {
            out += "<li>" + own_polynomial_text(s.remaining) + " = 0 ";
            // Three different reasons lead to the numeric method: the candidates were all tried
            // without success, there are too many to try, or they could not even be counted. The
            // list of tried numbers is printed just in the first case.
            if (!s.too_many_candidates) {
                out += "hat keine rationale L\u00F6sung: keine der m\u00F6glichen Zahlen " +
                       candidate_list(s.tried) + " ergibt 0.";
            } else if (s.candidate_count > 0) {
                out += "hat " + std::to_string(s.candidate_count) +
                       " m\u00F6gliche rationale L\u00F6sungen, zu viele zum Raten.";
            } else {
                out +=
                    "hat zu gro\u00DFe Koeffizienten, um L\u00F6sungen unter ihren Teilern "
                    "zu raten.";
            }
            out +=
                " Die L\u00F6sungen werden numerisch mit dem Bisektionsverfahren "
                "(Intervallhalbierung) bestimmt:</li>\n";
            // The values are those of the polynomial bracketed (what is left,
            // each root once), named g where it is not a named function
            // itself, such as a factor of a product.
            const RationalPolynomial& bracketed_polynomial = s.square_free;
            // The function's own name may be used just if the bracketed polynomial is the function
            // itself. Once a factor has been split off, its values differ from those of f, and
            // "f(1) < 0" could be false.
            const bool itself = !name.empty() && bracketed_polynomial == s.p;
            const std::string g = itself ? std::string(name) : std::string("g");
            if (!itself) {
                out += "<li>g(x) = " + own_polynomial_text(bracketed_polynomial);
                // Bisection needs a change of sign, which a double root does not give. That is why
                // a polynomial with each root once is used, and the reader is told that the
                // solutions stay the same.
                if (bracketed_polynomial != s.remaining) {
                    out += " hat dieselben L\u00F6sungen wie " + own_polynomial_text(s.remaining) +
                           " = 0, jede einfach";
                }
                out += "</li>\n";
            }
            // Goes through all roots of the whole equation, including those found exactly, which
            // have no halving to show.
            for (const RealRoot& r : s.roots) {
                if (r.exact) {
                    // Rational after all: met by the halving, or recognised
                    // as the simplest fraction in a narrow bracket.
                    if (s.too_many_candidates) {
                        out += "<li>x = " + surd_text(r.value) +
                               " eingesetzt ergibt 0 \u21D2 x = " + surd_text(r.value) +
                               " ist L\u00F6sung</li>\n";
                    }
                    continue;
                }
                // The sign is computed at the low end alone. With exactly one simple root between
                // the ends, the high end has the opposite sign, and halving keeps both signs. For
                // x³ − 3x + 1 between 1 and 2 the values are −1 and 3, so the line reads g(1) < 0,
                // g(2) > 0.
                const int low_sign =
                    curve::sign(curve::value_at(bracketed_polynomial, r.isolated_low));
                const auto at = [&](const std::string& x, int sign_there) {
                    std::string text = g;
                    text += "(" + x + ")";
                    text += sign_word(sign_there);
                    return text;
                };
                out += "<li>" + at(place_text(r.isolated_low), low_sign) + ", " +
                       at(place_text(r.isolated_high), -low_sign) +
                       ": genau eine L\u00F6sung dazwischen; halbiert bis " +
                       at(place_text(r.low), low_sign) + ", " + at(place_text(r.high), -low_sign) +
                       " \u21D2 x " + rounded_text(r.hundredths) + "</li>\n";
            }
            break;
        }
    }
}

// The zeros of a product, factor by factor.
void append_factored_zeros(std::string& out, const curve::FactoredForm& form) {
    // Collects two texts in one pass: the product, and the list of factors set to zero. For 2x(x −
    // 1)² they are "2 · x · (x − 1)²" and "x = 0 oder (x − 1)² = 0".
    std::string product = leading_factor(form.constant);
    std::string each;
    for (std::size_t i = 0; i < form.factors.size(); ++i) {
        const curve::PolynomialFactor& f = form.factors[i];
        const bool simple = f.base.degree() == 1 && f.base.terms[0].is_zero() &&
                            f.base.terms[1] == curve::rational(1);
        std::string written = simple ? "x" : "(" + own_polynomial_text(f.base) + ")";
        if (f.power > 1) {
            written += power_text(static_cast<std::size_t>(f.power)).substr(1);  // the exponent
        }
        product += (i == 0 ? "" : " \u00B7 ") + written;
        // A factor to the first power stands alone before "= 0" and needs no brackets, while a
        // higher power keeps its brackets and exponent.
        each += (i == 0 ? "" : " oder ") + (f.power == 1 ? own_polynomial_text(f.base) : written) +
                " = 0";
    }
    out +=
        "<li>f(x) = 0 \u21D4 " + product + " = 0 \u21D2 " + each + " (Satz vom Nullprodukt)</li>\n";
    for (const curve::PolynomialFactor& f : form.factors) {
        // Each base is solved here on its own and without its power, so the steps show each
        // solution once. The power is therefore reported separately, through the text in times.
        const Solving s = curve::solve(f.base);
        // "doppelt", "dreifach": the word without its ending.
        std::string word(multiplicity[static_cast<std::size_t>(std::min(f.power, 4))]);
        // Drops the final "e": "doppelte" becomes "doppelt". The word must not be empty, so a
        // factor's power has to be at least 1.
        word.pop_back();
        const std::string times = f.power > 1 ? "wegen der Potenz " + std::to_string(f.power) +
                                                    " ist jede L\u00F6sung " + word
                                              : std::string();
        const bool simple = f.base.degree() == 1 && f.base.terms[0].is_zero();
        if (simple && f.power == 1) {
            continue;  // x = 0 stands in the line above
        }
        if (simple) {
            out += "<li>x" + power_text(static_cast<std::size_t>(f.power)).substr(1) +
                   " = 0 \u21D2 x = 0 (" + times + ")</li>\n";
            continue;
        }
        // A linear base needs no formula; its single root is written directly, with the power as a
        // remark behind it.
        if (f.base.degree() == 1) {
            out += "<li>" + own_polynomial_text(f.base) + " = 0 \u21D2 x " + root_text(s.roots[0]) +
                   (times.empty() ? std::string() : " (" + times + ")") + "</li>\n";
            continue;
        }
        // The empty name makes the numeric method introduce the polynomial as g, because there is
        // no function name to reuse.
        append_solving(out, s, "", "L\u00F6sung", false);
        if (!times.empty()) {
            out += "<li>" + times + "</li>\n";
        }
    }
}

// Lists the roots in the order of the solver, for example "x = 1 (doppelte Nullstelle), x ≈ 1,53
// (einfache Nullstelle)". With an empty kind the bracket is left out.
std::string roots_summary(const Solving& s, std::string_view kind) {
    std::string text;
    for (const RealRoot& r : s.roots) {
        text += text.empty() ? "" : ", ";
        text += "x " + root_text(r);
        if (!kind.empty()) {
            text +=
                " (" +
                std::string(multiplicity[static_cast<std::size_t>(std::min(r.multiplicity, 4))]) +
                " " + std::string(kind) + ")";
        }
    }
    return text;
}

// The formula spans, which steer where a line may wrap, for the text around
// the Horner tables; a table's cells stay as they are, so that no span
// opens in one cell and closes in another.
std::string spans_outside_tables(std::string_view text) {
    constexpr std::string_view table_end = "</table>\n";
    std::string marked;
    for (;;) {
        const std::size_t table = text.find("<table");
        if (table == std::string_view::npos) {
            return marked + with_formula_spans(text);
        }
        // Relies on each table ending in exactly this text with its line break, as append_horner
        // writes it. If the two differ, the search fails and the end position is meaningless, so
        // change both together.
        const std::size_t end = text.find(table_end, table) + table_end.size();
        marked += with_formula_spans(text.substr(0, table));
        marked += text.substr(table, end - table);
        // Cuts off what has been copied, so each round starts behind the last table and the loop
        // comes to an end.
        text.remove_prefix(end);
    }
}

// The line before the intervals: their borders.
void append_interval_borders(std::string& out, const curve::PolynomialDiscussion& d, bool rising) {
    std::string borders;
    std::string others;
    for (const curve::CurvePoint& p : rising ? d.extrema : d.inflections) {
        // Not each candidate place is a border. At a saddle f′ keeps its sign, so the monotonicity
        // goes on unchanged; likewise a zero of f″ without a change of sign does not end a
        // curvature interval. Such places are passed on separately.
        const bool border = rising ? p.type != PointType::saddle : p.type == PointType::inflection;
        std::string& list = border ? borders : others;
        list += (list.empty() ? "x = " : " und x = ") + coordinate(p.x);
    }
    out += interval_borders_line(rising ? Part::monotonicity : Part::curvature, borders, others);
}

}  // namespace

std::string own_polynomial_text(const RationalPolynomial& p) {
    std::string text;
    // Counts down from the highest power; the decrement inside the condition lets the unsigned
    // index reach 0 without wrapping in the body. −1/2 · x³ + x − 3 is written "−¹⁄₂x³ + x − 3".
    for (std::size_t k = p.terms.size(); k-- > 0;) {
        const Rational& c = p.terms[k];
        if (c.is_zero()) {
            continue;
        }
        const bool negative = c.numerator < 0;
        // The first term written carries its sign directly and a plus is dropped; later terms use
        // the sign as a spaced operator. Whether the text is still empty tells the two apart, so
        // skipped zero terms do no harm.
        text += text.empty() ? (negative ? std::string(minus_sign) : std::string())
                             : (negative ? " \u2212 " : " + ");
        const curve::BigInteger n = curve::magnitude(c.numerator);
        if (c.denominator != 1) {
            // A coefficient of 1 is written just for the constant term, where there is no x to
            // stand for it.
            text += written_fraction(n, c.denominator);
        } else if (n != 1 || k == 0) {
            text += digits(n);
        }
        text += power_text(k);
    }
    // The zero polynomial leaves the text empty, and "0" keeps lines such as "f″(x) = 0" complete.
    return text.empty() ? std::string("0") : text;
}

// Appends to out and leaves its earlier content alone. With brief set, just the results are
// written, without derivatives, conditions and solving steps. The weights are passed to
// weigh_next_line together with the text so far, so each such call has to stand directly before
// the line it is meant for.
void append_own_solution(std::string& out, const curve::PolynomialDiscussion& d, Parts parts,
                         bool brief, const curve::FactoredForm& factored, StepWeights* weights) {
    std::string text;
    const int degree = d.f.degree();
    // The derivatives are listed once for all parts that use them; symmetry, behaviour at infinity
    // and zeros do without.
    if (!brief && (parts.has(Part::extrema) || parts.has(Part::inflections) ||
                   parts.has(Part::monotonicity) || parts.has(Part::curvature))) {
        text += "<h3>Ableitungen</h3>\n<p class=\"ableitungen\">f\u2032(x) = " +
                own_polynomial_text(d.f1) + "<br>\nf\u2033(x) = " + own_polynomial_text(d.f2) +
                "<br>\nf\u2034(x) = " + own_polynomial_text(d.f3) + "</p>\n";
    }
    // The fixed textbook order decides the sequence, while parts merely says which headings
    // appear.
    for (const Part part : textbook_order) {
        if (!parts.has(part)) {
            continue;
        }
        text += "<h3>" + std::string(part_heading(part)) + "</h3>\n<ul>\n";
        // The first line of a part weighs 1: the reason, the equation, the
        // necessary condition or the borders.
        weigh_next_line(weights, text, part, 1);
        switch (part) {
            case Part::symmetry: {
                bool even = false;
                bool odd = false;
                // The constant term counts as exponent 0 and so as even: x³ + 1 has both kinds and
                // no symmetry. If no coefficient is non-zero, both flags stay false, which marks
                // the zero function with both symmetries.
                for (std::size_t k = 0; k < d.f.terms.size(); ++k) {
                    if (!d.f.terms[k].is_zero()) {
                        (k % 2 == 0 ? even : odd) = true;
                    }
                }
                text += "<li>";
                if (even && odd) {
                    text +=
                        "f enth\u00E4lt gerade und ungerade Exponenten \u21D2 weder "
                        "achsensymmetrisch zur y-Achse noch punktsymmetrisch zum Ursprung";
                } else if (even) {
                    text +=
                        "f enth\u00E4lt nur gerade Exponenten \u21D2 f(\u2212x) = f(x): "
                        "achsensymmetrisch zur y-Achse";
                } else if (odd) {
                    text +=
                        "f enth\u00E4lt nur ungerade Exponenten \u21D2 f(\u2212x) = \u2212f(x): "
                        "punktsymmetrisch zum Ursprung";
                } else {
                    text +=
                        "f(x) = 0 f\u00FCr jedes x: achsensymmetrisch zur y-Achse und "
                        "punktsymmetrisch zum Ursprung";
                }
                text += "</li>\n";
                break;
            }
            case Part::infinity: {
                // Covers the zero polynomial too, whose degree is negative and could not be used
                // as an index below.
                if (degree < 1) {
                    text += "<li>f ist konstant: f(x) = " + own_polynomial_text(d.f) +
                            " f\u00FCr x \u2192 \u00B1\u221E</li>\n";
                    break;
                }
                const Rational lead = d.f.terms[static_cast<std::size_t>(degree)];
                const int plus = curve::sign(lead);
                // An odd power changes sign with x, so the two ends differ: for −x³ plus is −1 and
                // minus is +1, which gives +∞ on the left and −∞ on the right.
                const int minus = degree % 2 == 0 ? plus : -plus;
                const auto infinity = [](int s) { return s > 0 ? "+\u221E" : "\u2212\u221E"; };
                if (!brief) {
                    RationalPolynomial term;
                    term.terms[static_cast<std::size_t>(degree)] = lead;
                    text += "<li>Der Term mit der h\u00F6chsten Potenz ist " +
                            own_polynomial_text(term) + " (" +
                            (degree % 2 == 0 ? "gerade" : "ungerade") + " Potenz, " +
                            (plus > 0 ? "positiver" : "negativer") + " Koeffizient):</li>\n";
                }
                text += "<li>f\u00FCr x \u2192 \u2212\u221E: f(x) \u2192 " +
                        std::string(infinity(minus)) + "; f\u00FCr x \u2192 +\u221E: f(x) \u2192 " +
                        std::string(infinity(plus)) + "</li>\n";
                break;
            }
            case Part::zeros:
                // A function given as a product is solved factor by factor; the general path would
                // hide the factors already known.
                if (!brief && !factored.factors.empty()) {
                    append_factored_zeros(text, factored);
                } else if (!brief) {
                    append_solving(text, d.zeros, "f", "Nullstellen");
                }
                if (!d.zeros.every_x) {
                    // The result line weighs one for each different zero; a multiple zero counts
                    // once.
                    weigh_next_line(weights, text, part, static_cast<int>(d.zeros.roots.size()));
                    text += "<li>" +
                            (d.zeros.roots.empty()
                                 ? std::string("Keine Nullstellen.")
                                 : "Nullstellen: " + roots_summary(d.zeros, "Nullstelle")) +
                            "</li>\n";
                }
                break;
            case Part::extrema: {
                // Below degree 2 the derivative is a constant, so there is no equation to solve: a
                // straight line has a slope other than 0, and a constant function has slope 0
                // everywhere.
                if (degree < 2) {
                    text += "<li>f\u2032(x) = " + own_polynomial_text(d.f1) +
                            (degree == 1
                                 ? ": eine Gerade hat keine Extrempunkte.</li>\n"
                                 : " f\u00FCr jedes x: f ist konstant, keine Extrempunkte.</li>\n");
                    break;
                }
                if (!brief) {
                    text += "<li>Notwendige Bedingung: f\u2032(x) = 0<ul>\n";
                    append_solving(text, d.critical, "f\u2032", "Stellen");
                    text += "</ul></li>\n";
                }
                // The nested list is opened just when there are entries. The same condition closes
                // it after the loop, and the two must be kept alike or the tags no longer match.
                if (!brief && !d.extrema.empty()) {
                    text += "<li>Hinreichende Bedingung:<ul>\n";
                }
                int found = 0;
                for (const curve::CurvePoint& p : d.extrema) {
                    const std::string letter = p.type == PointType::maximum   ? "H"
                                               : p.type == PointType::minimum ? "T"
                                                                              : "S";
                    const std::string name = p.type == PointType::maximum ? "Hochpunkt"
                                             : p.type == PointType::minimum
                                                 ? "Tiefpunkt"
                                                 : "kein Extrempunkt, sondern Sattelpunkt";
                    // Saddles are listed but not counted, so x³ shows its saddle at 0 and still
                    // ends with "Keine Extrempunkte."
                    found += p.type == PointType::saddle ? 0 : 1;
                    weigh_next_line(weights, text, part, 2);  // the kind and the height
                    text += "<li>";
                    if (!brief) {
                        const std::string at = coordinate(p.x);
                        // Two ways to decide: the value of f″ where it settles the kind, else the
                        // signs of f′ on both sides. For x⁴ at 0, f″ is 0, while f′ goes from
                        // negative to positive, which makes a low point.
                        if (p.decision == curve::Decision::next_derivative) {
                            text += "f\u2033(" + at + ") = " + value_text(p.next) +
                                    sign_word(curve::sign(p.next)) + " \u21D2 ";
                            text += name;
                            text += "; ";
                        } else {
                            // "f″ = 0" is claimed just for an exact place; a place known by its
                            // decimal alone goes directly to the sign test.
                            text += (p.x.exact ? "f\u2033(" + at + ") = 0, also " : std::string()) +
                                    "Vorzeichenwechsel von f\u2032 pr\u00FCfen: f\u2032(" +
                                    place_text(p.left) + ")" + sign_word(p.left_sign) +
                                    ", f\u2032(" + place_text(p.right) + ")" +
                                    sign_word(p.right_sign) + " \u21D2 " +
                                    (p.type == PointType::saddle ? "kein Vorzeichenwechsel"
                                     : p.left_sign < 0           ? "Wechsel von \u2212 nach +"
                                                                 : "Wechsel von + nach \u2212") +
                                    " \u21D2 ";
                            text += name;
                            text += "; ";
                        }
                        text += height_text(p) + ": ";
                    }
                    text += point_text(letter, p) + (brief ? ": " + name : "") + "</li>\n";
                }
                if (!brief && !d.extrema.empty()) {
                    text += "</ul></li>\n";
                }
                if (found == 0) {
                    text += "<li>Keine Extrempunkte.</li>\n";
                }
                break;
            }
            case Part::inflections: {
                // Up to degree 2 f″ is a constant. It is 0 for each x if f is linear or constant,
                // and not 0 for a parabola; neither gives an inflection point.
                if (degree < 3) {
                    text += "<li>f\u2033(x) = " + own_polynomial_text(d.f2) +
                            (d.f2.degree() < 0 ? " f\u00FCr jedes x" : " \u2260 0") +
                            ": keine Wendepunkte.</li>\n";
                    break;
                }
                if (!brief) {
                    text += "<li>Notwendige Bedingung: f\u2033(x) = 0<ul>\n";
                    append_solving(text, d.flex, "f\u2033", "Stellen");
                    text += "</ul></li>\n";
                }
                if (!brief && !d.inflections.empty()) {
                    text += "<li>Hinreichende Bedingung:<ul>\n";
                }
                int found = 0;
                for (const curve::CurvePoint& p : d.inflections) {
                    const bool is_point = p.type == PointType::inflection;
                    found += is_point ? 1 : 0;
                    // The short form leaves out places that turn out to be no inflection point,
                    // while the full form shows them with the reason, at weight 0.
                    if (brief && !is_point) {
                        continue;
                    }
                    const std::string at = coordinate(p.x);
                    weigh_next_line(weights, text, part, is_point ? 2 : 0);
                    text += "<li>";
                    if (!brief) {
                        if (p.decision == curve::Decision::next_derivative) {
                            text += "f\u2034(" + at + ") = " + value_text(p.next) +
                                    " \u2260 0 \u21D2 Wendepunkt; ";
                        } else {
                            text +=
                                "f\u2034(" + at +
                                ") = 0, also Vorzeichenwechsel von f\u2033 pr\u00FCfen: f\u2033(" +
                                place_text(p.left) + ")" + sign_word(p.left_sign) + ", f\u2033(" +
                                place_text(p.right) + ")" + sign_word(p.right_sign) + " \u21D2 " +
                                (is_point ? "Vorzeichenwechsel \u21D2 Wendepunkt; "
                                          : "kein Vorzeichenwechsel \u21D2 kein Wendepunkt");
                        }
                        if (is_point) {
                            text += height_text(p) + ": ";
                        }
                    }
                    if (is_point) {
                        text += point_text("W", p);
                        // A horizontal tangent at an inflection point makes it a saddle. This is
                        // tested for an exact place alone, because f′ at a rounded place would
                        // hardly ever be exactly 0.
                        const bool flat =
                            p.x.exact && curve::sign(curve::value_at(d.f1, p.x.value)) == 0;
                        if (flat) {
                            text += " (f\u2032 = 0 dort: ein Sattelpunkt)";
                        }
                    }
                    text += "</li>\n";
                }
                if (!brief && !d.inflections.empty()) {
                    text += "</ul></li>\n";
                }
                if (found == 0) {
                    text += "<li>Keine Wendepunkte.</li>\n";
                }
                break;
            }
            case Part::monotonicity:
            case Part::curvature: {
                // Both parts work alike, one with f′ and one with f″, so one branch serves them
                // with the list, name and words chosen here.
                const bool rising = part == Part::monotonicity;
                const std::vector<curve::SignInterval>& list = rising ? d.monotonic : d.curvature;
                const std::string name = rising ? "f\u2032" : "f\u2033";
                const RationalPolynomial& derivative = rising ? d.f1 : d.f2;
                // A derivative that is 0 everywhere has no sign to report, so the part ends with a
                // single line.
                if (derivative.degree() < 0 || list.empty()) {
                    text +=
                        "<li>" + name + "(x) = 0 f\u00FCr jedes x: " +
                        (rising ? "f ist konstant (monoton steigend und fallend, aber nicht streng)"
                                : "weder links- noch rechtsgekr\u00FCmmt") +
                        "</li>\n";
                    break;
                }
                if (!brief) {
                    append_interval_borders(text, d, rising);
                }
                for (const curve::SignInterval& in : list) {
                    weigh_next_line(weights, text, part, 1);
                    // One test value speaks for the whole interval, because the derivative does
                    // not change sign inside it. The value must not be 0, which would read as
                    // falling or curved to the right.
                    const int s = curve::sign(in.value);
                    // A null border means the interval is unbounded on that side and gets an
                    // outward bracket. Finite borders belong to the interval, since strict
                    // monotonicity holds up to and including the extremum: for x² the intervals
                    // are ]−∞; 0] and [0; ∞[, both containing 0.
                    const std::string left =
                        in.left == nullptr ? "]\u2212\u221E" : "[" + coordinate(in.left->x);
                    const std::string right =
                        in.right == nullptr ? "\u221E[" : coordinate(in.right->x) + "]";
                    const std::string interval = in.left == nullptr && in.right == nullptr
                                                     ? std::string("ganz \u211D")
                                                     : std::string("<span class=\"intervall\">")
                                                           .append(left)
                                                           .append("; ")
                                                           .append(right)
                                                           .append("</span>");
                    const std::string behaviour =
                        rising ? (s > 0 ? "streng monoton steigend" : "streng monoton fallend")
                               : (s > 0 ? "linksgekr\u00FCmmt" : "rechtsgekr\u00FCmmt");
                    text += "<li>";
                    if (!brief) {
                        text += name + "(" + place_text(in.test) + ") = " + number_text(in.value) +
                                sign_word(s) + " \u21D2 ";
                    }
                    text += behaviour;
                    text += " auf ";
                    text += interval;
                    text += "</li>\n";
                }
                break;
            }
        }
        text += "</ul>\n";
    }
    // Spans are set once over the finished text, not line by line. The short form is appended as
    // it is.
    out += brief ? text : spans_outside_tables(text);
}

// Gives the results as approximate numbers together with rounded text. The text comes from the
// stored hundredths, not from the doubles, so it cannot round differently from the worked
// solution.
SheetSolution own_sheet_solution(const curve::PolynomialDiscussion& d) {
    SheetSolution s;
    s.own = true;
    for (std::size_t k = 0; k < d.f.terms.size(); ++k) {
        s.own_terms[k] = curve::to_double(d.f.terms[k]);
    }
    s.every_x_is_zero = d.zeros.every_x;
    for (const RealRoot& r : d.zeros.roots) {
        // The point lists have a fixed capacity. The check keeps the writes in bounds, and points
        // beyond it are dropped without notice.
        if (s.zeros.count < s.zeros.points.size()) {
            s.zeros.points[s.zeros.count++] = {r.approximate, 0.0, PointKind::zero,
                                               hundredths_text(r.hundredths), "0"};
        }
    }
    for (const curve::CurvePoint& p : d.extrema) {
        const PointKind kind = p.type == PointType::maximum   ? PointKind::maximum
                               : p.type == PointType::minimum ? PointKind::minimum
                                                              : PointKind::saddle;
        if (s.extrema.count < s.extrema.points.size()) {
            s.extrema.points[s.extrema.count++] = {p.x.approximate, p.approximate_y, kind,
                                                   hundredths_text(p.x.hundredths),
                                                   hundredths_text(p.y_hundredths)};
        }
    }
    for (const curve::CurvePoint& p : d.inflections) {
        // The list also holds zeros of f″ without a change of sign; these are filtered out,
        // whereas saddles stay among the extrema above under their own kind.
        if (p.type == PointType::inflection && s.inflections.count < s.inflections.points.size()) {
            s.inflections.points[s.inflections.count++] = {
                p.x.approximate, p.approximate_y, PointKind::inflection,
                hundredths_text(p.x.hundredths), hundredths_text(p.y_hundredths)};
        }
    }
    return s;
}

}  // namespace worksheet
