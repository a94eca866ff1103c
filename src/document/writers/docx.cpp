/*
 * Writes a sheet as a Word file: a zip whose main entry, word/document.xml, grows at the end of
 * archive_ while sections and tasks arrive. begin starts the zip and opens that entry;
 * begin_section, task and end_section append to it; end closes it, adds the remaining parts and
 * hands the result to out, which the earlier calls leave untouched. The free functions turn lines,
 * formulas, blocks and tables into strings of WordprocessingML. Pictures wait in pictures_ until
 * end, since no other entry can be added while the document is open; a picture's number ties
 * together its drawing, its relationship and its file name.
 */
#include "document/writers/docx.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>

#include "document/writers/markup.hpp"
#include "document/writers/picture.hpp"
#include "document/writers/plot.hpp"

namespace document::docx {
namespace {

// The page: A4 with margins of 18 mm, in twentieths of a point.
constexpr int page_width = 11906;
constexpr int page_height = 16838;
constexpr int side_margin = 1020;
// 11906 - 2 * 1020 = 9866 twips between the margins. The right tab stop and the row of header
// fields are measured by it, and a table wider than this runs into the margin.
constexpr int text_width = page_width - 2 * side_margin;
// Drawings are measured in EMU, 914,400 to the inch and so 36,000 to the millimetre, not in the
// twips of the page.
constexpr long emu_per_mm = 36000;

// The text is escaped here, so callers pass it raw; the properties go in as they are and must
// already be XML. Without xml:space="preserve" Word would drop blanks at the ends of a run, and
// line_runs relies on such blanks to keep words apart from formulas.
std::string run(std::string_view text, std::string_view properties = {}) {
    return "<w:r>" +
           (properties.empty() ? std::string() : "<w:rPr>" + std::string(properties) + "</w:rPr>") +
           "<w:t xml:space=\"preserve\">" + escaped(text) + "</w:t></w:r>";
}

// Word sets letters in such a run in math italic, as suits the names of variables; words in a
// formula go through upright_run instead.
std::string math_run(std::string_view text) {
    return "<m:r><m:t xml:space=\"preserve\">" + escaped(text) + "</m:t></m:r>";
}

// Words or a sign set upright, as ordinary text, within a formula.
std::string upright_run(std::string_view text) {
    return "<m:r><m:rPr><m:nor/></m:rPr><m:t xml:space=\"preserve\">" + escaped(text) +
           "</m:t></m:r>";
}

// Calls itself for the parts of a node, so nesting in the formula becomes nesting in the XML.
// Parts are taken by position, and a node must bring as many as its case reads: two for a
// fraction, three for an integral. There is no default case: a new kind of atom without a case
// here would vanish from the output without an error.
std::string math_parts(const Formula& f) {
    std::string out;
    for (const Node& n : f.nodes) {
        switch (n.atom) {
            case Atom::number:
            case Atom::name:
            case Atom::sign:
            case Atom::open:
            case Atom::close:
            case Atom::relation:
            case Atom::operation:
                // A bar among the operators gets a blank on both sides, while the bar of a
                // separator below stands close to its neighbours.
                out += n.text == "|" ? upright_run(" | ") : math_run(n.text);
                break;
            case Atom::separator:
                // The bar of a point as a bar, not as an operator a reader
                // may take for "or".
                out += n.text == "|" ? upright_run("|") : math_run(n.text + " ");
                break;
            case Atom::words:
                out += upright_run(" " + n.text + " ");
                break;
            case Atom::fraction:
            case Atom::small:
                // A small fraction differs only in its type, "skw", which sets it with a slanted
                // bar; a plain one has no properties and is stacked.
                out += "<m:f>" +
                       std::string(n.atom == Atom::small ? "<m:fPr><m:type m:val=\"skw\"/></m:fPr>"
                                                         : "") +
                       "<m:num>" + math_parts(n.parts[0]) + "</m:num><m:den>" +
                       math_parts(n.parts[1]) + "</m:den></m:f>";
                break;
            case Atom::root:
                out += "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>" +
                       math_parts(n.parts[0]) + "</m:e></m:rad>";
                break;
            case Atom::power:
                out += "<m:sSup><m:e>" + math_parts(n.parts[0]) + "</m:e><m:sup>" +
                       math_parts(n.parts[1]) + "</m:sup></m:sSup>";
                break;
            case Atom::index:
                out += "<m:sSub><m:e>" + math_parts(n.parts[0]) + "</m:e><m:sub>" +
                       math_parts(n.parts[1]) + "</m:sub></m:sSub>";
                break;
            case Atom::together:
                out += math_parts(n.parts[0]);
                break;
            case Atom::integral:
                // The parts are lower limit, upper limit and integrand, in this order. The node's
                // own text is the variable: it follows a thin space and an upright d, so that "x"
                // ends the integral with "dx".
                out +=
                    "<m:nary><m:naryPr><m:chr m:val=\"\u222B\"/><m:limLoc "
                    "m:val=\"subSup\"/></m:naryPr><m:sub>" +
                    math_parts(n.parts[0]) + "</m:sub><m:sup>" + math_parts(n.parts[1]) +
                    "</m:sup><m:e>" + math_parts(n.parts[2]) + upright_run("\u2009d") +
                    math_run(n.text) + "</m:e></m:nary>";
                break;
            case Atom::evaluation:
                // The antiderivative in square brackets, with the limits beside the closing one:
                // part 0 is the content, part 1 the lower and part 2 the upper limit.
                out +=
                    "<m:sSubSup><m:e><m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr "
                    "m:val=\"]\"/></m:dPr><m:e>" +
                    math_parts(n.parts[0]) + "</m:e></m:d></m:e><m:sub>" + math_parts(n.parts[1]) +
                    "</m:sub><m:sup>" + math_parts(n.parts[2]) + "</m:sup></m:sSubSup>";
                break;
        }
    }
    return out;
}

// Whether a formula may go on in the next line after this atom: after the
// steps of a chain (⇒, ⇔) and the punctuation between its parts.
bool ends_a_step(const Node& n) {
    // The bar is left out although it is a separator: it stands inside a point, which must not be
    // torn apart at the end of a line.
    return (n.atom == Atom::relation && (n.text == "\u21D2" || n.text == "\u21D4")) ||
           (n.atom == Atom::separator && n.text != "|");
}

// A formula as Office Math, one object for each step, with a blank between
// them: a reader breaks a line between two objects, never inside one.
std::string formula_steps(const Formula& f) {
    // Only the outermost nodes are looked at, so a separator inside a fraction or a root never
    // splits it. "x = 1 ⇒ y = 2" becomes two objects, the first ending with the arrow.
    std::string out;
    Formula step;
    for (const Node& n : f.nodes) {
        step.nodes.push_back(n);
        // The blank after the last object is the line's to give: one only.
        if (ends_a_step(n) && &n != &f.nodes.back()) {
            out += formula_xml(step) + run(" ");
            step.nodes.clear();
        }
    }
    // The last node never clears the step, so nothing is left over here only when the formula had
    // no nodes; the result is then an empty string rather than an empty object.
    return step.empty() ? out : out + formula_xml(step);
}

// Before the points at the right edge: a blank, then the tab, so that a
// line that reaches the tab stop still keeps its last number apart from
// them ("x = 3  1 P.", never "x = 31 P.").
constexpr std::string_view points_apart =
    "<w:r><w:t xml:space=\"preserve\"> </w:t></w:r><w:r><w:tab/></w:r>";

// The runs of a line: words as text, formulas as Office Math.
std::string line_runs(const Line& line, std::string_view properties = {}) {
    // The properties reach the words alone; formulas are written without them.
    std::string out;
    bool blank_owed = false;
    for (const Inline& piece : line.pieces) {
        if (piece.is_formula) {
            out += formula_steps(piece.formula);
            // After a relation a blank before the words that follow.
            const Atom last = piece.formula.nodes.back().atom;
            // The blank is only noted here, because whether it is needed depends on the next
            // piece. After a formula "x =" the text "3" becomes " 3", while " 3" already has its
            // blank and stays as it is. At the end of the line, or before another formula, no
            // blank is written for it. The formula needs at least one node, since its last one is
            // read.
            blank_owed = last == Atom::relation || last == Atom::operation || last == Atom::words ||
                         last == Atom::separator;
            continue;
        }
        const bool blank = blank_owed && !piece.text.empty() && piece.text.front() != ' ';
        out += run(blank ? " " + piece.text : piece.text, properties);
        blank_owed = false;
    }
    return out;
}

// The content must be finished runs, not plain text, as nothing is escaped here. Empty content is
// allowed and gives an empty paragraph, which serves as a spacer after tables.
std::string paragraph_xml(std::string_view content, std::string_view properties = {}) {
    return "<w:p>" +
           (properties.empty() ? std::string() : "<w:pPr>" + std::string(properties) + "</w:pPr>") +
           std::string(content) + "</w:p>\n";
}

std::string style(std::string_view id) { return "<w:pStyle w:val=\"" + std::string(id) + "\"/>"; }

// Points at the right edge: a right tab stop at the text's width.
std::string right_tab() {
    // Word measures a tab stop from the margin, not from the paragraph's indent, so points in
    // nested list items line up with those of headings.
    return "<w:tabs><w:tab w:val=\"right\" w:pos=\"" + std::to_string(text_width) + "\"/></w:tabs>";
}

// The level goes into the name of a style, and styles_xml defines Heading1 to Heading3 only.
// Without points no tab is written, and the tab stop has no effect.
std::string heading_xml(int level, const Line& line, const Line& points) {
    std::string content = line_runs(line);
    if (!points.empty()) {
        content += std::string(points_apart) + line_runs(points);
    }
    return paragraph_xml(content, style("Heading" + std::to_string(level)) + right_tab());
}

// Word requires a paragraph in every cell, so an empty cell still gets one. Without borders of its
// own the cell takes those of the table. The spacing is set to 0 because the default of 120 twips
// after a paragraph would stretch the rows.
std::string cell(std::string_view content, std::string_view borders, int width,
                 std::string_view alignment = "right") {
    return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) + "\" w:type=\"dxa\"/>" +
           (borders.empty() ? std::string()
                            : "<w:tcBorders>" + std::string(borders) + "</w:tcBorders>") +
           "</w:tcPr>" +
           paragraph_xml(content, "<w:spacing w:before=\"0\" w:after=\"0\"/><w:jc w:val=\"" +
                                      std::string(alignment) + "\"/>") +
           "</w:tc>";
}

// The side becomes the name of the element, so it must be one Word knows, such as "top" or
// "insideH". The size counts eighths of a point: 6 is a line of 0.75 pt.
std::string border(std::string_view side) {
    return "<w:" + std::string(side) +
           " w:val=\"single\" w:sz=\"6\" w:space=\"0\" w:color=\"000000\"/>";
}

// A table of lines; a Horner scheme with a line after its first column and
// above its sums, any other with every border.
std::string table_xml(const std::vector<std::vector<Line>>& rows, Role role, int indent) {
    const bool horner = role == Role::horner;
    // A system is set without lines, its equals signs aligned.
    const bool lines = role != Role::horner && role != Role::system;
    // The longest row decides the number of columns; shorter rows are filled up with empty cells
    // below, so that each row matches the grid.
    std::size_t columns = 0;
    for (const std::vector<Line>& row : rows) {
        columns = std::max(columns, row.size());
    }
    std::string out = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblInd w:w=\"" +
                      std::to_string(indent) + "\" w:type=\"dxa\"/>";
    if (lines) {
        out += "<w:tblBorders>" + border("top") + border("left") + border("bottom") +
               border("right") + border("insideH") + border("insideV") + "</w:tblBorders>";
    }
    // Fixed widths: the first column holds a place or a heading ("Note"),
    // the others numbers or a span of points.
    const auto width_of = [&](std::size_t c) {
        if (role == Role::system) {
            return c == 0 ? 600 : c == 1 ? 2800 : 1200;
        }
        // Widths in twips. A plain table with a label and eight columns takes 1400 + 8 * 1000 =
        // 9400 of the 9866 on the page; a ninth column would make 10400 and run over. This ties
        // the widths to grade_columns_per_table.
        return c == 0 ? (horner ? 1000 : 1400) : (horner ? 800 : 1000);
    };
    out += "<w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    for (std::size_t c = 0; c < columns; ++c) {
        out += "<w:gridCol w:w=\"" + std::to_string(width_of(c)) + "\"/>";
    }
    out += "</w:tblGrid>\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += "<w:tr>";
        for (std::size_t c = 0; c < columns; ++c) {
            std::string borders;
            // A Horner scheme has no borders of the table, so its two lines are put together from
            // cells: the right edge of the first column and the top edge of the last row. The cell
            // where they meet has both.
            if (horner) {
                borders += c == 0 ? border("right") : "";
                borders += r + 1 == rows.size() ? border("top") : "";
            }
            // In a system only the second column is set to the right, so that the terms there end
            // at one edge and what follows in the third column starts at another.
            out += cell(c < rows[r].size() ? line_runs(rows[r][c]) : std::string(), borders,
                        width_of(c), role == Role::system && c != 1 ? "left" : "right");
        }
        out += "</w:tr>\n";
    }
    // The empty paragraph keeps tables apart: Word joins two tables that follow each other
    // directly, as those of a long grade key would.
    return out + "</w:tbl>\n" + paragraph_xml("", "<w:spacing w:before=\"0\" w:after=\"0\"/>");
}

