/*
 * Writes the task of finding a polynomial from properties of its graph: its statement, its worked
 * solution, and the message where the conditions lead to no such function. The mathematics is done
 * by curve::reconstruct and curve::discuss; the code here turns their equations, elimination steps
 * and points into formulas and lines. An unknown is known by its index, which is the same in the
 * letters, the powers, a row's coefficients and the elimination's values. A row is known by its
 * index too, which numeral writes as I, II, III. The solution doesn't look at the verdict, so
 * reconstruction_failure is the one to ask first.
 */
#include "solution/reconstruction.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "solution/numbers.hpp"
#include "solution/own_function.hpp"
#include "solution/wording_de.hpp"

namespace solution {
namespace {

using curve::Condition;
using curve::ConditionKind;
using curve::Conditions;
using curve::EliminationStep;
using curve::LinearEquation;
using curve::Rational;
using document::Formula;
using document::Line;
using document::math;
using document::StepList;
using document::text;

using Kind = ConditionKind;

// The row's name: I, II, III, … (rows counted from 0).
std::string numeral(std::size_t row) {
    // Taken greedily from the largest down, with 40, 9 and 4 as entries of their own so that no
    // letter stands four times: row 13 is n = 14, which takes X and then IV. Without a 90 the
    // numerals keep their usual form up to 89.
    static constexpr std::array<std::pair<std::size_t, std::string_view>, 7> digits = {{
        {50, "L"},
        {40, "XL"},
        {10, "X"},
        {9, "IX"},
        {5, "V"},
        {4, "IV"},
        {1, "I"},
    }};
    std::string out;
    std::size_t n = row + 1;
    for (const auto& [value, letters] : digits) {
        for (; n >= value; n -= value) {
            out += letters;
        }
    }
    return out;
}

// The index counts the unknowns, not the powers: in ax⁴ + bx² + c the letter b is unknown 1 and
// belongs to x².
std::string_view letter(std::size_t unknown) { return wording::coefficient_letters[unknown]; }

// "f", "f′", "f″", "f‴", "f⁗".
std::string derivative_name(int order) {
    // The order is the index, without a check, so it must lie between 0 and 4.
    static constexpr std::array<std::string_view, 5> names = {"f", "f\u2032", "f\u2033", "f\u2034",
                                                              "f\u2057"};
    return std::string(names[static_cast<std::size_t>(order)]);
}

// The coefficient before a letter or a power: "3", "−", "¹⁄₄"; nothing for 1.
Formula factor_before(const Rational& c, bool first) {
    Formula f;
    const bool negative = curve::sign(c) < 0;
    // The first term carries its minus as a sign and leaves out a plus; a later term is joined by
    // an operation, so it has one of the two in front in either case.
    if (first) {
        f += negative ? document::sign(MINUS) : Formula{};
    } else {
        f += document::operation(negative ? MINUS : "+");
    }
    const Rational size = curve::absolute(c);
    // For 1 and −1 only the sign is left, so a letter must follow what is returned; on its own the
    // factor would vanish.
    if (size == curve::rational(1)) {
        return f;
    }
    if (!size.is_whole()) {
        return f + document::small_fraction(whole_number_formula(size.numerator),
                                            whole_number_formula(size.denominator));
    }
    return f + whole_number_formula(size.numerator);
}

// Σ c_i·u_i as a student writes it: "8a + 4b + 2c + d", "0" for none.
Formula linear_formula(const std::vector<Rational>& coefficients) {
    Formula f;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        if (!coefficients[i].is_zero()) {
            // Whether a term is the first is read from f, not from i, because leading coefficients
            // may be 0: (0, 2, 0, 1) becomes "2b + d", without a plus in front.
            f += factor_before(coefficients[i], f.empty()) + math(letter(i));
        }
    }
    return f.empty() ? document::number("0") : f;
}

Formula equation_formula(const LinearEquation& row) {
    return linear_formula(row.coefficients) + document::relation("=") + number_formula(row.value);
}

// The ansatz's derivative of the order: each unknown with its factor and
// power, "3ax² + 2bx + c".
Formula ansatz_formula(const std::vector<int>& powers, int order) {
    Formula f;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const int k = powers[i];
        // A power below the order has been differentiated away, as the constant has in f′.
        if (k < order) {
            continue;
        }
        // Differentiating x^k as often as the order says brings down k·(k − 1)·…: for k = 3 and
        // order 2 that is 3·2 = 6 with the power x¹, so ax³ turns into 6ax.
        int factor = 1;
        for (int j = 0; j < order; ++j) {
            factor *= k - j;
        }
        f += factor_before(curve::rational(factor), f.empty());
        f += math(letter(i)) + power_of("x", static_cast<std::size_t>(k - order));
    }
    return f.empty() ? document::number("0") : f;
}

