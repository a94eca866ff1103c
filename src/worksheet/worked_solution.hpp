#pragma once

// The whole way to the solution of one exercise, in German school style:
// the derivatives, the zeros with the factored equation, the extreme points
// by the necessary and the sufficient condition (or the sign change of f′),
// the inflection points likewise. Every number exact.

#include <string>

#include "worksheet/exact.hpp"

namespace worksheet {

// Appends the worked solution as HTML.
void append_worked_solution(std::string& out, const ExactAnalysis& e);

}  // namespace worksheet
