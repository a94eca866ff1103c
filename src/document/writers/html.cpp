/*
 * Builds a sheet as one HTML page, appended piece by piece to the caller's string. SheetWriter
 * opens the page with its styles, then writes sections and their tasks, and relies on the order
 * begin, begin_section, task, end_section, end, since some elements opened in one call are closed
 * in a later one. Solutions pass through write_blocks, which walks nested blocks and steps down to
 * single lines. A line becomes flat text with formula_text, is cut into unbreakable steps by
 * with_formula_spans if the solution is a worked one, and is paired with a MathML copy for screen
 * readers when it holds a formula.
 */
#include "document/writers/html.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "document/writers/markup.hpp"
#include "document/writers/mathml.hpp"
#include "document/writers/svg.hpp"
#include "text/digits.hpp"

namespace document::html {
namespace {

// The class names here are the ones the functions below write into the markup, so a renamed class
// must change in both places. The rule white-space: nowrap on .formel and .klammer is what gives
// the spans of append_step their effect: a line can then break only at the blanks between them.
// The spoken copy is clipped to one pixel and not set to display: none on screen, because screen
// readers skip what is not displayed.
constexpr std::string_view page_style = R"css(
@page { size: A4; margin: 15mm 18mm; }
html { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 11pt;
       color: #000; background: #fff; }
body { margin: 0 auto; max-width: 180mm; }
h1 { font-size: 17pt; margin: 0 0 3mm; }
h2 { font-size: 11.5pt; margin: 0 0 1mm; }
.kopf { display: flex; gap: 20mm; margin: 0 0 7mm; }
.kopf span { flex: 1; border-bottom: 0.6pt solid #000; padding-bottom: 1mm; }
.rahmen { margin: -4mm 0 5mm; }
.befehl { font-size: 0.85em; overflow-wrap: anywhere; }
.punkte { margin: 0.5mm 0 0 6mm; font-size: 9.5pt; }
.teilaufgabe { margin: 0.8mm 0 0 6mm; }
h3 .punkte, h2 .punkte { margin: 0; font-weight: normal; }
/* The answer key's column of points, at the right of each step. */
.schritt { float: right; margin: 0 0 0 3mm; font-size: 9.5pt; white-space: nowrap; }
.bewertung { break-inside: avoid; page-break-inside: avoid; margin: 6mm 0 0; }
.noten { border-collapse: collapse; font-size: 9.5pt; }
.noten caption { text-align: left; font-weight: bold; margin: 0 0 1mm; }
.noten th, .noten td { border: 0.5pt solid #000; padding: 0.6mm 1.6mm; text-align: center; }
.auftrag { margin: 0 0 5mm; }
.funktion { font-size: 12.5pt; margin: 1mm 0 0 6mm; white-space: nowrap; }
.aufgabe { break-inside: avoid; page-break-inside: avoid; margin: 0 0 4.5mm; }
.aufgabe h2 { margin: 0; }
.gruppe { break-before: page; page-break-before: always; }
.loesungen { break-before: page; page-break-before: always; }
.loesungen.erste { break-before: auto; page-break-before: auto; }
/* A heading never ends a page: a version's first solution keeps its
   heading, a part its first lines. A solution breaks only between its
   steps, a step never. */
h1, h2, h3 { break-after: avoid; page-break-after: avoid; }
.loesung { border-top: 0.5pt solid #999; padding: 3mm 0 2mm; }
.loesung li, .loesung .funktion, .ableitungen, .horner { break-inside: avoid;
                                                        page-break-inside: avoid; }
/* The graph beside the first lines, the rest of the text under it across
   the whole width. */
.loesung svg.graph { float: right; margin: 0 0 2mm 5mm; }
.loesung .text::after { content: ""; display: block; clear: both; }
.loesung .funktion { margin: 0 0 2mm; font-size: 12pt; }
.loesung h3 { font-size: 10.5pt; margin: 1.5mm 0 0.5mm; }
.loesung ul { margin: 0; padding-left: 5mm; }
.ableitungen { margin: 0; }
/* A formula breaks only between its steps: each step is kept on a line. */
.intervall, .klammer, .formel { white-space: nowrap; }
/* An integral's bounds and an evaluation's, stacked beside the sign. */
.integral { font-size: 135%; vertical-align: -0.1em; }
.grenzen { display: inline-flex; flex-direction: column; vertical-align: middle;
           font-size: 70%; line-height: 1.1; margin: 0 0.25em 0 0.05em; }
/* A formula's words and MathML for screen readers, out of sight; the text
   shown is hidden from them instead. */
.vorgelesen { position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0;
              overflow: hidden; clip-path: inset(50%); white-space: nowrap; user-select: none; }
@media print { .vorgelesen { display: none; } }
.horner { border-collapse: collapse; margin: 1mm 0 1mm 2mm; }
.horner td { padding: 0.3mm 2mm; text-align: right; }
.horner td:first-child { border-right: 0.6pt solid #000; }
.horner .summe td { border-top: 0.6pt solid #000; }
/* A linear system: its rows aligned at the equals signs. */
.system { border-collapse: collapse; margin: 1mm 0 1mm 2mm; break-inside: avoid; }
.system td { padding: 0.3mm 1mm; text-align: right; }
.system td:first-child { padding-right: 3mm; text-align: left; }
.system td:last-child { text-align: left; }
@media screen { body { padding: 10mm 16px; } .loesungen, .gruppe { margin-top: 12mm;
                padding-top: 8mm; border-top: 2px dashed #888; }
                .loesungen.erste { margin-top: 0; padding-top: 0; border-top: none; }
                .aufgabe, .loesung .text { overflow-x: auto; } }
@media screen and (max-width: 600px) { .kopf { gap: 8mm; }
                                       .loesung svg.graph { float: none; width: 100%;
                                                            margin: 0 0 2mm; } }
)css";

// A CSS string: quotes and backslashes escaped, and "<" and line breaks as
// escapes, so that no text ends the style early.
std::string css_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '<') {
            // The blank ends the hexadecimal escape. Without it a following hex digit would be
            // read as part of the number: "<a" becomes "\3c a", while "\3ca" would be a single
            // other character.
            out += "\\3c ";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // A raw line break is not allowed inside a CSS string, so control characters turn into
            // blanks. The cast in the condition matters where char is signed: the bytes of an
            // umlaut would be negative there and be blanked as well.
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// An exponent of digits as superscript digits, anything else raised.
void append_exponent(std::string& out, const Formula& exponent) {
    // An exponent that is one number, as in x², needs no tag and stays plain text. One of several
    // nodes, such as n + 1, takes the sup element below.
    if (exponent.nodes.size() == 1 && exponent.nodes.front().atom == Atom::number) {
        out += text::raised_text(exponent.nodes.front().text);
        return;
    }
    out += "<sup>" + formula_text(exponent) + "</sup>";
}

// Digits of a number in small raised or lowered glyphs: ¹⁄₂.
void append_small_digits(std::string& out, const Formula& f, bool up) {
    for (const Node& n : f.nodes) {
        out += up ? text::raised_text(n.text) : text::lowered_text(n.text);
    }
}

std::string in_brackets(const std::string& inner) { return "(" + inner + ")"; }

// The bounds of an integral or an evaluation, the upper over the lower.
std::string bounds(const Formula& lower, const Formula& upper) {
    // The upper bound comes first because .grenzen is a flex column, which stacks its children
    // from top to bottom.
    return "<span class=\"grenzen\"><span>" + formula_text(upper) + "</span><span>" +
           formula_text(lower) + "</span></span>";
}

}  // namespace

// Flattens the formula tree into a line of text with a few tags, calling itself for the parts of
// each node. The blanks it writes matter beyond looks: with_formula_spans splits the result into
// words at them, so a change of spacing here also changes where a worked formula may break.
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
                // The blank after a relation or words is fixed, the one before depends on
                // blank_before. Operations below get one on both sides in every case.
                out += blank_before(f, i) ? " " : "";
                append_escaped(out, n.text);
                out += ' ';
                break;
            case Atom::operation:
                out += ' ';
                append_escaped(out, n.text);
                out += ' ';
                break;
            case Atom::separator:
                append_escaped(out, n.text);
                // No blank follows "|", so a point like T(3|−27) stays a single word, which is how
                // append_step recognises it. Other separators get a blank and so leave a place to
                // break.
                out += n.text == "|" ? "" : " ";
                break;
            case Atom::fraction: {
                const auto part = [](const Formula& p) {
                    return fraction_part_bracketed_in_a_line(p) ? in_brackets(formula_text(p))
                                                                : formula_text(p);
                };
                // On one line the slash replaces the fraction bar, so grouping that the bar showed
                // must come from brackets: a + b over 2 has to read (a + b)/2, since a + b/2 is
                // another value. The whole quotient can need brackets too, depending on its
                // neighbours at position i.
                const std::string quotient = part(n.parts[0]) + "/" + part(n.parts[1]);
                out += fraction_bracketed_in_a_line(f, i) ? in_brackets(quotient) : quotient;
                break;
            }
            case Atom::small:
                append_small_digits(out, n.parts[0], true);
                // The fraction slash U+2044 between raised and lowered digits lets the three read
                // as one small fraction, unlike the ordinary slash of the case above.
                out += "\u2044";
                append_small_digits(out, n.parts[1], false);
                break;
            case Atom::root:
                out += "\u221A" + (radicand_bracketed_in_a_line(n.parts[0])
                                       ? in_brackets(formula_text(n.parts[0]))
                                       : formula_text(n.parts[0]));
                break;
            case Atom::power:
                out += base_bracketed_in_a_line(n.parts[0]) ? in_brackets(formula_text(n.parts[0]))
                                                            : formula_text(n.parts[0]);
                append_exponent(out, n.parts[1]);
                break;
            case Atom::index:
                // The sub tags written here are the ones is_formula_tag knows, so outer_tags
                // leaves an index at the end of a word inside the formula.
                out += formula_text(n.parts[0]) + "<sub>" + formula_text(n.parts[1]) + "</sub>";
                break;
            case Atom::together:
                out += "<span class=\"intervall\">" + formula_text(n.parts[0]) + "</span>";
                break;
            case Atom::integral:
                // The parts are the lower bound, the upper bound and the integrand, and the node's
                // own text is the variable. The thin space before the d is not an ordinary blank,
                // so with_formula_spans does not split the word there.
                out += "<span class=\"integral\">\u222B</span>" + bounds(n.parts[0], n.parts[1]) +
                       formula_text(n.parts[2]) + "\u2009d" + n.text;
                break;
            case Atom::evaluation:
                // The parts come in another order than for an integral: the bracketed expression
                // first, then the lower and the upper bound.
                out += "[" + formula_text(n.parts[0]) + "]" + bounds(n.parts[1], n.parts[2]);
                break;
        }
    }
    return out;
}

// The pieces are joined without anything between them, so blanks between words and formulas have
// to be in the pieces themselves.
std::string line_text(const Line& line) {
    std::string out;
    for (const Inline& piece : line.pieces) {
        if (piece.is_formula) {
            out += formula_text(piece.formula);
        } else if (piece.isolated) {
            // Text from outside, isolated, so that a right-to-left one, or
            // one with an unclosed direction override, leaves the rest of
            // the line as it is.
            out += "<bdi>";
            append_escaped(out, piece.text);
            out += "</bdi>";
        } else {
            append_escaped(out, piece.text);
        }
    }
    return out;
}

namespace {

// What a reader sees of one word of HTML: its tags left out, a character
// reference ("&lt;") as one sign.
std::string visible_text(std::string_view word) {
    std::string seen;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        // A tag runs to the next ">", a character reference to the next ";". If that end is not
        // found, the sign stands for itself and is kept as visible text.
        const char closing = c == '<' ? '>' : (c == '&' ? ';' : '\0');
        const std::size_t end = closing == '\0' ? std::string_view::npos : word.find(closing, i);
        if (end == std::string_view::npos) {
            seen += c;
            continue;
        }
        if (c == '&') {
            // A placeholder keeps a reference from vanishing and hides its semicolon: "&lt;"
            // counts as "#". Otherwise ends_a_step would take the ";" of the reference for a mark
            // that closes a step.
            seen += '#';
        }
        i = end;
    }
    return seen;
}

// A word of German prose: two or more letters, perhaps in brackets or
// followed by a mark.
bool is_prose(std::string_view visible) {
    if (visible.starts_with('(')) {
        visible.remove_prefix(1);
    }
    // Marks are taken off the end before the letters are counted, so "(Nullstellen):" is prose.
    // "f(x)" loses its last bracket, then fails at the inner "(", and a lone "x" has too few
    // letters; both remain formula words.
    while (!visible.empty() &&
           std::string_view(".,:;)").find(visible.back()) != std::string_view::npos) {
        visible.remove_suffix(1);
    }
    std::size_t letters = 0;
    while (!visible.empty()) {
        const char c = visible.front();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            visible.remove_prefix(1);
        } else if (visible.starts_with("\u00E4") || visible.starts_with("\u00F6") ||
                   visible.starts_with("\u00FC") || visible.starts_with("\u00DF") ||
                   visible.starts_with("\u00C4") || visible.starts_with("\u00D6") ||
                   visible.starts_with("\u00DC")) {
            // The umlauts and ß take two bytes each in UTF-8 but count as one letter, so "für" has
            // three.
            visible.remove_prefix(2);
        } else {
            return false;
        }
        ++letters;
    }
    return letters >= 2;
}

// A formula may be cut after these: the steps of a chain.
bool ends_a_step(std::string_view visible, bool equals_before) {
    // The first "=" belongs to the step and the next one ends it. In "a = b = c" the cut comes
    // after the second sign, which leaves "a = b =" on one line and "c" free to move to the next.
    return visible == "\u21D2" || visible == "\u21D4" || (visible == "=" && equals_before) ||
           visible.ends_with(',') || visible.ends_with(':') || visible.ends_with(';');
}

// Tags that are part of a formula; every other tag stands outside of it.
bool is_formula_tag(std::string_view tag) { return tag == "<sub>" || tag == "</sub>"; }

// Splits the tags that stand outside of a formula from the front (or the
// back) of a word.
std::string_view outer_tags(std::string_view word, bool front) {
    std::size_t length = 0;
    // Takes one tag per turn until text, a formula tag or an unclosed tag is met. For
    // "<b>x<sub>1</sub>" the front gives "<b>", while the back gives nothing, because "</sub>"
    // belongs to the index.
    for (;;) {
        const std::string_view rest =
            front ? word.substr(length) : word.substr(0, word.size() - length);
        const std::size_t at = front ? 0 : rest.rfind('<');
        // The test for an empty rest has to come first, since front() and back() are undefined on
        // an empty view.
        if (rest.empty() || (front ? rest.front() != '<' : rest.back() != '>') ||
            at == std::string_view::npos) {
            break;
        }
        const std::size_t end = front ? rest.find('>') : rest.size() - 1;
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view tag = rest.substr(at, end - at + 1);
        if (is_formula_tag(tag)) {
            break;
        }
        length += tag.size();
    }
    return front ? word.substr(0, length) : word.substr(word.size() - length);
}

// Writes the words of one step, with the tags around it left outside the span so that the span
// does not cut through them. A step of a single word gets no .formel span, as it has no blank to
// break at, but a point in it still gets .klammer. An empty step writes nothing, so callers may
// finish a step without checking.
void append_step(std::string& out, const std::vector<std::string_view>& words) {
    if (words.empty()) {
        return;
    }
    const std::string_view before = outer_tags(words.front(), true);
    const std::string_view after = outer_tags(words.back(), false);
    const bool formula = words.size() > 1;
    out += before;
    out += formula ? "<span class=\"formel\">" : "";
    // A bracket is kept on one line: one that spans words, "(x³ − 7x² +
    // 21x − 27)", and a point, "T(3|−27)", after whose "|" a browser would
    // break. One that the step does not close ("gerade (4 und 2)", where
    // words of prose follow) gets no span: it would hold half a bracket.
    std::vector<std::string_view> inner(words.size());
    // The bracket depth after each word is worked out for the whole step first, because the second
    // loop has to know whether a bracket closes later before it opens a span for it.
    std::vector<int> depth_after(words.size());
    int depth = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        inner[i] = words[i];
        // In a step of one word both cuts apply to that same word, the tags in front and those
        // behind.
        if (i == 0) {
            inner[i].remove_prefix(before.size());
        }
        if (i + 1 == words.size()) {
            inner[i].remove_suffix(after.size());
        }
        const std::string visible = visible_text(inner[i]);
        const int opened = static_cast<int>(std::count(visible.begin(), visible.end(), '('));
        const int closed = static_cast<int>(std::count(visible.begin(), visible.end(), ')'));
        // The depth stops at zero, so a closing bracket whose partner stood in an earlier step
        // does not make the next opening one look closed.
        depth = std::max(0, depth + opened - closed);
        depth_after[i] = depth;
    }
    bool in_span = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int depth_before = i == 0 ? 0 : depth_after[i - 1];
        const std::string visible = visible_text(inner[i]);
        const bool point = depth_before == 0 && depth_after[i] == 0 &&
                           visible.find('(') != std::string::npos &&
                           visible.find('|') != std::string::npos;
        // For "(x³ − 7x²)" the depths after the three words are 1, 1 and 0: the span opens at the
        // first word, since a zero follows, and closes at the third. For "(4" alone no zero
        // follows and no span is opened.
        const bool closes_later = depth_before == 0 && depth_after[i] > 0 &&
                                  std::find(depth_after.begin() + static_cast<std::ptrdiff_t>(i),
                                            depth_after.end(), 0) != depth_after.end();
        if (point || closes_later) {
            out += "<span class=\"klammer\">";
            in_span = true;
        }
        out += inner[i];
        // Spans open only at depth zero and close as soon as the depth is back there, so bracket
        // spans do not nest. For a point this happens within the same word.
        if (in_span && depth_after[i] == 0) {
            out += "</span>";
            in_span = false;
        }
        // Blanks go between words only. The one after the last word is left to with_formula_spans,
        // which writes it outside the span so that the line can break there.
        out += i + 1 == words.size() ? "" : " ";
    }
    out += formula ? "</span>" : "";
    out += after;
}

// How a line is set: in a worked solution each step of a formula in a
// span of its own.
struct Setting {
    // Set from a task's worked flag through write_blocks and handed down unchanged to nested steps
    // and blocks.
    bool formula_spans = false;
};

bool has_formula(const Line& line) {
    return std::any_of(line.pieces.begin(), line.pieces.end(),
                       [](const Inline& piece) { return piece.is_formula; });
}

// The line as a screen reader should speak it: words as they are, each
// formula as MathML.
std::string spoken_line(const Line& line) {
    std::string out;
    for (const Inline& piece : line.pieces) {
        if (piece.is_formula) {
            out += mathml::formula_xml(piece.formula);
        } else {
            append_escaped(out, piece.text);
        }
    }
    return out;
}

// A line that holds a formula twice: as the text the sheet shows, which
// screen readers skip, and spoken, with MathML, which only they reach.
std::string shown_and_spoken(const Line& line, const std::string& shown) {
    // Without a formula the shown text can be read aloud as it is, and a second copy would only
    // double it.
    if (!has_formula(line)) {
        return shown;
    }
    return "<span aria-hidden=\"true\">" + shown + "</span><span class=\"vorgelesen\">" +
           spoken_line(line) + "</span>";
}

// The spans are put into the shown copy before the spoken one is added, so the MathML does not
// pass through the word splitting.
std::string line_html(const Line& line, Setting setting) {
    const std::string shown = line_text(line);
    return shown_and_spoken(line, setting.formula_spans ? with_formula_spans(shown) : shown);
}

// Declared ahead because the two functions call each other: a block of steps holds steps, and each
// step holds blocks again.
void write_block(std::string& out, const Block& b, bool nested, Setting setting);

// The points come before the content because .schritt floats to the right, and a float sits beside
// the text that follows it.
void write_step(std::string& out, const Step& s, Setting setting) {
    out += "<li>";
    if (!s.points.empty()) {
        out += "<span class=\"schritt\">" + line_text(s.points) + "</span>";
    }
    for (const Block& b : s.content) {
        write_block(out, b, true, setting);
    }
    out += "</li>\n";
}

void write_block(std::string& out, const Block& b, bool nested, Setting setting) {
    switch (b.kind) {
        case Block::Kind::heading: {
            const std::string level = std::to_string(b.level);
            // The block needs at least one line, since front() is undefined on an empty vector;
            // further lines of a heading are not written. The level goes straight into the tag
            // name, so 3 gives h3.
            out += "<h" + level + ">" + line_html(b.lines.front(), setting);
            if (!b.points.empty()) {
                out += " <span class=\"punkte\">" + line_text(b.points) + "</span>";
            }
            out += "</h" + level + ">\n";
            return;
        }
        case Block::Kind::paragraph: {
            if (nested) {
                // Lines within a step go on as one text.
                for (const Line& line : b.lines) {
                    // Nothing is put between these lines, neither a break nor a blank, so each has
                    // to bring the blank that parts it from the next.
                    out += line_html(line, setting);
                }
                return;
            }
            out += b.role == Role::derivatives ? "<p class=\"ableitungen\">" : "<p>";
            for (std::size_t i = 0; i < b.lines.size(); ++i) {
                out += (i == 0 ? "" : "<br>\n") + line_html(b.lines[i], setting);
            }
            out += "</p>\n";
            return;
        }
        case Block::Kind::steps:
            out += "<ul>\n";
            for (const Step& s : b.steps) {
                write_step(out, s, setting);
            }
            // Within a step the list is followed directly by the closing li tag, which brings the
            // line end itself.
            out += nested ? "</ul>" : "</ul>\n";
            return;
        case Block::Kind::table:
            out += nested ? "\n" : "";
            out += b.role == Role::horner   ? "<table class=\"horner\">\n"
                   : b.role == Role::system ? "<table class=\"system\">\n"
                                            : "<table>\n";
            for (std::size_t r = 0; r < b.rows.size(); ++r) {
                // The last row of a Horner scheme holds the sums, and its class draws the rule
                // above them. A scheme of one row has that row marked.
                const bool sums = b.role == Role::horner && r + 1 == b.rows.size();
                out += sums ? "<tr class=\"summe\">" : "<tr>";
                for (const Line& cell : b.rows[r]) {
                    // Cells use line_text and not line_html: a table gets no step spans and no
                    // spoken copy, whatever the setting.
                    out += "<td>" + line_text(cell) + "</td>";
                }
                out += "</tr>\n";
            }
            out += "</table>\n";
            return;
    }
}

}  // namespace