Formula of_x(int order) { return math(derivative_name(order) + "(x)"); }

Formula point_of(std::string_view letter_name, const Rational& x, const Rational& y) {
    return point_at(letter_name, number_formula(x), number_formula(y));
}

// "x = 2".
Formula place_of(const Rational& x) { return math("x =") + number_formula(x); }

// The line y = m·x + n.
Formula line_formula(const Rational& m, const Rational& n) {
    // The terms are stored by power, x⁰ first, so n comes before m.
    curve::RationalPolynomial p;
    p.terms[0] = n;
    p.terms[1] = m;
    return math("y =") + own_function_formula(p);
}

bool at_origin(const Condition& c) { return c.x.is_zero() && c.y.is_zero(); }

// How a condition names its point in the solution: "H(2|4)", "Stelle x = 2".
Line condition_name(const Condition& c, int degree) {
    // A kind that fixes a point is named by its letter and coordinates; one that fixes only a
    // place, or is about a slope there, leaves the switch and is named by x. Only an extreme point
    // depends on the degree, being the vertex of a parabola.
    switch (c.kind) {
        case Kind::point:
            return math(point_of(wording::point_letter, c.x, c.y));
        case Kind::zero:
        case Kind::double_zero:
            // A zero has the height 0 by its kind, so 0 is written here and c.y isn't read.
            return math(point_of(wording::zero_letter, c.x, Rational{}));
        case Kind::maximum:
            return math(point_of(wording::maximum_letter, c.x, c.y));
        case Kind::minimum:
            return math(point_of(wording::minimum_letter, c.x, c.y));
        case Kind::inflection:
            return math(point_of(wording::inflection_letter, c.x, c.y));
        case Kind::saddle:
            return math(point_of(wording::saddle_letter, c.x, c.y));
        case Kind::extreme_point:
            return math(point_of(degree == 2 ? wording::vertex_letter : wording::extremum_letter,
                                 c.x, c.y));
        case Kind::extreme_place:
        case Kind::inflection_place:
        case Kind::slope:
        case Kind::tangent:
            break;
    }
    return document::phrase(wording::place_name, {place_of(c.x)});
}

