/*
 * Builds the LaTeX source of a sheet by appending to a string that the caller passes through the
 * whole run. Control goes from begin, which writes the preamble, through the sections and their
 * tasks to end, and that order matters because later output uses commands the preamble defines.
 * Words reach the output through append_text and formulas through formula_text, while line_text
 * joins the two, switching into math mode for each formula. Blocks and steps call each other for
 * nested content. Graphs become pgfplots axes, with numbers written at a precision taken from the
 * window's span.
 */
#include "document/writers/latex.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "document/writers/plot.hpp"
#include "text/digits.hpp"
#include "text/fixed_chars.hpp"
#include "text/utf8.hpp"

namespace document::latex {
namespace {

// ASCII letters and digits, whatever the locale.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Signs in running text that both engines set from the UTF-8 file as they
// are: Latin letters with their accents, German quotation marks, dashes.
bool set_as_it_is(char32_t c) {
    // The excluded codes inside the Latin range are the soft hyphen (AD), × (D7) and ÷ (F7). The
    // codes from 0x2013 on are the dashes, the quotation marks and the ellipsis.
    return (c >= 0xA0 && c <= 0xFF && c != 0xAD && c != 0xD7 && c != 0xF7) || c == 0x2013 ||
           c == 0x2014 || c == 0x201E || c == 0x201C || c == 0x201A || c == 0x2018 || c == 0x2019 ||
           c == 0x2026;
}

// A sign in math mode, for the signs the sheet's formulas use.
std::string_view math_sign(std::string_view c) {
    // Keys are compared byte by byte with the UTF-8 input, so the literals must be compiled as
    // UTF-8. The array size must match the number of pairs, since a larger one would leave pairs
    // with an empty key at the end.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> signs = {{
        {"\u2212", "-"},
        {"\u00B7", "\\cdot"},
        {"\u00B1", "\\pm"},
        {"\u2260", "\\neq"},
        {"\u2248", "\\approx"},
        {"\u21D2", "\\Rightarrow"},
        {"\u21D4", "\\Leftrightarrow"},
        {"\u2192", "\\to"},
        {"\u221E", "\\infty"},
        {"\u211D", "\\mathbb{R}"},
        {"\u2032", "'"},
        {"\u2033", "''"},
        {"\u2034", "'''"},
        {"\u221A", "\\surd"},
        {"<", "<"},
        {">", ">"},
        {"=", "="},
        {"+", "+"},
        {"/", "/"},
        {"|", "\\mid"},
        {"\u2264", "\\leq"},
        {"\u2265", "\\geq"},
        {"\u03B1", "\\alpha"},
        {"\u00B0", "^{\\circ}"},
    }};
    for (const auto& [unicode, command] : signs) {
        if (c == unicode) {
            return command;
        }
    }
    // An empty result means that the sign is not in the table; callers test for it with empty()
    // and choose another way to set the sign.
    return {};
}

