#pragma once

// The German school steps of a curve discussion, written once for every
// function the sheet solves: the generator's exercises, their shifts, the
// exercises built from nice points and a teacher's own functions. The
// derivatives; the zeros (a power of x factored out, a product read factor by
// factor, z = x², guessed roots divided off by the Horner scheme, the
// formula, or bisection); the extreme and inflection points by the necessary
// and the sufficient condition (or the sign change of the derivative before
// it); symmetry, the behaviour for x → ±∞ and the intervals of monotonicity
// and curvature with a test place each. Every number exact.

#include <vector>

#include "curve/polynomial_discussion.hpp"
#include "document/document.hpp"
#include "solution/parts.hpp"
#include "solution/task_parts.hpp"

namespace solution {

// f′(x) = …, f″(x) = …, f‴(x) = …: a line each.
[[nodiscard]] std::vector<document::Line> derivative_lines(const curve::PolynomialDiscussion& d);

// The solution of the chosen parts as a document, in the textbook's order:
// the whole way, or (brief) the results alone. Where the function was
// written as a product, its zeros are read from the factors (Satz vom
// Nullprodukt). Each step that earns points in a class test carries its
// weight, counted for its part. Quadratic equations are solved by `formula`;
// the parts of further kinds ask what `givens` (completed) give.
[[nodiscard]] std::vector<document::Block> worked_solution(const curve::PolynomialDiscussion& d,
                                                           Parts parts, bool brief,
                                                           const curve::FactoredForm& factored = {},
                                                           SolvingMethods formula = {},
                                                           const Givens& givens = {});

// The weights of the steps, as a class test's answer key shares its points.
void note_weights(const std::vector<document::Block>& blocks, StepWeights* weights);

}  // namespace solution