// List indents: each level 360 twips further in.
int indent_of(int level) { return 360 * (level + 1); }

// Only the first paragraph of a step carries the numbering and so the bullet. Later ones take the
// same left indent by hand, 720 twips at level 1, and thus continue under the text of the first.
// Levels run from 0 to 8, those numbering_xml defines.
std::string list_paragraph(std::string_view content, int level, bool first) {
    const std::string numbering =
        first ? "<w:numPr><w:ilvl w:val=\"" + std::to_string(level) +
                    "\"/><w:numId w:val=\"1\"/></w:numPr>"
              : "<w:ind w:left=\"" + std::to_string(indent_of(level)) + "\"/>";
    return paragraph_xml(content, style("ListParagraph") + numbering + right_tab() +
                                      "<w:spacing w:before=\"0\" w:after=\"60\"/>");
}

// Declared ahead because write_step and write_blocks call each other: a step may hold blocks that
// have steps of their own.
void write_blocks(std::string& out, const std::vector<Block>& blocks, int level);

// Paragraphs are gathered in runs and written only when a table, another block or the end of the
// step interrupts them. A step of text, table, text thus gives a paragraph with bullet and points,
// the table, and an indented paragraph without either.
void write_step(std::string& out, const Step& s, int level) {
    std::string runs;
    bool first = true;
    const auto finish_text = [&] {
        // The test for first lets a step that begins with a table, or has no content, still get
        // its bullet and its points, on a paragraph without other text.
        if (!runs.empty() || first) {
            if (first && !s.points.empty()) {
                runs += std::string(points_apart) + line_runs(s.points);
            }
            out += list_paragraph(runs, level, first);
            first = false;
            runs.clear();
        }
    };
    for (const Block& b : s.content) {
        if (b.kind == Block::Kind::paragraph) {
            for (const Line& line : b.lines) {
                // Lines and paragraphs that follow each other run on in one paragraph, with
                // nothing put between them.
                runs += line_runs(line);
            }
            continue;
        }
        // The text gathered so far has to go out before the block, or it would appear after it.
        finish_text();
        if (b.kind == Block::Kind::table) {
            out += table_xml(b.rows, b.role, indent_of(level));
        } else {
            // The block is wrapped in a list of its own to go through write_blocks; the deeper
            // level indents steps inside this step.
            write_blocks(out, {b}, level + 1);
        }
    }
    // Writes the text after the last table or block. If there is none and the bullet is already
    // out, this adds nothing.
    finish_text();
}