// The verb and the clause after it that state a condition on the sheet.
std::pair<std::string_view, Line> clause_of(const Condition& c, int degree) {
    // The verb is returned apart from its clause so that reconstruction_statement can leave it out
    // where the clause before has the same one. At the origin a fixed wording replaces the letter
    // and the coordinates.
    const auto in = [&](std::string_view pattern, std::string_view origin_pattern,
                        std::string_view letter_name) {
        return at_origin(c) ? text(origin_pattern)
                            : document::phrase(pattern, {point_of(letter_name, c.x, c.y)});
    };
    switch (c.kind) {
        case Kind::point:
            return {wording::goes_verb,
                    at_origin(c) ? text(wording::through_origin)
                                 : document::phrase(wording::through_point,
                                                    {point_of(wording::point_letter, c.x, c.y)})};
        case Kind::zero:
            return {wording::has_verb, document::phrase(wording::zero_at, {place_of(c.x)})};
        case Kind::double_zero:
            return {wording::touches_verb,
                    document::phrase(wording::touches_axis_at, {place_of(c.x)})};
        case Kind::maximum:
            return {wording::has_verb,
                    in(wording::maximum_in, wording::maximum_in_origin, wording::maximum_letter)};
        case Kind::minimum:
            return {wording::has_verb,
                    in(wording::minimum_in, wording::minimum_in_origin, wording::minimum_letter)};
        case Kind::extreme_place:
            return {wording::has_verb,
                    document::phrase(wording::extreme_place_at, {place_of(c.x)})};
        case Kind::inflection:
            return {wording::has_verb, in(wording::inflection_in, wording::inflection_in_origin,
                                          wording::inflection_letter)};
        case Kind::inflection_place:
            return {wording::has_verb,
                    document::phrase(wording::inflection_place_at, {place_of(c.x)})};
        case Kind::saddle:
            return {wording::has_verb,
                    in(wording::saddle_in, wording::saddle_in_origin, wording::saddle_letter)};
        case Kind::extreme_point:
            // A parabola's is its Scheitelpunkt.
            return {wording::has_verb,
                    degree == 2 ? document::phrase(wording::vertex_in,
                                                   {point_of(wording::vertex_letter, c.x, c.y)})
                                : document::phrase(wording::extremum_in,
                                                   {point_of(wording::extremum_letter, c.x, c.y)})};
        case Kind::slope:
            return {wording::has_verb, document::phrase(wording::slope_at_place,
                                                        {place_of(c.x), number_formula(c.slope)})};
        case Kind::tangent:
            return {wording::has_verb,
                    document::phrase(wording::tangent_at,
                                     {place_of(c.x), line_formula(c.slope, c.intercept)})};
    }
    // Each kind returns from its case above; this only gives the function an end with a value.
    return {wording::has_verb, Line{}};
}

// Where the claim is decided: the point of the discussion at its place.
const curve::CurvePoint* checked_point(const curve::PolynomialDiscussion& d, const Condition& c) {
    return curve::claimed_point(d, c);
}

// A point, a zero, a slope and a tangent are settled once their equations hold. The other kinds
// say more than their equations do: f(x) = x³ meets f′(0) = 0 and still has no extreme point
// there. They are claims, to be checked on the function found.
bool is_claim(const Condition& c) {
    return c.kind != Kind::point && c.kind != Kind::zero && c.kind != Kind::slope &&
           c.kind != Kind::tangent;
}

// The kind a claimed point turns out to be, as the check names it.
std::string_view kind_word(const Condition& c, const curve::CurvePoint& p) {
    // A double zero and a saddle are named after the claim, before the type is looked at: the
    // types have no double zero, and the switch below has no word of its own for a saddle.
    if (c.kind == Kind::double_zero) {
        return wording::double_zero_kind;
    }
    if (c.kind == Kind::saddle) {
        return wording::saddle_kind;
    }
    switch (p.type) {
        case curve::PointType::maximum:
            return wording::maximum;
        case curve::PointType::minimum:
            return wording::minimum;
        case curve::PointType::inflection:
            return wording::inflection;
        case curve::PointType::saddle:
        case curve::PointType::no_inflection:
            break;
    }
    return wording::no_inflection;
}

