#include "worksheet/class_test.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_console.hpp"
#include "support/text.hpp"
#include "worksheet/function_text.hpp"
#include "worksheet/sheet.hpp"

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

TEST(ClassTest, PointsFollowTheSteps) {
    const ClassTest test;
    // A W-shaped quartic with four zeros: H, T, T and two W.
    const curve::Shape w{4, 4, 1, 2, 0, 2};
    const std::vector<std::pair<worksheet::Part, int>> expected = {
        {worksheet::Part::symmetry, 1},    {worksheet::Part::infinity, 1},
        {worksheet::Part::zeros, 5},       {worksheet::Part::extrema, 7},
        {worksheet::Part::inflections, 5}, {worksheet::Part::monotonicity, 5},
        {worksheet::Part::curvature, 4},
    };
    for (const auto& [part, points] : expected) {
        EXPECT_EQ(points, worksheet::part_points(test, part, w)) << static_cast<int>(part);
    }
    // x³: a saddle point, which is also the inflection point.
    EXPECT_EQ(3, worksheet::part_points(test, worksheet::Part::extrema, {3, 1, 0, 0, 1, 1}));
    // Given points hold for every exercise; the other parts keep the scheme.
    const worksheet::PointsChoice given = worksheet::parse_points("nullstellen:4,kr\u00FCmmung:2");
    ASSERT_EQ("", given.error);
    ClassTest fixed;
    fixed.points = given.points;
    EXPECT_EQ(4, worksheet::part_points(fixed, worksheet::Part::zeros, w));
    EXPECT_EQ(2, worksheet::part_points(fixed, worksheet::Part::curvature, w));
    EXPECT_EQ(7, worksheet::part_points(fixed, worksheet::Part::extrema, w));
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
                                    worksheet::Parts::all()};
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
    // x⁴ − 4x³: zeros 0 and 4 (3), S and T (1 + 2·2 = 5), two W (5),
    // monotonic on two intervals (3), curved on three (4), 1 + 1: 22.
    const std::string first =
        "Symmetrie: 1 P., Verhalten f\u00FCr x \u2192 \u00B1\u221E: 1 P., Nullstellen: 3 P., "
        "Extrempunkte: 5 P., Wendepunkte: 5 P., Monotonie: 3 P., Kr\u00FCmmung: 4 P., zusammen "
        "22 Punkte";
    // x⁴ and −x⁴: one zero (2), one extreme point (3), none (1), 3, 2, 1 + 1: 13.
    const std::string second =
        "Symmetrie: 1 P., Verhalten f\u00FCr x \u2192 \u00B1\u221E: 1 P., Nullstellen: 2 P., "
        "Extrempunkte: 3 P., Wendepunkte: 1 P., Monotonie: 3 P., Kr\u00FCmmung: 2 P., zusammen "
        "13 Punkte";
    EXPECT_EQ(2u, occurrences(html, first)) << html.substr(0, 5000);
    EXPECT_EQ(2u, occurrences(html, second));
    EXPECT_EQ(2u, occurrences(html, "Erreichte Punkte: ______ von 35"));
    // 35: 29.75, 24.5, 19.25, 14, 7.
    EXPECT_EQ(2u, occurrences(html,
                              "<td>30\u201335</td><td>25\u201329</td><td>20\u201324</td>"
                              "<td>14\u201319</td><td>7\u201313</td><td>0\u20136</td>"));
    // The answer key.
    EXPECT_EQ(2u, occurrences(raw, "<h2>Aufgabe 1 <span class=\"punkte\">(22 Punkte)</span></h2>"));
    EXPECT_EQ(2u, occurrences(raw, "<h3>Extrempunkte <span class=\"punkte\">(5 P.)</span></h3>"));
    EXPECT_EQ(4u, occurrences(raw, "<h3>Kr\u00FCmmung <span class=\"punkte\">"));
    EXPECT_EQ(4u, occurrences(raw,
                              "<h3>Verhalten f\u00FCr <span class=\"formel\">x \u2192 "
                              "\u00B1\u221E</span> <span class=\"punkte\">(1 P.)</span></h3>"));
}