// Text for running text: LaTeX's special signs escaped, other signs as
// they are where both engines know them, in math where a formula sign, and
// otherwise by their code (the \unichar of the preamble). Nothing typed is
// changed by the fonts' ligatures ("--" to a dash, ",," to a quotation mark)
// or by babel's shorthands (the German '"'), so that a command copied from
// the sheet still runs.
void append_text(std::string& out, std::string_view text) {
    // The position moves past the character before it is handled, so further down text[at] is
    // already the following character. The ligature check relies on this.
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = text::next_character(text.substr(at)).length;
        const std::string_view c = text.substr(at, length);
        at += length;
        if (length == 1) {
            switch (c.front()) {
                case '"':
                    out += "\\textquotedbl{}";
                    break;
                case '\'':
                    out += "\\textquotesingle{}";
                    break;
                case '`':
                    out += "\\textasciigrave{}";
                    break;
                case '\\':
                    out += "\\textbackslash{}";
                    break;
                case '{':
                case '}':
                case '$':
                case '&':
                case '#':
                case '%':
                case '_':
                    // These signs need no more than a backslash before them. The backslash, "^"
                    // and "~" cannot be done that way, as "\\", "\^" and "\~" mean a line break
                    // and two accents.
                    out += '\\';
                    out += c.front();
                    break;
                case '^':
                    out += "\\textasciicircum{}";
                    break;
                case '~':
                    out += "\\textasciitilde{}";
                    break;
                case '<':
                    out += "\\textless{}";
                    break;
                case '>':
                    out += "\\textgreater{}";
                    break;
                case '|':
                    out += "\\textbar{}";
                    break;
                default:
                    // Control characters have no place in the text.
                    out += static_cast<unsigned char>(c.front()) < 0x20 ? ' ' : c.front();
            }
            // A kern between two signs a font's ligature would join: an
            // empty group is not enough for LuaTeX.
            if (at < text.size() && text[at] == c.front() &&
                std::string_view("-,<>").find(c.front()) != std::string_view::npos) {
                // "--" becomes "-\kern0pt -". The blank ends the dimension and is swallowed by
                // TeX, so no gap shows. In a run of three dashes the kern follows the first and
                // the second.
                out += "\\kern0pt ";
            }
            continue;
        }
        const char32_t code = text::next_character(c).code;
        // The order of these tests decides how a sign is set: the first match wins, and the code
        // in hexadecimal is the last resort.
        if (set_as_it_is(code)) {
            out += c;
        } else if (code == 0x00B7) {
            out += "\\textperiodcentered{}";
        } else if (code >= 0x2080 && code <= 0x2089) {
            // A lowered digit, as in a label "B₁(0|1)": the fonts have none.
            out +=
                "\\textsubscript{" + std::string(1, static_cast<char>('0' + (code - 0x2080))) + "}";
        } else if (const std::string_view command = math_sign(c); !command.empty()) {
            // Running text is outside math mode, so the command brings its own dollars: "⇒"
            // becomes "$\Rightarrow$".
            out += "$" + std::string(command) + "$";
        } else {
            // A 32-bit code has at most 8 hexadecimal digits, so 16 characters are enough.
            // std::to_chars writes no terminating zero, hence the string is built from the
            // returned end.
            char digits[16];
            const auto end =
                std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(code), 16)
                    .ptr;
            std::string hex(digits, end);
            std::transform(hex.begin(), hex.end(), hex.begin(), [](char d) {
                return d >= 'a' && d <= 'f' ? static_cast<char>(d - 32) : d;
            });
            out += "\\unichar{" + hex + "}";
        }
    }
}

// A superscript digit or minus of a text such as "2·10⁷": what it raises,
// or nothing.
std::string_view raised(std::string_view c) {
    // The returned view points into this static text, so it stays valid after the call.
    static constexpr std::string_view plain_digits = "0123456789";
    if (c == text::raised_minus) {
        return "-";
    }
    const int value = text::raised_digit_value(c);
    // A negative value stands for a character that is no raised digit and gives an empty view,
    // which ends a run in append_math_text.
    return value < 0 ? std::string_view() : plain_digits.substr(static_cast<std::size_t>(value), 1);
}

// A name or sign inside a formula.
void append_math_text(std::string& out, std::string_view text) {
    // Works character by character and assumes math mode is already on. "2·10⁷" becomes
    // "2\cdot10^{7}": the dot comes from the sign table, and no blank is needed after it because a
    // digit also ends a command's name.
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = text::next_character(text.substr(at)).length;
        const std::string_view c = text.substr(at, length);
        at += length;
        if (!raised(c).empty()) {
            // A run of raised signs: one exponent.
            std::string exponent(raised(c));
            // The run must end up in one pair of braces, since TeX rejects two superscripts in a
            // row on the same base. "10⁻¹²" gives "10^{-12}".
            while (at < text.size()) {
                const std::size_t next = text::next_character(text.substr(at)).length;
                const std::string_view more = raised(text.substr(at, next));
                if (more.empty()) {
                    // The position is left before this character, so the outer loop handles it as
                    // ordinary math text.
                    break;
                }
                exponent += more;
                at += next;
            }
            out += "^{" + exponent + "}";
        } else if (length == 1 && c.front() == ',') {
            out += "{,}";  // a decimal comma, not a comma and a space
        } else if (const std::string_view set = math_sign(c); !set.empty()) {
            // Only a command ending in a letter can run into the next letter: "·x" needs "\cdot
            // x", while "\mathbb{R}" already ends at its brace.
            const bool command = set.front() == '\\' && is_letter(set.back());
            out += set;
            // A command's name ends before the letter that follows it.
            if (command && at < text.size() && is_letter(text[at])) {
                out += ' ';
            }
        } else if (length == 1 && (is_letter(c.front()) || is_digit(c.front()))) {
            out += c;
        } else {
            // Whatever math mode would drop or set differently goes through the text escapes one
            // character at a time. A blank survives as "\text{ }", and "ä" keeps its upright text
            // form.
            out += "\\text{";
            append_text(out, c);
            out += "}";
        }
    }
}

