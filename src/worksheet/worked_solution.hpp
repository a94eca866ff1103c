#pragma once

// The whole way to the solution of one exercise, in German school style:
// the derivatives, the zeros with the factored equation, the extreme points
// by the necessary and the sufficient condition (or the sign change of f′),
// the inflection points likewise. Every number exact.

#include <string>

#include "worksheet/exact.hpp"

namespace worksheet {

// "−3", "5/4", "−1/2"
[[nodiscard]] std::string fraction_text(const Fraction& x);

// A polynomial in the usual notation with x for x¹ and its constant as a
// number: "−12x² − 6x − 2", "−24x − 6", "0".
[[nodiscard]] std::string polynomial_text(const Polynomial& p);

// Appends the worked solution as HTML.
void append_worked_solution(std::string& out, const ExactAnalysis& e);

}  // namespace worksheet
