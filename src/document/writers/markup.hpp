#pragma once

// Text inside HTML, SVG, MathML and the XML of a Word file: the one escape
// they share.

#include <string>
#include <string_view>

namespace document {

// & < > " ' as references, a control character, which XML 1.0 forbids
// (tab and line ends aside), as a blank, and the two non-characters it
// forbids, U+FFFE and U+FFFF, as U+FFFD.
void append_escaped(std::string& out, std::string_view text);
[[nodiscard]] std::string escaped(std::string_view text);

}  // namespace document