// A part of a compound: braced, so that it stays one group, unless it is a
// single letter or digit after "^" or "_".
std::string group(const Formula& f) {
    // "^" and "_" take just the next token, so "x^12" would raise only the 1; "12" therefore
    // becomes "{12}", while "x" or "2" stays bare. The test is on the finished LaTeX, not on the
    // number of nodes.
    const std::string set = formula_text(f);
    const bool single = set.size() == 1 && (is_letter(set[0]) || is_digit(set[0]));
    return single ? set : "{" + set + "}";
}

// An argument of a command such as \frac: always braced, as "\fracp2" would
// be read as one unknown command.
std::string argument(const Formula& f) { return "{" + formula_text(f) + "}"; }

}  // namespace

// Walks the nodes in order and calls itself for the parts of compounds. The parts are read by
// fixed index without a check, so a fraction, a power or an index needs two, a root one, an
// integral or an evaluation three. A formula without nodes gives an empty string.
std::string formula_text(const Formula& f) {
    std::string out;
    for (const Node& n : f.nodes) {
        switch (n.atom) {
            case Atom::number:
            case Atom::name:
                // The functions written upright, with TeX's spacing.
                if (n.text == "tan" || n.text == "arctan") {
                    // The trailing blank ends the command's name before a following letter, and
                    // the relation case below sees it and adds no second one.
                    out += "\\" + n.text + " ";
                    break;
                }
                append_math_text(out, n.text);
                break;
            case Atom::sign:
                append_math_text(out, n.text);
                break;
            case Atom::relation:
            case Atom::operation:
                // Blanks only for the reader of the source: TeX spaces the
                // signs itself.
                if (!out.empty() && out.back() != '(' && out.back() != ' ') {
                    out += ' ';
                }
                append_math_text(out, n.text);
                // This blank also does work for TeX: append_math_text sees one node at a time, so
                // it cannot know that a letter of the next node follows a command such as "\cdot".
                out += ' ';
                break;
            case Atom::open:
                // ]a; b] opens with "]": set as an opening sign, not a closing one.
                out += n.text == "]" ? "\\mathopen{]}" : n.text;
                break;
            case Atom::close:
                // The mirrored case, as in [a; b[: a "[" that closes an interval must get closing
                // spacing.
                out += n.text == "[" ? "\\mathclose{[}" : n.text;
                break;
            case Atom::separator:
                // Punctuation, not a relation: "= 0: D = …", "]−∞; 3]".
                out += n.text == "|" ? "\\mid " : n.text == ":" ? "\\colon\\ " : n.text + "\\ ";
                break;
            case Atom::words:
                // The blanks stand inside the braces because outside them math mode would drop
                // them and the words would touch the formula.
                out += "\\text{ ";
                append_text(out, n.text);
                out += " }";
                break;
            case Atom::fraction:
                out += "\\frac" + argument(n.parts[0]) + argument(n.parts[1]);
                break;
            case Atom::small:
                out += "\\tfrac" + argument(n.parts[0]) + argument(n.parts[1]);
                break;
            case Atom::root:
                out += "\\sqrt" + argument(n.parts[0]);
                break;
            case Atom::power:
                // The base is grouped as well: for x₁ squared it is itself "x_1", and the result
                // "{x_1}^2" raises the whole index expression.
                out += group(n.parts[0]) + "^" + group(n.parts[1]);
                break;
            case Atom::index:
                out += group(n.parts[0]) + "_" + group(n.parts[1]);
                break;
            case Atom::together:
                out += formula_text(n.parts[0]);
                break;
            case Atom::integral:
                // The parts are the lower bound, the upper bound and the integrand, in this order.
                // With bounds 0 and 3, integrand x and text "x" this gives "\int_{0}^{3}
                // x\,\mathrm{d}x". The variable is written as it stands, without escaping.
                out += "\\int_" + argument(n.parts[0]) + "^" + argument(n.parts[1]) + " " +
                       formula_text(n.parts[2]) + "\\,\\mathrm{d}" + n.text;
                break;
            case Atom::evaluation:
                // The parts are the bracketed term, the lower bound and the upper bound; both
                // bounds hang on the closing bracket.
                out += "\\Big[" + formula_text(n.parts[0]) + "\\Big]_" + argument(n.parts[1]) +
                       "^" + argument(n.parts[2]);
                break;
        }
    }
    return out;
}

