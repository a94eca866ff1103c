#include "worksheet/class_test.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_console.hpp"
#include "support/text.hpp"
#include "worksheet/sheet.hpp"
#include "worksheet/typed_function.hpp"

namespace {

using worksheet::ClassTest;
using worksheet::GradeRow;

std::string rows_text(const std::vector<GradeRow>& rows) {
    std::string text;
    for (const GradeRow& row : rows) {
        text += row.grade + ":" + std::to_string(row.from) + "-" + std::to_string(row.to) + " ";
    }
    return text;
}

// Worked out by hand: a grade needs the smallest whole number of points at
// or above its share of the total.
TEST(ClassTest, GradeKeysFromTheTotal) {
    ClassTest test;
    // 48: 85 % = 40.8, 70 % = 33.6, 55 % = 26.4, 40 % = 19.2, 20 % = 9.6.
    EXPECT_EQ("1:41-48 2:34-40 3:27-33 4:20-26 5:10-19 6:0-9 ",
              rows_text(worksheet::grade_key(test, 48)));
    // 66 with 87,73,59,45,18: 57.42, 48.18, 38.94, 29.7, 11.88.
    test.shares = {87, 73, 59, 45, 18};
    EXPECT_EQ("1:58-66 2:49-57 3:39-48 4:30-38 5:12-29 6:0-11 ",
              rows_text(worksheet::grade_key(test, 66)));
    // 3 points: 2.55 and 2.1 both need 3, 1.65 and 1.2 both 2: the grades 2
    // and 4 cannot be reached and are left out.
    test.shares = {85, 70, 55, 40, 20};
    EXPECT_EQ("1:3-3 3:2-2 5:1-1 6:0-0 ", rows_text(worksheet::grade_key(test, 3)));
    // Notenpunkte for 20 points: 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9,
    // 8, 6.6, 5.4, 4.
    test.upper_school = true;
    EXPECT_EQ(
        "15:19-20 14:18-18 13:17-17 12:16-16 11:15-15 10:14-14 9:13-13 8:12-12 7:11-11 "
        "6:10-10 5:9-9 4:8-8 3:7-7 2:6-6 1:4-5 0:0-3 ",
        rows_text(worksheet::grade_key(test, 20)));
}

// The points of a part never depend on the function, so that the sheet
// tells nothing of the results; --punkte sets a part's points.
TEST(ClassTest, PointsAreFixedByThePart) {
    const ClassTest test;
    const std::vector<std::pair<solution::Part, int>> expected = {
        {solution::Part::domain, 1},      {solution::Part::symmetry, 1},
        {solution::Part::infinity, 1},    {solution::Part::y_intercept, 1},
        {solution::Part::zeros, 4},       {solution::Part::extrema, 5},
        {solution::Part::inflections, 4}, {solution::Part::monotonicity, 2},
        {solution::Part::curvature, 2},
    };
    for (const auto& [part, points] : expected) {
        EXPECT_EQ(points, worksheet::part_points(test, part)) << static_cast<int>(part);
    }
    const worksheet::PointsChoice given = worksheet::parse_points("nullstellen:7,kr\u00FCmmung:3");
    ASSERT_EQ("", given.error);
    ClassTest fixed;
    fixed.points = given.points;
    EXPECT_EQ(7, worksheet::part_points(fixed, solution::Part::zeros));
    EXPECT_EQ(3, worksheet::part_points(fixed, solution::Part::curvature));
    EXPECT_EQ(5, worksheet::part_points(fixed, solution::Part::extrema));
    // The derivatives: 1 where a part needs them (the extreme and
    // inflection points, the intervals, the tangents), none where none does
    // or the function is found from its properties; "ableitungen" and
    // "alle" set them.
    const auto parts_of = [](std::initializer_list<solution::Part> list) {
        solution::Parts parts;
        for (const solution::Part p : list) {
            parts.add(p);
        }
        return parts;
    };
    using solution::Part;
    EXPECT_EQ(1, worksheet::derivative_points(test, parts_of({Part::zeros, Part::extrema})));
    EXPECT_EQ(1, worksheet::derivative_points(test, parts_of({Part::curvature})));
    EXPECT_EQ(1, worksheet::derivative_points(test, parts_of({Part::tangent})));
    EXPECT_EQ(0, worksheet::derivative_points(test, parts_of({Part::zeros, Part::sketch})));
    EXPECT_EQ(0, worksheet::derivative_points(test, parts_of({Part::integral, Part::area})));
    EXPECT_EQ(0,
              worksheet::derivative_points(test, parts_of({Part::reconstruction, Part::extrema})));
    for (const auto& [typed, points] :
         {std::pair{"ableitungen:3", 3}, std::pair{"alle:2", 2}, std::pair{"ableitungen:0", 0},
          std::pair{"ableitungen:2,alle:2", 2}}) {
        const worksheet::PointsChoice choice = worksheet::parse_points(typed);
        ASSERT_EQ("", choice.error) << typed;
        ClassTest with;
        with.derivative_points = choice.derivatives;
        EXPECT_EQ(points, worksheet::derivative_points(with, parts_of({Part::extrema}))) << typed;
    }
    EXPECT_EQ(std::nullopt, given.derivatives);
    EXPECT_EQ("in --punkte steht Ableitungen zweimal mit verschiedenen Punkten (1 und 2)",
              worksheet::parse_points("ableitungen:1,alle:2").error);
    EXPECT_NE("", worksheet::parse_points("ableitungen").error);
    // Half an hour holds 20 points, 45 minutes 30.
    EXPECT_EQ(20, worksheet::points_in_time(30));
    EXPECT_EQ(30, worksheet::points_in_time(45));
}

// "1 Punkt", "0 Punkte", "2 Punkte"; units are counted alike in any number.
TEST(ClassTest, PointsSpelledOutInTheSingularForOne) {
    ClassTest test;
    const std::vector<std::pair<int, std::string>> spelled = {
        {0, "0 Punkte"}, {1, "1 Punkt"}, {2, "2 Punkte"}, {21, "21 Punkte"}};
    for (const auto& [points, words] : spelled) {
        EXPECT_EQ(words, worksheet::points_long(test, points));
    }
    EXPECT_EQ("1 P.", worksheet::points_short(test, 1));
    test.units = true;
    EXPECT_EQ("1 BE", worksheet::points_long(test, 1));
    EXPECT_EQ("2 BE", worksheet::points_long(test, 2));
    EXPECT_EQ("1 BE", worksheet::points_short(test, 1));
}

TEST(ClassTest, WrongPointsAndKeysAreNamed) {
    for (const char* wrong : {"nullstellen", "nullstellen:", "nullstellen:-1", "nullstelle:3",
                              "nullstellen:101", "nullstellen:4,", ""}) {
        EXPECT_NE("", worksheet::parse_points(wrong).error) << wrong;
    }
    for (const char* wrong : {"90,80", "90,80,70,60,50,40", "90,90,70,60,50", "90,80,70,60,0",
                              "101,80,70,60,50", "90,80,70,60,x", ""}) {
        EXPECT_FALSE(worksheet::parse_shares(wrong).shares) << wrong;
    }
    EXPECT_EQ((std::array<int, 5>{87, 73, 59, 45, 18}),
              worksheet::parse_shares("87,73,59,45,18").shares.value());
}

// On the sheet: the points beside each exercise add up per exercise and to
// the total; versions of the same shapes get the same points; the answer
// key names them beside each part.
TEST(ClassTest, PointsOnTheSheetAddUpAndMatchAcrossVersions) {
    worksheet::SheetContent content{"Test",
                                    // x⁴ − 4x³ and x⁴ + 4x³ are mirror images: the same shape.
                                    {{{{0, -4, 1}}, {{0, 0, 1}}}, {{{0, 4, 1}}, {{0, 0, -1}}}},
                                    worksheet::SolutionStyle::worked,
                                    solution::Parts::all()};
    content.test.on = true;
    content.test.minutes = 45;
    content.test.aids = "Formelsammlung";
    testing_support::StringSink sink;
    worksheet::TextOutput out(sink);
    worksheet::write_sheet(out, content);
    const std::string raw = testing_support::shown_only(sink.text());
    const std::string html = testing_support::without_spans(raw);
    using testing_support::occurrences;
    EXPECT_EQ(2u, occurrences(raw, "<span>Name:</span><span>Klasse:</span><span>Datum:</span>"));
    EXPECT_EQ(2u, occurrences(html,
                              "Bearbeitungszeit: 45 Minuten \u00B7 Hilfsmittel: "
                              "Formelsammlung"));
    // x⁴ − 4x³ (two zeros, S, T, two W) and x⁴ (one zero, one extreme
    // point, no inflection point) earn the same: nothing on the sheet tells
    // them apart. Each part is a sub-task with its operator and points,
    // the derivatives first: 1 + 1 + 1 + 1 + 1 + 4 + 5 + 4 + 2 + 2 = 22.
    for (const char* subtask : {
             "<p class=\"teilaufgabe\">a) Bilden Sie die ersten drei Ableitungen von f. (1 P.)</p>",
             "<p class=\"teilaufgabe\">b) Geben Sie den Definitionsbereich von f an. (1 P.)</p>",
             "<p class=\"teilaufgabe\">f) Berechnen Sie die Nullstellen von f. (4 P.)</p>",
             "<p class=\"teilaufgabe\">g) Bestimmen Sie die Extrempunkte des Graphen von f. "
             "(5 P.)</p>",
             "<p class=\"teilaufgabe\">j) Untersuchen Sie das Kr\u00FCmmungsverhalten des "
             "Graphen von f. (2 P.)</p>",
             "<p class=\"punkte\">zusammen 22 Punkte</p>",
         }) {
        EXPECT_EQ(4u, occurrences(html, subtask)) << subtask << html.substr(0, 5000);
    }
    EXPECT_EQ(
        4u,
        occurrences(
            html, "d) Beschreiben Sie das Verhalten von f f\u00FCr x \u2192 \u00B1\u221E. (1 P.)"));
    EXPECT_EQ(2u, occurrences(html, "Erreichte Punkte: ______ von 44"));
    // 44: 37.4, 30.8, 24.2, 17.6, 8.8.
    EXPECT_EQ(2u, occurrences(html,
                              "<td>38\u201344</td><td>31\u201337</td><td>25\u201330</td>"
                              "<td>18\u201324</td><td>9\u201317</td><td>0\u20138</td>"));
    // The answer key.
    EXPECT_EQ(4u,
              occurrences(raw, "<h2>Aufgabe 1 <span class=\"punkte\">(22 Punkte)</span></h2>") +
                  occurrences(raw, "<h2>Aufgabe 2 <span class=\"punkte\">(22 Punkte)</span></h2>"));
    // Each part's heading lettered as its sub-task.
    EXPECT_EQ(4u,
              occurrences(raw, "<h3>g) Extrempunkte <span class=\"punkte\">(5 P.)</span></h3>"));
    EXPECT_EQ(2u, occurrences(html, "Folgefehler: Wer mit einem falschen Zwischenergebnis"));
    EXPECT_EQ(4u, occurrences(raw, "<h3>j) Kr\u00FCmmung <span class=\"punkte\">"));
    EXPECT_EQ(4u, occurrences(raw,
                              "<h3>d) Verhalten f\u00FCr <span class=\"formel\">x \u2192 "
                              "\u00B1\u221E</span> <span class=\"punkte\">(1 P.)</span></h3>"));
}

// Shared out in proportion, whole numbers adding up: the largest remainders
// first, steps of equal weight alike where the rest suffices for them all,
// what is left to the result (the last step) where it has nothing, then to
// the earlier step.
TEST(ClassTest, PointsAreSharedOutInProportion) {
    using worksheet::share_out;
    const struct {
        int points;
        std::vector<int> weights;
        std::vector<int> shares;
    } cases[] = {
        {5, {1, 2, 2}, {1, 2, 2}},              // as weighed
        {10, {1, 2, 2}, {2, 4, 4}},             // 2, 4, 4 exactly
        {4, {1, 2, 2}, {2, 1, 1}},              // 0.8, 1.6, 1.6: the two 2s alike
        {5, {1, 1, 2, 2}, {2, 1, 1, 1}},        // 0.83, 0.83, 1.67, 1.67
        {5, {1, 1, 1, 2, 2}, {1, 1, 1, 1, 1}},  // 0.71 three times, 1.43 twice
        {3, {1, 1, 1, 1}, {1, 1, 0, 1}},        // the result (last) before the middle steps
        {4, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 1}},
        {1, {1, 1, 1}, {0, 0, 1}},
        {4, {1, 2, 1}, {1, 2, 1}},  // the last earns already: nothing moved
        {2, {2, 1, 1, 1}, {1, 0, 0, 1}},
        {7, {2, 1}, {5, 2}},  // 4.67, 2.33
        {0, {1, 2}, {0, 0}},
        {6, {0, 0}, {0, 6}},  // no weight: all to the last step
        {2, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shares, share_out(c.points, c.weights)) << c.points;
    }
}

