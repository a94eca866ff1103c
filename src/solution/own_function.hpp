#pragma once

// A teacher's own function, any polynomial up to degree 4: how it is
// written (fractions as fractions) and the points for its graph. Its worked
// solution is the one every function has (worksheet/worked_solution.hpp).

#include <string>
#include <string_view>
#include <vector>

#include "curve/integral.hpp"
#include "curve/polynomial_discussion.hpp"
#include "document/document.hpp"
#include "document/formula.hpp"
#include "solution/points.hpp"

namespace solution {

// The same as a formula, in the unknown given ("z" for a substitution).
[[nodiscard]] document::Formula own_function_formula(const curve::RationalPolynomial& p,
                                                     std::string_view unknown = "x");
// An antiderivative's, of degree up to 5.
[[nodiscard]] document::Formula own_function_formula(const curve::Antiderivative& p,
                                                     std::string_view unknown = "x");

// Where the teacher wrote her function in decimals: each fraction of two
// numbers that is a decimal of at most six places (³⁄₂, 15/2) written as
// one (1,5; 7,5), so that the solution keeps her notation. Fractions not
// in lowest terms stay: they show a division ("x = 6/4 = 1,5").
void fractions_as_decimals(std::vector<document::Block>& blocks);
void fractions_as_decimals(document::Formula& f);

// The points for the graph, ordered from left to right, each label exact to
// two decimals.
[[nodiscard]] SheetSolution own_sheet_solution(const curve::PolynomialDiscussion& d);

}  // namespace solution
