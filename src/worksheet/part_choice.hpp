#pragma once

// The parts of a curve discussion as a teacher names them on the command
// line.

#include <optional>
#include <string>
#include <string_view>

#include "solution/parts.hpp"

namespace worksheet {

using solution::Part;
using solution::Parts;
using solution::QuadraticFormula;
using solution::textbook_order;

// A comma-separated list of part names (definitionsbereich, symmetrie,
// unendlich, y-achse, nullstellen, extrempunkte, wendepunkte, monotonie,
// kruemmung or krümmung, graph, alle), in any order. Empty with a German
// message naming the wrong name and the option it came with.
struct PartsChoice {
    std::optional<Parts> parts;
    std::string error;
};
[[nodiscard]] PartsChoice parse_parts(std::string_view typed, std::string_view option = "--teile");

}  // namespace worksheet
