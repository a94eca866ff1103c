#include "document/formula.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.hpp"
#include "document/writers/docx.hpp"
#include "document/writers/html.hpp"
#include "document/writers/latex.hpp"
#include "document/writers/mathml.hpp"

namespace {

using document::Formula;
using document::math;

// x₁,₂ = (0 ± √2) / ½: the divisor a fraction, the root over a whole number.
Formula divided_by_a_fraction() {
    return document::indexed(document::name("x"), document::number("1,2")) +
           document::relation("=") + document::open() + document::number("0") +
           document::operation("\u00B1") + document::root(document::number("2")) +
           document::close() + document::operation("/") +
           document::fraction(document::number("1"), document::number("2"));
}

TEST(Formula, PlainNotationIsReadIntoAtoms) {
    const Formula f = math("f\u2032(x) = \u22122x\u00B3 + 4 \u21D2 x \u2260 0");
    std::vector<document::Atom> atoms;
    for (const document::Node& n : f.nodes) {
        atoms.push_back(n.atom);
    }
    using A = document::Atom;
    EXPECT_EQ((std::vector<A>{A::name, A::open, A::name, A::close, A::relation, A::sign, A::number,
                              A::power, A::operation, A::number, A::relation, A::name, A::relation,
                              A::number}),
              atoms);
    EXPECT_EQ("f\u2032", f.nodes[0].text);  // the primes belong to the name
    // The superscript is the exponent of the letter before it.
    EXPECT_EQ("x", f.nodes[7].parts[0].nodes[0].text);
    EXPECT_EQ("3", f.nodes[7].parts[1].nodes[0].text);
    // A minus after a bracket or a relation is a sign, elsewhere an operation.
    EXPECT_EQ(A::sign, math("(\u2212x)").nodes[1].atom);
    EXPECT_EQ(A::operation, math("x \u2212 1").nodes[1].atom);
}

TEST(Formula, EachWriterSetsEveryAtom) {
    struct Case {
        Formula formula;
        const char* html;
        const char* latex;
        const char* plain;
    };
    const std::vector<Case> cases = {
        // In a line of text a fraction in a divisor, a product or a power
        // stands in brackets, and so does a root's radicand unless it is one
        // number: each reads one way only.
        {divided_by_a_fraction(), "x<sub>1,2</sub> = (0 \u00B1 \u221A2) / (1/2)",
         "x_{1{,}2} = (0 \\pm \\sqrt{2}) / \\frac{1}{2}", "x_(1,2) = (0 \u00B1 \u221A2) / (1/2)"},
        {document::number("4") + document::operation("\u00B7") +
             document::fraction(document::number("1"), document::number("4")) +
             document::operation("\u00B7") + document::number("3"),
         "4 \u00B7 (1/4) \u00B7 3", "4 \\cdot \\frac{1}{4} \\cdot 3", "4 \u00B7 (1/4) \u00B7 3"},
        {document::power(document::fraction(document::number("3"), document::number("2")),
                         document::number("2")),
         "(3/2)\u00B2", "{\\frac{3}{2}}^2", "(3/2)\u00B2"},
        {document::root(document::fraction(document::number("35"), document::number("12"))),
         "\u221A(35/12)", "\\sqrt{\\frac{35}{12}}", "\u221A(35/12)"},
        {document::root(document::number("3") + document::operation("+") +
                        document::root(document::number("5"))),
         "\u221A(3 + \u221A5)", "\\sqrt{3 + \\sqrt{5}}", "\u221A(3 + \u221A5)"},
        {document::fraction(document::root(document::number("105")), document::number("4")),
         "\u221A105/4", "\\frac{\\sqrt{105}}{4}", "\u221A105/4"},
        // A relation at the front of a formula or a bracket has no blank
        // before it.
        {math("N(") + document::relation("\u2248") + document::number("1,41") +
             document::separator("|") + math("0)"),
         "N(\u2248 1,41|0)", "N(\\approx 1{,}41\\mid 0)", "N(\u2248 1,41|0)"},
        {document::together(document::open("]") + math("\u2212\u221E") + document::separator(";") +
                            document::number("3") + document::close("]")),
         "<span class=\"intervall\">]\u2212\u221E; 3]</span>", "\\mathopen{]}-\\infty;\\ 3]",
         "]\u2212\u221E; 3]"},
        {math("f(x) \u2192 0") + document::words("f\u00FCr") + math("x \u2192 \u00B1\u221E"),
         "f(x) \u2192 0 f\u00FCr x \u2192 \u00B1\u221E",
         "f(x) \\to 0\\text{ f\u00FCr }x \\to \\pm\\infty",
         "f(x) \u2192 0 f\u00FCr x \u2192 \u00B1\u221E"},
        {math("x < 0"), "x &lt; 0", "x < 0", "x < 0"},
        // A sum over or under a fraction's bar is bracketed in a line.
        {document::fraction(math("n + 1"), math("2n")), "(n + 1)/2n", "\\frac{n + 1}{2n}",
         "(n + 1)/2n"},
        {document::small_fraction(document::number("1"), document::number("2")) +
             document::power(document::name("x"), document::number("4")),
         "\u00B9\u2044\u2082x\u2074", "\\tfrac{1}{2}x^4", "\u00B9\u2044\u2082x\u2074"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.html, document::html::formula_text(c.formula));
        EXPECT_EQ(c.latex, document::latex::formula_text(c.formula));
        EXPECT_EQ(c.plain, document::plain_text(c.formula));
    }
}

// ∫₋₁² (x² − 1) dx = [⅓x³ − x]₋₁²: the integral sign and the evaluation
// bracket are structures with their bounds in every writer, not text.
TEST(Formula, IntegralAndEvaluationKeepTheirBounds) {
    const Formula lower = document::sign("\u2212") + document::number("1");
    const Formula upper = document::number("2");
    const Formula f = document::definite_integral(lower, upper, math("f(x)")) +
                      document::relation("=") +
                      document::evaluation(math("F(x)"), lower, document::number("2"));
    EXPECT_EQ("\u222B\u208B\u2081\u00B2 f(x) dx = [F(x)]\u208B\u2081\u00B2",
              document::plain_text(f));
    // Bounds that are no whole number are bracketed, above and below.
    EXPECT_EQ("[F(x)]_(1/2)^(\u221A3)",
              document::plain_text(document::evaluation(
                  math("F(x)"), document::fraction(document::number("1"), document::number("2")),
                  document::root(document::number("3")))));
    EXPECT_EQ(
        "<span class=\"integral\">\u222B</span><span class=\"grenzen\"><span>2</span><span>"
        "\u22121</span></span>f(x)\u2009dx = [F(x)]<span class=\"grenzen\"><span>2</span>"
        "<span>\u22121</span></span>",
        document::html::formula_text(f));
    EXPECT_EQ("\\int_{-1}^{2} f(x)\\,\\mathrm{d}x = \\Big[F(x)\\Big]_{-1}^{2}",
              document::latex::formula_text(f));
    const std::string mathml = document::mathml::formula_xml(f);
    EXPECT_NE(std::string::npos,
              mathml.find("<msubsup><mo>\u222B</mo><mrow><mo form=\"prefix\">\u2212</mo><mn>1</mn>"
                          "</mrow><mn>2</mn></msubsup>"))
        << mathml;
    EXPECT_NE(std::string::npos, mathml.find("<mi mathvariant=\"normal\">d</mi><mi>x</mi>"))
        << mathml;
    EXPECT_NE(std::string::npos, mathml.find("<msubsup><mrow><mo form=\"prefix\">[</mo>"))
        << mathml;
    const std::string office = document::docx::formula_xml(f);
    for (const char* part :
         {"<m:nary><m:naryPr><m:chr m:val=\"\u222B\"/><m:limLoc m:val=\"subSup\"/></m:naryPr>"
          "<m:sub><m:r><m:t xml:space=\"preserve\">\u2212</m:t></m:r><m:r><m:t "
          "xml:space=\"preserve\">1</m:t></m:r></m:sub><m:sup><m:r><m:t "
          "xml:space=\"preserve\">2</m:t></m:r></m:sup>",
          "<m:sSubSup><m:e><m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/></m:dPr>"}) {
        EXPECT_NE(std::string::npos, office.find(part)) << office;
    }
}

// Formulas are the same where their atoms are: a sign is no operation, a
// fraction no small fraction, though both may read alike.
TEST(Formula, SameWhereTheAtomsAreTheSame) {
    EXPECT_EQ(math("x\u00B3 \u2212 3x + 2"), math("x\u00B3 \u2212 3x + 2"));
    EXPECT_NE(math("x\u00B3 \u2212 3x + 2"), math("x\u00B3 \u2212 3x + 1"));
    EXPECT_NE(document::sign("\u2212") + document::number("2"),
              document::operation("\u2212") + document::number("2"));
    const Formula half = document::fraction(document::number("1"), document::number("2"));
    EXPECT_NE(half, document::small_fraction(document::number("1"), document::number("2")));
    EXPECT_NE(half, document::fraction(document::number("1"), document::number("3")));
    EXPECT_EQ(half, document::fraction(document::number("1"), document::number("2")));
}

TEST(Formula, LatexWordsAreEscapedAndKeepTheirBlanks) {
    document::Line line;
    line.math(math("x = 2 \u21D2")).text("Hochpunkt; 100 % & $ # _ {} ~ ^ \\ | < >");
    EXPECT_EQ(
        "$x = 2 \\Rightarrow $ Hochpunkt; 100 \\% \\& \\$ \\# \\_ \\{\\} \\textasciitilde{} "
        "\\textasciicircum{} "
        "\\textbackslash{} \\textbar{} \\textless{} \\textgreater{}",
        document::latex::line_text(line));
    // German letters and quotes as they are; a sign no font of both engines
    // has by its code point.
    EXPECT_EQ("„Übung“ \\unichar{1F600} \\unichar{645}",
              document::latex::line_text(document::text("„Übung“ \U0001F600 \u0645")));
    // Signs that ligatures or babel's German shorthands would change, and a
    // command, which may break after a comma.
    EXPECT_EQ(
        "\\textquotedbl{}A\\textquotedbl{} -\\kern0pt -\\kern0pt - ,\\kern0pt , "
        "\\textless{}\\kern0pt \\textless{} \\textquotesingle{}\\textasciigrave{}",
        document::latex::line_text(document::text("\"A\" --- ,, << '`")));
    EXPECT_EQ("\\texttt{a -\\kern0pt -x=1,\\allowbreak{}2 -\\kern0pt -}",
              document::latex::line_text(document::Line{}.code("a --x=1,2 --")));
}

TEST(Document, WeightsAreCountedInReadingOrderWithNestedSteps) {
    document::StepList outer;
    outer.weigh_next(1, 1);
    document::Step& first = outer.add(document::text("Notwendige Bedingung"));
    document::StepList inner;
    inner.add(document::text("a"));
    inner.weigh_next(2, 2);
    inner.weigh_next(3, 5);  // two weights for one step
    inner.add(document::text("b"));
    document::append(first, std::move(inner).block());
    outer.add(document::text("c"));
    outer.weigh_next(4, 1);
    outer.add(document::text("d"));
    std::vector<document::Block> blocks;
    blocks.push_back(std::move(outer).block());
    std::vector<document::WeightedStep> weights;
    std::size_t seen = 0;
    document::collect_weights(blocks, weights, seen);
    EXPECT_EQ(5u, seen);
    ASSERT_EQ(4u, weights.size());
    const std::vector<std::size_t> before = {weights[0].steps_before, weights[1].steps_before,
                                             weights[2].steps_before, weights[3].steps_before};
    EXPECT_EQ((std::vector<std::size_t>{0, 2, 2, 4}), before);
    EXPECT_EQ(5, weights[2].weight.weight);
}

}  // namespace