// The level matters to steps alone; headings, paragraphs and tables met here start at the margin
// whatever the depth. A heading block must have at least one line.
void write_blocks(std::string& out, const std::vector<Block>& blocks, int level) {
    for (const Block& b : blocks) {
        switch (b.kind) {
            case Block::Kind::heading:
                out += heading_xml(b.level, b.lines.front(), b.points);
                break;
            case Block::Kind::paragraph:
                for (const Line& line : b.lines) {
                    out +=
                        paragraph_xml(line_runs(line), "<w:spacing w:before=\"0\" w:after=\"0\"/>");
                }
                break;
            case Block::Kind::steps:
                for (const Step& s : b.steps) {
                    write_step(out, s, level);
                }
                break;
            case Block::Kind::table:
                out += table_xml(b.rows, b.role, 0);
                break;
        }
    }
}

// Gives only the drawing, which refers to the image by the id "rIdGraph" and the number; end must
// write a relationship with the same id, or Word finds no image. Numbers start at 1.
std::string picture(std::size_t number, const Graph& graph) {
    const PlotMapping map = mapping_of(graph);
    const std::string_view description = graph.description;
    // The size on paper follows from the plot's mapping, not from the pixels of the PNG: 100 mm
    // come to 3,600,000 EMU. It stands twice in the XML, as the room in the line and as the size
    // of the shape, so both use one string.
    const long width = std::lround(map.picture_width() * unit_mm * emu_per_mm);
    const long height = std::lround(map.picture_height() * unit_mm * emu_per_mm);
    const std::string n = std::to_string(number);
    const std::string size =
        "cx=\"" + std::to_string(width) + "\" cy=\"" + std::to_string(height) + "\"";
    return "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" "
           "distR=\"0\"><wp:extent " +
           size + "/><wp:docPr id=\"" + n + "\" name=\"Graph " + n + "\" descr=\"" +
           escaped(description) +
           "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
           "</wp:cNvGraphicFramePr><a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
           "<pic:cNvPr id=\"" +
           n + "\" name=\"graph" + n +
           ".png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdGraph" + n +
           "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off "
           "x=\"0\" "
           "y=\"0\"/><a:ext " +
           size +
           "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

// The comparison is exact: "de" gives German, any other tag, even "de-AT", gives "en-US".
std::string_view language_tag(std::string_view language) {
    return language == "de" ? "de-DE" : "en-US";
}

constexpr std::string_view xml_declaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

std::string styles_xml(std::string_view language) {
    // Sizes are in half points and the space before in twips: heading 1 has 34, that is 17 pt, and
    // heading 2 has 240 twips, 12 pt, above it. Outline levels count from 0, hence level - 1.
    // keepNext holds a heading on the page of the paragraph after it.
    const auto heading_style = [](int level, int half_points, int before) {
        const std::string n = std::to_string(level);
        return "<w:style w:type=\"paragraph\" w:styleId=\"Heading" + n +
               "\"><w:name w:val=\"heading " + n +
               "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr>"
               "<w:keepNext/><w:spacing w:before=\"" +
               std::to_string(before) + "\" w:after=\"60\"/><w:outlineLvl w:val=\"" +
               std::to_string(level - 1) + "\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"" +
               std::to_string(half_points) + "\"/></w:rPr></w:style>";
    };
    return std::string(xml_declaration) +
           "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Liberation Sans\" "
           "w:hAnsi=\"Liberation Sans\" w:cs=\"Liberation Sans\"/><w:sz w:val=\"22\"/><w:lang "
           "w:val=\"" +
           std::string(language_tag(language)) +
           "\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"120\"/>"
           "</w:pPr></w:pPrDefault></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
           "w:val=\"Normal\"/><w:qFormat/></w:style>" +
           heading_style(1, 34, 0) + heading_style(2, 26, 240) + heading_style(3, 22, 120) +
           "<w:style w:type=\"paragraph\" w:styleId=\"ListParagraph\"><w:name w:val=\"List "
           "Paragraph\"/><w:basedOn w:val=\"Normal\"/><w:qFormat/></w:style>"
           "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name "
           "w:val=\"Normal Table\"/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar>"
           "<w:left w:w=\"100\" w:type=\"dxa\"/><w:right w:w=\"100\" w:type=\"dxa\"/>"
           "</w:tblCellMar></w:tblPr></w:style></w:styles>";
}

// Nine levels, the most Word has, share three bullets in turn: level 4 takes 4 % 3 = 1, the dash.
// The indent comes from indent_of, as it does for later paragraphs and tables of a step, so a
// change there moves all of them together. At level 0 the text stands at 360 twips and the bullet
// at 360 - 300 = 60.
std::string numbering_xml() {
    std::string levels;
    constexpr std::array<std::string_view, 3> bullets = {"\u2022", "\u2013", "\u25E6"};
    for (int level = 0; level < 9; ++level) {
        levels += "<w:lvl w:ilvl=\"" + std::to_string(level) +
                  "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"" +
                  std::string(bullets[static_cast<std::size_t>(level % 3)]) +
                  "\"/><w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"" +
                  std::to_string(indent_of(level)) + "\" w:hanging=\"300\"/></w:pPr></w:lvl>";
    }
    return std::string(xml_declaration) +
           "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:abstractNum w:abstractNumId=\"0\"><w:multiLevelType w:val=\"hybridMultilevel\"/>" +
           levels +
           "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
           "</w:numbering>";
}

}  // namespace