// Reads the HTML word by word and collects formula words in step until prose, a line end, a table
// or the end of a step comes, then lets append_step write them. The collected words are views into
// html, so it must stay unchanged for the whole call. In "also x = 3 gilt" the prose words are
// copied and "x = 3" gets a span.
std::string with_formula_spans(std::string_view html) {
    std::string out;
    out.reserve(html.size() + html.size() / 2);
    std::vector<std::string_view> step;
    bool equals_in_step = false;
    const auto finish_step = [&] {
        append_step(out, step);
        step.clear();
        // Every step counts its equals signs afresh, so the first one after a cut does not end the
        // new step at once.
        equals_in_step = false;
    };
    std::size_t at = 0;
    while (at < html.size()) {
        // A table (the Horner scheme) is no formula: its cells are copied as
        // they are, so that no span opens in one cell and closes in another.
        if (html.substr(at).starts_with("<table")) {
            // If the table is not closed, the text falls through and is treated as ordinary words.
            const std::size_t table_end = html.find("</table>", at);
            if (table_end != std::string_view::npos) {
                finish_step();
                const std::size_t after = table_end + std::string_view("</table>").size();
                out += html.substr(at, after - at);
                at = after;
                continue;
            }
        }
        // One word: up to a blank or a line end outside of a tag.
        std::size_t end = at;
        // Blanks inside a tag, as before its class attribute, do not end the word; otherwise the
        // tag would be torn into two pieces.
        bool in_tag = false;
        while (end < html.size() && (in_tag || (html[end] != ' ' && html[end] != '\n'))) {
            in_tag = html[end] == '<' || (in_tag && html[end] != '>');
            ++end;
        }
        const std::string_view word = html.substr(at, end - at);
        const std::string visible = visible_text(word);
        // A word made only of tags, or the empty one between two blanks, ends the step just as
        // prose does and is copied as it stands.
        if (is_prose(visible) || visible.empty()) {
            if (!step.empty()) {
                finish_step();
                out += ' ';  // the blank held back after the step's last word
            }
            out += word;
        } else {
            step.push_back(word);
            // This has to be asked before equals_in_step takes in the current word. The other way
            // round, the first "=" would already count as the second and cut the step at itself.
            const bool cut = ends_a_step(visible, equals_in_step);
            equals_in_step = equals_in_step || visible == "=";
            if (cut) {
                finish_step();
            }
        }
        if (end < html.size()) {
            // A blank within a step is written with the step.
            if (html[end] == '\n' || step.empty()) {
                finish_step();
                out += html[end];
            }
        }
        // Skips the blank or line end handled above. After the last word this lies one past the
        // size, which the loop condition catches before at is used again.
        at = end + 1;
    }
    finish_step();
    return out;
}