// The answer key gives each step its points in a column beside it; they add
// up to the part's points, for the family's worked solution and an own
// function, by default and by the teacher's points.
TEST(ClassTest, AnswerKeyHasThePointsOfEachStep) {
    const auto answer_key = [](worksheet::SheetExercise exercise, const char* points,
                               worksheet::SolutionStyle style = worksheet::SolutionStyle::worked,
                               solution::Parts parts = solution::Parts::all()) {
        worksheet::SheetContent content{"Test", {{std::move(exercise)}}, style, parts};
        content.test.on = true;
        content.test.points = worksheet::parse_points(points).points;
        content.half = worksheet::SheetHalf::solutions;
        testing_support::StringSink sink;
        worksheet::TextOutput out(sink);
        worksheet::write_sheet(out, content);
        std::string html = sink.text();
        for (std::size_t at; (at = html.find("<span class=\"schritt\">")) != std::string::npos;) {
            html.replace(at, 22, "[");
            html.replace(html.find(" P.</span>", at), 10, " P.] ");
        }
        return testing_support::without_spans(html);
    };
    // Each part's heading "(n P.)" and the sum of its steps' points.
    const auto sums = [](const std::string& html) {
        std::string found;
        for (std::size_t at = html.find("<h3>"); at != std::string::npos;) {
            const std::size_t next = html.find("<h3>", at + 1);
            const std::string part = html.substr(at, next - at);
            const std::size_t heading = part.find(" P.)");
            int steps = 0;
            for (std::size_t p = part.find("<li>["); p != std::string::npos;
                 p = part.find("<li>[", p + 1)) {
                steps += std::stoi(part.substr(p + 5));
            }
            if (heading != std::string::npos) {
                const std::size_t open = part.rfind('(', heading);
                found +=
                    part.substr(open + 1, heading - open - 1) + "=" + std::to_string(steps) + " ";
            }
            at = next;
        }
        return found;
    };
    // x⁴ − 4x³: S(0|0), T(3|−27), W(0|0), W(2|−16). Each part's fixed
    // points over its steps: the equation or condition, each step of the
    // method (factoring out, the linear equation), each candidate's
    // condition and height, each interval.
    const worksheet::SheetExercise family{curve::Coefficients{0, -4, 1}};
    const std::string by_default = answer_key(family, "symmetrie:1");
    // The derivatives first, a sub-task of their own.
    const std::string fixed_sums = "1=1 1=1 1=1 1=1 1=1 4=4 5=5 4=4 2=2 2=2 ";
    EXPECT_EQ(fixed_sums, sums(by_default));
    using testing_support::occurrences;
    for (const char* line : {
             "<li>[1 P.] f(x) = 0 \u21D4 x\u2074 \u2212 4x\u00B3 = 0</li>",
             "<li>[1 P.] x\u00B3 ausklammern: x\u00B3 \u00B7 (x \u2212 4) = 0 \u21D2 x = 0 "
             "(dreifache Nullstelle) oder x \u2212 4 = 0 (Satz vom Nullprodukt)</li>",
             "<li>[1 P.] x \u2212 4 = 0 \u21D2 x = 4</li>",
             "<li>[1 P.] Nullstellen: x = 0 (dreifache Nullstelle), x = 4 (einfache "
             "Nullstelle)</li>",
             "<li>[1 P.] Notwendige Bedingung: f\u2032(x) = 0",
             "<li>[1 P.] f\u2033(3) = 36 &gt; 0 \u21D2 Tiefpunkt",
             "<li>[2 P.] f\u2034(2) = 24 \u2260 0 \u21D2 Wendepunkt",
             "<li>[1 P.] Intervallgrenzen (Wendepunkte): x = 0 und x = 2<ul>\n"
             "<li>Folgefehler: mit den eigenen Wendestellen folgerichtig bestimmt: voll "
             "anerkannt</li>",
         }) {
        EXPECT_EQ(1u, occurrences(by_default, line)) << line;
    }
    // What a marker accepts besides, of no points, under its step: the
    // other test where the second or third derivative decided (T, and both
    // W; at the saddle x = 0 of f′ the sign change is the only one), the follow-on
    // errors where the candidates and the intervals' borders are taken from
    // before.
    for (const auto& [line, times] : {
             std::pair{"<li>Auch richtig: Vorzeichenwechsel von f\u2032</li>", 1U},
             std::pair{"<li>Auch richtig: Vorzeichenwechsel von f\u2033</li>", 2U},
             std::pair{"<li>Folgefehler: mit den eigenen Stellen der notwendigen Bedingung "
                       "folgerichtig gepr\u00FCft: voll anerkannt</li>",
                       2U},
             std::pair{"<li>Folgefehler: mit den eigenen Extremstellen folgerichtig bestimmt: "
                       "voll anerkannt</li>",
                       1U},
             std::pair{"<li>Auch richtig: exakt oder auf zwei Nachkommastellen", 0U},
         }) {
        EXPECT_EQ(times, occurrences(by_default, line)) << line;
    }
    // A sheet for practice is no marking guide: it says none of them.
    {
        worksheet::SheetContent practice{
            "Test", {{family}}, worksheet::SolutionStyle::worked, solution::Parts::all()};
        testing_support::StringSink sink;
        worksheet::TextOutput out(sink);
        worksheet::write_sheet(out, practice);
        EXPECT_EQ(0u, occurrences(sink.text(), "Auch richtig"));
        EXPECT_EQ(0u, occurrences(sink.text(), "Folgefehler"));
    }
    // The teacher's 10 points over 1 + 1 + 1 + 2 + 2: 1.43 three times and
    // 2.86 twice; the two points alike, what is left to the condition.
    const std::string ten = answer_key(family, "extrempunkte:10");
    EXPECT_EQ("1=1 1=1 1=1 1=1 1=1 4=4 10=10 4=4 2=2 2=2 ", sums(ten));
    for (const char* line : {"<li>[2 P.] Notwendige Bedingung: f\u2032(x) = 0",
                             "<li>[3 P.] f\u2033(0) = 0, also Vorzeichenwechsel",
                             "<li>[3 P.] f\u2033(3) = 36 &gt; 0 \u21D2 Tiefpunkt"}) {
        EXPECT_EQ(1u, occurrences(ten, line)) << line;
    }
    // No zeros: the part's points still go to the steps of the method, not
    // all beside its first line.
    worksheet::SheetExercise none{};
    none.own = worksheet::parse_function("-3x^4 - 48x^2 - 84").polynomial;
    const std::string none_key = answer_key(none, "nullstellen:4");
    EXPECT_EQ(1u, occurrences(none_key, "<li>[1 P.] f(x) = 0 \u21D4")) << none_key;
    EXPECT_EQ(1u, occurrences(none_key, "<li>[1 P.] nur gerade Potenzen: Substitution"));
    // No extreme point: that there is none is a result too, worked and brief.
    worksheet::SheetExercise rising{};
    rising.own = worksheet::parse_function("x^3 + x").polynomial;
    const std::string rising_key = answer_key(rising, "symmetrie:1");
    EXPECT_EQ(1u, occurrences(rising_key, "<li>[1 P.] Keine Extrempunkte.</li>")) << rising_key;
    const std::string rising_brief =
        answer_key(rising, "symmetrie:1", worksheet::SolutionStyle::brief);
    EXPECT_EQ(1u, occurrences(rising_brief, "<li>[2 P.] keine</li>")) << rising_brief;
    // The results alone: the equation 1, each zero 1, each point 2.
    const std::string brief = answer_key(family, "symmetrie:1", worksheet::SolutionStyle::brief);
    EXPECT_EQ(fixed_sums, sums(brief));
    for (const char* line : {
             "<li>[2 P.] Ansatz: f(x) = 0</li>",
             "<li>[1 P.] N(0|0)</li>",
             "<li>[1 P.] N(4|0)</li>",
             "<li>[1 P.] Ansatz: f\u2032(x) = 0</li>",
             "<li>[2 P.] S(0|0): Sattelpunkt, kein Extrempunkt</li>",
             "<li>[2 P.] T(3|\u221227): Tiefpunkt</li>",
             "<li>[1 P.] W(0|0): Wendepunkt</li>",
             "<li>[1 P.] W(2|\u221216): Wendepunkt</li>",
         }) {
        EXPECT_EQ(1u, occurrences(brief, line)) << line;
    }
    // An own function: x³ − 3x with two irrational zeros; H and T alike.
    worksheet::SheetExercise own{};
    own.own = worksheet::parse_function("x^3 - 3x").polynomial;
    const std::string own_key = answer_key(own, "symmetrie:1");
    EXPECT_EQ(fixed_sums, sums(own_key));
    for (const char* line : {
             "<li>[1 P.] Nullstellen: x = \u2212\u221A3",
             "<li>[2 P.] Notwendige Bedingung: f\u2032(x) = 0",
             "<li>[1 P.] f\u2033(\u22121) = \u22126 &lt; 0 \u21D2 Hochpunkt",
             "<li>[1 P.] f\u2033(1) = 6 &gt; 0 \u21D2 Tiefpunkt",
             "<li>[1 P.] Intervallgrenzen (Hoch- und Tiefpunkte): x = \u22121 und x = 1<ul>",
             // ±√3: exact or rounded.
             "<li>Auch richtig: exakt oder auf zwei Nachkommastellen gerundet (\u00B10,01)</li>",
         }) {
        EXPECT_EQ(1u, occurrences(own_key, line)) << line;
    }
    // Zeros by bisection, 6 points over their six steps: the equation, the
    // candidates tried, each bisection and the result one each; the sketch's
    // 4 over the points drawn (twice the weight) and the course, the rest to
    // the first.
    worksheet::SheetExercise numeric{};
    numeric.own = worksheet::parse_function("x^3 - 3x + 1").polynomial;
    solution::Parts with_sketch = solution::Parts::all();
    with_sketch.add(solution::Part::sketch);
    const std::string numeric_key =
        answer_key(numeric, "nullstellen:6,graph:4", worksheet::SolutionStyle::worked, with_sketch);
    for (const char* line : {
             "<li>[1 P.] f(x) = 0 \u21D4 x\u00B3 \u2212 3x + 1 = 0</li>",
             "<li>[1 P.] x\u00B3 \u2212 3x + 1 = 0 hat keine rationale L\u00F6sung",
             "<li>[1 P.] f(\u22125) = \u2212109 &lt; 0, f(0) = 1 &gt; 0",
             "<li>[1 P.] f(0) = 1 &gt; 0, f(1,25)",
             "<li>[1 P.] f(1,25) \u2248 \u22120,8 &lt; 0, f(2,5)",
             "<li>[1 P.] Nullstellen: x \u2248 \u22121,88",
             "<li>[3 P.] Graph wie in der Abbildung: die berechneten Punkte eingetragen",
             "<li>[1 P.] der Verlauf zwischen ihnen",
         }) {
        EXPECT_EQ(1u, occurrences(numeric_key, line)) << line;
    }
}

}  // namespace