// The pieces are joined without separators, so blanks between them come from the texts themselves,
// apart from the one that a formula may leave owing to the next text piece.
std::string line_text(const Line& line) {
    std::string out;
    bool blank_owed = false;
    for (const Inline& piece : line.pieces) {
        if (piece.is_formula) {
            out += "$" + formula_text(piece.formula) + "$";
            // A formula that ends in a relation ("⇒") is followed by a blank
            // before the words after it; in math mode it would be lost.
            const Atom last = piece.formula.nodes.back().atom;
            // Needs a formula with at least one node. These four kinds end in spacing that is lost
            // or too small at the closing dollar, so the debt is noted here and settled by the
            // next piece.
            blank_owed = last == Atom::relation || last == Atom::operation || last == Atom::words ||
                         last == Atom::separator;
            continue;
        }
        // A text that brings its own blank gets no second one. After a formula ending in "⇒" the
        // text "also" is set as "$\Rightarrow $ also".
        if (blank_owed && !piece.text.empty() && piece.text.front() != ' ') {
            out += ' ';
        }
        blank_owed = false;
        if (piece.code) {
            // Typewriter, which breaks only at blanks: a break allowed after
            // each comma too, so that a long option stays inside the margin.
            out += "\\texttt{";
            for (std::size_t from = 0; from < piece.text.size();) {
                // A failed search returns npos, which min turns into the text's length, so the
                // last slice runs to the end and the loop stops.
                const std::size_t comma = std::min(piece.text.find(',', from), piece.text.size());
                const std::size_t to = comma == piece.text.size() ? comma : comma + 1;
                append_text(out, std::string_view(piece.text).substr(from, to - from));
                // A comma at the very end gets no break, as nothing of this piece follows it.
                // "a,b" gives "\texttt{a,\allowbreak{}b}".
                out += to < piece.text.size() && comma < piece.text.size() ? "\\allowbreak{}" : "";
                from = to;
            }
            out += "}";
            continue;
        }
        append_text(out, piece.text);
    }
    return out;
}

namespace {

// A number with a decimal point, whatever the locale, to `places` places,
// trailing zeros left out.
std::string decimal(double v, int places) {
    char buffer[400];  // the largest double has 309 digits before the point
    const auto end = text::to_fixed_chars(buffer, buffer + sizeof buffer, v, places).ptr;
    std::string digits(buffer, end);
    // Zeros may go only behind a decimal point; without this test "100" would shrink to "1".
    if (digits.find('.') != std::string::npos) {
        while (digits.ends_with('0')) {
            digits.pop_back();
        }
        if (digits.ends_with('.')) {
            digits.pop_back();
        }
    }
    // A tiny negative value rounds to a negative zero: -0.001 to two places is "-0.00", stripped
    // to "-0", and written as "0".
    return digits == "-0" ? "0" : digits;
}

// The places a coordinate needs to be exact to a ten-thousandth of the
// window's width or height, far finer than print shows.
int places_for(const GraphRange& r) {
    const double span = r.high - r.low;
    // A span of 10 gives 4 − 1 = 3 places, and 10 / 10000 is 0.001. A span of 0.02 gives 5.7,
    // rounded up to 6. Very wide spans would yield a negative count, which the clamp lifts to 0.
    // An empty or reversed range falls back to 4 instead of taking a logarithm that has no finite
    // value.
    const int places = span > 0.0 ? static_cast<int>(std::ceil(4.0 - std::log10(span))) : 4;
    return std::clamp(places, 0, 17);
}

std::string millimetres(double mm) { return decimal(mm, 2) + "mm"; }

// Declared ahead because write_step and write_blocks call each other: a step can hold a table or
// further steps.
void write_blocks(std::string& out, const std::vector<Block>& blocks, int depth);

// Depth only indents the \item in the source. The lines of a paragraph are joined without a line
// break here, unlike in write_blocks, and the points are written only behind a paragraph that is
// the step's first block.
void write_step(std::string& out, const Step& s, int depth) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + "\\item ";
    bool first = true;
    for (const Block& b : s.content) {
        if (b.kind == Block::Kind::paragraph) {
            for (const Line& line : b.lines) {
                out += line_text(line);
            }
            if (first && !s.points.empty()) {
                // At least a quad apart, however full the line.
                out += "\\quad\\hfill\\mbox{" + line_text(s.points) + "}";
            }
            out += "\n";
        } else {
            // The nested block is wrapped in a list of its own so that the general writer can take
            // it.
            write_blocks(out, {b}, depth + 1);
        }
        first = false;
    }
}

