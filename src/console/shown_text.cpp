/*
 * Turns UTF-8 text into a form that can be put in a terminal message, working through it one
 * sequence at a time. Escaping comes first; quoting then wraps the escaped and possibly shortened
 * result, adding direction isolates only if right-to-left letters are left in it.
 */
#include "console/shown_text.hpp"

#include <array>

#include "text/utf8.hpp"

namespace console {
namespace {

using text::utf8_sequence;
using text::Utf8Sequence;

// Writes the digits from the highest four bits down: 0x1B with two digits takes shift 4 for "1",
// then shift 0 for "B".
void append_escape(std::string& out, std::string_view prefix, std::uint32_t value, int digits) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += hex[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
}

// Characters that change how a terminal shows what follows them.
bool needs_escape(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x061C ||
           (code >= 0x200E && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string shown(std::string_view utf8, std::size_t limit) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t characters = 0;
    while (!utf8.empty()) {
        // Tested only while text remains, so a text of exactly limit characters gets no ellipsis.
        // An escape counts as one character, however long it is written.
        if (characters == limit) {
            out += "\u2026";
            break;
        }
        const Utf8Sequence sequence = utf8_sequence(utf8);
        if (sequence.length == 0) {
            // Only one byte is consumed, so decoding resumes at the very next one.
            append_escape(out, "\\x", static_cast<unsigned char>(utf8[0]), 2);
            utf8.remove_prefix(1);
        } else {
            if (!needs_escape(sequence.code)) {
                out += utf8.substr(0, sequence.length);
            } else if (sequence.code < 0x80) {
                append_escape(out, "\\x", sequence.code, 2);
            } else {
                // Four digits suffice: the highest code that needs_escape picks is U+2069.
                append_escape(out, "\\u", sequence.code, 4);
            }
            utf8.remove_prefix(sequence.length);
        }
        ++characters;
    }
    return out;
}

namespace {

// Letters of the scripts written from right to left: Hebrew, Arabic and
// their neighbours, and their presentation forms.
bool is_right_to_left(char32_t code) {
    return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF) || (code >= 0x10800 && code <= 0x10FFF) ||
           (code >= 0x1E800 && code <= 0x1EFFF);
}

bool has_right_to_left(std::string_view utf8) {
    while (!utf8.empty()) {
        const Utf8Sequence sequence = utf8_sequence(utf8);
        if (sequence.length == 0) {
            // Skipping a byte that does not decode keeps the loop advancing.
            utf8.remove_prefix(1);
            continue;
        }
        if (is_right_to_left(sequence.code)) {
            return true;
        }
        utf8.remove_prefix(sequence.length);
    }
    return false;
}

}  // namespace

std::string in_quotes(std::string_view utf8, std::size_t limit) {
    std::string text = shown(utf8, limit);
    // Right-to-left text would carry the message's own words around it
    // along; isolated (U+2068 … U+2069) it stays between its quotes.
    if (has_right_to_left(text)) {
        // Added after shown(), which would have escaped these two controls as well.
        text = "\u2068" + text + "\u2069";
    }
    return "\u201E" + text + "\u201C";
}

}  // namespace console