// The blocks given here are the outermost ones, so they get paragraphs and line ends of their own;
// only blocks inside a step are written as nested.
void write_blocks(std::string& out, const std::vector<Block>& blocks, bool formula_spans) {
    for (const Block& b : blocks) {
        write_block(out, b, false, Setting{formula_spans});
    }
}

void SheetWriter::begin(std::string& out, const Head& head) {
    // The sheet runs no script and loads nothing: its own policy says so to
    // every browser that opens it, wherever it was saved.
    out += "<!DOCTYPE html>\n<html lang=\"";
    append_escaped(out, head.language);
    // The exception 'unsafe-inline' for styles is needed because the sheet's styles stand in the
    // page itself: under default-src 'none' alone the browser would ignore them.
    out +=
        "\">\n<head>\n<meta charset=\"utf-8\">\n<meta "
        "http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src "
        "'unsafe-inline'; img-src data:; form-action 'none'; base-uri 'none'\">\n";
    if (!head.remake.empty()) {
        out += "<meta name=\"generator\" content=\"";
        append_escaped(out, head.remake);
        out += "\">\n";
    }
    out += "<title>";
    append_escaped(out, head.title);
    out += "</title>\n<style>";
    out += graph_style();
    out += page_style;  // last: its rules for small screens win
    // Printed, each page names its section and its number at its foot.
    out += "@page { @bottom-right { content: " + css_string(head.page_number_words + " ") +
           " counter(page) " + css_string(" " + head.page_count_words + " ") +
           " counter(pages); font-size: 9pt; } }\n";
    for (std::size_t i = 0; i < head.page_feet.size(); ++i) {
        // The foot at index i belongs to the section at position i + 1 under main, since
        // nth-of-type counts from one. The feet must therefore be in the order in which
        // begin_section is called; a section without a foot still shows the page number.
        const std::string page_name = "seiten-" + std::to_string(i + 1);
        out += "@page ";
        out += page_name;
        out += " { @bottom-left { content: ";
        out += css_string(head.page_feet[i]);
        out += "; font-size: 9pt; } }\nmain > section:nth-of-type(";
        out += std::to_string(i + 1);
        out += ") { page: ";
        out += page_name;
        out += "; }\n";
    }
    out += "</style>\n</head>\n<body>\n<main>\n";
}