void write_table(std::string& out, const Block& b) {
    // The widest row fixes the number of columns; a shorter row simply ends early, which tabular
    // permits.
    std::size_t columns = 0;
    for (const std::vector<Line>& row : b.rows) {
        columns = std::max(columns, row.size());
    }
    // With five columns a Horner table gets "r|rrrr": the first column is ruled off, and the loop
    // below rules off the last row. A system has a fixed layout of three columns whatever the
    // count.
    const bool horner = b.role == Role::horner;
    // A system's rows: the name, the left side to the right, "= value" to
    // the left of a narrow gap, so that the equals signs align.
    out += "\\par\\begin{tabular}{" +
           (horner                   ? "r|" + std::string(columns > 0 ? columns - 1 : 0, 'r')
            : b.role == Role::system ? std::string("lr@{\\,}l")
                                     : std::string(columns, 'r')) +
           "}\n";
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
        if (horner && r + 1 == b.rows.size()) {
            out += "\\hline\n";
        }
        for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
            out += (c == 0 ? "" : " & ") + line_text(b.rows[r][c]);
        }
        out += " \\\\\n";
    }
    out += "\\end{tabular}\\par\n";
}

void write_blocks(std::string& out, const std::vector<Block>& blocks, int depth) {
    for (const Block& b : blocks) {
        switch (b.kind) {
            case Block::Kind::heading:
                // Needs at least one line; only the first is used.
                out += "\\subsubsection*{" + line_text(b.lines.front());
                if (!b.points.empty()) {
                    out += "\\quad\\hfill " + line_text(b.points);
                }
                out += "}\n";
                break;
            case Block::Kind::paragraph:
                for (std::size_t i = 0; i < b.lines.size(); ++i) {
                    // Lines within the paragraph end in a forced break, the last one in an empty
                    // line, which ends the paragraph. A single line gets just the empty line.
                    out += line_text(b.lines[i]) + (i + 1 == b.lines.size() ? "\n\n" : "\\\\\n");
                }
                break;
            case Block::Kind::steps:
                out += "\\begin{itemize}\n";
                for (const Step& s : b.steps) {
                    write_step(out, s, depth + 1);
                }
                out += "\\end{itemize}\n";
                break;
            case Block::Kind::table:
                write_table(out, b);
                break;
        }
    }
}

// The positions use the same number of places as the axis limits, so that a tick on the edge of
// the window is written with the same digits as the limit.
std::string tick_list(const std::vector<GraphTick>& ticks, int places) {
    std::string list;
    for (const GraphTick& t : ticks) {
        list += list.empty() ? "" : ", ";
        list += decimal(t.at, places);
    }
    return list;
}

// Labels are matched to positions by order alone, so this must run over the same list as
// tick_list. The braces keep a comma within a label, as in "0{,}5", from splitting the list.
std::string tick_labels(const std::vector<GraphTick>& ticks) {
    std::string list;
    for (const GraphTick& t : ticks) {
        std::string label;
        append_math_text(label, t.label);
        list += (list.empty() ? "{$" : ", {$") + label + "$}";
    }
    return list;
}

