#include "worksheet/sheet.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "curve/analysis.hpp"
#include "document/writers/html.hpp"
#include "document/writers/native.hpp"
#include "solution/curve_discussion.hpp"
#include "solution/points.hpp"
#include "support/memory_console.hpp"
#include "support/text.hpp"
#include "worksheet/typed_function.hpp"

namespace {

using testing_support::occurrences;
using testing_support::StringSink;

std::string sheet_with_spans(std::string_view title,
                             const std::vector<curve::Coefficients>& exercises,
                             worksheet::SolutionStyle style = worksheet::SolutionStyle::worked) {
    StringSink sink;
    worksheet::TextOutput out(sink);
    worksheet::write_sheet(out, title, exercises, style);
    EXPECT_EQ(0, out.error());
    return sink.text();
}

using testing_support::without_spans;

std::string sheet(std::string_view title, const std::vector<curve::Coefficients>& exercises,
                  worksheet::SolutionStyle style = worksheet::SolutionStyle::worked) {
    return without_spans(sheet_with_spans(title, exercises, style));
}

TEST(Sheet, ExercisesFirstThenTheirSolutionsInTheSameOrder) {
    const std::vector<curve::Coefficients> exercises = {{0, -4, -1}, {-5, -5, -5}, {0, 0, 0}};
    const std::string html = sheet("Kurvendiskussion", exercises);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_EQ(3u, occurrences(html, "<div class=\"aufgabe\">"));
    EXPECT_EQ(3u, occurrences(html, "<div class=\"loesung\">"));
    EXPECT_EQ(3u, occurrences(html, "<svg "));
    const std::size_t solutions = html.find("<section class=\"loesungen\">");
    ASSERT_NE(std::string::npos, solutions);
    EXPECT_LT(html.rfind("<div class=\"aufgabe\">"), solutions);
    // Each function once among the exercises and once among the solutions,
    // in the same order.
    const std::vector<std::string> functions = {
        "f(x) = \u2212x\u2074 \u2212 4x\u00B3",
        "f(x) = \u22125x\u2074 \u2212 5x\u00B3 \u2212 5x\u00B2", "f(x) = 0<"};
    std::size_t in_exercises = 0;
    std::size_t in_solutions = solutions;
    for (const std::string& f : functions) {
        EXPECT_EQ(2u, occurrences(html, f)) << f;
        in_exercises = html.find(f, in_exercises);
        in_solutions = html.find(f, in_solutions);
        EXPECT_LT(in_exercises, solutions) << f;
        EXPECT_GT(in_solutions, solutions) << f;
    }
    // No resource from outside, no script.
    EXPECT_EQ(0u, occurrences(html, "<script"));
    EXPECT_EQ(0u, occurrences(html, "src="));
    EXPECT_EQ(0u, occurrences(html, "href="));
}

TEST(Sheet, BriefSolutionInCleanGerman) {
    constexpr auto brief = worksheet::SolutionStyle::brief;
    // −x⁴ − 4x³: f′ = −4x²(x + 3), f″ = −12x(x + 2); at 0 f″ = 0 and f′
    // keeps its sign: a saddle point, as the worked solution decides it.
    const std::string html = sheet("T", {{0, -4, -1}}, brief);
    for (const std::string_view expected : {"N(\u22124|0)", "N(0|0)", "H(\u22123|27): Hochpunkt",
                                            "S(0|0): Sattelpunkt, kein Extrempunkt",
                                            "W(\u22122|16): Wendepunkt", "W(0|0): Wendepunkt"}) {
        EXPECT_EQ(1u, occurrences(html, "<li>" + std::string(expected))) << expected;
    }
    EXPECT_EQ(0u, occurrences(html, "keine Aussage"));
    // The graph carries the decided letters.
    EXPECT_EQ(1u, occurrences(html, ">N, S, W(0|0)</text>"));
    // x⁴: T(0|0) by the sign change of f′, and no inflection point, as in
    // the worked solution on the same sheet.
    const std::string x4 = sheet("T", {{0, 0, 1}}, brief);
    EXPECT_EQ(1u, occurrences(x4, "<li>T(0|0): Tiefpunkt</li>"));
    EXPECT_EQ(1u, occurrences(x4,
                              "<h3>Wendepunkte</h3>\n<ul>\n<li>Ansatz: f\u2033(x) = 0</li>\n"
                              "<li>keine</li>"));
    EXPECT_EQ(1u, occurrences(sheet("T", {{0, 0, 0}}, brief), "Jede Stelle ist eine Nullstelle"));
}

TEST(Sheet, WorkedSolutionShowsTheWayAndDecidesBySignChange) {
    const std::string html = sheet("T", {{0, 0, 1}});
    for (const std::string_view expected :
         {"f\u2032(x) = 4x\u00B3", "f\u2033(x) = 12x\u00B2", "f\u2034(x) = 24x",
          "f(x) = 0 \u21D4 x\u2074 = 0 \u21D2 x = 0 (vierfache Nullstelle)",
          "f\u2033(0) = 0, also Vorzeichenwechsel von f\u2032 pr\u00FCfen",
          "Wechsel von \u2212 nach +", "Tiefpunkt; f(0) = 0: T(0|0)", "kein Wendepunkt"}) {
        EXPECT_EQ(1u, occurrences(html, expected)) << expected;
    }
    // The graph marks the minimum the worked solution found.
    EXPECT_EQ(1u, occurrences(html, ">N, T(0|0)</text>"));
    // x³ − 3x²: the quadratic formula is not needed, a linear equation is.
    const std::string cubic = sheet("T", {{-3, 1, 0}});
    EXPECT_EQ(1u, occurrences(cubic, "x \u2212 3 = 0 \u21D2 x = 3<"));
    EXPECT_EQ(
        1u,
        occurrences(cubic, "f\u2033(2) = 6 &gt; 0 \u21D2 Tiefpunkt; f(2) = \u22124: T(2|\u22124)"));

    // x⁴ − 4x³: f′(0) = 0 makes W(0|0) a saddle point; at W(2|−16) f′(2) = −16.
    const std::string saddle = sheet("T", {{0, -4, 1}});
    const std::string note =
        " (f\u2032(0) = 0: ein Sattelpunkt, Wendepunkt mit waagerechter Tangente)";
    EXPECT_EQ(1u, occurrences(saddle, "Wendepunkt; f(0) = 0: W(0|0)" + note));
    EXPECT_EQ(1u, occurrences(saddle, "Wendepunkt; f(2) = \u221216: W(2|\u221216)<"));
    EXPECT_EQ(0u, occurrences(saddle, "W(2|\u221216) (f\u2032"));

    // −x⁴ − 8x³ − 18x²: f′(x) = x · (−4x² − 24x − 36); D = 576 − 576 = 0,
    // so x = −(−24) / (2 · (−4)) = 24 / (−8) = −3.
    EXPECT_EQ(1u, occurrences(sheet("T", {{-18, -8, -1}}),
                              "\u22124x\u00B2 \u2212 24x \u2212 36 = 0: D = (\u221224)\u00B2 "
                              "\u2212 4 \u00B7 (\u22124) \u00B7 (\u221236) = 0 \u21D2 x = 24 / "
                              "(\u22128) = \u22123"));
}

TEST(Sheet, FormulasAreCutOnlyBetweenTheirSteps) {
    struct Case {
        const char* line;
        const char* marked;
    };
    const std::vector<Case> cases = {
        // A derivative is one step, however long.
        {"f\u2034(x) = \u2212120x<br>",
         "<span class=\"formel\">f\u2034(x) = \u2212120x</span><br>"},
        // After ⇔ and ⇒, and at a further = of a chain.
        {"<li>f(x) = 0 \u21D4 x = 24 / (\u22128) = \u22123</li>",
         "<li><span class=\"formel\">f(x) = 0 \u21D4</span> <span class=\"formel\">x = 24 / "
         "(\u22128) =</span> \u22123</li>"},
        // Prose wraps freely and ends a formula; a character reference is one
        // sign, not a step's end.
        {"<li>f\u2033(0) = \u221236 &lt; 0 \u21D2 f(0) = 0: Hochpunkt H(0|0) (doppelte "
         "Nullstelle)</li>",
         "<li><span class=\"formel\">f\u2033(0) = \u221236 &lt; 0 \u21D2</span> <span "
         "class=\"formel\">f(0) = 0:</span> Hochpunkt <span class=\"klammer\">H(0|0)</span> "
         "(doppelte Nullstelle)</li>"},
        // A bracket over several words, and a point (a browser breaks after
        // "|"), are kept on one line.
        {"<li>f(x) = x\u00B3 \u00B7 (x \u2212 4) = 0: T(3|\u221227)</li>",
         "<li><span class=\"formel\">f(x) = x\u00B3 \u00B7 <span class=\"klammer\">(x \u2212 "
         "4)</span> =</span> 0: <span class=\"klammer\">T(3|\u221227)</span></li>"},
        // A bracket that words of prose close gets no span, which would hold
        // half of it: "(4" alone.
        {"<li>f enth\u00E4lt gerade (4 und 2) und ungerade (3) Exponenten</li>",
         "<li>f enth\u00E4lt gerade (4 und 2) und ungerade (3) Exponenten</li>"},
        // Subscripts belong to the formula; list tags stay outside.
        {"<li>Bedingung:<ul>\n<li>x<sub>1</sub> = 2, x<sub>2</sub> = 3</li>",
         "<li>Bedingung:<ul>\n<li><span class=\"formel\">x<sub>1</sub> = 2,</span> <span "
         "class=\"formel\">x<sub>2</sub> = 3</span></li>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.marked, document::html::with_formula_spans(c.line)) << c.line;
    }
    // The sheet uses it.
    EXPECT_EQ(1u, occurrences(testing_support::shown_only(sheet_with_spans("T", {{0, 0, 1}})),
                              "<span class=\"formel\">f\u2032(x) = 4x\u00B3</span><br>"));
    // Every span that keeps a bracket on one line holds whole brackets.
    const std::string marked = testing_support::shown_only(
        sheet_with_spans("T", {{0, -4, 1}, {-3, 1, 0}, {0, 0, 1}, {2, -1, 0}}));
    std::size_t spans = 0;
    const std::string open = "<span class=\"klammer\">";
    for (std::size_t at = marked.find(open); at != std::string::npos;
         at = marked.find(open, at + 1)) {
        const std::size_t begin = at + open.size();
        const std::string inside = marked.substr(begin, marked.find("</span>", begin) - begin);
        EXPECT_EQ(std::count(inside.begin(), inside.end(), '('),
                  std::count(inside.begin(), inside.end(), ')'))
            << inside;
        EXPECT_NE(std::string::npos, inside.find('(')) << inside;
        ++spans;
    }
    EXPECT_GT(spans, 10u);
}

std::string sheet_of(const worksheet::SheetContent& content) {
    StringSink sink;
    worksheet::TextOutput out(sink);
    worksheet::write_sheet(out, content);
    return without_spans(sink.text());
}

TEST(Sheet, WholeCurveDiscussionWithTheWayToEachPart) {
    const std::string html = sheet_of(
        {"T", {{{0, -4, 1}, {0, 0, 1}}}, worksheet::SolutionStyle::worked, solution::Parts::all()});
    // One task for the sheet, then the functions by number only.
    EXPECT_EQ(1u, occurrences(html, "Bestimmen Sie f\u00FCr die folgenden Funktionen"));
    EXPECT_EQ(2u, occurrences(html, "<h2>Aufgabe 1</h2>"));
    // x⁴ − 4x³, worked out by hand; the parts in the textbook's order.
    const std::vector<std::string> lines = {
        "f enth\u00E4lt gerade (4) und ungerade (3) Exponenten \u21D2 weder achsensymmetrisch zur "
        "y-Achse noch punktsymmetrisch zum Ursprung",
        "Der Term mit der h\u00F6chsten Potenz ist x\u2074 (gerade Potenz, positiver Koeffizient)",
        "f\u00FCr x \u2192 \u2212\u221E: f(x) \u2192 +\u221E",
        // S with the index y, not the two names S and y.
        "f(0) = 0 \u21D2 S<sub>y</sub>(0|0)",
        "x\u00B3 ausklammern: x\u00B3 \u00B7 (x \u2212 4) = 0 \u21D2 x = 0 (dreifache "
        "Nullstelle) oder x \u2212 4 = 0 (Satz vom Nullprodukt)",
        "Intervallgrenzen (Hoch- und Tiefpunkte): x = 3 (ein Sattelpunkt bei x = 0 teilt kein "
        "Intervall",
        "f\u2032(\u22121) = \u221216 &lt; 0 \u21D2 streng monoton fallend auf ]\u2212\u221E; 3]",
        "f\u2032(4) = 64 &gt; 0 \u21D2 streng monoton steigend auf [3; \u221E[",
        "Intervallgrenzen (Wendepunkte): x = 0 und x = 2",
        "f\u2033(\u22121) = 36 &gt; 0 \u21D2 linksgekr\u00FCmmt auf ]\u2212\u221E; 0]",
        "f\u2033(1) = \u221212 &lt; 0 \u21D2 rechtsgekr\u00FCmmt auf [0; 2]",
        "f\u2033(3) = 36 &gt; 0 \u21D2 linksgekr\u00FCmmt auf [2; \u221E[",
        // x⁴: f″(0) = 0 without a change of sign.
        "f enth\u00E4lt nur gerade Exponenten (4) \u21D2 f(\u2212x) = f(x): achsensymmetrisch zur "
        "y-Achse",
        "f\u2033(\u22121) = 12 &gt; 0 \u21D2 linksgekr\u00FCmmt auf ganz \u211D",
    };
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = html.find(line, at);
        EXPECT_NE(std::string::npos, found) << line;
        at = found == std::string::npos ? at : found;
    }
    const std::size_t first = html.find("<h2>Aufgabe 1</h2>", html.find("loesungen\">"));
    std::size_t previous = 0;
    for (const char* heading :
         {"Symmetrie", "Verhalten f\u00FCr x \u2192 \u00B1\u221E", "Nullstellen", "Extrempunkte",
          "Wendepunkte", "Monotonie", "Kr\u00FCmmung"}) {
        const std::size_t found = html.find("<h3>" + std::string(heading) + "</h3>", first);
        EXPECT_GT(found, previous) << heading;
        previous = found;
    }
}

// f″ of −5x⁴ − 5x³ − 5x² is −60x² − 30x − 10 < 0 everywhere: no place
// where it is 0, so none to remark on; the extreme point at 0 is no
// candidate for the curvature.
TEST(Sheet, CurvatureRemarksOnlyPlacesWhereTheSecondDerivativeIsZero) {
    solution::Parts parts;
    parts.add(solution::Part::curvature);
    const std::string html =
        sheet_of({"T", {{{-5, -5, -5}}}, worksheet::SolutionStyle::worked, parts});
    EXPECT_EQ(1u, occurrences(html, "keine Wendepunkte \u21D2 ein Intervall</li>")) << html;
    EXPECT_EQ(0u, occurrences(html, "teilt kein Intervall")) << html;
    EXPECT_EQ(1u, occurrences(html, "rechtsgekr\u00FCmmt auf ganz \u211D</li>"));
}

TEST(Sheet, BriefSolutionGivesEachPartInOneLine) {
    solution::Parts parts;
    parts.add(solution::Part::monotonicity);
    parts.add(solution::Part::infinity);
    const std::string html = sheet_of({"T", {{{6, 2, 0}}}, worksheet::SolutionStyle::brief, parts});
    EXPECT_EQ(1u, occurrences(html,
                              "<li>streng monoton steigend auf ]\u2212\u221E; \u22122], "
                              "streng monoton fallend auf [\u22122; 0], streng monoton "
                              "steigend auf [0; \u221E[</li>"));
    EXPECT_EQ(1u, occurrences(html,
                              "<li>f(x) \u2192 \u2212\u221E f\u00FCr x \u2192 \u2212\u221E, "
                              "f(x) \u2192 +\u221E f\u00FCr x \u2192 +\u221E</li>"));
    EXPECT_EQ(0u, occurrences(html, "Nullstellen"));
    EXPECT_EQ(0u, occurrences(html, "f\u2032("));
}

TEST(Sheet, VersionsEachWithTheirHeadingOnNewPages) {
    const std::string html = sheet_of({"Test",
                                       {{{0, -4, 1}}, {{0, 4, 1}}},
                                       worksheet::SolutionStyle::worked,
                                       solution::Parts::standard()});
    for (const char* heading :
         {"<section class=\"aufgaben\">\n<h1><bdi>Test</bdi> \u2013 Gruppe A</h1>",
          "<section class=\"aufgaben gruppe\">\n<h1><bdi>Test</bdi> \u2013 Gruppe B</h1>",
          "<section class=\"loesungen\">\n<div class=\"anfang\">\n<h1><bdi>Test</bdi> \u2013 "
          "L\u00F6sungen \u2013 Gruppe A</h1>",
          "<section class=\"loesungen\">\n<div class=\"anfang\">\n<h1><bdi>Test</bdi> \u2013 "
          "L\u00F6sungen \u2013 Gruppe B</h1>"}) {
        EXPECT_EQ(1u, occurrences(html, heading)) << heading;
    }
    // Each version's heading is kept with its first solution, and only with
    // that: the second begins after the first's end.
    EXPECT_EQ(2u, occurrences(html, "<div class=\"anfang\">"));
    EXPECT_EQ(2u, occurrences(html, "</ul>\n</div>\n</div>\n</div>\n</section>"));
    EXPECT_LT(html.find("Gruppe B</h1>"), html.find("L\u00F6sungen \u2013 Gruppe A</h1>"));
    EXPECT_NE(std::string::npos, html.find(".gruppe { break-before: page;"));
    // Every graph keeps an id of its own.
    EXPECT_EQ(1u, occurrences(html, "id=\"plot-1\""));
    EXPECT_EQ(1u, occurrences(html, "id=\"plot-2\""));
}

// The Horner scheme's table is plain cells: no formula span opens in one
// cell and closes in another.
TEST(Sheet, HornerTablesHoldNoFormulaSpans) {
    StringSink sink;
    worksheet::TextOutput out(sink);
    worksheet::write_sheet(out, {"T",
                                 {{{{0, -4, 1}, 1}, {{-270, 8, 1}, 1}, {{1, 0, 0}, 3}}},
                                 worksheet::SolutionStyle::worked,
                                 solution::Parts::all()});
    const std::string html = sink.text();
    std::size_t tables = 0;
    for (std::size_t at = html.find("<table class=\"horner\">"); at != std::string::npos;
         at = html.find("<table class=\"horner\">", at + 1)) {
        const std::string table = html.substr(at, html.find("</table>", at) - at);
        EXPECT_EQ(std::string::npos, table.find("formel")) << table;
        ++tables;
    }
    EXPECT_GE(tables, 4u);
    // As many spans closed as opened.
    EXPECT_EQ(occurrences(html, "<span"), occurrences(html, "</span>"));
}

TEST(Sheet, ShiftedExerciseIsSolvedByGuessingAndDivision) {
    // g = x⁴ − 4x³ shifted by 1: f(x) = (x − 1)³ · (x − 5), worked out by hand.
    const std::string html = sheet_of(
        {"T", {{{{0, -4, 1}, 1}}}, worksheet::SolutionStyle::worked, solution::Parts::all()});
    // Shown expanded, on the exercise page and above its solution.
    EXPECT_EQ(2u, occurrences(html,
                              "<p class=\"funktion\">f(x) = x\u2074 \u2212 8x\u00B3 + "
                              "18x\u00B2 \u2212 16x + 5</p>"));
    const std::vector<std::string> lines = {
        "f enth\u00E4lt gerade (4, 2 und 0) und ungerade (3 und 1) Exponenten \u21D2 weder",
        "Nullstelle raten unter den Teilern von 5: f(1) = 0 \u21D2 x = 1 ist Nullstelle",
        // The Horner scheme: 1, −8, 18, −16, 5 with x = 1 gives 1, −7, 11, −5 and 0.
        "<tr><td></td><td>1</td><td>\u22128</td><td>18</td><td>\u221216</td><td>5</td></tr>\n"
        "<tr><td>x = 1</td><td></td><td>1</td><td>\u22127</td><td>11</td><td>\u22125</td></tr>\n"
        "<tr class=\"summe\"><td></td><td>1</td><td>\u22127</td><td>11</td><td>\u22125</td>"
        "<td>0</td></tr>",
        "x\u2074 \u2212 8x\u00B3 + 18x\u00B2 \u2212 16x + 5 = (x \u2212 1) \u00B7 (x\u00B3 "
        "\u2212 7x\u00B2 + 11x \u2212 5)",
        "Nullstellen: x = 1 (dreifache Nullstelle), x = 5 (einfache Nullstelle)",
        "f\u2032(x) = 0 \u21D4 4x\u00B3 \u2212 24x\u00B2 + 36x \u2212 16 = 0",
        "f\u2032(1) = 0 \u21D2 x = 1 ist L\u00F6sung",
        "Sattelpunkt; f(1) = 0: S(1|0)",
        "Tiefpunkt; f(4) = \u221227: T(4|\u221227)",
        "Wendepunkt; f(3) = \u221216: W(3|\u221216)",
    };
    for (const std::string& line : lines) {
        EXPECT_EQ(1u, occurrences(html, line)) << line;
    }
    // A double root of the quadratic that is left counts twice: −(x + 2)²
    // and (x − 2)⁴ = (x − 2)² · (x² − 4x + 4).
    const std::string more = sheet_of({"T",
                                       {{{{-1, 0, 0}, -2}, {{0, 0, 1}, 2}}},
                                       worksheet::SolutionStyle::worked,
                                       solution::Parts::standard()});
    EXPECT_EQ(1u, occurrences(more, "Nullstellen: x = \u22122 (doppelte Nullstelle)"));
    EXPECT_EQ(1u, occurrences(more, "Nullstellen: x = 2 (vierfache Nullstelle)"));
    // Two irrational zeros are two simple ones, beside a whole double one:
    // x⁴ + 8x³ − 270x² = x² · (x² + 8x − 270), whose rest has the roots
    // −4 ± √286 ≈ −20,91 and 12,91; moved by 1, −3 ± √286, exactly.
    const std::string irrational = sheet_of({"T",
                                             {{{{-270, 8, 1}, 1}}},
                                             worksheet::SolutionStyle::worked,
                                             solution::Parts::standard()});
    EXPECT_EQ(1u, occurrences(irrational,
                              "Nullstellen: x = \u22123 \u2212 \u221A286 \u2248 \u221219,91 "
                              "(einfache Nullstelle), x = 1 (doppelte Nullstelle), x = \u22123 + "
                              "\u221A286 \u2248 13,91 (einfache Nullstelle)"))
        << irrational;
    // A shifted quadratic is solved by the formula: (x + 1)² = x² + 2x + 1.
    const std::string quadratic = sheet_of(
        {"T", {{{{1, 0, 0}, -1}}}, worksheet::SolutionStyle::worked, solution::Parts::standard()});
    EXPECT_EQ(1u, occurrences(quadratic,
                              "<li>x\u00B2 + 2x + 1 = 0: D = 2\u00B2 \u2212 4 \u00B7 1 \u00B7 1 "
                              "= 0 \u21D2 x = \u22122 / 2 = \u22121</li>"))
        << quadratic;
    EXPECT_EQ(1u, occurrences(quadratic, "Nullstellen: x = \u22121 (doppelte Nullstelle)"));
    // Without a constant term x = 0 comes first, by factoring out x:
    // x⁴ + 4x³ shifted by 4 is (x − 4)³ · (x − 4 + 4) = x · (x − 4)³.
    const std::string factored = sheet_of(
        {"T", {{{{0, 4, 1}, 4}}}, worksheet::SolutionStyle::worked, solution::Parts::standard()});
    EXPECT_EQ(1u, occurrences(factored,
                              "x ausklammern: x \u00B7 (x\u00B3 \u2212 12x\u00B2 + 48x "
                              "\u2212 64) = 0 \u21D2 x = 0 oder x\u00B3 \u2212 12x\u00B2 + "
                              "48x \u2212 64 = 0 (Satz vom Nullprodukt)"));
    EXPECT_EQ(1u, occurrences(factored,
                              "Nullstellen: x = 0 (einfache Nullstelle), x = 4 "
                              "(dreifache Nullstelle)"));
    // In brief, the points moved along.
    const std::string brief = sheet_of(
        {"T", {{{{0, -4, 1}, 1}}}, worksheet::SolutionStyle::brief, solution::Parts::standard()});
    for (const char* point : {"<li>N(1|0)</li>", "<li>N(5|0)</li>", "T(4|\u221227): Tiefpunkt"}) {
        EXPECT_EQ(1u, occurrences(brief, point)) << point;
    }
}

TEST(Sheet, TitleIsEscaped) {
    const std::string html = sheet("<script>alert(\"&\")</script> 'x'", {{1, 0, 0}});
    EXPECT_EQ(0u, occurrences(html, "<script"));
    // In the page's title and the headings of the exercises and the solutions.
    EXPECT_EQ(
        3u, occurrences(html, "&lt;script&gt;alert(&quot;&amp;&quot;)&lt;/script&gt; &#39;x&#39;"));
    // Its own policy forbids every script and load, wherever it is saved.
    EXPECT_EQ(1u, occurrences(html,
                              "<meta http-equiv=\"Content-Security-Policy\" "
                              "content=\"default-src 'none'; style-src 'unsafe-inline'; "
                              "img-src data:; form-action 'none'; base-uri 'none'\">"));
    // An unclosed right-to-left override stays inside the title: the
    // group's name after it is read as written.
    const std::string versions = sheet_of({"\u202EArbeit",
                                           {{{{1, 0, 0}, 0}}, {{{2, 0, 0}, 0}}},
                                           worksheet::SolutionStyle::brief,
                                           solution::Parts::standard()});
    EXPECT_EQ(1u, occurrences(versions, "<h1><bdi>\u202EArbeit</bdi> \u2013 Gruppe B</h1>"));
}

TEST(Sheet, CommandLineTextKeepsItsValidCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Pr\u00FCfung", "Pr\u00FCfung"},
        {"Pr\xFC"
         "fung",
         "Pr\uFFFDfung"},  // a Latin-1 byte is no UTF-8
        {"\u00C4rger \xC3\xA0\xFF", "\u00C4rger \u00E0\uFFFD"},
        {"\xE2\x82 \u20AC", "\uFFFD\uFFFD \u20AC"},  // a cut sequence, then a whole one
        {"a\nb\x1B", "a b "},
    };
    for (const auto& [argument, text] : cases) {
        EXPECT_EQ(text, worksheet::utf8_from_argument(argument)) << argument;
    }
}

