/*
 * Writes a sheet as indented plain text, straight from the model and without any state in the
 * writer. The Writer methods append to the caller's string, so their calls must come in the order
 * of the sheet: begin, then for each section its start, its tasks and its end. Lines of text go
 * through line_text, solutions through write_blocks, which calls itself for the content of steps,
 * and graphs through write_graph, which gives curves only as counts of vertices.
 */
#include "document/writers/native.hpp"

#include <string_view>

#include "document/formula.hpp"
#include "text/fixed_chars.hpp"

namespace document::native {
namespace {

// The depth must not be negative: the cast would make a huge count of it.
void indent(std::string& out, int depth) { out.append(2 * static_cast<std::size_t>(depth), ' '); }

// "name: line", where the line is not empty.
void named_line(std::string& out, int depth, std::string_view name, const Line& line) {
    if (line.empty()) {
        return;
    }
    indent(out, depth);
    out += name;
    out += ": ";
    out += line_text(line);
    out += '\n';
}

// Two decimals for each coordinate. The string is built from the range up to the returned end, so
// the buffer needs no closing zero.
std::string number_text(double v) {
    char buffer[64];
    const auto end = text::to_fixed_chars(buffer, buffer + sizeof buffer, v, 2).ptr;
    return {buffer, end};
}

// Each name brings its own leading blank, so callers append it straight after "paragraph" or
// "table"; a plain block adds nothing.
std::string_view role_name(Role role) {
    switch (role) {
        case Role::derivatives:
            return " (derivatives)";
        case Role::horner:
            return " (horner)";
        case Role::system:
            return " (system)";
        case Role::plain:
            break;
    }
    return "";
}

void write_graph(std::string& out, const Graph& g, int depth) {
    indent(out, depth);
    out += "graph x " + number_text(g.x.low) + " to " + number_text(g.x.high) + ", y " +
           number_text(g.y.low) + " to " + number_text(g.y.high) + ", " +
           std::to_string(g.curve.size()) + " vertices\n";
    // The parts of the graph follow one level deeper, in a fixed order, so that two outputs can be
    // compared line by line.
    for (const std::vector<GraphVertex>& other : g.other_curves) {
        indent(out, depth + 1);
        out += "other curve, " + std::to_string(other.size()) + " vertices\n";
    }
    for (const GraphRegion& region : g.regions) {
        indent(out, depth + 1);
        out += std::string(region.below ? "region below:" : "region above:");
        for (const GraphVertex& v : region.outline) {
            out += " (" + number_text(v.x) + "|" + number_text(v.y) + ")";
        }
        out += '\n';
    }
    for (const GraphSegment& l : g.lines) {
        indent(out, depth + 1);
        out += "line (" + number_text(l.from.x) + "|" + number_text(l.from.y) + ") to (" +
               number_text(l.to.x) + "|" + number_text(l.to.y) + ")\n";
    }
    // The loop runs over pointers, so that comparing addresses tells which axis it is at. An axis
    // without ticks still gets its line, with nothing after the colon.
    for (const auto* ticks : {&g.x_ticks, &g.y_ticks}) {
        indent(out, depth + 1);
        out += ticks == &g.x_ticks ? "x ticks:" : "y ticks:";
        for (const GraphTick& t : *ticks) {
            out += " " + t.label;
        }
        out += '\n';
    }
    for (const GraphMark& m : g.marks) {
        indent(out, depth + 1);
        out += "mark " + m.label + " at " + number_text(m.x) + ", " + number_text(m.y) + '\n';
    }
}

}  // namespace

std::string line_text(const Line& line) {
    std::string out;
    for (const Inline& piece : line.pieces) {
        // Words are not escaped, so a dollar sign within them looks the same as the start of a
        // formula.
        out += piece.is_formula ? "$" + plain_text(piece.formula) + "$" : piece.text;
    }
    return out;
}

// A depth counts levels, not blanks: at depth 2 a paragraph starts after four blanks and its lines
// after six.
void write_blocks(std::string& out, const std::vector<Block>& blocks, int depth) {
    for (const Block& b : blocks) {
        switch (b.kind) {
            case Block::Kind::heading:
                indent(out, depth);
                // A heading must have at least one line, since front() on an empty vector is
                // undefined; further lines would not be shown.
                out += "heading " + std::to_string(b.level) + ": " + line_text(b.lines.front());
                out += b.points.empty() ? "" : " " + line_text(b.points);
                out += '\n';
                break;
            case Block::Kind::paragraph:
                indent(out, depth);
                out += "paragraph";
                out += role_name(b.role);
                out += '\n';
                for (const Line& l : b.lines) {
                    named_line(out, depth + 1, "line", l);
                }
                break;
            case Block::Kind::steps:
                // The block itself gets no line. Its steps stand at the block's own depth, and the
                // content of each is written one level below it by the same function.
                for (const Step& s : b.steps) {
                    indent(out, depth);
                    out += "step";
                    out += s.points.empty() ? "" : " [" + line_text(s.points) + "]";
                    out += '\n';
                    write_blocks(out, s.content, depth + 1);
                }
                break;
            case Block::Kind::table:
                indent(out, depth);
                out += "table";
                out += role_name(b.role);
                out += '\n';
                for (const std::vector<Line>& row : b.rows) {
                    indent(out, depth + 1);
                    out += "row:";
                    // The bar stands before each cell, so an empty cell still shows and the
                    // columns can be counted.
                    for (const Line& cell : row) {
                        out += " | " + line_text(cell);
                    }
                    out += '\n';
                }
                break;
        }
    }
}

void SheetWriter::begin(std::string& out, const Head& head) {
    out += "title: " + head.title + '\n';
    out += "language: " + head.language + '\n';
    if (!head.remake.empty()) {
        out += "remake: " + head.remake_label + " " + head.remake + '\n';
    }
}

void SheetWriter::begin_section(std::string& out, const Section& section) {
    // A section's own line is not indented; what belongs to it starts at depth 1, and the parts of
    // a task at depth 2.
    out += section.kind == Section::Kind::exercises ? "section exercises" : "section solutions";
    out += section.new_page ? " (new page)\n" : "\n";
    named_line(out, 1, "heading", section.heading);
    for (const std::string& field : section.fields) {
        indent(out, 1);
        out += "field: " + field + '\n';
    }
    named_line(out, 1, "frame", section.frame);
    named_line(out, 1, "task", section.task);
}

void SheetWriter::task(std::string& out, const Section& /*section*/, const Task& task) {
    indent(out, 1);
    out += "task: " + line_text(task.heading);
    out += task.heading_points.empty() ? "" : " " + line_text(task.heading_points);
    out += '\n';
    // Parts that are empty leave no line, as named_line drops them; the task's own line is written
    // in any case.
    named_line(out, 2, "function", task.function);
    for (const Line& s : task.subtasks) {
        named_line(out, 2, "subtask", s);
    }
    named_line(out, 2, "points", task.points);
    // The graph is optional and is read only where it is set.
    if (task.graph) {
        write_graph(out, *task.graph, 2);
    }
    write_blocks(out, task.solution, 2);
}

void SheetWriter::end_section(std::string& out, const Section& section) {
    if (!section.grading) {
        return;
    }
    // Reached only with a grading present, so the reference is valid for the rest of the method.
    const GradeKey& key = *section.grading;
    named_line(out, 1, "reached", key.reached);
    named_line(out, 1, "grade key", key.caption);
    for (const GradeKey::Column& c : key.columns) {
        indent(out, 2);
        out += c.grade + ": " + c.points + '\n';
    }
}

// Nothing is left open at the end: each method closes the lines it writes.
void SheetWriter::end(std::string& /*out*/) {}

}  // namespace document::native
