/*
 * Pins the plain-text dump of the native writer and the lookup of the output formats. The dump is
 * compared as one whole string, so a change in indentation, order or wording fails the test. A
 * sheet is written by begin, begin_section, task, end_section and end in that order, each call
 * given the same output string. The last test takes its names and endings from document::formats,
 * but its expected file beginnings from a list of its own.
 */
#include "document/writers/native.hpp"

#include <gtest/gtest.h>

#include <string>

#include "document/writers/writers.hpp"

namespace {

using document::math;

TEST(NativeWriter, DumpsEachElementIndentedWithItsFormulasAsText) {
    document::StepList steps;
    steps.add(document::text("Notwendige Bedingung: ").math(math("f\u2032(x) = 0")));
    // add() hands back the new step, so its points can be set in place. They appear as "step [2
    // P.]", while the step before, without points, has no brackets. The fraction is flattened to
    // 1/2 within the formula.
    steps.add(math(math("x = ") + document::fraction(document::number("1"), document::number("2"))))
        .points = document::text("2 P.");
    // The step list is given up to its block here, so steps must not be used afterwards. The list
    // gets no line of its own in the dump: its steps stand at the depth of the heading.
    const std::vector<document::Block> blocks = {
        document::heading(3, document::text("Extrempunkte")),
        document::paragraph({document::math(math("f\u2032(x) = 3x\u00B2"))},
                            document::Role::derivatives),
        std::move(steps).block(),
        document::table({{document::text("1"), document::math(math("\u22122"))}},
                        document::Role::horner)};
    std::string out;
    // Depth 1 means two leading spaces, and each level below adds two more.
    document::native::write_blocks(out, blocks, 1);
    EXPECT_EQ(
        "  heading 3: Extrempunkte\n"
        "  paragraph (derivatives)\n"
        "    line: $f\u2032(x) = 3x\u00B2$\n"
        "  step\n"
        "    paragraph\n"
        "      line: Notwendige Bedingung: $f\u2032(x) = 0$\n"
        "  step [2 P.]\n"
        "    paragraph\n"
        "      line: $x = 1/2$\n"
        "  table (horner)\n"
        "    row: | 1 | $\u22122$\n",
        out);
}

TEST(NativeWriter, SheetWithHeadSectionTaskGraphAndGradeKey) {
    document::native::SheetWriter writer;
    std::string out;
    document::Head head;
    // The angle brackets must come out unescaped, since the dump is text and not markup.
    head.title = "Klausur <1>";
    head.language = "de";
    writer.begin(out, head);
    document::Section section;
    section.heading = document::text("Klausur \u2013 Gruppe A");
    section.fields = {"Name:", "Datum:"};
    // The key is set before the task is written but must appear after it. The two empty lists
    // leave no trace in the dump.
    section.grading = document::GradeKey{document::text("Erreicht: ___ von 9"),
                                         document::text("Notenschl\u00FCssel"),
                                         {},
                                         {},
                                         {{"1", "8\u20139"}, {"2", "0\u20137"}}};
    writer.begin_section(out, section);
    document::Task task;
    task.heading = document::text("Aufgabe 1");
    task.function = math(math("f(x) = x\u00B2"));
    task.subtasks = {document::text("a) Berechnen Sie die Nullstellen von f. (4 P.)")};
    // No curve is set, hence "0 vertices". The y ticks are left empty too, yet their line stays.
    document::Graph graph;
    graph.x = {-2.0, 2.0};
    graph.y = {-1.0, 4.0};
    graph.x_ticks = {{-1.0, "\u22121"}, {1.0, "1"}};
    graph.marks = {{0.0, 0.0, "N(0|0)"}};
    task.graph = graph;
    writer.task(out, section, task);
    writer.end_section(out, section);
    writer.end(out);
    EXPECT_EQ(
        "title: Klausur <1>\n"
        "language: de\n"
        "section exercises\n"
        "  heading: Klausur \u2013 Gruppe A\n"
        "  field: Name:\n"
        "  field: Datum:\n"
        "  task: Aufgabe 1\n"
        "    function: $f(x) = x\u00B2$\n"
        "    subtask: a) Berechnen Sie die Nullstellen von f. (4 P.)\n"
        "    graph x -2.00 to 2.00, y -1.00 to 4.00, 0 vertices\n"
        "      x ticks: \u22121 1\n"
        "      y ticks:\n"
        "      mark N(0|0) at 0.00, 0.00\n"
        "  reached: Erreicht: ___ von 9\n"
        "  grade key: Notenschl\u00FCssel\n"
        "    1: 8\u20139\n"
        "    2: 0\u20137\n",
        out);
}

// The list of writers: each name and ending finds its format again, in
// any case; each writer begins its file as its format does.
TEST(Writers, EachFormatFoundByNameAndEndingAndWrittenByItsWriter) {
    for (const document::FormatEntry& f : document::formats) {
        EXPECT_EQ(f.format, document::format_named(f.name));
        for (const std::string_view ending : f.endings) {
            EXPECT_EQ(f.format, document::format_of_file("blatt" + std::string(ending)));
            std::string upper(ending);
            for (char& c : upper) {
                // Only a to z are shifted: 't' (116) becomes 'T' (84), a dot stays.
                c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
            }
            EXPECT_EQ(f.format, document::format_of_file("dir/BLATT" + upper));
        }
        EXPECT_EQ(f.name, document::entry_of(f.format).name);
    }
    for (const char* none : {"blatt", "blatt.pdf", "blatt.tex/", "blatt.tex.bak", ".", "Html"}) {
        EXPECT_FALSE(document::format_of_file(none)) << none;
    }
    // Names are matched exactly, unlike endings, which are found in either case.
    EXPECT_FALSE(document::format_named("HTML"));
    // (A LaTeX file begins with comments.)
    const std::vector<std::pair<document::Format, std::string>> beginnings = {
        {document::Format::html, "<!DOCTYPE html>"},
        {document::Format::latex, "%"},
        {document::Format::docx, "PK\x03\x04"}};
    for (const auto& [format, beginning] : beginnings) {
        const auto writer = document::make_writer(format);
        std::string out;
        writer->begin(out, document::Head{});
        writer->begin_section(out, document::Section{});
        writer->end_section(out, document::Section{});
        writer->end(out);
        EXPECT_TRUE(out.starts_with(beginning)) << document::entry_of(format).name;
        // Comparing two truth values also demands that the other formats lack the line. The
        // leading newline requires \documentclass to start a line after the first.
        EXPECT_EQ(format == document::Format::latex,
                  out.find("\n\\documentclass") != std::string::npos);
        EXPECT_EQ(document::entry_of(format).binary, format == document::Format::docx);
    }
}

}  // namespace