TEST(Sheet, WriteErrorIsKept) {
    StringSink full(100);
    worksheet::TextOutput out(full);
    worksheet::write_sheet(out, "T", {{1, 0, 0}});
    EXPECT_EQ(ENOSPC, out.error());
    EXPECT_EQ(1u, full.writes());
}

}  // namespace

namespace {

TEST(SheetSolution, EachPointOnceFromLeftToRightWithoutNegativeZeros) {
    // −x⁴ − 4x³: the zeros 0 (threefold) and −4, f′ = −4x²(x + 3) with a
    // Hochpunkt at −3 and a saddle point at 0, f″ = −12x(x + 2) with
    // Wendepunkte at −2 and 0; the generator lists 0 also as −0.
    const solution::SheetSolution s = worksheet::graph_solution({{0, -4, -1}});
    const auto xs = [](const auto& list) {
        std::vector<double> values;
        for (const solution::SheetPoint& p : list) {
            EXPECT_FALSE(p.x == 0.0 && std::signbit(p.x));
            EXPECT_FALSE(p.y == 0.0 && std::signbit(p.y));
            values.push_back(p.x);
        }
        return values;
    };
    EXPECT_EQ((std::vector<double>{-4, 0}), xs(s.zeros));
    EXPECT_EQ((std::vector<double>{-3, 0}), xs(s.extrema));
    EXPECT_EQ((std::vector<double>{-2, 0}), xs(s.inflections));
    EXPECT_EQ(solution::PointKind::maximum, s.extrema.points[0].kind);
    EXPECT_EQ(solution::PointKind::saddle, s.extrema.points[1].kind);
    EXPECT_EQ(solution::PointKind::inflection, s.inflections.points[1].kind);
}

TEST(Sheet, WorkedSolutionDecidesFractionsAndRootsExactly) {
    // x² − x³: f′ = x(2 − 3x) has the candidate 2/3, f″ = 2 − 6x the
    // candidate 1/3; f(2/3) = 4/9 − 8/27 = 4/27 and f(1/3) = 1/9 − 1/27 = 2/27.
    const std::string fractions = sheet("T", {{1, -1, 0}});
    EXPECT_EQ(1u, occurrences(fractions,
                              "f\u2033(2/3) = \u22122 &lt; 0 \u21D2 Hochpunkt; f(2/3) = 4/27: "
                              "H(2/3|4/27)<"));
    EXPECT_EQ(1u, occurrences(fractions,
                              "f\u2034(1/3) = \u22126 \u2260 0 \u21D2 Wendepunkt; f(1/3) = "
                              "2/27: W(1/3|2/27)<"));
    // x² − x⁴: f′ = x(2 − 4x²) has the candidates ±√(1/2) = ±√2/2, where
    // f″ = 2 − 12x² = −4 and f = 1/2 − 1/4 = 1/4; f″ has the candidates
    // ±√(1/6) = ±√6/6, where f‴ = −24x = ∓4√6 and f = 1/6 − 1/36 = 5/36.
    const std::string roots = sheet("T", {{1, 0, -1}});
    for (const std::string_view line :
         {"f\u2033(\u2212\u221A2/2) = \u22124 &lt; 0 \u21D2 Hochpunkt; f(\u2212\u221A2/2) = "
          "1/4: H(\u2212\u221A2/2|1/4)",
          "f\u2033(\u221A2/2) = \u22124 &lt; 0 \u21D2 Hochpunkt; f(\u221A2/2) = 1/4: "
          "H(\u221A2/2|1/4)",
          "f\u2034(\u2212\u221A6/6) = 4\u221A6 \u2248 9,8 \u2260 0 \u21D2 Wendepunkt; "
          "f(\u2212\u221A6/6) = 5/36: W(\u2212\u221A6/6|5/36)",
          "f\u2034(\u221A6/6) = \u22124\u221A6 \u2248 \u22129,8 \u2260 0 \u21D2 Wendepunkt; "
          "f(\u221A6/6) = 5/36: W(\u221A6/6|5/36)"}) {
        EXPECT_EQ(1u, occurrences(roots, line)) << line;
    }
}

// The shapes of the exercises built from nice points, each worked out by
// hand: the solution reaches every point exactly, by hand.
TEST(Sheet, EachShapeOfTheBuiltExercisesIsWorkedByHand) {
    struct Case {
        std::vector<long long> f;  // from x⁴ down to the constant term
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // x³ − 3x = x(x² − 3); f′ = 3x² − 3, f″ = 6x.
        {{0, 1, 0, -3, 0},
         {"Nullstellen: x = \u2212\u221A3 \u2248 \u22121,73 (einfache Nullstelle), x = 0 "
          "(einfache Nullstelle), x = \u221A3 \u2248 1,73 (einfache Nullstelle)",
          // Each kind of point under its sufficient condition.
          "<li>Hinreichende Bedingung:<ul>", "H(\u22121|2)", "T(1|\u22122)",
          "<li>Hinreichende Bedingung:<ul>", "W(0|0)"}},
        // x³ − 3x² + 3x = (x − 1)³ + 1 = x(x² − 3x + 3), D = −3: a saddle
        // point away from the origin.
        {{0, 1, -3, 3, 0},
         {"Nullstellen: x = 0 (einfache Nullstelle)", "S(1|1)", "Keine Extrempunkte.", "W(1|1)"}},
        // x³ + 3x: rising everywhere, f′ = 3x² + 3 > 0.
        {{0, 1, 0, 3, 0},
         {"Nullstellen: x = 0 (einfache Nullstelle)", "Keine Extrempunkte.",
          "W(0|0)</li>\n</ul></li>\n</ul>\n"}},
        // x⁴ − 8x² + 7 = (x² − 1)(x² − 7), by z = x²; f′ = 4x(x² − 4);
        // f″ = 12x² − 16 = 0 at x² = 4/3, f = 16/9 − 32/3 + 7 = −17/9.
        {{1, 0, -8, 0, 7},
         {"Nullstellen: x = \u2212\u221A7 \u2248 \u22122,65 (einfache Nullstelle), x = \u22121 "
          "(einfache Nullstelle), x = 1 (einfache Nullstelle), x = \u221A7 \u2248 2,65 "
          "(einfache Nullstelle)",
          "T(\u22122|\u22129)", "H(0|7)", "T(2|\u22129)", "W(\u22122\u221A3/3|\u221217/9)",
          "W(2\u221A3/3|\u221217/9)"}},
        // x⁴ − 4x³ = x³(x − 4); f′ = 4x²(x − 3), f″ = 12x(x − 2).
        {{1, -4, 0, 0, 0},
         {"Nullstellen: x = 0 (dreifache Nullstelle), x = 4 (einfache Nullstelle)", "S(0|0)",
          "T(3|\u221227)", "W(0|0)", "W(2|\u221216)"}},
        // 3x⁴ + 8x³ + 6x² + 24x + 40 = (x + 2)²(3x² − 4x + 10);
        // f′ = 12(x + 2)(x² + 1), f″ = 12(3x + 1)(x + 1), f(−1/3) = 875/27.
        {{3, 8, 6, 24, 40},
         {"Nullstellen: x = \u22122 (doppelte Nullstelle)", "T(\u22122|0)", "W(\u22121|17)",
          "W(\u22121/3|875/27)"}},
    };
    for (const Case& c : cases) {
        curve::RationalPolynomial f;
        for (std::size_t i = 0; i < c.f.size(); ++i) {
            f.terms[c.f.size() - 1 - i] = curve::rational(c.f[i]);
        }
        const std::string html = sheet_of({"T",
                                           {{worksheet::SheetExercise{{0, 0, 0}, 0, f, {}}}},
                                           worksheet::SolutionStyle::worked,
                                           solution::Parts::standard()});
        std::size_t at = html.find("<section class=\"loesungen\">");
        for (const std::string& line : c.lines) {
            const std::size_t found = html.find(line, at);
            EXPECT_NE(std::string::npos, found) << line << "\n" << html.substr(at);
            at = found == std::string::npos ? at : found;
        }
        EXPECT_EQ(std::string::npos, html.find("Bisektionsverfahren"));
    }
}

// Lines a teacher would mark red, and what the solution says instead:
// each worked out by hand.
TEST(Sheet, LinesATeacherWouldNotMarkRed) {
    struct Case {
        worksheet::SheetExercise exercise;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        // x⁴: no bracket with a constant, no equation 1 = 0; f″ = 12x² has
        // the candidate 0, which is none: no inflection point.
        {{{0, 0, 1}},
         {"<li>f(x) = 0 \u21D4 x\u2074 = 0 \u21D2 x = 0 (vierfache Nullstelle)</li>",
          // Every part closes with its result.
          "<li>Nullstellen: x = 0 (vierfache Nullstelle)</li>\n</ul>",
          "f\u2032(x) = 0 \u21D4 4x\u00B3 = 0 \u21D2 x = 0 (dreifache L\u00F6sung)</li>",
          "12x\u00B2 = 0 \u21D2 x = 0 (doppelte L\u00F6sung)",
          // The inflection points under their sufficient condition, as the
          // extreme points.
          "<li>Hinreichende Bedingung:<ul>\n<li>f\u2034(0) = 0, also Vorzeichenwechsel",
          "<li>Keine Wendepunkte.</li>"},
         {"\u00B7 (1)", "1 \u2260 0", "D = 0\u00B2", "(4x)", "0 / 4"}},
        // −8x²: f′ = −16x.
        {{{-8, 0, 0}},
         {"f\u2032(x) = 0 \u21D4 \u221216x = 0 \u21D2 x = 0</li>",
          // The sufficient condition's list closed before the part ends.
          "H(0|0)</li>\n</ul></li>\n</ul>\n<h3>Wendepunkte</h3>"},
         {"x \u00B7 (\u221216)", "\u221216 = 0"}},
        // x⁴ − 4x³: f′ = 4x³ − 12x² = x² · (4x − 12); 0 is a double root.
        {{{0, -4, 1}},
         {"x\u00B2 \u00B7 (4x \u2212 12) = 0 \u21D2 x = 0 (doppelte L\u00F6sung) oder 4x "
          "\u2212 12 = 0",
          "4x \u2212 12 = 0 \u21D2 x = 12 / 4 = 3"},
         {"x \u00B7 (4x\u00B2"}},
        // (x − 3)² = x² − 6x + 9: f′ = 2x − 6 is solved.
        {{{1, 0, 0}, 3}, {"2x \u2212 6 = 0 \u21D2 x = 6 / 2 = 3"}, {}},
        // −x³ + 3x² … shifted: f′ found by guessing is a solution of f′ = 0.
        {{{0, -4, 1}, 1}, {"ist L\u00F6sung"}, {"f\u2032(1) = 0 \u21D2 x = 1 ist Nullstelle"}},
    };
    for (const Case& c : cases) {
        const std::string html = sheet_of(
            {"T", {{c.exercise}}, worksheet::SolutionStyle::worked, solution::Parts::standard()});
        for (const std::string& line : c.expected) {
            EXPECT_EQ(1u, occurrences(html, line)) << line << "\n" << html;
        }
        for (const std::string& line : c.absent) {
            EXPECT_EQ(0u, occurrences(html, line)) << line;
        }
    }
    // The zero function rises and falls, just not strictly.
    EXPECT_EQ(
        1u,
        occurrences(
            sheet_of(
                {"T", {{{{0, 0, 0}}}}, worksheet::SolutionStyle::worked, solution::Parts::all()}),
            "monoton steigend und monoton fallend, aber nicht streng"));
    // No line concludes a value from a sign: after "&gt; 0 ⇒", "&lt; 0 ⇒"
    // or "≠ 0 ⇒" comes the kind of point, never f(x) = …, in any exercise
    // of −2..2, shifted or not.
    std::vector<worksheet::SheetExercise> all;
    for (int a = -2; a <= 2; ++a) {
        for (int b = -2; b <= 2; ++b) {
            for (int c = -2; c <= 2; ++c) {
                all.push_back({{double(a), double(b), double(c)}, 0});
                all.push_back({{double(a), double(b), double(c)}, 2});
            }
        }
    }
    const std::string every =
        sheet_of({"T", {all}, worksheet::SolutionStyle::worked, solution::Parts::standard()});
    for (const std::string_view sign :
         {"&gt; 0 \u21D2 f(", "&lt; 0 \u21D2 f(", "\u2260 0 \u21D2 f("}) {
        EXPECT_EQ(0u, occurrences(every, sign)) << sign;
    }
    EXPECT_EQ(0u, occurrences(every, " / 1 ="));
}

// A class test is handed out without its solutions, which the teacher
// keeps apart: each half alone, every version in it.
TEST(Sheet, EachHalfAlone) {
    const std::vector<std::vector<worksheet::SheetExercise>> groups = {
        {{{0, 0, 1}}, {{-3, 1, 0}}}, {{{0, -4, 1}}, {{1, -1, 0}}}};
    const auto half = [&](worksheet::SheetHalf h) {
        return sheet_of(
            {"T", groups, worksheet::SolutionStyle::worked, solution::Parts::standard(), h});
    };
    const std::string both = half(worksheet::SheetHalf::both);
    const std::string exercises = half(worksheet::SheetHalf::exercises);
    const std::string solutions = half(worksheet::SheetHalf::solutions);
    EXPECT_EQ(4u, occurrences(both, "<div class=\"aufgabe\">"));
    EXPECT_EQ(4u, occurrences(both, "<div class=\"loesung\">"));
    EXPECT_EQ(4u, occurrences(exercises, "<div class=\"aufgabe\">"));
    EXPECT_EQ(0u, occurrences(exercises, "<div class=\"loesung\">"));
    EXPECT_EQ(1u, occurrences(exercises, "Gruppe B</h1>"));
    EXPECT_EQ(0u, occurrences(solutions, "<div class=\"aufgabe\">"));
    EXPECT_EQ(4u, occurrences(solutions, "<div class=\"loesung\">"));
    // The solutions alone begin on the first page, version B on a new one.
    EXPECT_EQ(
        1u,
        occurrences(solutions,
                    "<section class=\"loesungen erste\">\n<div class=\"anfang\">\n<h1><bdi>T</bdi> "
                    "\u2013 L\u00F6sungen \u2013 Gruppe A</h1>"));
    EXPECT_EQ(1u,
              occurrences(solutions,
                          "<section class=\"loesungen\">\n<div class=\"anfang\">\n<h1><bdi>T</bdi> "
                          "\u2013 L\u00F6sungen \u2013 Gruppe B</h1>"));
    EXPECT_EQ(0u, occurrences(both, "loesungen erste"));
    // Each half is the whole sheet's, piece by piece.
    const std::string_view heading = "<h1><bdi>T</bdi> \u2013 L\u00F6sungen";
    const auto from_to = [](const std::string& text, std::string_view from, std::string_view to) {
        const std::size_t begin = text.find(from);
        return text.substr(begin, text.find(to) - begin);
    };
    // (The head names the feet of the pages each holds.)
    EXPECT_EQ(from_to(both, "<main>", "<section class=\"loesungen\">"),
              from_to(exercises, "<main>", "</main>"));
    EXPECT_EQ(from_to(both, heading, "</main>"), from_to(solutions, heading, "</main>"));
}

}  // namespace