// The test of a claim: "f″(2) = −3 < 0", or the sign change of the
// derivative where the next one is 0 there.
Formula claim_test(const Condition& c, const curve::CurvePoint& p) {
    const bool inflection =
        c.kind == Kind::inflection || c.kind == Kind::inflection_place || c.kind == Kind::saddle;
    // Inflection and saddle points are decided by f‴, extreme points and double zeros by f″.
    const int order = inflection ? 3 : 2;
    // One value of the next derivative settles it. For an extreme point its sign tells maximum
    // from minimum, so the sign is shown; for an inflection point it is enough that the value
    // isn't 0.
    if (p.decision == curve::Decision::next_derivative) {
        const int s = curve::sign(p.next);
        return math(derivative_name(order)) + document::bracketed(number_formula(c.x)) +
               document::relation("=") + surd_formula(p.next) +
               (inflection ? math("\u2260 0") : sign_relation(s));
    }
    // The next derivative is 0 at the place and decides nothing, so the one below it is shown on
    // both sides with its signs. For f(x) = x⁴ at 0, f″(0) = 0, but f′(−1) = −4 < 0 and f′(1) = 4
    // > 0 show a minimum.
    const std::string before = derivative_name(order - 1);
    return math(derivative_name(order)) + document::bracketed(number_formula(c.x)) + math("= 0") +
           document::separator(",") + math(before) + document::bracketed(place_formula(p.left)) +
           document::relation("=") + number_formula(p.left_value) +
           sign_relation(curve::sign(p.left_value)) + document::separator(",") + math(before) +
           document::bracketed(place_formula(p.right)) + document::relation("=") +
           number_formula(p.right_value) + sign_relation(curve::sign(p.right_value));
}

// "b = 0 und d = 0".
Formula known_values(const EliminationStep& s, const curve::Elimination& e) {
    Formula f;
    for (std::size_t i = 0; i < s.known.size(); ++i) {
        if (i > 0) {
            f += document::separator(",");
        }
        // The values are read from the elimination's result and dereferenced without a check, so
        // each unknown listed as known must have received its value.
        f += math(letter(s.known[i])) + document::relation("=") +
             number_formula(*e.unknowns[s.known[i]]);
    }
    return f;
}

// "V − 2·VI", "3·II + I", "(3·II − 2·I) : 2".
std::string combination_text(const EliminationStep& s) {
    const auto times = [](const curve::BigInteger& k, std::size_t row) {
        return (k == 1 ? std::string() : whole_number_text(k) + "\u00B7") + numeral(row);
    };
    std::string out = times(s.p, s.first);
    out += s.q < 0 ? " + " : " " + std::string(MINUS) + " ";
    out += times(curve::magnitude(s.q), s.second);
    if (s.divisor != 1) {
        out = "(" + out + ") : " + whole_number_text(s.divisor);
    }
    return out;
}

Line with_row_mark(Line line, std::size_t row) {
    line += document::phrase(wording::row_mark, {numeral(row)});
    return line;
}

// What the elimination weighs beside a condition (1), the ansatz, the
// function and each check (1 each).
constexpr int elimination_weight = 2;

// "⇒ b = −27" after a row with one unknown, where its factor is not 1.
Formula value_read(const EliminationStep& read, const LinearEquation& row) {
    // A row such as c = 4 already states the value, so there is nothing to add and the formula
    // stays empty, which add_elimination tests for. A factor of −1 still gets its arrow.
    if (row.coefficients[read.unknown] == curve::rational(1)) {
        return {};
    }
    return math("\u21D2") + math(letter(read.unknown)) + document::relation("=") +
           number_formula(read.value);
}