void SheetWriter::begin_section(std::string& out, const Section& section) {
    // The count has to start again here, because task and end_section read from it whether .anfang
    // is still open.
    tasks_in_section_ = 0;
    if (section.kind == Section::Kind::solutions) {
        // Alone, the solutions begin the sheet: no page before them. The
        // heading stays with the first solution.
        out += section.new_page ? "<section class=\"loesungen\">\n"
                                : "<section class=\"loesungen erste\">\n";
        out += "<div class=\"anfang\">\n<h1>" + line_text(section.heading) + "</h1>\n";
        if (!section.frame.empty()) {
            out += "<p class=\"rahmen befehl\">" + line_text(section.frame) + "</p>\n";
        }
        if (!section.task.empty()) {
            out += "<p class=\"auftrag\">" + line_text(section.task) + "</p>\n";
        }
        return;
    }
    out += section.new_page ? "<section class=\"aufgaben gruppe\">\n"
                            : "<section class=\"aufgaben\">\n";
    out += "<h1>" + line_text(section.heading) + "</h1>\n";
    out += "<p class=\"kopf\">";
    for (const std::string& field : section.fields) {
        out += "<span>";
        append_escaped(out, field);
        out += "</span>";
    }
    out += "</p>\n";
    if (!section.frame.empty()) {
        out += "<p class=\"rahmen\">" + line_text(section.frame) + "</p>\n";
    }
    out += "<p class=\"auftrag\">" + line_text(section.task) + "</p>\n";
}