// The curve within the window's height: a segment that leaves it is cut at
// the edge, so that every coordinate stays near the picture.
std::vector<std::vector<GraphVertex>> curve_runs(const Graph& g,
                                                 const std::vector<GraphVertex>& curve) {
    // A run is a connected stretch of the curve inside the window. in_run tells whether the last
    // segment ended inside, so that the next one can extend the run. A curve with fewer than two
    // vertices gives no runs.
    std::vector<std::vector<GraphVertex>> runs;
    bool in_run = false;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const GraphVertex from = curve[i - 1];
        const GraphVertex to = curve[i];
        const std::optional<SegmentPart> part = within_band(from.y, to.y, g.y.low, g.y.high);
        if (!part) {
            in_run = false;
            continue;
        }
        const double enter = part->enter;
        const double leave = part->leave;
        const double rise = to.y - from.y;
        // Enter and leave are fractions of the segment, 0 at its start and 1 at its end. From y =
        // 0 to y = 10, a leave of 0.5 gives a last vertex at y = 5, halfway along in x too.
        const auto along = [&](double t) {
            return GraphVertex{from.x + t * (to.x - from.x), from.y + t * rise};
        };
        // A start vertex is written only for a new run; within a run it is already there as the
        // end of the previous segment.
        if (enter > 0.0 || !in_run) {
            runs.emplace_back().push_back(along(enter));
            in_run = true;
        }
        runs.back().push_back(along(leave));
        if (leave < 1.0) {
            in_run = false;
        }
    }
    return runs;
}

// A mark's label, its index set as one.
std::string label_text(std::string_view label) {
    std::string out;
    for (const LabelPiece& piece : label_pieces(label)) {
        // Each piece takes the usual route through line_text, so special signs in a label are
        // escaped as in running text.
        const std::string piece_text = line_text(text(std::string(piece.text)));
        out += piece.index ? "\\textsubscript{" + piece_text + "}" : piece_text;
    }
    return out;
}

