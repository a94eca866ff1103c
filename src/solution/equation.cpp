/*
 * Writes out, as numbered steps for a reader, how an equation was solved; the roots come ready in
 * a curve::Solving or are asked of the curve functions, and the code here rebuilds the working
 * around them. add_solving settles the special cases, writes a factored-out power of x, then
 * passes on to add_guesses and add_method, in that order, because the method applies to what the
 * guesses leave over. add_method picks the formula, the substitution z = x², a perfect square or
 * bracketing. add_factored_zeros takes a product apart and sends its harder factors through
 * add_solving. All of them append to one StepList, so the order of calls is the order on the page,
 * and weigh_next comes before the add it weighs.
 */
#include "solution/equation.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "solution/numbers.hpp"
#include "solution/own_function.hpp"
#include "solution/wording_de.hpp"

namespace solution {
namespace {

using curve::PointType;
using curve::Rational;
using curve::RationalPolynomial;
using curve::RealRoot;
using curve::Solving;
using curve::Surd;
using document::Formula;
using document::Line;
using document::math;
using document::StepList;
using document::text;

constexpr std::string_view minus_sign = MINUS;

// The roots a formula gives, listed: ": x1 = −2, x2 = 1 + √3 ≈ 2,73".
Formula listed_roots(std::string_view unknown, const std::vector<Surd>& roots) {
    Formula list;
    // Holds one number of decimal places per root under the same index as roots, so the two lists
    // have to stay in step.
    const std::vector<int> places = curve::places_to_tell_apart(roots);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        list +=
            document::separator(i == 0 ? ":" : ",") +
            document::indexed(document::name(unknown), document::number(std::to_string(i + 1))) +
            document::relation("=") + surd_formula(roots[i]);
        // A rational root is already exact in surd_formula; rounded decimals follow for irrational
        // ones alone.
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
    // Dividing by q.a needs a ≠ 0. add_formula has dealt with a = 0 before it calls this.
    RationalPolynomial normalised;
    normalised.terms[2] = curve::rational(1);
    normalised.terms[1] = q.b / q.a;
    normalised.terms[0] = q.c / q.a;
    // For 2x² − 8x + 6 = 0 this step shows x² − 4x + 3 = 0 and names the 2 it was divided by. With
    // a = 1 both sides would be the same equation, so nothing is written.
    if (q.a != curve::rational(1)) {
        RationalPolynomial shown;
        shown.terms[2] = q.a;
        shown.terms[1] = q.b;
        shown.terms[0] = q.c;
        steps.add(math(own_function_formula(shown, unknown) + math("= 0 \u21D4") +
                       own_function_formula(normalised, unknown) + math("= 0")) +=
                  document::phrase(wording::divided_by, {number_formula(q.a)}));
    }
    // The parameter already takes the name q, so the q of the formula is called c here. Both
    // references point into normalised, which must not change below.
    const Rational& p = normalised.terms[1];
    const Rational& c = normalised.terms[0];
    const Rational half = -p / curve::rational(2);  // −p/2
    // half carries the minus sign, which the square removes, so this equals (p/2)² − q. With p =
    // −6 and q = 9, half is 3 and the radicand 9 − 9 = 0.
    const Rational radicand = half * half - c;
    const Formula p_half =
        document::bracketed(document::fraction(document::name("p"), document::number("2")));
    // The line is built up in pieces and finished by one of the three cases below. It squares p/2
    // with its own sign, as the formula says, and not half, so p = −4 reads (−2)².
    Formula line =
        math("p =") + number_formula(p) + document::separator(",") + math("q =") +
        number_formula(c) + document::separator(":") +
        document::power(p_half, document::number("2")) + document::operation(minus_sign) +
        math("q") + document::relation("=") +
        document::power(bracketed_number(p / curve::rational(2)), document::number("2")) +
        document::operation(minus_sign) + bracketed_number(c) + document::relation("=") +
        number_formula(radicand);
    // The sign of the radicand decides how the line ends. For p = 2, q = 5 it is 1 − 5 = −4 and
    // there is no solution; for 0 the single root is half itself; above 0 the line goes on with ±.
    const int s = curve::sign(radicand);
    if (s < 0) {
        steps.add(document::phrase(wording::no_solution_then, {line + math("< 0 \u21D2")}));
        return;
    }
    if (s == 0) {
        steps
            .add(math(line + math("\u21D2") + document::name(unknown) + document::relation("=") +
                      number_formula(half)))
            .accepted = text(wording::accepted_other_than_pq);
        return;
    }
    // Where −p/2 is 0 the ± stands as a sign without a left side, so no "0 ±" is printed.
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
    // The final roots are the caller's, not worked out here, so they have to belong to the same
    // Quadratic. listed_roots begins with the colon that joins them to the line.
    steps.add(math(line + listed_roots(unknown, roots))).accepted =
        text(wording::accepted_other_than_pq);
}

// The formula for a·x² + b·x + c = 0 (or b·x + c = 0), named by its unknown.
void add_formula(StepList& steps, const curve::Quadratic& q, std::string_view unknown,
                 const std::vector<Surd>& roots, SolvingMethods formula) {
    // The index in terms is the exponent, so c goes to 0 and a to 2. The polynomial serves the
    // display alone; the cases below calculate with q.
    RationalPolynomial shown;
    shown.terms[2] = q.a;
    shown.terms[1] = q.b;
    shown.terms[0] = q.c;
    Formula line = own_function_formula(shown, unknown) + math("= 0");
    const Formula solved = math("\u21D2") + document::name(unknown) + document::relation("=");
    // The division written out where it is one of whole numbers: "x = 12 / 4 = 3".
    const auto quotient = [](const Rational& n, const Rational& d) {
        // A divisor of 1 or a numerator of 0 gives an empty formula, so x − 5 = 0 goes straight to
        // x = 5 without "5 / 1". Fractions also skip the written division.
        return n.is_whole() && d.is_whole() && d != curve::rational(1) && !n.is_zero()
                   ? number_formula(n) + document::operation("/") + bracketed_number(d) +
                         document::relation("=")
                   : Formula{};
    };
    // The linear case has to come first, since the cases after it divide by a. It needs b ≠ 0;
    // add_method sees to that for the linear case by asking for a degree of at least 1.
    if (q.a.is_zero()) {
        steps.add(math(line + solved + quotient(-q.c, q.b) + number_formula(-q.c / q.b)));
        return;
    }
    // Tested before the choice of formula, so both ways of solving share this shorter one. 2x² −
    // 18 = 0 becomes x² = 18/2 = 9, and square_equals writes the rest, including the case of a
    // negative right side.
    if (q.b.is_zero()) {
        // a·x² + c = 0: no formula needed.
        Line direct = math(line + math("\u21D4"));
        direct += square_equals(unknown, -q.c / q.a);
        steps.add(std::move(direct));
        return;
    }
    if (formula.quadratic == QuadraticFormula::pq) {
        add_pq_formula(steps, q, unknown, roots);
        return;
    }
    // The discriminant is taken from q and not recomputed, so it must match the a, b and c printed
    // before it. For 2x² − 5x + 2 = 0 the line reads D = (−5)² − 4·2·2 = 9.
    line += document::separator(":") + math("D =") +
            document::power(bracketed_number(q.b), document::number("2")) +
            document::operation(minus_sign) + math("4 \u00B7") + bracketed_number(q.a) +
            math("\u00B7") + bracketed_number(q.c) + document::relation("=") +
            number_formula(q.discriminant);
    const int s = curve::sign(q.discriminant);
    if (s < 0) {
        steps.add(document::phrase(wording::no_solution_then, {line + math("< 0 \u21D2")}));
        return;
    }
    // With D = 0 the root is −b / (2a), and roots must hold at least that one entry. x² − 6x + 9 =
    // 0 gives 6 / 2 = 3.
    if (s == 0) {
        steps
            .add(math(line + solved + quotient(-q.b, q.a * curve::rational(2)) +
                      surd_formula(roots[0])))
            .accepted = text(wording::accepted_other_than_abc);
        return;
    }
    // Divided by 2a, unless that is 1: "(−b ± √D) / (2a)".
    const Rational two_a = q.a * curve::rational(2);
    // The divisor vanishes for a = 1/2. Then 1/2·x² − 3x + 4 = 0 has D = 9 − 8 = 1 and reads 3 ± 1
    // directly, while 2x² − 5x + 2 = 0 keeps its divisor in (5 ± 3) / 4.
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
    // √D is printed as it stands first and a second time in simplified form where simpler_root
    // agrees, so the reader can follow the change. Both versions go through over_two_a and keep
    // the same divisor.
    if (simpler_root(q.discriminant, root)) {
        line +=
            document::relation("=") +
            over_two_a(number_formula(-q.b) + document::operation("\u00B1") + surd_formula(root));
    }
    steps.add(math(line + listed_roots(unknown, roots))).accepted =
        text(wording::accepted_other_than_abc);
}

// Builds the three rows of the scheme: the coefficients, the products with the root, and the
// column sums. For x² − 3x + 2 and the root 1 the sums are 1, −2, 0; the last is the remainder,
// and those before it are the coefficients of the quotient x − 2. Each row has degree + 2 cells,
// the first for the label, and the loop adds one cell to all three per power to keep the columns
// aligned.
document::Block horner(const curve::HornerStep& step) {
    const int degree = step.dividend.degree();
    std::vector<Line> top{Line{}};
    std::vector<Line> middle{math(math("x =") + number_formula(step.root))};
    std::vector<Line> sums{Line{}};
    Rational carried = curve::rational(0);
    // Runs from the highest power down to the constant. A missing power still takes its column
    // with the coefficient 0; leaving it out would shift the sums after it.
    for (int k = degree; k >= 0; --k) {
        const Rational c = step.dividend.terms[static_cast<std::size_t>(k)];
        top.push_back(math(number_formula(c)));
        // This cell needs the sum of the previous column, so it has to be read before carried is
        // updated on the next line. The first column has no previous sum and stays empty.
        middle.push_back(k == degree ? Line{} : math(number_formula(carried * step.root)));
        carried = carried * step.root + c;
        sums.push_back(math(number_formula(carried)));
    }
    return document::table({top, middle, sums}, document::Role::horner);
}

// The polynomial division written out, a line each: the division and its
// quotient, then for each term of the quotient the product subtracted and
// what is left ("−(x³ − x²)", "−2x² − 24x + 26"), down to the remainder 0.
document::Block long_division(const curve::HornerStep& step, const Formula& divisor) {
    std::vector<std::vector<Line>> rows;
    rows.push_back(
        {math(document::bracketed(own_function_formula(step.dividend)) + document::operation(":") +
              divisor + document::relation("=") + own_function_formula(step.quotient))});
    // What is still to be divided, brought down by one product per round. For (x² − 3x + 2) : (x −
    // 1) = x − 2, the first round subtracts x² − x and leaves −2x + 2; the second subtracts −2x +
    // 2 and leaves 0.
    RationalPolynomial left = step.dividend;
    for (int k = step.quotient.degree(); k >= 0; --k) {
        const auto power = static_cast<std::size_t>(k);
        const Rational q = step.quotient.terms[power];
        // q·x^k · (x − r): what is subtracted.
        RationalPolynomial product;
        // Multiplying by (x − r) spreads one term of the quotient over two neighbouring powers: q
        // at k + 1 and −q·r at k. For q = −2, k = 0 and r = 1 that is −2x + 2.
        product.terms[power + 1] = q;
        product.terms[power] = -q * step.root;
        rows.push_back({math(document::sign(minus_sign) +
                             document::bracketed(own_function_formula(product)))});
        for (std::size_t i = 0; i < left.terms.size(); ++i) {
            left.terms[i] = left.terms[i] - product.terms[i];
        }
        rows.push_back({math(own_function_formula(left))});
    }
    return document::table(std::move(rows));
}

// Expects the candidates in pairs, a number followed by its opposite, and prints the first of each
// pair behind a ±. The list 1, −1, 2, −2 becomes "±1, ±2"; another order would drop candidates
// from the display.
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
    // A negative root turns the operation into a plus and is shown without its sign, so −1/2 gives
    // x + 1/2 and not two signs in a row.
    const bool below_zero = curve::sign(root) < 0;
    return document::bracketed(math("x") + document::operation(below_zero ? "+" : minus_sign) +
                               number_formula(below_zero ? -root : root));
}

// Why a polynomial of even degree without a sign change has no root: it
// tends to +∞ (or −∞) at both ends, and every low (high) point lies above
// (below) the axis, "g(0) = 1 > 0".
Line no_root_reason(const RationalPolynomial& g, std::string_view name) {
    // The argument needs the extreme points of g, so g gets a curve discussion of its own. It
    // holds for an even degree without real roots; otherwise the two ends could differ in sign or
    // a turning point could lie on the axis.
    const curve::PolynomialDiscussion d = curve::discuss(g);
    // The leading coefficient settles the sign at both ends, since the degree is even. Where it is
    // positive, the lowest points decide whether the curve meets the axis, so minima are
    // collected; where it is negative, maxima.
    const int ends = curve::sign(g.terms[static_cast<std::size_t>(g.degree())]);
    const PointType turning = ends > 0 ? PointType::minimum : PointType::maximum;
    const Formula function = math(name) + math("(x)");
    Formula values;
    int count = 0;
    for (const curve::CurvePoint& p : d.extrema) {
        if (p.type != turning) {
            continue;
        }
        // Counts the points that are listed, because one point and several take different wording
        // below.
        ++count;
        values += (values.empty() ? Formula{} : document::separator(","));
        // An exact place is written into the brackets with its exact value; a rounded one gives a
        // rounded value and names the place after it. The comparison with 0 is printed from ends
        // and not checked against p.y, so it relies on g having no root.
        values += p.x.exact ? math(name) + document::bracketed(coordinate(p.x)) +
                                  document::relation("=") + value_formula(p.y) + sign_relation(ends)
                            : function + rounded_formula(p.y_hundredths) + sign_relation(ends) +
                                  document::words(wording::at_place) + math("x") + coordinate(p.x);
    }
    const std::string_view points = count == 1 ? (ends > 0 ? wording::minimum : wording::maximum)
                                               : (ends > 0 ? wording::minima : wording::maxima);
    return document::phrase(count == 1 ? wording::no_root_one_turn : wording::no_root_turns,
                            {function + math("\u2192") + infinity(ends) +
                                 document::words(wording::for_word) + math("x \u2192 \u00B1\u221E"),
                             points, values, function + sign_relation(ends)});
}

// What is left without a rational root, bracketed and halved.
void add_numeric(StepList& steps, const Solving& s, std::string_view name, int group) {
    // The values are those of the polynomial bracketed (what is left, each
    // root once), named g where it is not a named function itself, such as
    // a factor of a product.
    const RationalPolynomial& bracketed_polynomial = s.square_free;
    // The function's own name may stand in front of the values only if the bracketed polynomial is
    // the whole one. After a guess or a factored-out x it is a different polynomial, and f(1)
    // would then state a wrong value.
    const bool itself = !name.empty() && bracketed_polynomial == s.p;
    const std::string g = itself ? std::string(name) : std::string("g");  // a name, no word
    // s.roots also holds roots found by earlier steps, which do not count here. An exact root is
    // tested by putting it into the polynomial, a rounded one by the polynomial it was isolated
    // in.
    const bool any_root = std::any_of(s.roots.begin(), s.roots.end(), [&](const RealRoot& r) {
        return r.exact ? curve::sign(curve::value_at(bracketed_polynomial, r.value)) == 0
                       : r.isolating == bracketed_polynomial;
    });
    const Formula equation = own_function_formula(s.remaining) + math("= 0");
    // Three endings: all candidates were tried and are listed, there were too many and their
    // number is given, or no count exists and the numbers are called too large to guess.
    Line l = !s.too_many_candidates
                 ? document::phrase(wording::no_rational_root, {equation, candidate_list(s.tried)})
             : s.candidate_count > 0
                 ? document::phrase(wording::too_many_candidates,
                                    {equation, std::to_string(s.candidate_count)})
                 : document::phrase(wording::too_large_to_guess, {equation});
    if (any_root) {
        l.text(wording::by_bisection);
    }
    steps.weigh_next(group, 1);  // every candidate tried
    steps.add(std::move(l));
    if (!itself) {
        Line named_g = math(math("g(x) =") + own_function_formula(bracketed_polynomial));
        // The two differ where what is left has repeated roots. The line then says that g has the
        // same roots, so the reader can see why g is examined in place of the equation.
        if (bracketed_polynomial != s.remaining) {
            named_g = document::phrase(wording::same_roots,
                                       {named_g, own_function_formula(s.remaining) + math("= 0")});
        }
        steps.add(std::move(named_g));
    }
    // Without a root there is nothing to bracket, and the step gives the reason why the curve
    // stays on one side of the axis.
    if (!any_root) {
        steps.add(no_root_reason(bracketed_polynomial, g));
        return;
    }
    for (const RealRoot& r : s.roots) {
        if (r.exact) {
            // Rational after all: met by the halving, or recognised as the
            // simplest fraction in a narrow bracket.
            if (s.too_many_candidates) {
                // Needed where the candidates were not all tried. If they were, a rational root
                // already stands in an earlier step and is passed over.
                steps.add(document::phrase(wording::put_in_is_root,
                                           {math("x =") + surd_formula(r.value),
                                            math("0 \u21D2 x =") + surd_formula(r.value)}));
            }
            continue;
        }
        // The sign at the upper end is written as the opposite of this one. That holds because the
        // polynomial has each root once and so changes sign there; at a double root it would touch
        // the axis and keep its sign. For x³ − x − 1 between 1 and 2 the values are −1 and 5.
        const int low_sign = curve::sign(curve::value_at(bracketed_polynomial, r.isolated_low));
        steps.weigh_next(group, 1);
        const auto at = [&](const Rational& x, int sign_there) {
            return math(g) + document::bracketed(place_formula(x)) +
                   judged_value(curve::value_at(bracketed_polynomial, x)) +
                   sign_relation(sign_there);
        };
        // Shows two brackets around the same root, the first one that isolates it and the narrow
        // one from which the decimals are read. Both carry the same pair of signs.
        steps.add(document::phrase(
            wording::one_root_between,
            {at(r.isolated_low, low_sign) + document::separator(",") +
                 at(r.isolated_high, -low_sign),
             at(r.low, low_sign) + document::separator(",") + at(r.high, -low_sign) +
                 math("\u21D2 x") + rounded_formula(r.decimals, r.places)}));
    }
}

// Each root guessed among the divisors and divided off by the Horner
// scheme: the guess 1, the division 1.
void add_guesses(StepList& steps, const Solving& s, std::string_view name,
                 std::string_view found_word, int group, bool named, Division way) {
    // The dividend of a step is what the earlier divisions left over, so the steps have to be
    // written in their stored order.
    for (const curve::HornerStep& step : s.guesses) {
        Line guess =
            document::phrase(wording::guess_root, {whole_number_formula(step.constant_term)});
        // With a leading coefficient of ±1 a rational root is a whole number, so the hint about
        // fractions is left out. In 2x³ − 3x² − 3x + 2 = 0 it is needed: 1/2 is a divisor of 2
        // divided by a divisor of 2, and it is a root.
        if (step.leading_term != 1 && step.leading_term != -1) {
            guess += document::phrase(wording::guess_also_divided,
                                      {whole_number_formula(step.leading_term)});
        }
        guess.text(wording::guess_found);
        // "f(1) = 0" is written only while the dividend is still the named polynomial itself. Once
        // x or a linear factor has been divided off, the root is put into the shorter polynomial,
        // which has no name of its own.
        if (named && step.dividend == s.p) {
            guess.math(math(name) + document::bracketed(number_formula(step.root)) + math("= 0"));
        } else {
            guess +=
                document::phrase(wording::put_in, {math("x =") + number_formula(step.root),
                                                   own_function_formula(step.dividend), math("0")});
        }
        guess += document::phrase(wording::is_root,
                                  {math("\u21D2 x =") + number_formula(step.root), found_word});
        steps.weigh_next(group, 1);
        steps.add(std::move(guess));
        steps.weigh_next(group, 1);
        const Formula divisor = linear_divisor(step.root);
        const bool horner_scheme = way == Division::horner;
        // The table, the note on the other accepted way and the product below all belong to this
        // one step and are attached through the reference before the next step is added.
        document::Step& division = steps.add(document::phrase(
            horner_scheme ? wording::horner_division : wording::long_division, {divisor}));
        document::append(division, horner_scheme ? horner(step) : long_division(step, divisor));
        // Names the way that was not chosen: the long division beside Horner's scheme, and the
        // scheme beside the long division.
        division.accepted =
            text(horner_scheme ? wording::accepted_division : wording::accepted_horner);
        // Closes with the factored form, for example x² − 3x + 2 = (x − 1)·(x − 2), whose second
        // bracket is what the next guess or the method works on.
        document::append(division, math(own_function_formula(step.dividend) + math("=") + divisor +
                                        math("\u00B7") +
                                        document::bracketed(own_function_formula(step.quotient))));
    }
}

// √z for z = r + s·√d > 0 as two roots where it is their sum: when
// r² − s²·d is the square of a rational c, √(r ± s√d) = √((r + c)/2) ±
// √((r − c)/2), so √(5 − 2√6) = √3 − √2 and √(3 + 2√2) = √2 + 1.
std::optional<Formula> denested_root(const Surd& z) {
    const Rational& r = z.rational_part;
    const Rational& s = z.root_factor;
    // This is z times its conjugate r − s√d. For 7 + 4√3 it is 49 − 48 = 1, so c = 1 and the roots
    // are √4 and √3, together 2 + √3.
    const Rational n = r * r - s * s * curve::rational(z.radicand);
    // With r > 0 and n ≥ 0, c is at most r, so both radicands (r ± c)/2 below are not negative.
    if (curve::sign(r) <= 0 || curve::sign(n) < 0) {
        return std::nullopt;
    }
    const Surd c = curve::square_root(n);
    // Without a rational c the root cannot be split this way. For 4 + √2, n is 16 − 2 = 14 and the
    // caller keeps the nested root alone.
    if (!c.is_rational()) {
        return std::nullopt;
    }
    const Rational half = curve::rational(1, 2);
    const Surd larger = curve::square_root((r + c.rational_part) * half);
    const Surd smaller = curve::square_root((r - c.rational_part) * half);
    if (larger.is_rational() || smaller.is_rational()) {
        // One of them whole or a fraction: together one surd, "1 + √2".
        return surd_formula(curve::sign(s) > 0 ? larger + smaller : larger - smaller);
    }
    // Two irrational roots stay two terms, since a Surd holds one radicand and theirs differ when
    // z is irrational. The larger comes first, so a difference is positive, as a square root has
    // to be.
    return surd_formula(larger) + document::operation(curve::sign(s) > 0 ? "+" : minus_sign) +
           surd_formula(smaller);
}

// What is left after the guesses, solved by its method.
void add_method(StepList& steps, const Solving& s, std::string_view name, SolvingMethods formula,
                int group) {
    switch (s.method) {
        case curve::Method::none:
            break;
        case curve::Method::linear:
        case curve::Method::quadratic:
            // The guesses may have used up the whole polynomial. A constant is then left, which
            // has no equation to solve, and neither a step nor a weight is added.
            if (s.remaining.degree() >= 1) {
                steps.weigh_next(group, 1);
                add_formula(steps, s.formula, "x", curve::formula_roots(s.formula), formula);
            }
            break;
        // Here s.formula is the quadratic in z, not in x. x⁴ − 5x² + 4 = 0 turns into z² − 5z + 4
        // = 0 with z = 1 and z = 4, and each z then gives a step back to x: ±1 and ±2.
        case curve::Method::biquadratic: {
            steps.weigh_next(group, 1);
            Formula substituted = math("z = x\u00B2");
            // The p-q formula of a monic equation starts from p and q: the
            // equation in z is written here, where nothing else shows it.
            if (formula.quadratic == QuadraticFormula::pq && s.formula.a == curve::rational(1)) {
                RationalPolynomial in_z;
                in_z.terms[2] = s.formula.a;
                in_z.terms[1] = s.formula.b;
                in_z.terms[0] = s.formula.c;
                substituted +=
                    document::separator(":") + own_function_formula(in_z, "z") + math("= 0");
            }
            steps.add(document::phrase(wording::substitution, {substituted}));
            const std::vector<Surd> zs = curve::formula_roots(s.formula);
            steps.weigh_next(group, 1);
            add_formula(steps, s.formula, "z", zs, formula);
            for (const Surd& z : zs) {
                steps.weigh_next(group, 1);  // back to x
                // square_equals covers a rational z of any sign, so a negative one ends there as
                // "no solution" and 0 gives x = 0.
                if (z.is_rational()) {
                    steps.add(square_equals("x", z.rational_part));
                    continue;
                }
                const Formula square = math("x\u00B2 =") + surd_formula(z);
                // An irrational z cannot be 0, so this case is always a negative number and the
                // printed "< 0" holds.
                if (curve::sign(z) <= 0) {
                    steps.add(document::phrase(wording::no_solution_after, {square + math("< 0")}));
                } else {
                    Formula roots = square + math("\u21D2 x =") + document::sign("\u00B1") +
                                    document::root(surd_formula(z));
                    // The split form is an addition to the nested root, never a replacement. It
                    // goes in brackets because the ± in front applies to both of its terms.
                    if (const std::optional<Formula> denested = denested_root(z)) {
                        roots += document::relation("=") + document::sign("\u00B1") +
                                 document::bracketed(*denested);
                    }
                    steps.add(math(std::move(roots)));
                }
            }
            break;
        }
        // What is left is a constant times the square of square_base, and s.formula solves that
        // base. For example x⁴ − 2x³ − x² + 2x + 1 = (x² − x − 1)², so solving x² − x − 1 = 0 is
        // enough and both roots count twice. The constant in front is not 0 and moves no root.
        case curve::Method::square:
            steps.weigh_next(group, 1);
            steps.add(document::phrase(
                wording::every_root_double,
                {own_function_formula(s.remaining) + document::relation("=") +
                     leading_factor(
                         s.remaining.terms[static_cast<std::size_t>(s.remaining.degree())]) +
                     document::power(document::bracketed(own_function_formula(s.square_base)),
                                     document::number("2")),
                 own_function_formula(s.square_base) + math("= 0")}));
            steps.weigh_next(group, 1);
            add_formula(steps, s.formula, "x", curve::formula_roots(s.formula), formula);
            break;
        case curve::Method::numeric:
            add_numeric(steps, s, name, group);
            break;
    }
}

}  // namespace