// Shared out in proportion, whole numbers adding up: the largest remainders
// first, among equal ones the earlier step.
TEST(ClassTest, PointsAreSharedOutInProportion) {
    using worksheet::share_out;
    const struct {
        int points;
        std::vector<int> weights;
        std::vector<int> shares;
    } cases[] = {
        {5, {1, 2, 2}, {1, 2, 2}},   // as weighed
        {10, {1, 2, 2}, {2, 4, 4}},  // 2, 4, 4 exactly
        {4, {1, 2, 2}, {1, 2, 1}},   // 0.8, 1.6, 1.6: remainders .8 .6 .6
        {3, {1, 1, 1, 1}, {1, 1, 1, 0}},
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
                               worksheet::SolutionStyle style = worksheet::SolutionStyle::worked) {
        worksheet::SheetContent content{
            "Test", {{std::move(exercise)}}, style, worksheet::Parts::all()};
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
    // x⁴ − 4x³: S(0|0), T(3|−27), W(0|0), W(2|−16).
    const worksheet::SheetExercise family{curve::Coefficients{0, -4, 1}};
    const std::string by_default = answer_key(family, "symmetrie:1");
    EXPECT_EQ("1=1 1=1 3=3 5=5 5=5 3=3 4=4 ", sums(by_default));
    using testing_support::occurrences;
    for (const char* line : {
             "<li>[1 P.] f(x) = 0 \u21D4 x\u2074 \u2212 4x\u00B3 = 0</li>",
             "<li>x\u00B3 ausklammern: x\u00B3 \u00B7 (x \u2212 4) = 0 \u21D2 x = 0 (dreifache "
             "Nullstelle) oder x \u2212 4 = 0 (Satz vom Nullprodukt)</li>",
             "<li>[2 P.] Nullstellen: x = 0 (dreifache Nullstelle), x = 4 (einfache "
             "Nullstelle)</li>",
             "<li>[1 P.] Notwendige Bedingung: f\u2032(x) = 0",
             "<li>[2 P.] f\u2033(3) = 36 &gt; 0 \u21D2 Tiefpunkt",
             "<li>[2 P.] f\u2034(2) = 24 \u2260 0 \u21D2 Wendepunkt",
             "<li>[1 P.] Intervallgrenzen (Wendepunkte): x = 0 und x = 2</li>",
         }) {
        EXPECT_EQ(1u, occurrences(by_default, line)) << line;
    }
    // The teacher's points shared out in proportion: 10 for 1 + 2 + 2.
    EXPECT_EQ("1=1 1=1 3=3 10=10 5=5 3=3 4=4 ", sums(answer_key(family, "extrempunkte:10")));
    EXPECT_EQ(1u, occurrences(answer_key(family, "extrempunkte:10"),
                              "<li>[4 P.] f\u2033(3) = 36 &gt; 0 \u21D2 Tiefpunkt"));
    // The results alone share the part's points as the steps count them:
    // the equation 1, each zero 1, each point 2, so equal results alike.
    const std::string brief = answer_key(family, "symmetrie:1", worksheet::SolutionStyle::brief);
    EXPECT_EQ("1=1 1=1 3=3 5=5 5=5 3=3 4=4 ", sums(brief));
    for (const char* line : {
             "<li>[1 P.] Ansatz: f(x) = 0</li>",
             "<li>[1 P.] N(0|0)</li>",
             "<li>[1 P.] N(4|0)</li>",
             "<li>[1 P.] Ansatz: f\u2032(x) = 0</li>",
             "<li>[2 P.] S(0|0): Sattelpunkt, kein Extrempunkt</li>",
             "<li>[2 P.] T(3|\u221227): Tiefpunkt</li>",
             "<li>[2 P.] W(0|0): Wendepunkt</li>",
             "<li>[2 P.] W(2|\u221216): Wendepunkt</li>",
         }) {
        EXPECT_EQ(1u, occurrences(brief, line)) << line;
    }
    // An own function: x³ − 3x with two irrational zeros.
    worksheet::SheetExercise own{};
    own.own = worksheet::parse_function("x^3 - 3x").polynomial;
    const std::string own_key = answer_key(own, "symmetrie:1");
    EXPECT_EQ("1=1 1=1 4=4 5=5 3=3 4=4 3=3 ", sums(own_key));
    for (const char* line : {
             "<li>[3 P.] Nullstellen: x = \u2212\u221A3",
             "<li>[2 P.] f\u2033(\u22121) = \u22126 &lt; 0 \u21D2 Hochpunkt",
             "<li>[1 P.] Intervallgrenzen (Hoch- und Tiefpunkte): x = \u22121 und x = 1</li>",
         }) {
        EXPECT_EQ(1u, occurrences(own_key, line)) << line;
    }
}

}  // namespace