void write_graph(std::string& out, const Graph& g) {
    const auto x_text = [&](double x) { return decimal(x, places_for(g.x)); };
    const auto y_text = [&](double y) { return decimal(y, places_for(g.y)); };
    const PlotMapping map = mapping_of(g);
    // With "scale only axis" the width and height are those of the plotting box without its tick
    // labels, so the box has exactly the size taken from the mapping.
    out += "\\begin{tikzpicture}\n\\begin{axis}[scale only axis, width=" +
           millimetres(map.width * unit_mm) + ", height=" + millimetres(map.height * unit_mm) +
           ",\n  xmin=" + x_text(g.x.low) + ", xmax=" + x_text(g.x.high) +
           ", ymin=" + y_text(g.y.low) + ", ymax=" + y_text(g.y.high) + ",\n  xtick={" +
           tick_list(g.x_ticks, places_for(g.x)) + "},\n  xticklabels={" + tick_labels(g.x_ticks) +
           "},\n  ytick={" + tick_list(g.y_ticks, places_for(g.y)) + "},\n  yticklabels={" +
           tick_labels(g.y_ticks) +
           "},\n  grid=major, grid style={gray!30}, tick label style={font=\\footnotesize},\n"
           "  clip mode=individual]\n";
    // The axis line, and with it the name, is drawn only where zero lies strictly inside the
    // window; at the edge or outside it is left out.
    if (g.y.low < 0.0 && 0.0 < g.y.high) {
        out += "\\draw[thick] (axis cs:" + x_text(g.x.low) + ",0) -- (axis cs:" + x_text(g.x.high) +
               ",0) node[above left, font=\\footnotesize\\itshape] {" + line_text(text(g.x_name)) +
               "};\n";
    }
    if (g.x.low < 0.0 && 0.0 < g.x.high) {
        out += "\\draw[thick] (axis cs:0," + y_text(g.y.low) + ") -- (axis cs:0," +
               y_text(g.y.high) + ") node[below right, font=\\footnotesize\\itshape] {" +
               line_text(text(g.y_name)) + "};\n";
    }
    // The shaded areas under the curves, each a closed path.
    for (const GraphRegion& region : g.regions) {
        out += region.below ? "\\fill[red!45, opacity=0.5]" : "\\fill[blue!40, opacity=0.5]";
        for (std::size_t i = 0; i < region.outline.size(); ++i) {
            out += (i == 0 ? " " : " -- ") + std::string("(axis cs:") +
                   x_text(region.outline[i].x) + "," + y_text(region.outline[i].y) + ")";
        }
        // "cycle" draws the last side, so the outline need not repeat its first vertex.
        out += " -- cycle;\n";
    }
    // Each run becomes a plot of its own; in a single one pgfplots would join the end of one run
    // to the start of the next across the gap.
    const auto add_runs = [&](const std::vector<GraphVertex>& curve, std::string_view colour) {
        for (const std::vector<GraphVertex>& run : curve_runs(g, curve)) {
            out += "\\addplot[" + std::string(colour) + ", thick, mark=none] coordinates {";
            for (std::size_t i = 0; i < run.size(); ++i) {
                out += (i % 6 == 0 ? "\n  " : " ") + std::string("(") + x_text(run[i].x) + "," +
                       y_text(run[i].y) + ")";
            }
            out += "};\n";
        }
    };
    add_runs(g.curve, "blue!70!black");
    for (const std::vector<GraphVertex>& other : g.other_curves) {
        add_runs(other, "orange!80!black");
    }
    for (const GraphSegment& l : g.lines) {
        out += "\\draw[green!50!black, semithick] (axis cs:" + x_text(l.from.x) + "," +
               y_text(l.from.y) + ") -- (axis cs:" + x_text(l.to.x) + "," + y_text(l.to.y) + ");\n";
    }
    // Places and marks are paired by index, so label_places must return one place per mark in the
    // same order.
    const std::vector<LabelPlace> places = label_places(g);
    for (std::size_t m = 0; m < g.marks.size(); ++m) {
        const GraphMark& mark = g.marks[m];
        const LabelPlace& place = places[m];
        const std::string at = "axis cs:" + x_text(mark.x) + "," + y_text(mark.y);
        out += "\\fill[red!70!black] (" + at + ") circle[radius=0.6mm];\n";
        if (place.leader) {
            out += "\\draw[red!70!black, very thin] (" + at + ") -- ([xshift=";
            out += millimetres(place.leader_right_mm) + ", yshift=";
            // The offsets count downwards while TikZ's yshift counts upwards, hence the minus: 3
            // down becomes "yshift=-3mm". The label's node below does the same.
            out += millimetres(-place.leader_down_mm) + "] " + at + ");\n";
        }
        // The anchor is the side of the text box that sits on the point: "west" lets the text run
        // to the right of it, "east" to the left. With no inner separation the box ends at the
        // text itself.
        const std::string_view anchor = place.anchor == LabelPlace::Anchor::start ? "west"
                                        : place.anchor == LabelPlace::Anchor::end ? "east"
                                                                                  : "center";
        out += "\\node[anchor=" + std::string(anchor) +
               ", inner sep=0pt, red!70!black, font=\\footnotesize] at ([xshift=" +
               millimetres(place.right_mm) + ", yshift=" + millimetres(-place.down_mm) + "] " + at +
               ") {" + label_text(mark.label) + "};\n";
    }
    out += "\\end{axis}\n\\end{tikzpicture}\n";
}

// Any language other than "de" falls back to English. The German option makes the double quote a
// shorthand, which is why append_text never writes one bare.
std::string_view babel_language(std::string_view language) {
    return language == "de" ? "ngerman" : "english";
}

}  // namespace

void SheetWriter::begin(std::string& out, const Head& head) {
    // Comments hold any sign as it is; only a line end would end one early.
    const auto one_line = [](std::string text) {
        // The title and the remake text stand in comments unescaped. A line end inside would let
        // the rest of it be read as LaTeX before \documentclass.
        std::replace(text.begin(), text.end(), '\n', ' ');
        std::replace(text.begin(), text.end(), '\r', ' ');
        return text;
    };
    out += "% " + one_line(head.title) + "\n";
    if (!head.remake.empty()) {
        out += "% " + one_line(head.remake_label) + "\n%   " + one_line(head.remake) + "\n";
    }
    out +=
        "\\documentclass[11pt,a4paper]{article}\n"
        "\\usepackage{iftex}\n"
        "\\ifPDFTeX\n"
        "  \\usepackage[T1]{fontenc}\n"
        "  \\usepackage[utf8]{inputenc}\n"
        "  \\usepackage{lmodern}\n"
        "  \\usepackage{textcomp}\n"
        "  \\newcommand{\\unichar}[1]{\\textsf{[U+#1]}}\n"
        "\\else\n"
        "  \\usepackage{fontspec}\n"
        "  \\newcommand{\\unichar}[1]{\\symbol{\"#1}}\n"
        "\\fi\n"
        "\\usepackage[" +
        std::string(babel_language(head.language)) +
        "]{babel}\n"
        "\\usepackage{amsmath,amssymb}\n"
        "\\usepackage[margin=18mm]{geometry}\n"
        "\\usepackage{pgfplots}\n"
        "\\pgfplotsset{compat=1.16}\n"
        "\\setlength{\\parindent}{0pt}\n"
        "\\setlength{\\parskip}{0.6ex}\n"
        "\\newcommand{\\feld}[1]{\\makebox[0.3\\linewidth][l]{#1\\ \\hrulefill}\\hfill}\n"
        "\\begin{document}\n";
}