// Writes one task, either as an exercise with its subtasks or as a solution with its blocks. It
// counts the task only after writing it, so a count of zero means that this is the first in its
// section.
void SheetWriter::task(std::string& out, const Section& section, const Task& task) {
    // Both kinds show the function in the same way, with a spoken copy but without step spans,
    // even in a worked solution.
    const std::string function = "<p class=\"funktion\">" +
                                 shown_and_spoken(task.function, line_text(task.function)) +
                                 "</p>\n";
    if (section.kind == Section::Kind::exercises) {
        out += "<div class=\"aufgabe\">\n<h2>" + line_text(task.heading) + "</h2>\n" + function;
        for (const Line& subtask : task.subtasks) {
            out += "<p class=\"teilaufgabe\">" + line_text(subtask) + "</p>\n";
        }
        if (!task.points.empty()) {
            out += "<p class=\"punkte\">" + line_text(task.points) + "</p>\n";
        }
        // An empty grid to sketch the graph in.
        if (task.graph) {
            // The graph count is not reset by begin_section, so numbers run on through the sheet
            // and an exercise and its solution pass different ones to write_svg.
            write_svg(out, *task.graph, ++graphs_);
        }
        out += "</div>\n";
        ++tasks_in_section_;
        return;
    }
    // A long formula may make the text scroll sideways on a screen: the
    // text can take the keyboard's focus, so that it scrolls without a
    // mouse too.
    out += "<div class=\"loesung\">\n<div class=\"text\" tabindex=\"0\">\n<h2>" +
           line_text(task.heading);
    if (!task.heading_points.empty()) {
        out += " <span class=\"punkte\">" + line_text(task.heading_points) + "</span>";
    }
    out += "</h2>\n" + function;
    // The graph after the function, beside the first steps.
    if (task.graph) {
        write_svg(out, *task.graph, ++graphs_);
    }
    write_blocks(out, task.solution, task.worked);
    out += "</div>\n";
    // The first tag closes .loesung in both cases; the .text element was closed just before.
    out += tasks_in_section_ == 0 ? "</div>\n</div>\n" : "</div>\n";  // the first closes .anfang
    ++tasks_in_section_;
}