// The whole formula as a single object; formula_steps calls this once for each step where a line
// may break.
std::string formula_xml(const Formula& f) { return "<m:oMath>" + math_parts(f) + "</m:oMath>"; }

namespace {

// The parts every file has, the same whatever it holds.
std::string content_types_xml() {
    // Word refuses a package with a part whose type it can't tell. Pictures and relationships go
    // by their file ending, the XML parts by name, so a further XML part in end needs its own
    // Override here.
    return std::string(xml_declaration) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Default Extension=\"png\" ContentType=\"image/png\"/>"
           "<Override PartName=\"/word/document.xml\" "
           "ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
           "<Override PartName=\"/word/styles.xml\" "
           "ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/"
           ">"
           "<Override PartName=\"/word/numbering.xml\" "
           "ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>"
           "<Override PartName=\"/docProps/core.xml\" "
           "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
           "</Types>";
}

// The targets must be the very names under which begin and end put these parts into the zip.
std::string package_relationships_xml() {
    return std::string(xml_declaration) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rIdDocument\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
           "officeDocument\" Target=\"word/document.xml\"/><Relationship Id=\"rIdCore\" "
           "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
           "core-properties\" Target=\"docProps/core.xml\"/></Relationships>";
}

// The document's XML around its body.
constexpr std::string_view document_start =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>\n";

}  // namespace

