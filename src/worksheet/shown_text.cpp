#include "worksheet/shown_text.hpp"

#include <array>

namespace worksheet {
namespace {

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

std::string quoted(std::string_view utf8, std::size_t limit) {
    return "\u201E" + shown(utf8, limit) + "\u201C";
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

}  // namespace worksheet