namespace {

// A phrase's words around its places: a place of words joins them in one
// piece, a formula or line stands as pieces of its own, a place without a
// filling stays visible.
TEST(Document, PhraseFillsItsNumberedPlaces) {
    const document::Line line = document::phrase(
        "{1} hat {2} L\u00F6sungen: {3}{4}.",
        {math("x\u00B2 = 4"), "zwei", document::text("x = ").math(math("\u00B12")), ""});
    ASSERT_EQ(5u, line.pieces.size());
    EXPECT_TRUE(line.pieces[0].is_formula);
    EXPECT_EQ(" hat zwei L\u00F6sungen: ", line.pieces[1].text);
    EXPECT_EQ("x = ", line.pieces[2].text);
    EXPECT_TRUE(line.pieces[3].is_formula);
    EXPECT_EQ(".", line.pieces[4].text);  // the empty words of {4} join the full stop
    EXPECT_EQ("x\u00B2 = 4 hat zwei L\u00F6sungen: x = \u00B12.",
              document::phrase_words(
                  "{1} hat {2} L\u00F6sungen: {3}{4}.",
                  {math("x\u00B2 = 4"), "zwei", document::text("x = ").math(math("\u00B12")), ""}));
    EXPECT_TRUE(document::phrase("{1}", {""}).pieces.empty());
    EXPECT_EQ("Seite {2} von 3", document::phrase_words("Seite {2} von {1}", {"3"}));
    EXPECT_EQ("{x} und {0} bleiben", document::phrase_words("{x} und {0} bleiben"));
}

}  // namespace