namespace {

// The estimate of a sheet's size lies close to its counted size for every
// kind of sheet, and a sheet of few exercises is counted whole.
TEST(SheetSize, EstimateIsCloseToTheCount) {
    std::vector<worksheet::SheetExercise> exercises;
    for (int a = -9; a <= 9; ++a) {
        for (int b = -9; b <= 9; ++b) {
            for (int c = -9; c <= 9; ++c) {
                const curve::Coefficients k{a * 1.0, b * 1.0, c * 1.0};
                if (curve::is_nice_triple(k)) {
                    exercises.push_back({k, (a + b + c) % 3});
                }
            }
        }
    }
    ASSERT_GT(exercises.size(), 1000U);
    worksheet::ClassTest test;
    test.on = true;
    const std::vector<worksheet::SheetContent> contents = {
        {"Blatt", {exercises}},
        {"Blatt", {exercises}, worksheet::SolutionStyle::brief, solution::Parts::all()},
        {"Blatt",
         {exercises, exercises},
         worksheet::SolutionStyle::worked,
         solution::Parts::all(),
         worksheet::SheetHalf::both,
         test},
        {"Blatt",
         {exercises},
         worksheet::SolutionStyle::worked,
         solution::Parts::standard(),
         worksheet::SheetHalf::exercises},
    };
    for (const worksheet::SheetContent& content : contents) {
        const auto counted = static_cast<double>(worksheet::sheet_bytes(content));
        const auto estimated = static_cast<double>(worksheet::estimated_sheet_bytes(content));
        EXPECT_NEAR(1.0, estimated / counted, 0.05) << counted << " " << estimated;
    }
    const std::vector<worksheet::SheetExercise> few(exercises.begin(), exercises.begin() + 40);
    const worksheet::SheetContent small{"Blatt", {few}};
    EXPECT_EQ(worksheet::sheet_bytes(small), worksheet::estimated_sheet_bytes(small));
    // Exercises that alternate between short and long: no sample of every
    // second one only, in any format.
    std::vector<worksheet::SheetExercise> uneven;
    for (std::size_t i = 0; i < 4000; ++i) {
        uneven.push_back(i % 2 == 0 ? exercises[i % exercises.size()]
                                    : worksheet::SheetExercise{{1.0, 0.0, 0.0}, 0});
    }
    for (const document::Format format : {document::Format::html, document::Format::latex}) {
        const worksheet::SheetContent alternating{"Blatt", {uneven}};
        const auto counted = static_cast<double>(worksheet::sheet_bytes(alternating, format));
        const auto estimated =
            static_cast<double>(worksheet::estimated_sheet_bytes(alternating, format));
        EXPECT_NEAR(1.0, estimated / counted, 0.1) << counted << " " << estimated;
    }
}

}  // namespace

