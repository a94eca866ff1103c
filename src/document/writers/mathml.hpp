#pragma once

// A formula as MathML, which screen readers speak as mathematics ("x
// squared", "the fraction one over two") and browsers set.

#include <string>

#include "document/formula.hpp"

namespace document::mathml {

// One <math> element.
[[nodiscard]] std::string formula_xml(const Formula& f);

}  // namespace document::mathml
