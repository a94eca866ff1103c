#pragma once

// Text from outside (file names, options as typed, lines of an input) made
// safe for a message on a terminal: nothing in it can move the cursor,
// change colours or reorder the line.

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// UTF-8 text as it may be shown: printable characters as they are; control
// characters, the bidirectional controls and bytes that are no UTF-8 as
// escapes ("\x1B", "\u202E"). With a limit, at most that many characters of
// the text are shown, followed by "…" where some were left out.
[[nodiscard]] std::string shown(std::string_view utf8, std::size_t limit = std::string_view::npos);

// How much of a value typed by a user a message quotes, in characters.
inline constexpr std::size_t shown_value_length = 60;

// The same between German quotation marks: „text“.
[[nodiscard]] std::string in_quotes(std::string_view utf8,
                                    std::size_t limit = std::string_view::npos);

}  // namespace console