void SheetWriter::end_section(std::string& out, const Section& section) {
    if (section.kind == Section::Kind::solutions) {
        // With no task written, .anfang is still open and needs its closing tag here, or the
        // section would end inside it.
        out += tasks_in_section_ == 0 ? "</div>\n</section>\n" : "</section>\n";
        return;
    }
    // The grade key is optional and is written after the last exercise, still inside the section,
    // so it shares that section's page foot.
    if (section.grading) {
        const GradeKey& key = *section.grading;
        out += "<div class=\"bewertung\">\n<p>" + line_text(key.reached) +
               "</p>\n<table class=\"noten\">\n<caption>" + line_text(key.caption) +
               "</caption>\n<tr><th scope=\"row\">" + line_text(key.grade_label) + "</th>";
        for (const GradeKey::Column& column : key.columns) {
            out += "<td>";
            append_escaped(out, column.grade);
            out += "</td>";
        }
        out += "</tr>\n<tr><th scope=\"row\">" + line_text(key.points_label) + "</th>";
        // Goes through the same columns a second time, since HTML tables are written by rows: each
        // grade ends up directly above its points.
        for (const GradeKey::Column& column : key.columns) {
            out += "<td>";
            append_escaped(out, column.points);
            out += "</td>";
        }
        out += "</tr>\n</table>\n</div>\n";
    }
    out += "</section>\n";
}

// Closes what begin opened, so it must come after the last end_section.
void SheetWriter::end(std::string& out) { out += "</main>\n</body>\n</html>\n"; }

}  // namespace document::html
