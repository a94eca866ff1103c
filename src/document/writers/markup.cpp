#include "document/writers/markup.hpp"

namespace document {

void append_escaped(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // U+FFFE and U+FFFF, which XML forbids too, as the replacement sign.
        if (c == '\xEF' && text.substr(at, 2) == "\xEF\xBF" && at + 2 < text.size() &&
            (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) {
            out += "\uFFFD";
            // The loop's own step passes the third byte of the sequence.
            at += 2;
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case '\t':
            case '\n':
            case '\r':
                out += c;
                break;
            default:
                // Without the cast, a platform with signed char would see the bytes of UTF-8
                // letters such as ä as negative, so below 0x20, and turn them into blanks.
                out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    append_escaped(out, text);
    return out;
}

}  // namespace document