void SheetWriter::begin(std::string& /*out*/, const Head& head) {
    // Kept because title, language and the remake command are needed only in end.
    head_ = head;
    // The archive grows in place from its first byte, the document's XML
    // inside it, so that the largest sheet is held once, not copied.
    archive_.clear();
    // The directory notes places in archive_, so both start afresh together; entries left from a
    // sheet that was never ended would point to wrong places.
    zip_ = ZipWriter();
    zip_.add(archive_, "[Content_Types].xml", content_types_xml());
    zip_.add(archive_, "_rels/.rels", package_relationships_xml());
    // From here until end closes the entry, whatever is appended to archive_ becomes part of the
    // document's XML. Nothing may be added to the zip in between.
    document_entry_ = zip_.open(archive_, "word/document.xml");
    archive_ += xml_declaration;
    archive_ += document_start;
    pictures_.clear();
}

void SheetWriter::begin_section(std::string& /*out*/, const Section& section) {
    if (section.new_page) {
        archive_ += paragraph_xml("<w:r><w:br w:type=\"page\"/></w:r>");
    }
    archive_ += heading_xml(1, section.heading, {});
    if (!section.fields.empty()) {
        // The header's fields as a row of cells with a line to write on.
        std::string row = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(text_width) +
                          "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
        // Whole twips only: three fields get 9866 / 3 = 3288 each, and 2 twips remain unused. The
        // check above keeps the divisor from being 0.
        const int width = text_width / static_cast<int>(section.fields.size());
        for (std::size_t i = 0; i < section.fields.size(); ++i) {
            row += "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>";
        }
        row += "</w:tblGrid><w:tr>";
        for (const std::string& field : section.fields) {
            row += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) +
                   "\" w:type=\"dxa\"/><w:tcBorders>" + border("bottom") +
                   "</w:tcBorders></w:tcPr>" + paragraph_xml(run(field)) + "</w:tc>";
        }
        archive_ += row + "</w:tr></w:tbl>\n" + paragraph_xml("");
    }
    if (!section.frame.empty()) {
        archive_ += paragraph_xml(line_runs(section.frame));
    }
    if (!section.task.empty()) {
        archive_ += paragraph_xml(line_runs(section.task));
    }
}

