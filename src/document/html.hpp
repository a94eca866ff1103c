#pragma once

// The document as HTML: formulas as text with true signs and superscript
// powers, as the sheet has always shown them.

#include <string>
#include <vector>

#include "document/document.hpp"

namespace document::html {

// A formula as HTML text: "x<sub>1,2</sub> = (0 ± √576) / (−8)", "&lt;"
// for "<".
[[nodiscard]] std::string formula_text(const Formula& f);

// A line as HTML text, its words escaped.
[[nodiscard]] std::string line_text(const Line& line);

// The blocks as HTML elements, one after another.
void write_blocks(std::string& out, const std::vector<Block>& blocks);

}  // namespace document::html
