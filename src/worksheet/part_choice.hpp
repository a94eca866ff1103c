#pragma once

// The parts of a curve discussion as a teacher names them on the command
// line.

#include <optional>
#include <string>
#include <string_view>

#include "solution/parts.hpp"
#include "solution/task_parts.hpp"

namespace worksheet {

using solution::Division;
using solution::Part;
using solution::Parts;
using solution::QuadraticFormula;
using solution::textbook_order;

// A comma-separated list of part names (definitionsbereich, symmetrie,
// unendlich, y-achse, nullstellen, extrempunkte, wendepunkte, monotonie,
// kruemmung or krümmung, tangente, normale, wendetangente, steigung,
// beruehrung or berührung, von-aussen or von-außen, schnittwinkel, graph,
// alle), in any order. A tangent part may name its givens after "=":
// tangente=2 and normale=2 the place x₀, steigung=-1/2 the slope,
// beruehrung=3x-2 the line y = 3x − 2, von-aussen=0|-2 the point Q,
// schnittwinkel=3 the zero (numbers with a decimal point: the comma parts
// the list). Empty with a German message naming the wrong name and the
// option it came with.
struct PartsChoice {
    std::optional<Parts> parts;
    solution::Givens givens;
    bool given = false;  // any of the givens named
    std::string error;
};
[[nodiscard]] PartsChoice parse_parts(std::string_view typed, std::string_view option = "--teile");

}  // namespace worksheet