namespace {

std::string native_sheet_of(const worksheet::SheetContent& content) {
    StringSink sink;
    worksheet::TextOutput out(sink);
    document::native::SheetWriter writer;
    worksheet::write_document(out, content, writer);
    return sink.text();
}

// For each part of the key: the points its heading promises and the sum
// of its steps' points.
std::vector<std::pair<int, int>> promised_and_given_points(const std::string& dump) {
    std::istringstream lines(dump.substr(dump.find("section solutions")));
    std::vector<std::pair<int, int>> points;
    for (std::string line; std::getline(lines, line);) {
        const auto points_in = [&](std::string_view open) {
            return std::stoi(line.substr(line.rfind(open) + open.size()));
        };
        if (line.starts_with("    heading 3: ") && line.ends_with(" P.)")) {
            points.emplace_back(points_in("("), 0);
        } else if (line.find("step [") != std::string::npos) {
            // A step's points before any part's heading count for none.
            if (points.empty()) {
                points.emplace_back(0, 0);
            }
            points.back().second += points_in("[");
        }
    }
    return points;
}

// A teacher's own functions: each line says something new, roots are
// denested where they can be, nothing is said twice or against itself.
TEST(Sheet, OwnFunctionLinesATeacherWouldNotMarkRed) {
    struct Case {
        std::string function;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        // z = 5 ∓ 2√6: (√3 ∓ √2)² = 5 ∓ 2√6.
        {"x^4 - 10x^2 + 1",
         {"$x\u00B2 = 5 \u2212 2\u221A6 \u21D2 x = \u00B1\u221A(5 \u2212 2\u221A6) = "
          "\u00B1(\u221A3 \u2212 \u221A2)$",
          "$x\u00B2 = 5 + 2\u221A6 \u21D2 x = \u00B1\u221A(5 + 2\u221A6) = \u00B1(\u221A3 + "
          "\u221A2)$"},
         {}},
        // z = 3 ∓ 2√2: (√2 ∓ 1)²; z = 7/2 ∓ √13/2: (√13/2 ∓ 1/2)².
        {"x^4 - 6x^2 + 1", {"= \u00B1(\u22121 + \u221A2)$", "= \u00B1(1 + \u221A2)$"}, {}},
        {"x^4 - 7x^2 + 9",
         {"= \u00B1(\u22121/2 + \u221A13/2)$", "= \u00B1(1/2 + \u221A13/2)$"},
         {}},
        // 25/4 − 5 = 5/4 is no square: √(5/2 ∓ √5/2) stays.
        {"x^4 - 5x^2 + 5", {"\u221A(5/2 \u2212 \u221A5/2)$"}, {"= \u00B1("}},
        {"(x^2 - 2)^2",
         {"$f(x) = 0 \u21D4 (x\u00B2 \u2212 2)\u00B2 = 0 \u21D2 x\u00B2 \u2212 2 = 0$",
          "wegen der Potenz 2 ist jede L\u00F6sung doppelt"},
         {"\u21D2 (x\u00B2 \u2212 2)\u00B2 = 0"}},
        // No solution: nothing to count twice.
        {"(x^2 + 1)^2",
         {"$x\u00B2 + 1 = 0 \u21D4 x\u00B2 = \u22121 < 0$: keine L\u00F6sung"},
         {"doppelt"}},
        {"5", {"$f(x) = 5 \u2260 0$: keine Nullstellen."}, {"Keine Nullstellen."}},
    };
    for (const Case& c : cases) {
        const worksheet::FunctionText f = worksheet::parse_function(c.function);
        ASSERT_EQ("", f.error) << c.function;
        worksheet::SheetContent content{
            "T",
            {{worksheet::SheetExercise{{0, 0, 0}, 0, f.polynomial, f.factored, f.typed}}},
            worksheet::SolutionStyle::worked,
            solution::Parts::standard()};
        const std::string dump = native_sheet_of(content);
        for (const std::string& line : c.expected) {
            EXPECT_EQ(1u, occurrences(dump, line)) << c.function << ": " << line << "\n" << dump;
        }
        for (const std::string& line : c.absent) {
            EXPECT_EQ(0u, occurrences(dump, line)) << c.function << ": " << line;
        }
    }
}

// The brief solution gives the decimals beside every irrational point, as
// the worked one does, and only there.
TEST(Sheet, BriefSolutionGivesDecimalsBesideRoots) {
    for (const auto& [function, expected, absent] :
         std::vector<std::tuple<std::string, std::vector<std::string>, std::string>>{
             {"x^3 - 3x",
              {"$N(\u2212\u221A3|0) \u2248 N(\u22121,73|0)$", "$N(0|0)$",
               "$N(\u221A3|0) \u2248 N(1,73|0)$"},
              "N(0|0) \u2248"},
             // ±√3/3 ≈ ±0,58 and f there −5/9 ≈ −0,56.
             {"x^4 - 2x^2",
              {"$T(\u22121|\u22121)$: Tiefpunkt",
               "$W(\u2212\u221A3/3|\u22125/9) \u2248 W(\u22120,58|\u22120,56)$: Wendepunkt"},
              "T(\u22121|\u22121) \u2248"},
         }) {
        const worksheet::FunctionText f = worksheet::parse_function(function);
        worksheet::SheetContent content{
            "T",
            {{worksheet::SheetExercise{{0, 0, 0}, 0, f.polynomial, f.factored, f.typed}}},
            worksheet::SolutionStyle::brief,
            solution::Parts::standard()};
        const std::string dump = native_sheet_of(content);
        for (const std::string& line : expected) {
            EXPECT_EQ(1u, occurrences(dump, line)) << function << ": " << line << "\n" << dump;
        }
        EXPECT_EQ(0u, occurrences(dump, absent)) << function;
    }
}

// Read apart from any format: each part of the answer key shares out
// exactly the points its sub-task promises, and the students' sheet holds
// no step of a solution.
// The graph of x³ − 3x² = x²(x − 3) for each part alone marks what that
// part finds or needs: the monotonicity its bounds, the extreme points, the
// curvature the inflection point, the y-intercept its point S_y.
TEST(Sheet, GraphMarksThePointsOfEachPartAlone) {
    const std::vector<std::pair<solution::Part, std::string>> cases = {
        {solution::Part::zeros, "N(0|0) N(3|0) "},
        {solution::Part::extrema, "H(0|0) T(2|\u22124) "},
        {solution::Part::monotonicity, "H(0|0) T(2|\u22124) "},
        {solution::Part::inflections, "W(1|\u22122) "},
        {solution::Part::curvature, "W(1|\u22122) "},
        {solution::Part::symmetry, ""},
        {solution::Part::y_intercept, "S_y(0|0) "},
    };
    for (const auto& [part, marks] : cases) {
        solution::Parts parts;
        parts.add(part);
        const std::string dump =
            native_sheet_of({"T", {{{-3, 1, 0}}}, worksheet::SolutionStyle::worked, parts});
        std::string found;
        for (std::size_t at = dump.find("      mark "); at != std::string::npos;
             at = dump.find("      mark ", at + 1)) {
            const std::size_t label = at + 11;
            found += dump.substr(label, dump.find(" at ", label) - label) + " ";
        }
        EXPECT_EQ(marks, found) << static_cast<int>(part);
    }
}

TEST(Sheet, AnswerKeySharesOutEachPartsPointsOverItsSteps) {
    for (const curve::Coefficients k : {curve::Coefficients{0, -4, 1}, {-5, -5, -5}, {6, 2, 0}}) {
        worksheet::SheetContent content{
            "T", {{{k}}}, worksheet::SolutionStyle::worked, solution::Parts::all()};
        content.test.on = true;
        const std::string dump = native_sheet_of(content);
        const std::size_t solutions = dump.find("section solutions");
        ASSERT_NE(std::string::npos, solutions);
        EXPECT_EQ(std::string::npos, dump.substr(0, solutions).find("step"));
        // "e) Berechnen Sie die Nullstellen von f. (4 P.)" and its heading.
        std::istringstream lines(dump.substr(solutions));
        std::vector<std::pair<int, int>> promised_and_given;
        int total = 0;
        for (std::string line; std::getline(lines, line);) {
            const auto points_in = [&](std::string_view open) {
                const std::size_t at = line.rfind(open);
                return std::stoi(line.substr(at + open.size()));
            };
            if (line.starts_with("    heading 3: ") && line.ends_with(" P.)")) {
                promised_and_given.emplace_back(points_in("("), 0);
                total += promised_and_given.back().first;
            } else if (line.find("step [") != std::string::npos) {
                ASSERT_FALSE(promised_and_given.empty()) << line;
                promised_and_given.back().second += points_in("[");
            }
        }
        // The nine parts, and the derivatives before them.
        EXPECT_EQ(10u, promised_and_given.size());
        for (const auto& [promised, given] : promised_and_given) {
            EXPECT_EQ(promised, given) << k.a << " " << k.b << " " << k.c;
        }
        EXPECT_NE(std::string::npos,
                  dump.find("points: zusammen " + std::to_string(total) + " Punkte"));
    }
}

}  // namespace