namespace {

// In a LaTeX answer key a step's points stand at the end of its first line,
// once.
TEST(LatexWriter, StepPointsAfterTheStepsFirstLine) {
    document::StepList steps;
    document::Step& step = steps.add(document::text("Notwendige Bedingung"));
    step.points = document::text("2 P.");
    document::append(step, document::paragraph({document::text("zweite Zeile")}));
    document::latex::SheetWriter writer;
    document::Section section;
    section.kind = document::Section::Kind::solutions;
    document::Task task;
    task.heading = document::text("Aufgabe 1");
    task.solution.push_back(std::move(steps).block());
    std::string out;
    writer.task(out, section, task);
    EXPECT_NE(std::string::npos, out.find("Notwendige Bedingung\\quad\\hfill\\mbox{2 P.}\n"))
        << out;
    EXPECT_EQ(out.find("\\mbox{2 P.}"), out.rfind("\\mbox{2 P.}"));
}

}  // namespace

namespace {

// A Horner scheme is set apart, its last row as the sums; a plain table is
// a plain one.
TEST(HtmlWriter, TablesByTheirRole) {
    const std::vector<std::vector<document::Line>> rows = {{document::text("1")},
                                                           {document::text("2")}};
    std::string horner;
    document::html::write_blocks(horner, {document::table(rows, document::Role::horner)});
    EXPECT_TRUE(horner.starts_with("<table class=\"horner\">\n<tr>")) << horner;
    EXPECT_NE(std::string::npos, horner.find("<tr class=\"summe\">"));
    std::string plain;
    document::html::write_blocks(plain, {document::table(rows)});
    EXPECT_TRUE(plain.starts_with("<table>\n<tr>")) << plain;
    EXPECT_EQ(std::string::npos, plain.find("summe"));
}

}  // namespace
