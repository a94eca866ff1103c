#pragma once

// One equation p(x) = 0 solved as at school, step by step: a power of x
// factored out, a product read factor by factor, z = x², guessed roots
// divided off by the Horner scheme, the a-b-c or the p-q formula, or
// bisection where no root is rational. Each step of the method carries its
// weight for the points of an answer key.

#include <string_view>

#include "curve/equation.hpp"
#include "curve/rational.hpp"
#include "document/document.hpp"
#include "solution/parts.hpp"
#include "solution/wording_de.hpp"

namespace solution {

// p(x) = 0 solved, step by step; `name` is the function's ("f", "f′"), and
// `root_word` what its roots are called where there is none ("Nullstellen",
// "Stellen"). Each step of the method weighs 1 for `group`'s points: the
// factoring out, each guessed root and its division, the substitution, the
// formula, each root bracketed. Unnamed, the equation is not written again
// first.
//
// With `no_points` for the group the steps are written without weights:
// where the solving is one piece of a larger task, which weighs its result
// as a whole.
inline constexpr int no_points = -1;
void add_solving(document::StepList& steps, const curve::Solving& s, std::string_view name,
                 std::string_view root_word, SolvingMethods formula, int group, bool named = true);

// The zeros of f written as a product, factor by factor (Satz vom
// Nullprodukt).
void add_factored_zeros(document::StepList& steps, const curve::FactoredForm& form,
                        SolvingMethods formula, int group);

// The roots listed: "x = −1 (doppelte Nullstelle), x = 2 (einfache
// Nullstelle)"; without a kind, without the brackets.
[[nodiscard]] document::Line roots_summary(const curve::Solving& s, std::string_view kind);

// x² = c solved, as a teacher writes it: "x² = 9 ⇒ x = ±3",
// "x² = 8 ⇒ x = ±√8 = ±2√2 ≈ ±2,83", "x² = −4 < 0: keine Lösung".
[[nodiscard]] document::Line square_equals(std::string_view unknown, const curve::Rational& c);

// " (doppelte Lösung)", " (dreifache Nullstelle)"; nothing for a simple one.
[[nodiscard]] document::Line multiple_solution(int times,
                                               std::string_view word = wording::solution_word);

// The value a sign test judges: "= −25", or rounded where it has more
// decimals, "≈ −0,041", never to 0.
[[nodiscard]] document::Formula judged_value(const curve::Rational& v);

}  // namespace solution
