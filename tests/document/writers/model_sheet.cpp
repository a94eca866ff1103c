// One sheet that holds every element of the document model once: each kind
// of block, step and table role, each formula atom, a graph with every
// field, a grade key. Written in the format its argument names (html,
// latex, docx, native), or as "facts": what the model says, in the terms
// tests/document/check_writers.py reads back from each format.
// Usage: model_sheet FORMAT > FILE

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/writers/native.hpp"
#include "document/writers/plot.hpp"
#include "document/writers/writers.hpp"

namespace {

using document::Block;
using document::Formula;
using document::Line;
using document::math;
using document::number;

// Takes the two numbers as text, so that the many fractions below stay short: frac("1", "4") is
// the full fraction 1/4, not the small one.
Formula frac(std::string_view numerator, std::string_view denominator) {
    return document::fraction(number(numerator), number(denominator));
}

document::Graph graph() {
    document::Graph g;
    // The axes a third of the width from the left and a quarter of the
    // height from the bottom.
    g.x = {-2.0, 4.0};
    g.y = {-1.0, 3.0};
    // Each tick pairs a position with the label to print, so the label can have the true minus
    // sign U+2212 where the position is a plain double.
    g.x_ticks = {{-1.0, "\u22121"}, {1.0, "1"}, {2.0, "2"}, {3.0, "3"}};
    g.y_ticks = {{1.0, "1"}, {2.0, "2"}};
    g.x_name = "x";
    g.y_name = "y";
    // 61 points from x = -2 to x = 4. The last six lie above the window's top of 3: at i = 54, x =
    // 3.4 gives 2.89, at i = 55, x = 3.5 gives 3.0625, and the end is (4|4). The sheet therefore
    // also holds a curve that leaves its window.
    for (int i = 0; i <= 60; ++i) {
        const double x = -2.0 + i / 10.0;
        g.curve.push_back({x, 0.25 * x * x});
    }
    g.marks = {{0.0, 0.0, "T(0|0)"}, {2.0, 1.0, "P(2|1)"}};
    // The line y = x/2 starts in the window's lower left corner and meets the curve at both marks,
    // x = 0 and x = 2.
    g.lines = {{{-2.0, -1.0}, {4.0, 2.0}}};
    g.other_curves = {{{-2.0, 2.5}, {4.0, 2.5}}};
    g.regions = {{{{0.0, 0.0}, {2.0, 1.0}, {2.0, 0.0}}, false}};
    g.description = "Graph von f";
    return g;
}

// Builds the worked answer block by block in reading order, which is also the order in which
// block_facts lists its points and tables. The headings carry 6 and 3 points, together the 9 of
// the task. The scored outer steps under a) give 2 + 1 + 2 + 1 = 6; the nested step's point is not
// in that sum.
std::vector<Block> solution() {
    std::vector<Block> blocks;
    blocks.push_back(document::paragraph(
        {math(math("f\u2032(x) =") + frac("1", "2") + math("x")), math(math("f\u2033(x) = 1"))},
        document::Role::derivatives));
    blocks.push_back(document::heading(3, document::text("a) Nullstellen"), 0));
    blocks.back().points = document::text("(6 P.)");
    document::StepList steps;
    // Every atom of a formula once.
    steps
        .add(document::text("Ansatz: ")
                 .math(number("3") + document::power(math("x"), number("2")) +
                       document::relation("=") + frac("35", "12") + document::operation("\u00B7") +
                       document::small_fraction(number("1"), number("4")) +
                       document::operation("\u2212") + document::root(number("7")) +
                       document::relation("\u21D2") + document::indexed(math("x"), number("1,2")) +
                       document::relation("=") + document::sign("\u00B1") +
                       document::root(frac("5", "3")) + document::words("oder") +
                       document::together(document::open("[") + number("1") +
                                          document::separator(";") + number("9") +
                                          document::close("[")) +
                       document::separator(",") + math("P(3") + document::separator("|") +
                       math("4)")))
        .points = document::text("2 P.");
    // A Horner scheme with a line after it.
    document::Step& horner = steps.add(document::text("Horner-Schema:"));
    horner.points = document::text("1 P.");
    // The scheme divides x² - 6x + 8 by x - 2: 1 comes down, -6 + 2 = -4, and 8 - 8 = 0 is the
    // remainder. Cells without an entry are empty text, which keeps four cells in each row.
    document::append(horner,
                     document::table({{document::text(""), math(number("1")),
                                       math(math("\u2212") + number("6")), math(number("8"))},
                                      {math(math("x = 2")), document::text(""), math(number("2")),
                                       math(math("\u2212") + number("8"))},
                                      {document::text(""), math(number("1")),
                                       math(math("\u2212") + number("4")), math(number("0"))}},
                                     document::Role::horner));
    document::append(horner, math(math("x\u00B2 \u2212 4x = x(x \u2212 4)")));
    // A linear system, and nested steps.
    document::Step& system = steps.add(document::text("Gleichungssystem:"));
    system.points = document::text("2 P.");
    document::append(
        system, document::table({{document::text("I"), math(math("8a + 4b")), math(math("= 4"))},
                                 {document::text("II"), math(math("12a + 4b")), math(math("= 0"))}},
                                document::Role::system));
    // A list within a step: it becomes a block of the outer step's content, and its own points are
    // found by recursion, after those of the outer step.
    document::StepList inner;
    inner.add(math(math("a =") + document::sign("\u2212") + frac("1", "4")));
    inner.add(math(math("b = 3"))).points = document::text("1 P.");
    document::append(system, std::move(inner).block());
    // An integral and an evaluation.
    steps
        .add(math(
            document::definite_integral(number("0"), number("2"),
                                        frac("1", "4") + document::power(math("x"), number("2"))) +
            document::relation("=") +
            document::evaluation(frac("1", "12") + document::power(math("x"), number("3")),
                                 number("0"), number("2")) +
            document::relation("=") + frac("2", "3")))
        .points = document::text("1 P.");
    // A step without points, which adds no "points" line to the facts.
    steps.add(document::text("Also keine weitere Nullstelle."));
    blocks.push_back(std::move(steps).block());
    blocks.push_back(document::heading(3, document::text("b) Werte"), 1));
    blocks.back().points = document::text("(3 P.)");
    // No role is given, so the facts call this table "grid".
    blocks.push_back(document::table(
        {{document::text("x"), math(math("\u2212") + number("1")), math(number("0"))},
         {document::text("f(x)"), math(frac("1", "4")), math(number("0"))}}));
    document::StepList more;
    more.add(math(math("f(4) = 4"))).points = document::text("3 P.");
    blocks.push_back(std::move(more).block());
    return blocks;
}

// The sections do not hold their tasks; main pairs them when writing, exercise with exercises and
// worked with solutions.
struct Model {
    document::Head head;
    document::Section exercises;
    document::Section solutions;
    document::Task exercise;
    document::Task worked;
};

Model model() {
    Model m;
    // The title holds <, &, > and quotes, which have a meaning in HTML and XML and must come back
    // as plain characters. The facts print it unescaped for comparison.
    m.head.title = "Probe <&> \"1\"";
    m.head.language = "de";
    m.head.remake = "aufgabenblatt --titel=Probe";
    m.head.remake_label = "Dasselbe Blatt entsteht noch einmal mit:";
    m.head.page_feet = {"Probe", "Probe"};
    m.head.page_number_words = "Seite";
    m.head.page_count_words = "von";
    m.exercises.heading = document::text("Probe");
    m.exercises.fields = {"Name:", "Datum:"};
    m.exercises.frame = document::text("Zeit: 45 Minuten");
    m.exercises.task = document::text("Bearbeiten Sie die Teilaufgaben.");
    // The ranges cover 0 to 9 points without a gap or an overlap, matching the total of the task.
    m.exercises.grading = document::GradeKey{
        document::text("Erreichte Punkte: ______ von 9"),
        document::text("Notenschl\u00FCssel"),
        document::text("Note"),
        document::text("Punkte"),
        {{"1", "8\u20139"}, {"2", "6\u20137"}, {"3", "4\u20135"}, {"4", "0\u20133"}}};
    m.exercise.heading = document::text("Aufgabe 1");
    m.exercise.function =
        math(math("f(x) =") + frac("1", "4") + document::power(math("x"), number("2")));
    m.exercise.subtasks = {document::text("a) Berechnen Sie die Nullstellen von f. (6 P.)"),
                           document::text("b) Berechnen Sie den Wert an der Stelle 4. (3 P.)")};
    m.exercise.points = document::text("zusammen 9 Punkte");
    m.solutions.kind = document::Section::Kind::solutions;
    m.solutions.new_page = true;
    m.solutions.heading = document::text("Probe \u2013 Erwartungshorizont");
    m.worked.heading = document::text("Aufgabe 1");
    m.worked.heading_points = document::text("(9 Punkte)");
    // Copied from the exercise, so it must come after the exercise's function is set. The facts
    // then hold this formula twice, once for each task.
    m.worked.function = m.exercise.function;
    m.worked.solution = solution();
    m.worked.worked = true;
    m.worked.graph = graph();
    return m;
}

// A formula as the facts name it: leaf atoms by their text without
// blanks, each compound by its kind with its parts in braces.
std::string formula_fact(const Formula& f) {
    std::string out;
    const auto parts = [&](const char* kind, const document::Node& n) {
        out += kind;
        for (const Formula& part : n.parts) {
            out += "{" + formula_fact(part) + "}";
        }
    };
    for (const document::Node& n : f.nodes) {
        switch (n.atom) {
            // Both sizes of fraction get the same word, so the facts do not tell a small fraction
            // from a full one.
            case document::Atom::fraction:
            case document::Atom::small:
                parts("frac", n);
                break;
            case document::Atom::root:
                parts("sqrt", n);
                break;
            case document::Atom::power:
                parts("pow", n);
                break;
            case document::Atom::index:
                parts("sub", n);
                break;
            // The grouping leaves no trace in the facts: only the content of its first part is
            // written, without braces.
            case document::Atom::together:
                out += formula_fact(n.parts.front());
                break;
            // The variable is the node's own text and not a part, so it follows the third part
            // after a "d", inside the same braces.
            case document::Atom::integral:
                out += "int{" + formula_fact(n.parts[0]) + "}{" + formula_fact(n.parts[1]) + "}{" +
                       formula_fact(n.parts[2]) + "d" + n.text + "}";
                break;
            case document::Atom::evaluation:
                parts("eval", n);
                break;
            default:
                // Dropping blanks byte by byte is sound for UTF-8, where no byte of a longer
                // character equals the ASCII blank.
                for (const char c : n.text) {
                    if (c != ' ') {
                        out += c;
                    }
                }
        }
    }
    return out;
}

struct Facts {
    std::string formulas;  // every formula outside tables, one after another
    std::vector<std::string> points;
    std::vector<std::string> tables;
};

// Keeps a cell's words as they are, blanks included, next to its formulas. line_facts, in
// contrast, passes over words.
std::string cell_fact(const Line& cell) {
    std::string out;
    for (const document::Inline& piece : cell.pieces) {
        out += piece.is_formula ? formula_fact(piece.formula) : piece.text;
    }
    return out;
}

void line_facts(Facts& facts, const Line& line) {
    for (const document::Inline& piece : line.pieces) {
        if (piece.is_formula) {
            facts.formulas += formula_fact(piece.formula);
        }
    }
}

// Walks the blocks in reading order and calls itself for the content of each step. A step's points
// are stored before its content, so an outer step comes before the steps nested in it.
void block_facts(Facts& facts, const std::vector<Block>& blocks) {
    for (const Block& b : blocks) {
        switch (b.kind) {
            case Block::Kind::heading:
                line_facts(facts, b.lines.front());
                if (!b.points.empty()) {
                    facts.points.push_back(document::plain_text(b.points));
                }
                break;
            case Block::Kind::paragraph:
                for (const Line& l : b.lines) {
                    line_facts(facts, l);
                }
                break;
            case Block::Kind::steps:
                for (const document::Step& s : b.steps) {
                    if (!s.points.empty()) {
                        facts.points.push_back(document::plain_text(s.points));
                    }
                    block_facts(facts, s.content);
                }
                break;
            case Block::Kind::table: {
                std::string t = b.role == document::Role::horner   ? "horner"
                                : b.role == document::Role::system ? "system"
                                                                   : "grid";
                // Each row opens with a slash and each cell closes with a bar: the linear system
                // gives "system / I | 8a+4b | =4 | / II | 12a+4b | =0 |". Formulas in cells go
                // only here and not into the formulas string, and an empty cell still leaves its
                // bar, so columns can be counted.
                for (const std::vector<Line>& row : b.rows) {
                    t += " /";
                    for (const Line& cell : row) {
                        t += " " + cell_fact(cell) + " |";
                    }
                }
                facts.tables.push_back(t);
                break;
            }
        }
    }
}

// Gathers both tasks first and prints afterwards, as the formulas form one single line. Within a
// task the order is heading points, function, subtasks, points, solution; a change here changes
// the order of the printed facts.
void write_facts(const Model& m) {
    Facts facts;
    for (const document::Task* t : {&m.exercise, &m.worked}) {
        if (!t->heading_points.empty()) {
            facts.points.push_back(document::plain_text(t->heading_points));
        }
        line_facts(facts, t->function);
        for (const Line& s : t->subtasks) {
            line_facts(facts, s);
        }
        if (!t->points.empty()) {
            facts.points.push_back(document::plain_text(t->points));
        }
        block_facts(facts, t->solution);
    }
    std::cout << "formulas " << facts.formulas << '\n';
    for (const std::string& p : facts.points) {
        std::cout << "points " << p << '\n';
    }
    for (const std::string& t : facts.tables) {
        std::cout << "table " << t << '\n';
    }
    std::cout << "title " << m.head.title << '\n';
    std::cout << "remake " << m.head.remake_label << ' ' << m.head.remake << '\n';
    // Needs the worked task to have a graph, which model() sets.
    const document::Graph& g = *m.worked.graph;
    std::cout << "description " << g.description << '\n';
    std::cout << "axes " << g.x_name << ' ' << g.y_name << '\n';
    std::cout << "window " << g.x.low << ' ' << g.x.high << ' ' << g.y.low << ' ' << g.y.high
              << '\n';
    for (const document::GraphMark& mark : g.marks) {
        std::cout << "mark " << mark.x << ' ' << mark.y << ' ' << mark.label << '\n';
    }
    // The printed size of a graph's picture and of its plot, the same in
    // every format.
    const document::PlotMapping map = document::mapping_of(g);
    std::cout << "picture " << map.picture_width() * document::unit_mm << ' '
              << map.picture_height() * document::unit_mm << '\n';
    std::cout << "plot " << map.width * document::unit_mm << ' ' << map.height * document::unit_mm
              << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const std::string format = argc > 1 ? argv[1] : "";
    Model m = model();
    // The same graph drawn to a scale, 12 × 8 cm.
    if (argc > 2 && std::string_view(argv[2]) == "scaled") {
        m.worked.graph->plot_width_mm = 120.0;
        m.worked.graph->plot_height_mm = 80.0;
    }
    if (format == "facts") {
        write_facts(m);
        return 0;
    }
    std::unique_ptr<document::Writer> writer;
    // The native writer is built directly by its own name; the other formats are looked up by
    // name, and a name that is not found ends with the usage line and status 2.
    if (format == "native") {
        writer = std::make_unique<document::native::SheetWriter>();
    } else if (const auto f = document::format_named(format)) {
        writer = document::make_writer(*f);
    } else {
        std::cerr << "usage: model_sheet html|latex|docx|native|facts [scaled]\n";
        return 2;
    }
    std::string out;
    // Every call appends to the same string, and the order is that of the document: head, each
    // section opened, filled and closed, then the end. Nothing is printed before the sheet is
    // complete.
    writer->begin(out, m.head);
    writer->begin_section(out, m.exercises);
    writer->task(out, m.exercises, m.exercise);
    writer->end_section(out, m.exercises);
    writer->begin_section(out, m.solutions);
    writer->task(out, m.solutions, m.worked);
    writer->end_section(out, m.solutions);
    writer->end(out);
    // Written by its length and not as a C string, because a docx is a zip archive and can hold
    // zero bytes. Status 1 reports a stream that failed by then.
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    return std::cout.good() ? 0 : 1;
}