// The kind of section decides what is shown: subtasks and points for exercises, the solution for
// solutions. A graph is written in either, whenever the task has one.
void SheetWriter::task(std::string& /*out*/, const Section& section, const Task& task) {
    archive_ += heading_xml(2, task.heading, task.heading_points);
    archive_ += paragraph_xml(line_runs(task.function, "<w:sz w:val=\"26\"/>"),
                              "<w:keepNext/><w:spacing w:after=\"60\"/>");
    if (section.kind == Section::Kind::exercises) {
        for (const Line& subtask : task.subtasks) {
            archive_ += paragraph_xml(line_runs(subtask));
        }
        if (!task.points.empty()) {
            archive_ += paragraph_xml(line_runs(task.points, "<w:sz w:val=\"19\"/>"));
        }
    }
    if (task.graph) {
        // Numbers run on through all sections, as the list is emptied only in begin and end. With
        // two pictures present the next is 3, stored as word/media/graph3.png and drawn with the
        // same number.
        const std::size_t count = pictures_.size() + 1;
        pictures_.push_back(
            {"word/media/graph" + std::to_string(count) + ".png", graph_png(*task.graph)});
        archive_ += paragraph_xml(picture(count, *task.graph));
    }
    if (section.kind == Section::Kind::solutions) {
        write_blocks(archive_, task.solution, 0);
    }
}

