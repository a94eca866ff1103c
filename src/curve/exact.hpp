#pragma once

// Exact curve sketching for f(x) = a·x² + b·x³ + c·x⁴ with whole
// coefficients: every zero, candidate and decision computed in integer
// arithmetic (128 bits, overflow checked), as a student would by hand:
// factoring out powers of x, the quadratic formula with its discriminant,
// and where the second or third derivative is 0, the sign change of the
// derivative before it. No decision uses a floating-point tolerance.

#include <array>
#include <cstdint>
#include <optional>

#include "curve/arithmetic.hpp"
#include "curve/polynomial.hpp"
#include "curve/shape.hpp"

namespace curve::exact {

__extension__ using Integer = __int128;

// A rational number in lowest terms, denominator > 0.
struct Fraction {
    Integer numerator = 0;
    Integer denominator = 1;

    [[nodiscard]] bool is_whole() const { return denominator == 1; }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

[[nodiscard]] std::optional<Fraction> make_fraction(Integer numerator, Integer denominator);
[[nodiscard]] bool less(const Fraction& x, const Fraction& y);
[[nodiscard]] double to_double(const Fraction& x);

// A real root of p·x² + q·x + r: rational, or (−q ± √D)/(2p) with D no
// square.
struct Root {
    bool rational = true;
    Fraction value;         // when rational
    bool plus_root = true;  // when irrational: the sign before √D
    double approximate = 0.0;
};

// p·x² + q·x + r = 0, solved as by hand.
struct Equation {
    Integer p = 0;
    Integer q = 0;
    Integer r = 0;
    Integer discriminant = 0;  // q² − 4pr, for p ≠ 0
    bool every_x = false;      // p = q = r = 0
    int count = 0;             // distinct real roots, ascending
    std::array<Root, 2> roots{};
};

[[nodiscard]] Equation solve_exactly(Integer p, Integer q, Integer r);

// Integer square root, when v is a perfect square.
[[nodiscard]] std::optional<Integer> exact_square_root(Integer v);

// Coefficients of f and its derivatives, highest power last: f(x) =
// terms[2]·x² + terms[3]·x³ + terms[4]·x⁴ and so on.
using Polynomial = curve::Polynomial<Integer>;

[[nodiscard]] Polynomial polynomial_of(const curve::Coefficients& k);
[[nodiscard]] Polynomial derivative(const Polynomial& f);
// x + y, exactly; empty if a step overflows.
[[nodiscard]] std::optional<Fraction> add(const Fraction& x, const Fraction& y);
// p at a rational x, exactly; empty if a step overflows.
[[nodiscard]] std::optional<Fraction> value_at(const Polynomial& p, const Fraction& x);

// f(x) = g(x − h) expanded, for g of the family: every term present.
[[nodiscard]] Polynomial shifted_polynomial(const curve::Coefficients& g, Integer h);

// p divided by (x − root) by the Horner scheme: the quotient, and the
// remainder, which is p(root). Empty if a step overflows.
struct Division {
    Polynomial quotient;
    Integer remainder = 0;
};
[[nodiscard]] std::optional<Division> divide_by_root(const Polynomial& p, Integer root);

// A whole root of p, found as a student guesses one: 0 where the constant
// term is 0, otherwise the divisor d of the constant term with the smallest
// |d| (d before −d) for which p(d) = 0. Empty if there is none.
[[nodiscard]] std::optional<Integer> guessed_root(const Polynomial& p);

// One step of solving p(x) = 0 by guessing: a whole root of `dividend`, and
// the quotient that dividing (x − root) off leaves.
struct DivisionStep {
    Integer root = 0;
    Polynomial dividend;
    Polynomial quotient;
};

// p(x) = 0 for p of degree up to 4, solved as at school: whole roots guessed
// and divided off until a quadratic (or less) remains, which is solved by the
// formula.
struct Factoring {
    std::array<DivisionStep, 4> steps{};
    int step_count = 0;
    Polynomial remaining;
    Equation rest;                 // remaining = 0, when its degree is at most 2
    bool remaining_solved = true;  // false: a cubic or quartic without a whole root is left
};

[[nodiscard]] Factoring factor_by_guessing(const Polynomial& p);

enum class Verdict : unsigned char {
    maximum,        // Hochpunkt
    minimum,        // Tiefpunkt
    saddle,         // f′ keeps its sign: Sattelpunkt
    inflection,     // Wendepunkt
    no_inflection,  // f″ keeps its sign
};

// How a candidate was decided.
enum class Test : unsigned char {
    derivative,   // the next derivative is not 0
    sign_change,  // it is 0: the sign of the derivative before it on both sides
};

struct Candidate {
    Fraction x;
    std::optional<Fraction> y;     // f(x); empty if it does not fit 128 bits
    std::optional<Fraction> next;  // f″(x) for an extremum, f‴(x) for an inflection
    Verdict verdict = Verdict::minimum;
    Test test = Test::derivative;
    // For the sign change: test points left and right, and the values
    // there of f′ (extremum) or f″ (inflection).
    Fraction left;
    Fraction right;
    std::optional<Fraction> left_value;
    std::optional<Fraction> right_value;
};

struct ExactAnalysis {
    curve::Coefficients coefficients;
    Polynomial f, f1, f2, f3;
    bool zero_polynomial = false;

    // A shifted exercise f(x) = g(x − shift), g of the family with the
    // coefficients above: f has every term, and its zeros and the roots of
    // f′ are found by guessing and dividing (zero_power, rest and critical
    // are then unused).
    Integer shift = 0;
    Factoring zero_factoring;
    Factoring critical_factoring;

    // Zeros: f(x) = x^power · (rest) with rest(0) ≠ 0.
    int zero_power = 0;
    Equation rest;  // rest(x) = 0
    int zeros = 0;  // distinct real zeros, the origin included

    // Critical points: f′(x) = x · (4c·x² + 3b·x + 2a).
    Equation critical;  // the bracket = 0
    std::array<Candidate, 3> extremum_candidates{};
    int extremum_candidate_count = 0;  // distinct, ascending

    // Inflection candidates: f″(x) = 12c·x² + 6b·x + 2a = 0.
    Equation second;
    std::array<Candidate, 2> inflection_candidates{};
    int inflection_candidate_count = 0;  // distinct, ascending

    [[nodiscard]] int extreme_points() const;     // maxima and minima
    [[nodiscard]] int inflection_points() const;  // saddle points included
};

// The degree and the numbers of distinct zeros, of the maxima, minima and
// saddle points and of the inflection points the analysis decided.
[[nodiscard]] Shape shape_of(const ExactAnalysis& e);

// The coefficients must be whole numbers within 32 bits.
[[nodiscard]] ExactAnalysis analyse_exactly(const curve::Coefficients& k);

// shape_of(analyse_exactly(k)), reached without solving: from the degree,
// the signs of the discriminants of f, f′ and f″ and whether they are
// squares. For the walks that sort millions of exercises by their shape.
[[nodiscard]] Shape family_shape(const curve::Coefficients& k);

// The exercise g shifted by h ≠ 0 (|h| ≤ 20): f(x) = g(x − h), analysed as a
// general polynomial. For h = 0, or g = 0, the same as analyse_exactly(g).
// The programs discuss a shifted exercise as any polynomial
// (curve/polynomial_discussion.hpp); this analysis, with the guessing and
// dividing above it, is kept as the tests' independent account of the same
// exercises, against which that discussion is checked.
[[nodiscard]] ExactAnalysis analyse_shifted_exactly(const curve::Coefficients& g, Integer h);

}  // namespace curve::exact