void SheetWriter::begin_section(std::string& out, const Section& section) {
    out += section.new_page ? "\n\\clearpage\n" : "\n";
    out += "\\section*{" + line_text(section.heading) + "}\n";
    if (!section.fields.empty()) {
        // The fields follow one another without a blank line, so they share a line while there is
        // room; the blank line after the loop ends the row.
        for (const std::string& field : section.fields) {
            out += "\\feld{";
            append_text(out, field);
            out += "}";
        }
        out += "\n\n\\medskip\n";
    }
    if (!section.frame.empty()) {
        out += line_text(section.frame) + "\n\n";
    }
    if (!section.task.empty()) {
        out += line_text(section.task) + "\n\n";
    }
}

void SheetWriter::task(std::string& out, const Section& section, const Task& task) {
    out += "\n\\subsection*{" + line_text(task.heading);
    if (!task.heading_points.empty()) {
        out += "\\quad\\hfill " + line_text(task.heading_points);
    }
    out += "}\n{\\large " + line_text(task.function) + "}\n\n";
    // Subtasks and points belong to the exercises alone, and the worked blocks further down to the
    // solutions. The heading, the function and the graph appear in both kinds.
    if (section.kind == Section::Kind::exercises) {
        for (const Line& subtask : task.subtasks) {
            out += line_text(subtask) + "\n\n";
        }
        if (!task.points.empty()) {
            out += "{\\small " + line_text(task.points) + "}\n\n";
        }
    }
    if (task.graph) {
        out += "\\begin{center}\n";
        write_graph(out, *task.graph);
        out += "\\end{center}\n";
    }
    if (section.kind == Section::Kind::solutions) {
        write_blocks(out, task.solution, 0);
    }
}

void SheetWriter::end_section(std::string& out, const Section& section) {
    if (!section.grading) {
        return;
    }
    const GradeKey& key = *section.grading;
    out += "\n\\bigskip\n" + line_text(key.reached) + "\n\n\\textbf{" + line_text(key.caption) +
           "}\\\\[0.5ex]\n";
    constexpr std::size_t per_table = grade_columns_per_table;
    // Splits a long key into tables of at most per_table grades, each repeating both row labels.
    // If the limit were 8, 15 grades would give tables of 8 and 7. A key without columns writes
    // only the lines above.
    for (std::size_t first = 0; first < key.columns.size(); first += per_table) {
        const std::size_t count = std::min(per_table, key.columns.size() - first);
        out += std::string(first == 0 ? "" : "\\\\[1ex]\n") + "\\begin{tabular}{|l|" +
               std::string(count, 'c') + "|}\n\\hline\n" + line_text(key.grade_label);
        // The index runs over the whole key, not the current table, so both rows of a table show
        // the same grades in the same order.
        for (std::size_t c = first; c < first + count; ++c) {
            out += " & ";
            append_text(out, key.columns[c].grade);
        }
        out += " \\\\\n\\hline\n" + line_text(key.points_label);
        for (std::size_t c = first; c < first + count; ++c) {
            out += " & ";
            append_text(out, key.columns[c].points);
        }
        out += " \\\\\n\\hline\n\\end{tabular}\n";
    }
}

// Must come last, as LaTeX ignores whatever follows the end of the document.
void SheetWriter::end(std::string& out) { out += "\n\\end{document}\n"; }

}  // namespace document::latex