// x² = c solved, as a teacher writes it: "x² = 9 ⇒ x = ±3",
// "x² = 8 ⇒ x = ±√8 = ±2√2 ≈ ±2,83", "x² = −4 < 0: keine Lösung".
Line square_equals(std::string_view unknown, const Rational& c) {
    const Formula square = power_of(unknown, 2) + document::relation("=") + number_formula(c);
    // The sign is settled before the root is taken, as a negative number has no real one. Zero
    // gets its own line so that no "±0" appears.
    const int s = curve::sign(c);
    if (s < 0) {
        return document::phrase(wording::no_solution_after, {square + math("< 0")});
    }
    const Formula solved =
        square + math("\u21D2") + document::name(unknown) + document::relation("=");
    if (s == 0) {
        return math(solved + math("0"));
    }
    const Surd root = curve::square_root(c);
    const Formula plus_minus = document::sign("\u00B1");
    // A rational root is exact and ends the line: c = 9/4 gives ±3/2 without decimals.
    if (root.is_rational()) {
        return math(solved + plus_minus + surd_formula(root));
    }
    Formula line = solved + plus_minus + document::root(number_formula(c));
    if (simpler_root(c, root)) {
        line += document::relation("=") + plus_minus + surd_formula(root);
    }
    // root is the positive one, so a single ± covers both solutions, for the exact form as for the
    // decimals.
    return math(line + document::relation(APPROX) + plus_minus + told_decimals(root));
}

