/*
 * Decodes UTF-8 one sequence at a time and builds displayable text on top of that. utf8_sequence
 * is the shared decoder: it reports length 0 for bytes that form no character, and its callers
 * then consume exactly one byte, so their loops always advance and a damaged byte does not swallow
 * intact neighbours. shown replaces what would steer a terminal by escapes, in_quotes puts
 * quotation marks around its result, and valid_utf8 only repairs.
 */
#include "worksheet/shown_text.hpp"

#include <array>

namespace worksheet {
namespace {

// Works from the highest digit down: 0x1B with 2 digits gives 1 at shift 4, then B at shift 0. A
// value needing more digits would lose its upper ones; the code points needs_escape picks end at
// 0x2069, so 4 are enough.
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

Utf8Sequence utf8_sequence(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return {1, lead};
    }
    // A lead of 0xC0 or 0xC1 could only begin an overlong form, and bytes from 0x80 to 0xBF only
    // continue a character, so none of them starts one here.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U) {
            return {};
        }
        // Each following byte adds six bits: E2 80 A6 gives 2, then 0x80, then 0x2026.
        code = (code << 6U) | (next & 0x3FU);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return {};
    }
    return {length, static_cast<char32_t>(code)};
}

std::string shown(std::string_view utf8, std::size_t limit) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t characters = 0;
    while (!utf8.empty()) {
        // Tested while text is still left, so a text of exactly limit characters gets no ellipsis;
        // "abc" with limit 2 becomes "ab…". An escape counts as one character, however long it
        // prints.
        if (characters == limit) {
            out += "\u2026";
            break;
        }
        const Utf8Sequence sequence = utf8_sequence(utf8);
        if (sequence.length == 0) {
            append_escape(out, "\\x", static_cast<unsigned char>(utf8[0]), 2);
            utf8.remove_prefix(1);
        } else {
            if (!needs_escape(sequence.code)) {
                out += utf8.substr(0, sequence.length);
            } else if (sequence.code < 0x80) {
                append_escape(out, "\\x", sequence.code, 2);
            } else {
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
        // Added only after shown, which would have turned the isolates themselves into escapes.
        text = "\u2068" + text + "\u2069";
    }
    return "\u201E" + text + "\u201C";
}

std::string valid_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = utf8_sequence(bytes).length;
        if (length == 0) {
            text += "\uFFFD";
            bytes.remove_prefix(1);
        } else {
            text += bytes.substr(0, length);
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string composed_umlauts(std::string_view utf8) {
    constexpr std::string_view diaeresis = "\u0308";
    constexpr std::string_view bases = "aouAOU";
    constexpr std::array<std::string_view, 6> umlauts = {"\u00E4", "\u00F6", "\u00FC",
                                                         "\u00C4", "\u00D6", "\u00DC"};
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::size_t base = bases.find(utf8[i]);
        // Going byte by byte works because an ASCII letter never occurs inside a multi-byte
        // character. At the last byte substr gives an empty view, which does not match.
        if (base != std::string_view::npos && utf8.substr(i + 1).starts_with(diaeresis)) {
            text += umlauts[base];
            // Skips the two bytes of U+0308; the loop's own step passes the base letter.
            i += diaeresis.size();
        } else {
            text += utf8[i];
        }
    }
    return text;
}

}  // namespace worksheet
