/*
 * Decodes and repairs UTF-8 one sequence at a time. The strict decoder reports length 0 for
 * anything malformed, and the two functions built on it turn that into U+FFFD and a step of one
 * byte. Composing umlauts works on the bytes directly, without decoding.
 */
#include "text/utf8.hpp"

#include <array>
#include <cstdint>

namespace text {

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
    // C0 and C1 are left out because they could begin nothing but overlong forms of ASCII, so the
    // overlong check further down needs just lengths 3 and 4.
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
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        code = (code << 6U) | (next & 0x3FU);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return {};
    }
    return {length, static_cast<char32_t>(code)};
}

Utf8Sequence next_character(std::string_view text) {
    const Utf8Sequence sequence = utf8_sequence(text);
    return sequence.length == 0 ? Utf8Sequence{1, U'\uFFFD'} : sequence;
}

std::string valid_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = utf8_sequence(bytes).length;
        if (length == 0) {
            text += "\uFFFD";
            // Skipping a single byte lets decoding resume at the next possible lead; a cut-off E2
            // 82 therefore yields two U+FFFD.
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
        // Comparing single bytes is enough, since an ASCII letter does not occur inside a
        // multi-byte sequence.
        const std::size_t base = bases.find(utf8[i]);
        if (base != std::string_view::npos && utf8.substr(i + 1).starts_with(diaeresis)) {
            text += umlauts[base];
            // Passes over the two bytes of the diaeresis; the loop's own step passes over the base
            // letter.
            i += diaeresis.size();
        } else {
            text += utf8[i];
        }
    }
    return text;
}

}  // namespace text
