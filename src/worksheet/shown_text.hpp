#pragma once

// Text from outside (file names, options as typed, lines of an input) made
// safe for a message on a terminal: nothing in it can move the cursor,
// change colours or reorder the line.

#include <cstddef>
#include <string>
#include <string_view>

namespace worksheet {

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

// Decodes the UTF-8 sequence at the front of text: its length, or 0 if it
// is none (overlong forms, surrogates and values beyond Unicode are none).
struct Utf8Sequence {
    std::size_t length = 0;
    char32_t code = 0;
};
[[nodiscard]] Utf8Sequence utf8_sequence(std::string_view text);

// Text whose invalid bytes each become U+FFFD; valid UTF-8 is kept.
[[nodiscard]] std::string valid_utf8(std::string_view bytes);

// The umlauts of German names in their composed form, as Unicode
// normalization (NFC) makes them: "u" followed by the combining diaeresis
// U+0308, as some keyboards and copies give it, becomes "\u00FC". Every
// other character stays as it is.
[[nodiscard]] std::string composed_umlauts(std::string_view utf8);

}  // namespace worksheet