namespace {

// f(x) = x³ − 3x, worked by hand: at P(2|2) the slope is 9, so t: y = 9x − 16
// and n: y = −1/9·x + 20/9; W(0|0) with slope −3; f′(x) = 9 at x = ±2; the
// tangent at −2 is y = 9x + 16; the tangent through Q(0|2) touches where
// −2u³ − 2 = 0, at B(−1|2), and is horizontal; at the zero 0 the slope −3
// gives tan α = 3, α ≈ 71,57°.
worksheet::SheetContent own_tangent_task(bool brief, bool test) {
    curve::RationalPolynomial f;
    f.terms[1] = curve::rational(-3);
    f.terms[3] = curve::rational(1);
    worksheet::SheetExercise e{{0, 0, 0}, 0, f};
    e.givens.tangent.at = curve::rational(2);
    e.givens.tangent.slope = curve::rational(9);
    e.givens.tangent.line_slope = curve::rational(9);
    e.givens.tangent.line_intercept = curve::rational(16);
    e.givens.tangent.from = curve::PlanePoint{curve::rational(0), curve::rational(2)};
    e.givens.tangent.zero = curve::surd_of(curve::rational(0));
    solution::Parts parts;
    for (const solution::Part p : solution::textbook_order) {
        if (solution::is_tangent_part(p)) {
            parts.add(p);
        }
    }
    e.parts = parts;
    worksheet::SheetContent content{
        "T", {{e}}, brief ? worksheet::SolutionStyle::brief : worksheet::SolutionStyle::worked};
    content.test.on = test;
    return content;
}

TEST(Sheet, TangentPartsGiveWhatIsWorkedByHand) {
    const std::string dump = native_sheet_of(own_tangent_task(true, false));
    for (const std::string_view expected :
         {"$P(2|f(2))$", "$t$: $y = 9x \u2212 16$",
          "$n$: $y = \u2212\u00B9\u2044\u2089x + \u00B2\u2070\u2044\u2089$",
          "$W(0|0)$: $t$: $y = \u22123x$", "$B\u2081(\u22122|\u22122)$, $B\u2082(2|2)$",
          "$g$: $y = 9x + 16$", "g ber\u00FChrt den Graphen von f in $B(\u22122|\u22122)$",
          "$Q(0|2)$", "Ber\u00FChrpunkt $B(\u22121|2)$, Tangente $t$: $y = 2$", "$N(0|0)$",
          "$\u03B1 \u2248 71,57\u00B0$"}) {
        EXPECT_NE(std::string::npos, dump.find(expected)) << expected << "\n" << dump;
    }
    // The key's graph draws the tangent, the normal, the inflection tangent,
    // both tangents of slope 9 (one of them g), g, the tangent from Q and the
    // one at the zero.
    EXPECT_NE(std::string::npos, dump.find("line ("));
}

TEST(Sheet, TangentPartsShareOutTheirPoints) {
    for (const bool brief : {false, true}) {
        const std::string dump = native_sheet_of(own_tangent_task(brief, true));
        ASSERT_NE(std::string::npos, dump.find("section solutions"));
        const std::vector<std::pair<int, int>> promised_and_given = promised_and_given_points(dump);
        // The seven tangent parts and the derivatives they need.
        EXPECT_EQ(8u, promised_and_given.size());
        for (const auto& [promised, given] : promised_and_given) {
            EXPECT_EQ(promised, given) << dump;
        }
        // The rule for follow-on errors names the tangents' derivative.
        EXPECT_NE(std::string::npos, dump.find("Das gilt auch f\u00FCr die Tangenten"));
        // Q(0|2) lies off the graph: no note says otherwise.
        EXPECT_EQ(std::string::npos, dump.find("liegt auf dem Graphen"));
    }
    worksheet::SheetContent discussion = own_tangent_task(false, true);
    discussion.groups[0][0].parts = solution::Parts::standard();
    EXPECT_EQ(std::string::npos,
              native_sheet_of(discussion).find("Das gilt auch f\u00FCr die Tangenten"));
}

}  // namespace