// " (doppelte Lösung)", " (dreifache Nullstelle)"; nothing for a simple one.
Line multiple_solution(int times, std::string_view word) {
    return times > 1 ? document::phrase(
                           wording::multiple_root,
                           {wording::multiplicity_adjective[static_cast<std::size_t>(times)], word})
                     : Line{};
}

// The value a sign test judges: "= −25", or rounded where it has more
// decimals, "≈ −0,041", never to 0.
Formula judged_value(const Rational& v) {
    // A value with at most two decimals is written exactly. 1/4 times 100 is 25, so it gets "=";
    // −0.041 times 100 is −4.1, so it gets "≈".
    if ((v * curve::rational(100)).is_whole()) {
        return document::relation("=") + place_formula(v);
    }
    return document::relation(APPROX) + told_decimals(curve::surd_of(v));
}

// p(x) = 0 solved, step by step; `name` is the function's ("f", "f′").
// Each step of the method weighs 1 for `group`'s points: the factoring
// out, each guessed root and its division, the substitution, the formula,
// each root bracketed.
void add_solving(StepList& steps, const Solving& s, std::string_view name,
                 std::string_view root_word, SolvingMethods formula, int group, bool named) {
    const int degree = s.p.degree();
    const Formula function = math(name) + math("(x)");
    // A root of f is a zero of f; one of f′ a solution of f′(x) = 0.
    const std::string_view found_word = name == "f" ? wording::zero_word : wording::solution_word;
    // The zero polynomial has to be caught before the constant case, whose line states a value ≠
    // 0.
    if (s.every_x) {
        steps.add(math(function + math("= 0")).text(wording::for_every_x_stop));
        return;
    }
    if (degree == 0) {
        steps.add(document::phrase(
            wording::no_root,
            {function + document::relation("=") + number_formula(s.p.terms[0]) + math("\u2260 0"),
             root_word}));
        return;
    }
    const auto power = power_of("x", static_cast<std::size_t>(s.x_power));
    // Nothing but the power of x is left, so there is no bracket to solve. 3x² = 0 gives x = 0 as
    // a double root and the work ends here.
    if (s.x_power > 0 && s.rest.degree() == 0) {
        // c·x^k = 0: x = 0 alone, in one line.
        Line l = math((named ? function + math("= 0 \u21D4") : Formula{}) +
                      own_function_formula(s.p) + math("= 0 \u21D2 x = 0"));
        l += multiple_solution(s.x_power, found_word);
        steps.add(std::move(l));
        return;
    }
    // A factor of a product is solved with named set to false, because its equation stands for no
    // function of its own and "f(x) = 0" would be wrong for it.
    if (named) {
        steps.add(math(function + math("= 0 \u21D4") + own_function_formula(s.p) + math("= 0")));
    }
    // x³ − 3x² + 2x = 0 becomes x·(x² − 3x + 2) = 0, so x = 0 is settled here and the steps after
    // it deal with the bracket alone.
    if (s.x_power > 0 && s.rest.degree() > 0) {
        steps.weigh_next(group, 1);
        Line l = math(power);
        l.text(wording::factor_out)
            .math(power + math("\u00B7") + document::bracketed(own_function_formula(s.rest)) +
                  math("= 0 \u21D2 x = 0"));
        l += multiple_solution(s.x_power, found_word);
        l.text(wording::alternative)
            .math(own_function_formula(s.rest) + math("= 0"))
            .text(wording::null_product);
        steps.add(std::move(l));
    }
    add_guesses(steps, s, name, found_word, group, named, formula.division);
    add_method(steps, s, name, formula, group);
}

