/*
 * Holds the German solution report of an exercise to its exact text. The coefficients a, b, c of
 * ax² + bx³ + cx⁴ go through analyse_exercise, the analysis through bank::print_solution into a
 * string in memory, and that string is compared byte for byte, odd spellings included. One test
 * fills an ExerciseAnalysis by hand instead, so that kinds and counts can be combined freely. The
 * last test checks bank::solution_line_count against the lines really printed.
 */
#include "bank/exercise_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/memory_console.hpp"

namespace {

using curve::analyse_exercise;
using curve::ExerciseAnalysis;
using curve::KIND_INFLECTION;
using curve::KIND_MAX;
using curve::KIND_MIN;
using curve::KIND_NONE;

std::string report_of(const ExerciseAnalysis& analysis) {
    testing_support::ScriptedSource no_input("");
    testing_support::StringSink sink;
    console::Console out(no_input, sink);
    bank::print_solution(out, analysis);
    // The flush comes before sink.text(): output still held back by the console would be missing
    // from the string.
    out.flush();
    return sink.text();
}

// The arguments belong to x², x³ and x⁴ in this order: report_of(0, 4, 1) is the report of 4x³ +
// x⁴.
std::string report_of(double a, double b, double c) {
    return report_of(analyse_exercise({a, b, c}));
}

const std::string heading = "hat die folgenden Nullstellen, Extrempunkte bzw. Wendepunkte:\n";
// Zeros are printed with six decimals, extreme and inflection points without trailing zeros, as in
// H(0|0).
const std::string origin_zero = "N(0.000000|0.000000) ist eine Nullstelle\n";

// Leaves a single critical point: f′ = -x(10 + 15x + 20x²), and the bracket has the discriminant
// 225 - 800 < 0. A lone extremum is labelled H, without a number.
TEST(SolutionReport, OnlyTheOriginAsMaximum) {
    EXPECT_EQ("Die Parabel: f(x) = -5*x*x + -5*x*x*x + -5*x*x*x*x\n" + heading + origin_zero +
                  "H(0|0) ist ein Hochpunkt\n"
                  "Es gibt keine Wendepunkte\n",
              report_of(-5, -5, -5));
}

// Here f′ = -4x²(3 + x), so 0 is a double critical point and fills two of the three slots. The
// roots of 2a + 3bx + 4cx² are (12 ± 12) / -8, and the plus root is expected first: -3 in the
// second slot, 0 in the third. An undecided point reads "uber" in the first slot but "ueber" in
// the third.
TEST(SolutionReport, ThreeCriticalPointsWithNegativeZeros) {
    EXPECT_EQ("Die Parabel: f(x) = 0*x*x + -4*x*x*x + -1*x*x*x*x\n" + heading + origin_zero +
                  "N1(-4.000000|0.000000) ist eine Nullstelle\n"
                  "Keine Aussage uber E(0|0) moeglich: 2.Ableitug ist 0\n"
                  "H2(-3|27) ist ein Hochpunkt\n"
                  "Keine Aussage ueber E(0|0) moeglich: 2.Ableitug ist 0\n"
                  "W(-2|16) ist ein Wendepunkt\n"
                  "W(0|0) ist ein Wendepunkt\n",
              report_of(0, -4, -1));
}

// No origin line is expected here, since the whole x-axis is a zero. \xF6 is the Latin-1 byte of
// ö, and the blank after "Extrempunkte" belongs to the text.
TEST(SolutionReport, ZeroPolynomial) {
    EXPECT_EQ("Die Parabel: f(x) = 0*x*x + 0*x*x*x + 0*x*x*x*x\n" + heading +
                  "unendlich viele L\xF6sungen, weil die Kurve die x-Achse ist\n"
                  "Es gibt keine Extrempunkte \n"
                  "Es gibt keine Wendepunkte\n",
              report_of(0, 0, 0));
}

// Now the roots are (-12 ± 12) / 8, so 0 takes the second slot and -3 the third. The number in a
// label is that of the slot, not a count of decided points: T3 stands without a T1 or T2.
TEST(SolutionReport, ThirdCriticalPointLabels) {
    EXPECT_EQ("Die Parabel: f(x) = 0*x*x + 4*x*x*x + 1*x*x*x*x\n" + heading + origin_zero +
                  "N1(-4.000000|0.000000) ist eine Nullstelle\n"
                  "Keine Aussage uber E(0|0) moeglich: 2.Ableitug ist 0\n"
                  "Keine Aussage uber E(0|0) moeglich: 2.Ableitug ist 0\n"
                  "T3(-3|-27) ist ein TiefpunktH\n"
                  "W(0|0) ist ein Wendepunkt\n"
                  "W(-2|-16) ist ein Wendepunkt\n",
              report_of(0, 4, 1));
    EXPECT_EQ("Die Parabel: f(x) = 0*x*x + 4*x*x*x + -1*x*x*x*x\n" + heading + origin_zero +
                  "N1(4.000000|0.000000) ist eine Nullstelle\n"
                  "Keine Aussage uber E(0|0) moeglich: 2.Ableitug ist 0\n"
                  "Keine Aussage uber E(0|0) moeglich: 2.Ableitug ist 0\n"
                  "H3(3|27) ist ein Hochpunkt\n"
                  "W(0|0) ist ein Wendepunkt\n"
                  "W(2|16) ist ein Wendepunkt\n",
              report_of(0, 4, -1));
}

// Here f″ = -12(x + 1)² has the double root -1, where f‴ = -24 - 24x is 0 too. The one candidate,
// with f(-1) = -6 + 4 - 1 = -3, stays undecided.
TEST(SolutionReport, UndecidedInflectionCandidate) {
    EXPECT_EQ("Die Parabel: f(x) = -6*x*x + -4*x*x*x + -1*x*x*x*x\n" + heading + origin_zero +
                  "H(0|0) ist ein Hochpunkt\n"
                  "Keine Aussage ueber P(-1|-3) moeglich: 3.Ableitug ist 0\n",
              report_of(-6, -4, -1));
}

TEST(SolutionReport, ZeroLinesLeaveOutTheOriginAndNumberTheRest) {
    struct Case {
        double a, b, c;
        std::string zero_lines;
    };
    const Case cases[] = {
        {0, 0, -12, origin_zero},  // one root, at +0
        {-12, -4, 0, origin_zero + "N1(-3.000000|0.000000) ist eine Nullstelle\n"},
        {2, -3, 1,
         origin_zero + "N1(2.000000|0.000000) ist eine Nullstelle\n"
                       "N2(1.000000|0.000000) ist eine Nullstelle\n"},
        {1, -3, 2,  // fractional zeros print with six decimals
         origin_zero + "N1(1.000000|0.000000) ist eine Nullstelle\n"
                       "N2(0.500000|0.000000) ist eine Nullstelle\n"},
        {-1, 0, 3,
         origin_zero + "N1(0.577350|0.000000) ist eine Nullstelle\n"
                       "N2(-0.577350|0.000000) ist eine Nullstelle\n"},
    };
    for (const Case& t : cases) {
        const std::string text = report_of(t.a, t.b, t.c);
        // The search starts behind the heading, which itself contains "Nullstelle" within
        // "Nullstellen".
        const std::size_t begin = text.find(heading) + heading.size();
        EXPECT_EQ(t.zero_lines, text.substr(begin, t.zero_lines.size()))
            << "(" << t.a << ", " << t.b << ", " << t.c << ")";
        // A surplus zero line would pass the prefix comparison above, so the rest of the report
        // must not name another zero.
        EXPECT_EQ(std::string::npos, text.find("Nullstelle", begin + t.zero_lines.size()));
    }
}

TEST(SolutionReport, EachLineFollowsItsOwnSlotKind) {
    ExerciseAnalysis analysis{};
    analysis.zeros.zero_code = curve::ROOTS_NONE;
    // The slots beyond the counts are filled on purpose: a printer that ignored the counts would
    // show the points (-1|5) and (-2|-3).
    analysis.extrema = {{{0, 0, KIND_MIN}, {1, -1, KIND_NONE}, {-1, 5, KIND_MIN}}};
    analysis.extremum_count = 2;
    analysis.inflections = {{{2, 3, KIND_NONE}, {-2, -3, KIND_INFLECTION}}};
    analysis.inflection_count = 1;
    const std::string two_points = "Die Parabel: f(x) = 0*x*x + 0*x*x*x + 0*x*x*x*x\n" + heading +
                                   origin_zero +
                                   "T1(0|0) ist ein TiefpunktH\n"
                                   "Keine Aussage uber E(1|-1) moeglich: 2.Ableitug ist 0\n"
                                   "Keine Aussage ueber P(2|3) moeglich: 3.Ableitug ist 0\n";
    EXPECT_EQ(two_points, report_of(analysis));

    // The same analysis is changed step by step, so what is not set again here, such as the
    // points, carries over.
    analysis.extrema[0].kind = KIND_MAX;
    analysis.extrema[1].kind = KIND_MIN;
    analysis.extremum_count = 3;
    analysis.inflection_count = 2;
    const std::string three_points = "Die Parabel: f(x) = 0*x*x + 0*x*x*x + 0*x*x*x*x\n" + heading +
                                     origin_zero +
                                     "H1(0|0) ist ein Hochpunkt\n"
                                     "T2(1|-1) ist ein TiefpunktH\n"
                                     "T3(-1|5) ist ein TiefpunktH\n"
                                     "Keine Aussage ueber P(2|3) moeglich: 3.Ableitug ist 0\n"
                                     "W(-2|-3) ist ein Wendepunkt\n";
    EXPECT_EQ(three_points, report_of(analysis));

    // With a count of 1 the number disappears from the label: T(0|0), where the first block
    // expects T1(0|0).
    analysis.extremum_count = 1;
    analysis.extrema[0].kind = KIND_MIN;
    analysis.inflection_count = 0;
    EXPECT_EQ("Die Parabel: f(x) = 0*x*x + 0*x*x*x + 0*x*x*x*x\n" + heading + origin_zero +
                  "T(0|0) ist ein TiefpunktH\n"
                  "Es gibt keine Wendepunkte\n",
              report_of(analysis));
}

}  // namespace

namespace {

// Every triple of a cube, accepted or not: the count covers every branch of
// the zero, extremum and inflection lines.
TEST(SolutionReport, LineCountMatchesThePrintedLines) {
    // 13 values for each coefficient make 2197 triples. Whole numbers of this size are exact in a
    // double, so the steps meet 0 and the upper bound 6 exactly.
    for (double a = -6; a <= 6; ++a) {
        for (double b = -6; b <= 6; ++b) {
            for (double c = -6; c <= 6; ++c) {
                const ExerciseAnalysis analysis = analyse_exercise({a, b, c});
                const std::string text = report_of(analysis);
                ASSERT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')),
                          bank::solution_line_count(analysis))
                    << text;
            }
        }
    }
}

}  // namespace