namespace {

// The students' grids to sketch in, in the order of the sheet.
std::vector<std::string> sketch_grids(const std::string& html) {
    std::vector<std::string> grids;
    for (std::size_t at = html.find("<svg class=\"sketch\""); at != std::string::npos;
         at = html.find("<svg class=\"sketch\"", at + 1)) {
        std::string grid = html.substr(at, html.find("</svg>", at) - at);
        // Each picture's clipping has a name of its own.
        const std::size_t id = grid.find("plot-");
        grid.erase(id, grid.find('"', id) - id);
        grid.erase(grid.find("plot-"), grid.find(')', grid.find("plot-")) - grid.find("plot-"));
        grids.push_back(grid);
    }
    return grids;
}

}  // namespace

// Every group sketches a task in the same grid, with both axes: a group
// does not see from it where its own curve lies.
TEST(ClassTest, EveryGroupSketchesInTheSameGrid) {
    // x⁴ − 4x³ reaches down to −27, −x⁴ + 4x³ up to 27; x² and −x² stay near the origin.
    worksheet::SheetContent content{"Test",
                                    {{{{0, -4, 1}}, {{1, 0, 0}}}, {{{0, 4, -1}}, {{-1, 0, 0}}}},
                                    worksheet::SolutionStyle::worked,
                                    solution::Parts{}};
    content.parts.add(solution::Part::zeros);
    content.parts.add(solution::Part::sketch);
    content.test.on = true;
    content.half = worksheet::SheetHalf::exercises;
    testing_support::StringSink sink;
    worksheet::TextOutput out(sink);
    worksheet::write_sheet(out, content);
    const std::vector<std::string> grids = sketch_grids(sink.text());
    ASSERT_EQ(4u, grids.size());
    EXPECT_EQ(grids[0], grids[2]);
    EXPECT_EQ(grids[1], grids[3]);
    EXPECT_NE(grids[0], grids[1]);
    // Both axes, in every grid.
    for (const std::string& grid : grids) {
        EXPECT_EQ(2u, testing_support::occurrences(grid, "class=\"axis\""));
    }
}
