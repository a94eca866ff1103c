#pragma once

// A teacher's own function, any polynomial up to degree 4: how it is
// written (fractions as fractions) and the points for its graph. Its worked
// solution is the one every function has (worksheet/worked_solution.hpp).

#include <string>
#include <string_view>

#include "curve/integral.hpp"
#include "curve/polynomial_discussion.hpp"
#include "document/formula.hpp"
#include "solution/points.hpp"

namespace solution {

// The same as a formula, in the unknown given ("z" for a substitution).
[[nodiscard]] document::Formula own_function_formula(const curve::RationalPolynomial& p,
                                                     std::string_view unknown = "x");
// An antiderivative's, of degree up to 5.
[[nodiscard]] document::Formula own_function_formula(const curve::Antiderivative& p,
                                                     std::string_view unknown = "x");

// The points for the graph, ordered from left to right, each label exact to
// two decimals.
[[nodiscard]] SheetSolution own_sheet_solution(const curve::PolynomialDiscussion& d);

}  // namespace solution