// The elimination row by row: each new row with how it arose, the value a
// row with one unknown gives beside it ("(X) ⇒ b = −27"), and each value
// read from a row of the system itself ("Aus II: 2b = 0 ⇒ b = 0"). The
// elimination weighs as a whole, on the line that finds the last value, so
// that every condition and check earns its share however long the way.
void add_elimination(StepList& steps, const curve::Elimination& e, std::size_t system_rows,
                     int group) {
    // The reads are gathered first, by row, because the line that introduces a row also shows the
    // value read from it, and that read is a separate step. The last read marks the line that
    // finishes the elimination.
    std::vector<const EliminationStep*> read_of(e.rows.size(), nullptr);
    const EliminationStep* last_read = nullptr;
    for (const EliminationStep& s : e.steps) {
        if (s.kind == EliminationStep::Kind::read) {
            read_of[s.row] = &s;
            last_read = &s;
        }
    }
    for (const EliminationStep& s : e.steps) {
        const LinearEquation& row = e.rows[s.row];
        const EliminationStep* read = read_of[s.row];
        // A row without a read has a null pointer here, and so has last_read if nothing was read
        // at all; testing read first keeps those two from counting as equal.
        const bool completes = read != nullptr && read == last_read;
        if (s.kind == EliminationStep::Kind::read) {
            // The rows of the system come first in e.rows, so a lower index means a row that was
            // already there. A value from a derived row has been shown on that row's own line and
            // gets no second one. This also keeps the weight from being given twice, as a derived
            // row got it where it was introduced.
            if (s.row < system_rows) {
                if (completes) {
                    steps.weigh_next(group, elimination_weight);
                }
                steps.add(
                    document::phrase(wording::read_from_row,
                                     {numeral(s.row), equation_formula(row) + value_read(s, row)}));
            }
            continue;
        }
        Line line =
            s.kind == EliminationStep::Kind::substituted
                ? document::phrase(wording::substituted_into,
                                   {known_values(s, e), numeral(s.first), equation_formula(row)})
                : document::phrase(wording::combined_rows,
                                   {combination_text(s), equation_formula(row)});
        // The mark goes in before the value, so that the numeral names the equation and not what
        // was read from it.
        line = with_row_mark(std::move(line), s.row);
        if (read != nullptr && !value_read(*read, row).empty()) {
            line.text(" ").math(value_read(*read, row));
        }
        if (completes) {
            steps.weigh_next(group, elimination_weight);
        }
        steps.add(std::move(line));
    }
}

}  // namespace

document::Line reconstruction_statement(const Conditions& c) {
    // All clauses are collected before any is written, because the joining words depend on how
    // many there are and a verb on the clause before. A stated symmetry comes first, then the
    // conditions in the order given.
    std::vector<std::pair<std::string_view, Line>> clauses;
    if (c.symmetry != curve::StatedSymmetry::none) {
        clauses.emplace_back(wording::is_verb, text(c.symmetry == curve::StatedSymmetry::y_axis
                                                        ? wording::symmetric_y_axis
                                                        : wording::symmetric_origin));
    }
    for (std::size_t i = 0; i < c.list.size(); ++i) {
        const Condition& k = c.list[i];
        // The slope at an inflection point named just before is its
        // tangent's; a point on the y-axis is where the graph cuts it.
        if (k.kind == Kind::slope && i > 0 && c.list[i - 1].kind == Kind::inflection &&
            c.list[i - 1].x == k.x) {
            // Only the condition directly before is looked at, so the order of the list decides
            // this wording. The place isn't repeated, as the inflection point has just named it.
            clauses.emplace_back(
                wording::has_verb,
                document::phrase(wording::inflection_tangent_slope, {number_formula(k.slope)}));
        } else if (k.kind == Kind::point && k.x.is_zero() && !k.y.is_zero()) {
            // The origin is kept out of this case, since clause_of has words of its own for a
            // graph through it.
            clauses.emplace_back(
                wording::cuts_verb,
                document::phrase(wording::cuts_y_axis_at, {math("y =") + number_formula(k.y)}));
        } else {
            clauses.push_back(clause_of(k, c.degree));
        }
    }
    Line all;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        if (i > 0) {
            all.text(i + 1 == clauses.size() ? wording::list_last : wording::list_between);
        }
        // A verb shared with the clause before is said once.
        if (i == 0 || clauses[i].first != clauses[i - 1].first) {
            // Only neighbours are compared, so a verb that returns after a different one is
            // written again.
            all.text(std::string(clauses[i].first) + " ");
        }
        all += clauses[i].second;
    }
    return document::phrase(wording::reconstruction_statement, {std::to_string(c.degree), all});
}