namespace {

// A line is its own tangent everywhere, and the zero function's graph is
// the x-axis: no part claims a place, a touching point or an angle there.
TEST(Sheet, TangentPartsOfALineSayWhatALineIs) {
    const std::vector<std::pair<std::pair<int, int>, std::vector<std::string_view>>> cases = {
        {{3, 2},
         {"\u00FCberall die Steigung $2$", "g ist der Graph von f selbst",
          "$\u03B1 \u2248 63,43\u00B0$"}},
        {{0, 0},
         {"\u00FCberall die Steigung $0$", "g ist der Graph von f selbst", "die x-Achse selbst"}},
    };
    for (const auto& [line, expected] : cases) {
        worksheet::SheetContent content = own_tangent_task(true, false);
        worksheet::SheetExercise& e = content.groups[0][0];
        e.own = curve::RationalPolynomial{};
        e.own->terms[0] = curve::rational(line.first);
        e.own->terms[1] = curve::rational(line.second);
        e.givens = {};
        // Q on the line: every tangent goes through it.
        e.givens.tangent.from = curve::PlanePoint{curve::rational(0), curve::rational(line.first)};
        const std::string dump = native_sheet_of(content);
        for (const std::string_view words : expected) {
            EXPECT_NE(std::string::npos, dump.find(words)) << words << "\n" << dump;
        }
        EXPECT_EQ(std::string::npos, dump.find("nirgends")) << dump;
    }
}

}  // namespace

