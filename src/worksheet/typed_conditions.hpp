#pragma once

// Properties of a graph as a teacher types them, to find the function from
// (--steckbrief): "Grad 3; W(0|0); H(2|4)". Each property is one item
// between semicolons:
//   Grad 3                      the degree, 2 to 4 (required)
//   P(1|2), f(1)=2              a point of the graph
//   N(2)                        a zero; B(3) where the graph touches the x-axis
//   H(2|4), T(2|4)              a Hoch- or Tiefpunkt
//   E(2), E(2|5)                an extreme point at x = 2, its kind open
//   W(1|2), W(1)                an inflection point, with or without its height
//   S(1|2)                      a saddle point; for degree 2 the vertex
//   f'(1)=3                     the slope at x = 1
//   t(1): y=2x-1                the tangent at x = 1
//   achsensymmetrisch, punktsymmetrisch   symmetry to the y-axis or the origin
// Numbers are whole, fractions or decimals with a point or a comma.

#include <string>
#include <string_view>

#include "worksheet/typed_function.hpp"

namespace worksheet {

// The function the properties fix, with them; or, in `error`, what is
// wrong (in German): a property not understood, or why they fix no
// function of the degree with every kind claimed.
[[nodiscard]] FunctionText parse_conditions(std::string_view typed);

}  // namespace worksheet