void add_reconstruction_steps(StepList& steps, const Conditions& c, bool brief, int group) {
    // Both results are worked out afresh from the conditions, and the verdict isn't read. The
    // conditions must be ones for which reconstruction_failure returns an empty string.
    const curve::Reconstruction r = curve::reconstruct(c);
    const curve::PolynomialDiscussion d = curve::discuss(r.f);
    // In brief only the function and its checks are written; the ansatz, the equations and the
    // elimination are left out together with their weights.
    if (!brief) {
        // The ansatz and the derivatives the conditions ask for.
        if (c.symmetry != curve::StatedSymmetry::none) {
            steps.add(text(c.symmetry == curve::StatedSymmetry::y_axis ? wording::ansatz_y_axis
                                                                       : wording::ansatz_origin));
        }
        int highest = 0;  // the highest derivative the conditions ask for
        for (const curve::ConditionEquation& e : r.equations) {
            highest = std::max(highest, e.order);
        }
        steps.weigh_next(group, 1);
        steps.add(document::phrase(
            wording::ansatz, {of_x(0) + document::relation("=") + ansatz_formula(r.powers, 0)}));
        // Starts at 1 whatever the highest order is, so a condition on f″ shows f′ on the way.
        // Where all conditions are about f itself, highest stays 0 and no derivative is written.
        for (int order = 1; order <= highest; ++order) {
            steps.add(
                math(of_x(order) + document::relation("=") + ansatz_formula(r.powers, order)));
        }
        // One equation per line: "H(2|4): f(2) = 4 ⇒ 8a + 4b + 2c + d = 4 (I)".
        for (std::size_t i = 0; i < r.equations.size(); ++i) {
            const curve::ConditionEquation& e = r.equations[i];
            const Formula equation = math(derivative_name(e.order)) +
                                     document::bracketed(number_formula(e.x)) +
                                     document::relation("=") + number_formula(e.value) +
                                     math("\u21D2") + equation_formula(e.equation);
            // Relies on the equations of one condition standing next to each other. H(2|4) gives
            // f(2) = 4 and f′(2) = 0: the first line names the point, the second is the bare
            // equation and earns the one point for both.
            const bool first_of_condition = i == 0 || r.equations[i - 1].condition != e.condition;
            // Each condition weighs 1, on its last equation.
            const bool last_of_condition =
                i + 1 == r.equations.size() || r.equations[i + 1].condition != e.condition;
            if (last_of_condition) {
                steps.weigh_next(group, 1);
            }
            steps.add(with_row_mark(
                first_of_condition
                    ? document::phrase(wording::condition_equation,
                                       {condition_name(c.list[e.condition], c.degree), equation})
                    : math(equation),
                i));
        }
        // The system, aligned, and its elimination row by row.
        std::vector<std::vector<Line>> rows;
        // The numerals count as the marks on the equations above do, and the elimination's rows go
        // on from there, so a reader can follow a row from its condition to its value.
        for (std::size_t i = 0; i < r.equations.size(); ++i) {
            const LinearEquation& row = r.equations[i].equation;
            // The equals sign goes into the cell of the right side, so the signs stand below one
            // another however long the left sides are.
            rows.push_back({text(numeral(i)), math(linear_formula(row.coefficients)),
                            math(math("=") + number_formula(row.value))});
        }
        // The table is appended to this step while it is still the last one, before the
        // elimination adds steps of its own.
        document::Step& system = steps.add(text(wording::linear_system));
        document::append(system, document::table(std::move(rows), document::Role::system));
        add_elimination(steps, r.elimination, r.equations.size(), group);
    }
    steps.weigh_next(group, 1);
    steps.add(
        document::phrase(wording::function_found, {math("f(x) =") + own_function_formula(r.f)}));
    // Each claimed kind checked on the function found.
    const bool any_claim = std::any_of(c.list.begin(), c.list.end(), is_claim);
    // Without a claim the equations already cover all that was asked; the full solution says so,
    // the brief one simply ends with the function.
    if (!any_claim) {
        if (!brief) {
            steps.add(text(wording::no_check_needed));
        }
        return;
    }
    // The checks are gathered in a list of their own and appended to this step at the end, so
    // nothing is added to steps while the reference to it is in use.
    document::Step& check = steps.add(text(wording::check_heading));
    StepList checks;
    for (const Condition& k : c.list) {
        const curve::CurvePoint* p = checked_point(d, k);
        // A claim with no point of the discussion at its place gets neither a line nor a weight.
        if (!is_claim(k) || p == nullptr) {
            continue;
        }
        checks.weigh_next(group, 1);
        checks.add(math(
            claim_test(k, *p) + math("\u21D2") +
            document::words(std::string(kind_word(k, *p)) + std::string(wording::check_mark))));
    }
    document::append(check, std::move(checks).block());
}