namespace {

// From a point inside the parabola y = x², Q(0|1), no tangent goes: the
// condition −x² − 1 = 0 has no solution.
TEST(Sheet, NoTangentGoesThroughAPointInsideTheParabola) {
    worksheet::SheetContent content = own_tangent_task(true, false);
    worksheet::SheetExercise& e = content.groups[0][0];
    e.own = curve::RationalPolynomial{};
    e.own->terms[2] = curve::rational(1);
    e.givens = {};
    e.givens.tangent.from = curve::PlanePoint{curve::rational(0), curve::rational(1)};
    const std::string dump = native_sheet_of(content);
    EXPECT_NE(std::string::npos, dump.find("Durch $Q(0|1)$ geht keine Tangente")) << dump;
}

}  // namespace

namespace {

// Q(2|2) lies on the graph of x³ − 3x: the worked solution says so, and
// finds the tangent there among those through Q (−2u³ + 6u² − 8 = 0: u = 2
// twice, and u = −1).
TEST(Sheet, APointOnTheGraphIsSaidToBeOnIt) {
    worksheet::SheetContent content = own_tangent_task(false, false);
    content.groups[0][0].givens.tangent.from =
        curve::PlanePoint{curve::rational(2), curve::rational(2)};
    const std::string dump = native_sheet_of(content);
    EXPECT_NE(std::string::npos, dump.find("$Q(2|2)$ liegt auf dem Graphen von f")) << dump;
    EXPECT_NE(std::string::npos,
              dump.find("Ber\u00FChrpunkt $B\u2082(2|2)$, Tangente $t\u2082$: $y = 9x \u2212 16$"))
        << dump;
    EXPECT_NE(std::string::npos,
              dump.find("Ber\u00FChrpunkt $B\u2081(\u22121|2)$, Tangente $t\u2081$: $y = 2$"))
        << dump;
}

// Q(0|40) shares its x with the zero N(0|0), not its place: the window
// still holds it, high above the curve's points.
TEST(Sheet, APointAboveAZeroIsHeldInTheWindow) {
    worksheet::SheetContent content = own_tangent_task(true, false);
    content.groups[0][0].givens.tangent.from =
        curve::PlanePoint{curve::rational(0), curve::rational(40)};
    const std::string dump = native_sheet_of(content);
    const std::size_t graph = dump.find("graph x ");
    ASSERT_NE(std::string::npos, graph) << dump;
    const std::size_t to = dump.find(" to ", dump.find(", y ", graph));
    EXPECT_LT(40.0, std::stod(dump.substr(to + 4))) << dump.substr(graph, 80);
}

}  // namespace

namespace {

// P(0|0) of the tangent is the zero N(0|0) the discussion marks: one mark,
// one label for both.
TEST(Sheet, ATangentPointAtAZeroSharesItsMark) {
    worksheet::SheetContent content = own_tangent_task(true, false);
    worksheet::SheetExercise& e = content.groups[0][0];
    e.givens = {};
    e.givens.tangent.at = curve::rational(0);
    solution::Parts parts;
    parts.add(solution::Part::zeros);
    parts.add(solution::Part::tangent);
    e.parts = parts;
    const std::string dump = native_sheet_of(content);
    EXPECT_NE(std::string::npos, dump.find("mark N, P(0|0) at 0.00, 0.00")) << dump;
    EXPECT_EQ(std::string::npos, dump.find("mark P(0|0)")) << dump;
}

}  // namespace

namespace {

// f(x) = x³ − 4x, worked by hand: F(x) = ¼x⁴ − 2x²; ∫₀² f(x) dx = F(2) = −4;
// with the x-axis, between the zeros −2, 0 and 2, the pieces 4 and −4, so
// A = 8; over [−1; 3], split at 0 and 2, the pieces 7/4, −4 and 25/4, so
// A = 12 while the integral is 4; with g(x) = 5x, h(x) = x³ − 9x meets at
// −3, 0 and 3, H(x) = ¼x⁴ − 9/2·x², the pieces ±81/4, so A = 81/2.
worksheet::SheetContent own_area_task(bool brief, bool test) {
    curve::RationalPolynomial f;
    f.terms[1] = curve::rational(-4);
    f.terms[3] = curve::rational(1);
    worksheet::SheetExercise e{{0, 0, 0}, 0, f};
    e.givens.integral.bounds = std::pair{curve::rational(0), curve::rational(2)};
    e.givens.integral.interval = std::pair{curve::rational(-1), curve::rational(3)};
    curve::RationalPolynomial g;
    g.terms[1] = curve::rational(5);
    e.givens.integral.other = g;
    solution::Parts parts;
    for (const solution::Part p : solution::textbook_order) {
        if (solution::is_integral_part(p)) {
            parts.add(p);
        }
    }
    e.parts = parts;
    worksheet::SheetContent content{
        "T", {{e}}, brief ? worksheet::SolutionStyle::brief : worksheet::SolutionStyle::worked};
    content.test.on = test;
    return content;
}

TEST(Sheet, AreaPartsGiveWhatIsWorkedByHand) {
    const std::string dump = native_sheet_of(own_area_task(false, false));
    for (const std::string_view expected : {
             "Berechnen Sie $\u222B\u2080\u00B2 f(x) dx$.",
             "\u00FCber dem Intervall $[\u22121; 3]$",
             "mit $g(x) = 5x$ einschlie\u00DFen",
             "Nach der Potenzregel hat $x^(n)$ die Stammfunktion $x^(n + 1)/(n + 1)$:",
             "$F(x) = \u00B9\u2044\u2084x\u2074 \u2212 2x\u00B2$",
             "$\u222B\u2080\u00B2 f(x) dx = [\u00B9\u2044\u2084x\u2074 \u2212 "
             "2x\u00B2]\u2080\u00B2$",
             "$= F(2) \u2212 F(0) = (\u22124) \u2212 0 = \u22124$",
             "$A = |4| + |\u22124| = 8 FE $",
             "$\u222B\u208B\u2081\u2070 f(x) dx = F(0) \u2212 F(\u22121) = 7/4 = 1,75$",
             "$\u222B\u2082\u00B3 f(x) dx = F(3) \u2212 F(2) = 25/4 = 6,25$",
             "$A = |7/4| + |\u22124| + |25/4| = 12 FE $",
             "Das Integral $\u222B\u208B\u2081\u00B3 f(x) dx = 4$ ist nicht der Fl\u00E4cheninhalt",
             "$f(x) = g(x) \u21D4 h(x) = f(x) \u2212 g(x) = x\u00B3 \u2212 9x = 0$",
             "$S\u2081(\u22123|\u221215)$, $S\u2082(0|0)$, $S\u2083(3|15)$",
             "$H(x) = \u00B9\u2044\u2084x\u2074 \u2212 \u2079\u2044\u2082x\u00B2$",
             "$A = |81/4| + |\u221281/4| = 81/2 FE = 40,5 FE $",
         }) {
        EXPECT_NE(std::string::npos, dump.find(expected)) << expected << "\n" << dump;
    }
    // The key's graph draws g and shades the pieces, above the x-axis or g
    // and below: the enclosed area's two, the interval's three, the two
    // between f and g (f above g on [−3; 0]).
    const auto count = [&](std::string_view what) {
        std::size_t n = 0;
        for (std::size_t at = dump.find(what); at != std::string::npos;
             at = dump.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(1u, count("other curve"));
    EXPECT_EQ(4u, count("region above"));
    EXPECT_EQ(3u, count("region below"));
    // Each shaded piece spans exactly the borders its solution names.
    std::multiset<std::pair<double, double>> spans;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("region ") == std::string::npos) {
            continue;
        }
        double low = 1e9;
        double high = -1e9;
        std::istringstream vertices(line.substr(line.find(':') + 1));
        for (std::string vertex; vertices >> vertex;) {
            const double x = std::stod(vertex.substr(1));
            low = std::min(low, x);
            high = std::max(high, x);
        }
        spans.emplace(low, high);
    }
    EXPECT_EQ((std::multiset<std::pair<double, double>>{
                  {-3, 0}, {-2, 0}, {-1, 0}, {0, 2}, {0, 2}, {0, 3}, {2, 3}}),
              spans);
    // The outline runs along the curve to its border, f(3) = 15, and back
    // along the axis.
    EXPECT_NE(std::string::npos, dump.find("(3.00|15.00) (3.00|0.00)"));
}

TEST(Sheet, AreaPartsShareOutTheirPoints) {
    for (const bool brief : {false, true}) {
        const std::string dump = native_sheet_of(own_area_task(brief, true));
        const std::size_t solutions = dump.find("section solutions");
        ASSERT_NE(std::string::npos, solutions);
        std::istringstream lines(dump.substr(solutions));
        std::vector<std::pair<int, int>> promised_and_given;
        for (std::string line; std::getline(lines, line);) {
            const auto points_in = [&](std::string_view open) {
                return std::stoi(line.substr(line.rfind(open) + open.size()));
            };
            if (line.starts_with("    heading 3: ") && line.ends_with(" P.)")) {
                promised_and_given.emplace_back(points_in("("), 0);
            } else if (line.find("step [") != std::string::npos) {
                ASSERT_FALSE(promised_and_given.empty()) << line;
                promised_and_given.back().second += points_in("[");
            }
        }
        EXPECT_EQ(5u, promised_and_given.size());
        for (const auto& [promised, given] : promised_and_given) {
            EXPECT_EQ(promised, given) << dump;
        }
        // Every piece and every area earns its share, however long the way
        // to the zeros was.
        std::istringstream again(dump.substr(solutions));
        bool earns = false;
        for (std::string line; std::getline(again, line);) {
            if (line.find("step") != std::string::npos) {
                earns = line.find("step [") != std::string::npos;
            } else if (line.find("line: $A = ") != std::string::npos ||
                       line.find("line: $\u222B") != std::string::npos) {
                EXPECT_TRUE(earns) << line;
            }
        }
        EXPECT_NE(std::string::npos, dump.find("Das gilt auch f\u00FCr die Fl\u00E4chen"));
        // Areas need no derivatives.
        EXPECT_EQ(std::string::npos, dump.find("f\u2032(x) ="));
    }
}

}  // namespace