void SheetWriter::end_section(std::string& /*out*/, const Section& section) {
    if (!section.grading) {
        return;
    }
    const GradeKey& key = *section.grading;
    archive_ += paragraph_xml(line_runs(key.reached), "<w:spacing w:before=\"240\"/>");
    archive_ += paragraph_xml(line_runs(key.caption, "<w:b/>"), "<w:keepNext/>");
    // Tables of at most eight grades: 16 grades give two tables, starting at 0 and 8, and 10 give
    // one of eight and one of two. The labels are repeated in front of each. A key without columns
    // leaves just the two lines above.
    for (std::size_t first = 0; first < key.columns.size(); first += grade_columns_per_table) {
        std::vector<std::vector<Line>> rows(2);
        rows[0].push_back(key.grade_label);
        rows[1].push_back(key.points_label);
        for (std::size_t c = first;
             c < std::min(first + grade_columns_per_table, key.columns.size()); ++c) {
            rows[0].push_back(text(key.columns[c].grade));
            rows[1].push_back(text(key.columns[c].points));
        }
        archive_ += table_xml(rows, Role::plain, 0);
    }
}

void SheetWriter::end(std::string& out) {
    // The section's properties must be the last element of the body, so they can't be written
    // before all tasks are in.
    archive_ +=
        "<w:sectPr><w:pgSz w:w=\"" + std::to_string(page_width) + "\" w:h=\"" +
        std::to_string(page_height) + "\"/><w:pgMar w:top=\"850\" w:right=\"" +
        std::to_string(side_margin) + "\" w:bottom=\"850\" w:left=\"" +
        std::to_string(side_margin) +
        "\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>\n";
    std::string relationships =
        std::string(xml_declaration) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdStyles\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/><Relationship Id=\"rIdNumbering\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering\" "
        "Target=\"numbering.xml\"/>";
    // Counts from 1 like the numbers in task. Targets are relative to the folder word, so
    // "media/graph1.png" means the entry word/media/graph1.png.
    for (std::size_t i = 1; i <= pictures_.size(); ++i) {
        relationships +=
            "<Relationship Id=\"rIdGraph" + std::to_string(i) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
            "Target=\"media/graph" +
            std::to_string(i) + ".png\"/>";
    }
    relationships += "</Relationships>";
    // The properties name the command that makes the file again; no date,
    // so that the same command gives the same bytes.
    const std::string core =
        std::string(xml_declaration) +
        "<cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
        escaped(head_.title) + "</dc:title><dc:description>" +
        escaped(head_.remake.empty() ? std::string() : head_.remake_label + " " + head_.remake) +
        "</dc:description><dc:language>" + std::string(language_tag(head_.language)) +
        "</dc:language></cp:coreProperties>";
    // Must come before the first add: close takes everything from the entry's header to the end of
    // archive_ as its bytes and fills in checksum and size. It throws std::length_error if the
    // document reaches 4 GB.
    zip_.close(archive_, document_entry_);
    zip_.add(archive_, "word/_rels/document.xml.rels", relationships);
    zip_.add(archive_, "word/styles.xml", styles_xml(head_.language));
    zip_.add(archive_, "word/numbering.xml", numbering_xml());
    zip_.add(archive_, "docProps/core.xml", core);
    for (const ZipEntry& picture : pictures_) {
        zip_.add(archive_, picture.name, picture.bytes);
    }
    // Their bytes are in the archive by now, so the separate copies can go.
    pictures_ = {};
    zip_.finish(archive_);
    // An empty out takes over the archive by a swap, without a second copy of a large file;
    // otherwise the archive is appended to what is there.
    if (out.empty()) {
        out.swap(archive_);
    } else {
        out += archive_;
    }
    archive_ = std::string();
}

}  // namespace document::docx