// Empty for a solved reconstruction, otherwise one message for the verdict. Each case reads the
// fields that belong to its verdict, such as the failing row or the failing claim. The result is a
// plain string, so formulas pass through plain_text.
std::string reconstruction_failure(const Conditions& c, const curve::Reconstruction& r) {
    using curve::Verdict;
    using document::phrase_words;
    using document::plain_text;
    std::string letters;
    for (std::size_t i = 0; i < r.powers.size(); ++i) {
        letters += (i > 0 ? ", " : "") + std::string(letter(i));
    }
    // The message counts equations, not conditions: a maximum at H(2|4) counts as two, against
    // four unknowns for a general cubic.
    const std::string equations = std::to_string(r.equations.size());
    const std::string unknowns = std::to_string(r.powers.size());
    switch (r.verdict) {
        case Verdict::solved:
            return "";
        case Verdict::too_few:
            return phrase_words(wording::too_few_conditions, {equations, unknowns, letters});
        case Verdict::too_many:
            return phrase_words(wording::too_many_conditions, {equations, unknowns, letters});
        case Verdict::contradiction:
            // A system contradicts itself where a row comes down to 0 = c with c not 0; the right
            // side of the failing row is what the message shows.
            return phrase_words(
                wording::contradicting_conditions,
                {std::to_string(c.degree),
                 plain_text(number_formula(r.elimination.rows[r.elimination.failing_row].value))});
        case Verdict::not_unique: {
            // Names the first unknown left without a value, even if several are free. The verdict
            // has to guarantee that there is one, because the position found is used as an index
            // without comparing it with the end.
            const auto free =
                std::find_if(r.elimination.unknowns.begin(), r.elimination.unknowns.end(),
                             [](const std::optional<Rational>& u) { return !u; });
            return phrase_words(wording::conditions_not_unique,
                                {std::string(letter(static_cast<std::size_t>(
                                    free - r.elimination.unknowns.begin())))});
        }
        case Verdict::lower_degree:
            return phrase_words(wording::lower_degree_result,
                                {plain_text(own_function_formula(r.f)), std::to_string(c.degree)});
        case Verdict::claim_fails: {
            const Condition& k = c.list[r.failing_claim];
            // The function found is discussed again to say what really is at the claimed place. No
            // point there, or one that is no inflection after all, gives the same answer: no
            // special point.
            const curve::PolynomialDiscussion d = curve::discuss(r.f);
            const curve::CurvePoint* p = curve::claimed_point(d, k);
            std::string_view is = wording::is_no_special_point;
            if (p != nullptr) {
                is = p->type == curve::PointType::maximum      ? wording::is_maximum
                     : p->type == curve::PointType::minimum    ? wording::is_minimum
                     : p->type == curve::PointType::saddle     ? wording::is_saddle
                     : p->type == curve::PointType::inflection ? wording::is_inflection
                                                               : wording::is_no_special_point;
            }
            // The same clause_of that words the statement is used here, so the message quotes the
            // claim as the sheet puts it.
            const auto [verb, clause] = clause_of(k, c.degree);
            return phrase_words(wording::claim_fails,
                                {"\u201E" + std::string(verb) + " " + plain_text(clause) + "\u201C",
                                 plain_text(own_function_formula(r.f)), std::string(is)});
        }
    }
    return "";
}

}  // namespace solution