// The zeros of a product, factor by factor.
void add_factored_zeros(StepList& steps, const curve::FactoredForm& form, SolvingMethods formula,
                        int group) {
    // Starts the product with the constant, if leading_factor shows one. The loop builds two texts
    // side by side: the whole product, and the list of equations it splits into, joined by "or".
    Formula product = leading_factor(form.constant);
    Line each;
    for (std::size_t i = 0; i < form.factors.size(); ++i) {
        const curve::PolynomialFactor& f = form.factors[i];
        // Only a plain x goes without brackets; a base such as x − 2 or 2x needs them to be read
        // as one factor.
        const bool simple = f.base.degree() == 1 && f.base.terms[0].is_zero() &&
                            f.base.terms[1] == curve::rational(1);
        Formula written = simple ? math("x") : document::bracketed(own_function_formula(f.base));
        if (f.power > 1) {
            written =
                document::power(std::move(written), document::number(std::to_string(f.power)));
        }
        product += (i == 0 ? Formula{} : document::operation("\u00B7")) + written;
        if (i > 0) {
            each.text(wording::alternative);
        }
        // One factor alone: its base is 0, "(x² − 2)² = 0 ⇒ x² − 2 = 0", not
        // the same equation again; x² = 0 is solved on its own line.
        const bool base_alone = f.power == 1 || (form.factors.size() == 1 && !simple);
        // With several factors the power stays in this list, as in (x − 1)² = 0, and is resolved
        // when the factor gets its own step below.
        each.math((base_alone ? own_function_formula(f.base) : written) + math("= 0"));
    }
    Line l = math(math("f(x) = 0 \u21D4") + product + math("= 0 \u21D2"));
    l += each;
    // One factor: only the constant divided off, which is never 0.
    if (form.factors.size() > 1) {
        l.text(wording::null_product);
    } else if (form.constant != curve::rational(1)) {
        l += document::phrase(wording::divided_by, {number_formula(form.constant)});
    }
    steps.add(std::move(l));
    for (const curve::PolynomialFactor& f : form.factors) {
        // The base is solved without its power, so the multiplicities in s know nothing of it. The
        // text in times adds that fact; the index is capped at 4, so higher powers share the last
        // word while the number itself is still printed.
        const Solving s = curve::solve(f.base);
        const std::string times =
            f.power > 1
                ? document::phrase_words(wording::because_of_power,
                                         {std::to_string(f.power),
                                          wording::multiplicity_predicate[static_cast<std::size_t>(
                                              std::min(f.power, 4))]})
                : std::string();
        const bool simple = f.base.degree() == 1 && f.base.terms[0].is_zero();
        if (simple && f.power == 1) {
            continue;  // x = 0 stands in the line above
        }
        steps.weigh_next(group, 1);  // each factor solved
        if (simple) {
            steps.add(Line{}.math(power_of("x", static_cast<std::size_t>(f.power)) +
                                  math("= 0 \u21D2 x = 0")) +=
                      document::phrase(wording::in_brackets, {times}));
            continue;
        }
        // A linear base has exactly one root, so roots[0] exists and one line is enough. (x − 2)³
        // gives x − 2 = 0, x = 2 and the remark on the power 3.
        if (f.base.degree() == 1) {
            steps.add(Line{}.math(own_function_formula(f.base) + math("= 0 \u21D2 x") +
                                  root_formula(s.roots[0])) +=
                      times.empty() ? Line{} : document::phrase(wording::in_brackets, {times}));
            continue;
        }
        // The empty name makes add_numeric call the polynomial g, and the roots are called
        // solutions, since they belong to the factor's equation and not to f directly.
        add_solving(steps, s, "", wording::solution_word, formula, group, false);
        // Where the base has no solution there is nothing to count twice.
        if (!times.empty() && !s.roots.empty()) {
            // The remark is a step of its own because it applies to all roots of the factor at
            // once.
            steps.add(text(times));
        }
    }
}

// Lists the roots in their stored order, and gives an empty line if there are none. With an empty
// kind just the places are named; otherwise each root carries its multiplicity, simple ones
// included, with 4 and above sharing one word.
Line roots_summary(const Solving& s, std::string_view kind) {
    Line l;
    for (const RealRoot& r : s.roots) {
        if (!l.empty()) {
            l.text(wording::list_between);
        }
        l.math(math("x") + root_formula(r));
        if (!kind.empty()) {
            l += document::phrase(wording::multiple_root,
                                  {wording::multiplicity_adjective[static_cast<std::size_t>(
                                       std::min(r.multiplicity, 4))],
                                   kind});
        }
    }
    return l;
}

}  // namespace solution
