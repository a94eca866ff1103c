#pragma once

// A polynomial of degree 2 to 4 reconstructed from properties of its graph,
// exactly: each property (a point, a zero, a double zero, an extreme,
// inflection or saddle point, a slope or a tangent at a place) turned into
// linear equations in the unknown coefficients, symmetry dropping the
// powers it rules out; the system solved by elimination in exact
// fractions, as at school, with every row kept; no solution, or more than
// one, recognised as such; and the check that each point claimed to be of a
// kind is of it. And tasks built from nice functions, whose properties use
// whole points and whose systems have one solution with no idle condition.

#include <cstddef>
#include <optional>
#include <vector>

#include "curve/built_exercises.hpp"
#include "curve/polynomial_discussion.hpp"
#include "curve/rational.hpp"

namespace curve {

enum class ConditionKind : unsigned char {
    point,             // P(x|y) lies on the graph: f(x) = y
    zero,              // a zero at x: f(x) = 0
    double_zero,       // the graph touches the x-axis at x: f(x) = 0, f′(x) = 0
    maximum,           // H(x|y): f(x) = y, f′(x) = 0
    minimum,           // T(x|y)
    extreme_place,     // an extreme point at x, its height not given: f′(x) = 0
    inflection,        // W(x|y): f(x) = y, f″(x) = 0
    inflection_place,  // an inflection point at x: f″(x) = 0
    saddle,            // S(x|y): f(x) = y, f′(x) = 0, f″(x) = 0
    slope,             // the slope m at x: f′(x) = m
    tangent,           // the tangent y = m·x + n at x: f(x) = m·x + n, f′(x) = m
    extreme_point,     // E(x|y), its kind open (a parabola's vertex): f(x) = y, f′(x) = 0
};

struct Condition {
    ConditionKind kind = ConditionKind::point;
    Rational x;
    Rational y;          // the height, where the kind has one
    Rational slope;      // slope, tangent
    Rational intercept;  // tangent
    bool operator==(const Condition&) const = default;
};

// Where a condition names the point's height: a point, a Hoch-, Tief-,
// Wende-, Sattel- or extreme point.
[[nodiscard]] bool has_height(ConditionKind kind);

// The symmetry the conditions state: to the y-axis (even powers only) or to
// the origin (odd powers only).
enum class StatedSymmetry : unsigned char { none, y_axis, origin };

struct Conditions {
    int degree = 3;
    StatedSymmetry symmetry = StatedSymmetry::none;
    std::vector<Condition> list;
    bool operator==(const Conditions&) const = default;
};

// The unknown coefficients: the powers of the ansatz, highest first (a for
// the first, b for the next, …).
[[nodiscard]] std::vector<int> ansatz_powers(int degree, StatedSymmetry symmetry);

// Σ coefficients[i]·u_i = value, u_i the unknown of ansatz_powers()[i].
struct LinearEquation {
    std::vector<Rational> coefficients;
    Rational value;
    bool operator==(const LinearEquation&) const = default;
};

// One equation of a condition: f^(order)(x) = value.
struct ConditionEquation {
    std::size_t condition = 0;  // its index in the list
    int order = 0;              // 0 for f, 1 for f′, 2 for f″
    Rational x;
    Rational value;
    LinearEquation equation;
};

// Every condition's equations, in the order of the conditions.
[[nodiscard]] std::vector<ConditionEquation> condition_equations(const Conditions& c);

// One step of the elimination. Rows are numbered from 0 in the order they
// arise: the conditions' equations first, then each new one.
struct EliminationStep {
    enum class Kind : unsigned char {
        read,         // a row with one unknown gives its value
        substituted,  // a new row: `first` with the values known so far put in
        combined,     // a new row: (p·first − q·second) / divisor
    };
    Kind kind = Kind::read;
    std::size_t row = 0;  // the row read, or the new row
    std::size_t first = 0;
    std::size_t second = 0;
    BigInteger p = 1;
    BigInteger q = 0;
    BigInteger divisor = 1;
    std::size_t unknown = 0;  // read: the unknown found
    Rational value;           // and its value
    // substituted: the unknowns put in, with their values
    std::vector<std::size_t> known;
};

enum class Solvability : unsigned char {
    unique,         // one solution
    contradiction,  // none: a row came to 0 = value ≠ 0
    not_unique,     // more than one: an unknown stays free
};

struct Elimination {
    std::vector<LinearEquation> rows;
    std::vector<EliminationStep> steps;
    Solvability result = Solvability::unique;
    std::size_t failing_row = 0;  // contradiction: the row 0 = value
    std::vector<std::optional<Rational>> unknowns;
};

// The system solved as at school: each row with a single unknown read off
// and the values put into the other rows; otherwise one unknown removed
// from all rows but one by combining each with that one, whole multiples
// where the rows are whole; until every unknown is known, a row says
// 0 = value ≠ 0, or no row is left.
[[nodiscard]] Elimination eliminate(std::vector<LinearEquation> rows, std::size_t unknowns);

// Whether a claimed point is of its kind on the graph of f: an extreme,
// inflection or saddle point, or a touching of the x-axis. Conditions that
// claim no kind hold by their equations.
[[nodiscard]] bool claim_holds(const PolynomialDiscussion& d, const Condition& c);

// Where the point of a claim lies among the discussion's points: the
// extreme point (for extreme points, saddles and double zeros) or the
// inflection point at its place; none where f′ or f″ is not 0 there.
[[nodiscard]] const CurvePoint* claimed_point(const PolynomialDiscussion& d, const Condition& c);

enum class Verdict : unsigned char {
    solved,         // one function of the degree, every claim holding
    too_few,        // fewer equations than unknowns
    too_many,       // more equations than unknowns
    contradiction,  // no function meets them all
    not_unique,     // an equation follows from the others
    lower_degree,   // the one function has a lower degree
    claim_fails,    // the one function lacks a claimed kind
};

struct Reconstruction {
    std::vector<int> powers;
    std::vector<ConditionEquation> equations;
    Elimination elimination;
    Verdict verdict = Verdict::solved;
    RationalPolynomial f;           // where one function was found
    std::size_t failing_claim = 0;  // claim_fails: the condition's index
};

[[nodiscard]] Reconstruction reconstruct(const Conditions& c);

// Conditions for a task on f, built from its whole points, so that the
// system has one solution, f, with no idle condition; none where f has no
// such points. Which of the fitting sets is taken depends on f alone.
[[nodiscard]] std::optional<Conditions> nice_conditions(const PolynomialDiscussion& d);

// Functions for such tasks of a degree (2 to 4), nice by construction:
// whole coefficients up to `largest_number`, or for parabolas halves; each
// with nice conditions, the plain ones first. Each one's shape holds its
// degree alone.
[[nodiscard]] const std::vector<BuiltExercise>& reconstruction_exercises(int degree);

// What makes two such tasks equally hard: the degree, the symmetry, the
// kinds of the conditions, the size of the system and the kinds of numbers
// in its elimination.
[[nodiscard]] std::vector<int> reconstruction_route(const Conditions& c);

}  // namespace curve
