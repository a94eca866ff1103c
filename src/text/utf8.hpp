#pragma once

// UTF-8, decoded in one place: a sequence's length and code point (overlong
// forms, surrogates and values beyond Unicode refused), text made valid, and
// the composed form of German umlauts.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Decodes the UTF-8 sequence at the front of text: its length, or 0 if it
// is none (overlong forms, surrogates and values beyond Unicode are none).
struct Utf8Sequence {
    std::size_t length = 0;
    char32_t code = 0;
};
[[nodiscard]] Utf8Sequence utf8_sequence(std::string_view text);

// The character at the front of non-empty text, for a reader that goes on
// past bad bytes: a byte that begins no sequence is U+FFFD of length 1.
[[nodiscard]] Utf8Sequence next_character(std::string_view text);

// Text whose invalid bytes each become U+FFFD; valid UTF-8 is kept.
[[nodiscard]] std::string valid_utf8(std::string_view bytes);

// The umlauts of German names in their composed form, as Unicode
// normalization (NFC) makes them: "u" followed by the combining diaeresis
// U+0308, as some keyboards and copies give it, becomes "\u00FC". Every
// other character stays as it is.
[[nodiscard]] std::string composed_umlauts(std::string_view utf8);

}  // namespace text
