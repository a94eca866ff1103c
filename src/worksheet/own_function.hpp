#pragma once

// The worked solution of a teacher's own function, any polynomial up to
// degree 4: its German text, exact forms (fractions, square roots) with
// their decimal values, and the points for the graph.

#include <string>

#include <vector>

#include "curve/polynomial_discussion.hpp"
#include "document/document.hpp"
#include "worksheet/class_test.hpp"
#include "worksheet/parts.hpp"
#include "worksheet/solution.hpp"

namespace worksheet {

// "½x⁴ − 2x² + 6": fractions as fractions, the usual order and signs.
[[nodiscard]] std::string own_polynomial_text(const curve::RationalPolynomial& p);

// The same as a formula.
[[nodiscard]] document::Formula own_function_formula(const curve::RationalPolynomial& p);

// The solution of the chosen parts as a document: the whole way, or
// (brief) the results alone. Where the function was written as a product,
// its zeros are read from the factors (Satz vom Nullprodukt). Each step that
// earns points in a class test carries its weight, counted for its part.
[[nodiscard]] std::vector<document::Block> own_solution(const curve::PolynomialDiscussion& d,
                                                        Parts parts, bool brief,
                                                        const curve::FactoredForm& factored = {});

// The points for the graph, ordered from left to right.
[[nodiscard]] SheetSolution own_sheet_solution(const curve::PolynomialDiscussion& d);

}  // namespace worksheet