namespace {

// Where there is no area to find, each part says why, and no sheet claims
// one: no zeros, the zero function, g equal to f, g not meeting f twice;
// only the area over the interval stays where f is not 0 there.
TEST(Sheet, AreaPartsSayWhereThereIsNoArea) {
    struct Case {
        std::array<int, 3> f;  // a0, a1, a2
        std::array<int, 3> g;
        std::vector<std::string_view> expected;
        std::size_t regions;  // the interval's piece alone, where f is not 0
    };
    const std::vector<Case> cases = {
        {{1, 0, 1},
         {1, 0, 1},
         {"weniger als zwei Nullstellen", "hat f keine Nullstelle",
          "Der Graph liegt ganz oberhalb der x-Achse", "Die Graphen von f und g sind gleich"},
         1},
        {{0, 0, 0},
         {0, 1, 0},
         {"die x-Achse selbst: er schlie\u00DFt mit ihr keine Fl\u00E4che ein",
          "$\u222B\u208B\u2081\u00B2 f(x) dx = [0]\u208B\u2081\u00B2$"},
         0},
        {{0, 0, 1},
         {-5, 2, 0},
         {"an weniger als zwei Stellen", "wechselt f das Vorzeichen nicht"},
         1},
    };
    for (const Case& c : cases) {
        curve::RationalPolynomial f;
        curve::RationalPolynomial g;
        for (std::size_t k = 0; k < 3; ++k) {
            f.terms[k] = curve::rational(c.f[k]);
            g.terms[k] = curve::rational(c.g[k]);
        }
        worksheet::SheetExercise e{{0, 0, 0}, 0, f};
        e.givens.integral.bounds = std::pair{curve::rational(-1), curve::rational(2)};
        e.givens.integral.interval = e.givens.integral.bounds;
        e.givens.integral.other = g;
        solution::Parts parts;
        for (const solution::Part p : solution::textbook_order) {
            if (solution::is_integral_part(p)) {
                parts.add(p);
            }
        }
        e.parts = parts;
        const std::string dump = native_sheet_of({"T", {{e}}, worksheet::SolutionStyle::worked});
        for (const std::string_view expected : c.expected) {
            EXPECT_NE(std::string::npos, dump.find(expected)) << expected << "\n" << dump;
        }
        std::size_t regions = 0;
        for (std::size_t at = dump.find("region"); at != std::string::npos;
             at = dump.find("region", at + 1)) {
            ++regions;
        }
        EXPECT_EQ(c.regions, regions) << dump;
    }
}

}  // namespace

namespace {

// The textbook's Steckbrief: W(0|0) and H(2|4) for a cubic, then its zeros.
worksheet::SheetContent own_reconstruction_task(bool brief, bool test) {
    curve::Conditions c{3, curve::StatedSymmetry::none, {}};
    c.list.push_back(
        {curve::ConditionKind::inflection, curve::rational(0), curve::rational(0), {}, {}});
    c.list.push_back(
        {curve::ConditionKind::maximum, curve::rational(2), curve::rational(4), {}, {}});
    const curve::Reconstruction r = curve::reconstruct(c);
    worksheet::SheetExercise e{{0, 0, 0}, 0, r.f};
    e.givens.reconstruction = c;
    solution::Parts parts = solution::Parts::reconstruction_standard();
    parts.add(solution::Part::zeros);
    e.parts = parts;
    worksheet::SheetContent content{
        "T", {{e}}, brief ? worksheet::SolutionStyle::brief : worksheet::SolutionStyle::worked};
    content.test.on = test;
    return content;
}

}  // namespace

TEST(Sheet, ReconstructionIsWorkedAsByHand) {
    const std::string dump = native_sheet_of(own_reconstruction_task(false, false));
    const std::string statement =
        "function: Der Graph einer ganzrationalen Funktion f 3. Grades hat im Ursprung einen "
        "Wendepunkt und in $H(2|4)$ einen Hochpunkt.";
    const std::size_t solutions = dump.find("section solutions");
    ASSERT_NE(std::string::npos, solutions);
    // The students read the properties, never the function.
    const std::string exercises = dump.substr(0, solutions);
    EXPECT_NE(std::string::npos, exercises.find(statement)) << exercises;
    EXPECT_NE(std::string::npos, exercises.find("a) Bestimmen Sie die Funktionsgleichung von f."));
    EXPECT_NE(std::string::npos, exercises.find("b) Berechnen Sie die Nullstellen von f."));
    EXPECT_EQ(std::string::npos, exercises.find("3x"));
    for (const std::string_view expected : std::initializer_list<std::string_view>{
             statement,
             "Ansatz: $f(x) = ax\u00B3 + bx\u00B2 + cx + d$",
             "$f\u2032(x) = 3ax\u00B2 + 2bx + c$",
             "$f\u2033(x) = 6ax + 2b$",
             "$W(0|0)$: $f(0) = 0 \u21D2 d = 0$ (I)",
             "$f\u2033(0) = 0 \u21D2 2b = 0$ (II)",
             "$H(2|4)$: $f(2) = 4 \u21D2 8a + 4b + 2c + d = 4$ (III)",
             "$f\u2032(2) = 0 \u21D2 12a + 4b + c = 0$ (IV)",
             "row: | III | $8a + 4b + 2c + d$ | $= 4$",
             "Aus I: $d = 0$",
             "Aus II: $2b = 0 \u21D2 b = 0$",
             "$b = 0, d = 0$ in III: $8a + 2c = 4$ (V)",
             "V \u2212 2\u00B7VI: $\u221216a = 4$ (VII) $\u21D2 a = \u22121/4$",
             "$a = \u22121/4$ in VI: $c = 3$ (VIII)",
             "Also: $f(x) = \u2212\u00B9\u2044\u2084x\u00B3 + 3x$",
             "$f\u2034(0) = \u22123/2 \u2260 0 \u21D2 Wendepunkt \u2713",
             "$f\u2033(2) = \u22123 < 0 \u21D2 Hochpunkt \u2713",
             // b) goes on with the function found: ±2√3.
             "x = \u00B1\u221A12 = \u00B12\u221A3",
         }) {
        EXPECT_NE(std::string::npos, dump.find(expected)) << expected << "\n" << dump;
    }
    // Brief: the function and the check alone.
    const std::string brief = native_sheet_of(own_reconstruction_task(true, false));
    EXPECT_NE(std::string::npos, brief.find("Also: $f(x) = \u2212\u00B9\u2044\u2084x\u00B3 + 3x$"));
    EXPECT_NE(std::string::npos, brief.find("\u21D2 Hochpunkt \u2713"));
    EXPECT_EQ(std::string::npos, brief.find("Ansatz: $f(x) = ax")) << brief;
    EXPECT_EQ(std::string::npos, brief.find("(I)"));
}

// In a class test the steps share out the part's points: the ansatz, each
// equation, each combination and the last value, the function, each check.
TEST(Sheet, ReconstructionSharesOutItsPoints) {
    for (const bool brief : {false, true}) {
        const std::string dump = native_sheet_of(own_reconstruction_task(brief, true));
        const std::vector<std::pair<int, int>> points = promised_and_given_points(dump);
        ASSERT_EQ(2u, points.size()) << dump;
        EXPECT_EQ(10, points[0].first);
        for (const auto& [promised, given] : points) {
            EXPECT_EQ(promised, given) << dump;
        }
        EXPECT_NE(std::string::npos, dump.find("Beim Steckbrief:"));
    }
    // The ansatz, each condition (on its last equation), the elimination as
    // a whole (on the line that finds the last value: 2), the function and
    // each check weigh 1: 8 for 10 points, the rest to the largest shares.
    const std::string dump = native_sheet_of(own_reconstruction_task(false, true));
    const std::string part = dump.substr(dump.find("a) Funktionsgleichung (10 P.)"));
    std::vector<std::pair<std::string, std::string>> earning;
    std::istringstream lines(part.substr(0, part.find("heading 3: b)")));
    std::string points;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("step [") != std::string::npos) {
            points = line.substr(line.find('[') + 1, line.find(']') - line.find('[') - 1);
        } else if (line.find("line: ") != std::string::npos && !points.empty()) {
            earning.emplace_back(line.substr(line.find("line: ") + 6), points);
            points.clear();
        }
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Ansatz: $f(x) = ax\u00B3 + bx\u00B2 + cx + d$", "2 P."},
        {"$f\u2033(0) = 0 \u21D2 2b = 0$ (II)", "1 P."},
        {"$f\u2032(2) = 0 \u21D2 12a + 4b + c = 0$ (IV)", "1 P."},
        {"$a = \u22121/4$ in VI: $c = 3$ (VIII)", "3 P."},
        {"Also: $f(x) = \u2212\u00B9\u2044\u2084x\u00B3 + 3x$", "1 P."},
        {"$f\u2034(0) = \u22123/2 \u2260 0 \u21D2 Wendepunkt \u2713 $", "1 P."},
        {"$f\u2033(2) = \u22123 < 0 \u21D2 Hochpunkt \u2713 $", "1 P."},
    };
    EXPECT_EQ(expected, earning) << part;
}
