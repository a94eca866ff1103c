/*
 * Turns formulas, lines and blocks into HTML by appending to one output string. write_blocks hands
 * its blocks to write_block, which gets the text of headings, paragraphs and table cells from
 * line_text, and that in turn calls formula_text for the pieces that are formulas. Steps contain
 * blocks themselves, so write_block and write_step call each other, and a flag tells a block that
 * it sits inside a list item. Text is escaped at the moment it is appended; strings that come back
 * from these functions are already markup and must not be escaped again.
 */
#include "document/html.hpp"

#include <array>
#include <string_view>

namespace document::html {
namespace {

// Working byte by byte does not harm UTF-8, since the bytes of a longer character are never equal
// to an ASCII sign. Quotation marks pass unchanged, so the result suits text between tags, not the
// value of an attribute.
void append_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
}

// An exponent of digits as superscript digits, anything else raised.
void append_exponent(std::string& out, const Formula& exponent) {
    static constexpr std::array<std::string_view, 10> raised = {
        "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    // A lone number such as 7 becomes "⁷" without a tag. An exponent of several nodes, such as n +
    // 1, goes through formula_text and may hold markup of its own within the sup element.
    if (exponent.nodes.size() == 1 && exponent.nodes.front().atom == Atom::number) {
        for (const char c : exponent.nodes.front().text) {
            if (c >= '0' && c <= '9') {
                out += raised[static_cast<std::size_t>(c - '0')];
            }
        }
        return;
    }
    out += "<sup>" + formula_text(exponent) + "</sup>";
}

// Digits of a number in small raised or lowered glyphs: ¹⁄₂.
void append_small_digits(std::string& out, const Formula& f, bool up) {
    static constexpr std::array<std::string_view, 10> raised = {
        "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    static constexpr std::array<std::string_view, 10> lowered = {
        "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
        "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    // Reads only the text of the nodes at the top level, so numerator and denominator are expected
    // to be plain numbers.
    for (const Node& n : f.nodes) {
        for (const char c : n.text) {
            if (c >= '0' && c <= '9') {
                out += (up ? raised : lowered)[static_cast<std::size_t>(c - '0')];
            }
        }
    }
}

// Relations and words stand between blanks, except at the front of a
// formula or a bracket, and after what already ends with a blank.
bool blank_before(const Formula& f, std::size_t i) {
    if (i == 0) {
        return false;
    }
    const Node& before = f.nodes[i - 1];
    switch (before.atom) {
        case Atom::open:
        case Atom::sign:
        case Atom::relation:
        case Atom::operation:
        case Atom::words:
            return false;
        case Atom::separator:
            return before.text == "|";
        default:
            return true;
    }
}

}  // namespace

// Calls itself for the parts of a compound node. What such a call returns is appended as it is,
// because a second escaping would turn "&lt;" into "&amp;lt;" and show the entity instead of the
// sign.
std::string formula_text(const Formula& f) {
    std::string out;
    for (std::size_t i = 0; i < f.nodes.size(); ++i) {
        const Node& n = f.nodes[i];
        switch (n.atom) {
            case Atom::number:
            case Atom::name:
            case Atom::sign:
            case Atom::open:
            case Atom::close:
                append_escaped(out, n.text);
                break;
            case Atom::relation:
            case Atom::words:
                out += blank_before(f, i) ? " " : "";
                append_escaped(out, n.text);
                out += ' ';
                break;
            case Atom::operation:
                // The blanks are added around the escaped text, whereas a sign is written tight
                // against its operand.
                out += ' ';
                append_escaped(out, n.text);
                out += ' ';
                break;
            case Atom::separator:
                append_escaped(out, n.text);
                out += n.text == "|" ? "" : " ";
                break;
            case Atom::fraction:
                out += formula_text(n.parts[0]) + "/" + formula_text(n.parts[1]);
                break;
            case Atom::small:
                append_small_digits(out, n.parts[0], true);
                // The fraction slash U+2044 joins the raised and the lowered digits, unlike the
                // "/" of an ordinary fraction.
                out += "\u2044";
                append_small_digits(out, n.parts[1], false);
                break;
            case Atom::root:
                out += "\u221A" + formula_text(n.parts[0]);
                break;
            case Atom::power:
                out += formula_text(n.parts[0]);
                append_exponent(out, n.parts[1]);
                break;
            case Atom::index:
                out += formula_text(n.parts[0]) + "<sub>" + formula_text(n.parts[1]) + "</sub>";
                break;
            case Atom::together:
                // The class name is the link to a style sheet; the span itself changes nothing in
                // the text, so a new name here has to be matched there.
                out += "<span class=\"intervall\">" + formula_text(n.parts[0]) + "</span>";
                break;
        }
    }
    return out;
}

// Pieces follow one another with nothing in between, so blanks between words and a formula must be
// part of the text pieces.
std::string line_text(const Line& line) {
    std::string out;
    for (const Inline& piece : line.pieces) {
        if (piece.is_formula) {
            out += formula_text(piece.formula);
        } else {
            append_escaped(out, piece.text);
        }
    }
    return out;
}

namespace {

// Declared ahead because write_step needs it, while write_block in turn calls write_step for a
// list.
void write_block(std::string& out, const Block& b, bool nested);

void write_step(std::string& out, const Step& s) {
    out += "<li>";
    for (const Block& b : s.content) {
        // Passing true keeps paragraphs in the item free of p tags and lets a list inside a step
        // end without a line break.
        write_block(out, b, true);
    }
    out += "</li>\n";
}

void write_block(std::string& out, const Block& b, bool nested) {
    switch (b.kind) {
        case Block::Kind::heading:
            // Only the first line is used, and it must exist: front() on an empty vector is
            // undefined. The level goes into both tags unchanged, so it has to be a heading level
            // that HTML knows.
            out += "<h" + std::to_string(b.level) + ">" + line_text(b.lines.front()) + "</h" +
                   std::to_string(b.level) + ">\n";
            return;
        case Block::Kind::paragraph: {
            if (nested) {
                // Lines within a step go on as one text.
                for (const Line& line : b.lines) {
                    out += line_text(line);
                }
                return;
            }
            out += b.role == Role::derivatives ? "<p class=\"ableitungen\">" : "<p>";
            for (std::size_t i = 0; i < b.lines.size(); ++i) {
                // The break goes in front of each line but the first, so a paragraph of one line
                // has none and no paragraph ends with one.
                out += (i == 0 ? "" : "<br>\n") + line_text(b.lines[i]);
            }
            out += "</p>\n";
            return;
        }
        case Block::Kind::steps:
            out += "<ul>\n";
            for (const Step& s : b.steps) {
                write_step(out, s);
            }
            out += nested ? "</ul>" : "</ul>\n";
            return;
        case Block::Kind::table:
            out += nested ? "\n" : "";
            out += b.role == Role::horner ? "<table class=\"horner\">\n" : "<table>\n";
            for (std::size_t r = 0; r < b.rows.size(); ++r) {
                // In a table of the horner role the last row is marked as the sum. With three rows
                // that is r = 2, as 2 + 1 equals the size; comparing this way also avoids
                // subtracting from an unsigned size.
                const bool sums = b.role == Role::horner && r + 1 == b.rows.size();
                out += sums ? "<tr class=\"summe\">" : "<tr>";
                for (const Line& cell : b.rows[r]) {
                    out += "<td>" + line_text(cell) + "</td>";
                }
                out += "</tr>\n";
            }
            out += "</table>\n";
            return;
    }
}

}  // namespace

// Blocks at this level are not nested, so their paragraphs get p tags. The text is added behind
// whatever the string already holds.
void write_blocks(std::string& out, const std::vector<Block>& blocks) {
    for (const Block& b : blocks) {
        write_block(out, b, false);
    }
}

}  // namespace document::html
