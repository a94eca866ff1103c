#include "solution/own_function.hpp"
#include "solution/curve_discussion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "document/writers/html.hpp"
#include "support/text.hpp"
#include "worksheet/typed_function.hpp"

namespace {

using testing_support::without_spans;

// The worked solution of a typed function, whole or brief.
std::string marked_solution_of(const std::string& typed, bool brief = false,
                               solution::SolvingMethods formula = {}) {
    const worksheet::FunctionText parsed = worksheet::parse_function(typed);
    EXPECT_EQ("", parsed.error) << typed;
    std::string out;
    document::html::write_blocks(
        out,
        solution::worked_solution(curve::discuss(parsed.polynomial), solution::Parts::all(), brief,
                                  parsed.factored, formula),
        !brief);
    return out;
}

// The same without the marks that steer where a line may wrap.
std::string solution_of(const std::string& typed, solution::SolvingMethods formula = {}) {
    return without_spans(marked_solution_of(typed, false, formula));
}

// Every way to solve an equation, and every kind of function: the text's
// markup consists of known elements, each closed where it was opened, lists
// and tables hold no loose text, and no ">" stands in the text itself.
TEST(OwnFunction, MarkupIsWellFormedForEveryWayToSolve) {
    const std::vector<std::string> functions = {
        "x^4 + x^2 + 1",
        "x^2 + 1",
        "x^4 + 2x^3 - x^2 - 2x + 1",
        "(x-1)^2(x^2+1)",
        "3x(x-2)^2",
        "x^3 - 3x + 1",
        "x^4 - 5x^2 + 4",
        "x^3 - 6x^2 + 11x - 6",
        "1/3x^3 - x + 1/5",
        "0",
        "7",
        "2x",
        "x^4 + x",
        "-3x^4 - 20x^3 - 48x^2 - 72x - 32",
        "x^3 - 3x - 720720",
        "(x - 1000001)^2 (x^2 - 2x - 1)",
        "x^4",
        "-x^3 + 3x^2 - 3x + 1",
        "x^4 + 3x^2 + 2",
        "x^4 - 3x^2 - 4",
        "(x^2 - 2)^2",
        "(x^2 + x - 1)^2",
    };
    const std::vector<std::string> elements = {
        "li",  "ul",    "h3",   "p",    "table", "tr",    "td",   "th", "sub",
        "sup", "span",  "div",  "br",   "thead", "tbody", "math", "mi", "mn",
        "mo",  "mtext", "mrow", "msup", "msub",  "mfrac", "msqrt"};
    for (const std::string& f : functions) {
        for (const bool brief : {false, true}) {
            const std::string text = marked_solution_of(f, brief);
            std::vector<std::string> open;
            for (std::size_t at = 0; at < text.size(); ++at) {
                ASSERT_NE('>', text[at]) << f << ": a \">\" in the text at " << at;
                if (text[at] != '<') {
                    // Lists and tables hold elements only.
                    const bool container =
                        !open.empty() &&
                        (open.back() == "ul" || open.back() == "table" || open.back() == "tr" ||
                         open.back() == "thead" || open.back() == "tbody");
                    ASSERT_FALSE(container && text[at] != '\n' && text[at] != ' ')
                        << f << ": text in <" << open.back() << "> at " << at;
                    continue;
                }
                const std::size_t end = text.find('>', at);
                ASSERT_NE(std::string::npos, end) << f;
                const std::string tag = text.substr(at + 1, end - at - 1);
                const bool closing = tag.starts_with('/');
                const std::size_t name_start = closing ? 1 : 0;
                const std::string name =
                    tag.substr(name_start, tag.find_first_of(" /", name_start) - name_start);
                ASSERT_NE(elements.end(), std::find(elements.begin(), elements.end(), name))
                    << f << ": <" << tag << ">";
                if (closing) {
                    ASSERT_FALSE(open.empty()) << f << ": <" << tag << ">";
                    ASSERT_EQ(open.back(), name) << f << " at " << at;
                    open.pop_back();
                } else if (name != "br") {
                    open.push_back(name);
                }
                at = end;
            }
            EXPECT_TRUE(open.empty()) << f << ": " << open.size() << " left open";
        }
    }
}

// Worked out by hand: the symmetry from the exponents, a constant counting
// as x⁰, and the ends from the leading term's sign and parity.
TEST(OwnFunction, SymmetryAndEndsOfEveryParityAndSign) {
    constexpr std::string_view neither = "weder achsensymmetrisch";
    constexpr std::string_view axis = "nur gerade Exponenten";
    constexpr std::string_view point = "nur ungerade Exponenten";
    constexpr std::string_view plus = "+\u221E";
    constexpr std::string_view minus = "\u2212\u221E";
    struct Case {
        const char* f;
        std::string_view symmetry;
        std::string_view left;
        std::string_view right;
    };
    const std::vector<Case> cases = {
        {"x^3 + 1", neither, minus, plus},
        {"x^3 - x", point, minus, plus},
        {"-1/2x^3", point, plus, minus},
        {"x^4 - x^3", neither, plus, plus},
        {"-2x^4 + x^2 - 5", axis, minus, minus},
        {"-x^4 + x", neither, minus, minus},
        {"x^2 + 1", axis, plus, plus},
        {"-3x^2 + x", neither, minus, minus},
        {"2x", point, minus, plus},
        {"-3x", point, plus, minus},
        {"-3x + 2", neither, plus, minus},
    };
    for (const Case& c : cases) {
        const std::string text = solution_of(c.f);
        EXPECT_NE(std::string::npos, text.find(c.symmetry)) << c.f;
        const std::string left =
            "<li>f\u00FCr x \u2192 \u2212\u221E: f(x) \u2192 " + std::string(c.left) + "</li>";
        const std::string right =
            "<li>f\u00FCr x \u2192 +\u221E: f(x) \u2192 " + std::string(c.right) + "</li>";
        EXPECT_NE(std::string::npos, text.find(left + "\n" + right)) << c.f;
    }
    EXPECT_NE(std::string::npos, solution_of("7").find(axis));
    EXPECT_NE(std::string::npos, solution_of("7").find("f ist konstant: f(x) = 7"));
    EXPECT_NE(std::string::npos,
              solution_of("0").find("achsensymmetrisch zur y-Achse und punktsymmetrisch"));
}

// The signs a bisection line states, checked against the values of the
// function it names at the places it names. The places are read back with
// the function parser, which reads decimal commas and fractions exactly.
TEST(OwnFunction, EveryBisectionSignIsTheFunctionsSign) {
    const std::vector<std::string> functions = {
        "x^3 - 3x + 1",
        "1/3x^3 - x + 1/5",
        "x^3 - 3x - 720720",
        "-2x^4 + 4x^3 + 3x - 1",
        // f′ = 4x³ + 3x² − 1 … and a repeated root, bisected as g.
        "x^4 + x^3 - x + 5",
        "(x^3 - 3x + 1)(x - 1000000000001)",
        "(x - 1000001)^2 (x^2 - 2x - 1)",
    };
    const auto value = [](const std::string& text) {
        const worksheet::FunctionText place = worksheet::parse_function(text);
        EXPECT_EQ("", place.error) << text;
        EXPECT_LT(place.polynomial.degree(), 1) << text;
        return place.polynomial.terms[0];
    };
    int checked = 0;
    int checked_g = 0;
    for (const std::string& f : functions) {
        const worksheet::FunctionText parsed = worksheet::parse_function(f);
        const curve::PolynomialDiscussion d = curve::discuss(parsed.polynomial);
        std::map<std::string, curve::RationalPolynomial> named = {
            {"f", d.f}, {"f\u2032", d.f1}, {"f\u2033", d.f2}};
        const std::string text = solution_of(f);
        std::size_t line_start = 0;
        for (std::size_t end; (end = text.find('\n', line_start)) != std::string::npos;
             line_start = end + 1) {
            const std::string line = text.substr(line_start, end - line_start);
            if (line.starts_with("<li>g(x) = ")) {
                const std::size_t stop = line.find(" hat dieselben");
                const std::string g =
                    line.substr(11, (stop == std::string::npos ? line.find("</li>") : stop) - 11);
                named["g"] = worksheet::parse_function(g).polynomial;
                ASSERT_EQ("", worksheet::parse_function(g).error) << g;
            }
            if (line.find("halbiert, bis die Rundung feststeht") == std::string::npos) {
                continue;
            }
            // "f′(0,345) = 1,5 &gt; 0, f′(0,355) ≈ −0,07 &lt; 0: … feststeht: f′(…) …"
            static const std::regex test("([^ (;>]+)\\(([^)]*)\\) (=|\u2248) ([^ ]+) &(lt|gt); 0");
            int signs = 0;
            for (auto at = std::sregex_iterator(line.begin(), line.end(), test);
                 at != std::sregex_iterator(); ++at) {
                const std::smatch& m = *at;
                const std::string name = m[1];
                ASSERT_EQ(1U, named.count(name)) << f << ": " << line;
                const curve::Rational x = value(m[2]);
                const curve::Rational y = curve::value_at(named[name], x);
                EXPECT_EQ(m[5] == "lt" ? -1 : 1, curve::sign(y)) << f << ": " << m.str();
                const curve::Rational shown = value(m[4]);
                if (m[3] == "=") {
                    EXPECT_EQ(shown, y) << f << ": " << m.str();
                } else {
                    // Rounded: within half a unit of its last place, and not 0.
                    const std::string digits = m[4];
                    const std::size_t comma = digits.find(',');
                    const std::size_t places =
                        comma == std::string::npos ? 0 : digits.size() - comma - 1;
                    curve::Rational unit = curve::rational(1);
                    for (std::size_t k = 0; k < places; ++k) {
                        unit = unit / curve::rational(10);
                    }
                    const curve::Rational error = y - shown;
                    EXPECT_FALSE(curve::less(unit / curve::rational(2),
                                             curve::sign(error) < 0 ? -error : error))
                        << f << ": " << m.str();
                    EXPECT_NE(0, curve::sign(shown)) << f << ": " << m.str();
                }
                ++signs;
                checked_g += name == "g" ? 1 : 0;
            }
            EXPECT_EQ(4, signs) << line;
            ++checked;
        }
    }
    // Roots of f, f′ and f″ bisected, and of a square-free part g.
    EXPECT_GE(checked, 15);
    EXPECT_GT(checked_g, 0);
}

// A square under the root is taken out, however large its prime factors.
TEST(OwnFunction, LargeSquaresLeaveTheRoot) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        // 100003 is prime, above the primes tried one by one.
        {"x^2 - 10000600009", "x = \u00B1100003"},
        {"x^4 - 10000600009x^2", "x = \u00B1100003"},
        {"x^2 + 2x - 10000600008", "x<sub>1</sub> = \u2212100004, x<sub>2</sub> = 100002"},
        // (10¹² + 39)², beyond 64 bits once multiplied by 4 in D.
        {"x^2 - 1000000000078000000001521", "x = \u00B11000000000039"},
        {"x^2 + 2x - 1000000000078000000001520",
         "x<sub>1</sub> = \u22121000000000040, x<sub>2</sub> = 1000000000038"},
    };
    for (const auto& [f, roots] : cases) {
        const std::string text = solution_of(f);
        EXPECT_NE(std::string::npos, text.find(roots)) << f;
    }
}

}  // namespace

namespace {

// Steps on the way to the zeros, worked out by hand.
TEST(OwnFunction, StepsTowardsTheZeros) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2x + 4", "<li>2x + 4 = 0 \u21D2 x = \u22124 / 2 = \u22122</li>"},
        // Not divided where a fraction would be a divisor: x = 3 / 1/2 reads two ways.
        {"1/2x - 3", "<li>\u00B9\u2044\u2082x \u2212 3 = 0 \u21D2 x = 6</li>"},
        // a·x² + c = 0 and the back substitution x² = z solved directly, the
        // root simplified: 9 = 3², 8 = 2²·2, 1/2 = 2/4.
        {"-4x^2 + 36", "<li>\u22124x\u00B2 + 36 = 0 \u21D4 x\u00B2 = 9 \u21D2 x = \u00B13</li>"},
        {"1/4x^4 - 2x^2",
         "\u21D4 x\u00B2 = 8 \u21D2 x = \u00B1\u221A8 = \u00B12\u221A2 \u2248 \u00B12,83</li>"},
        {"x^4 - 5x^2 + 4", "<li>x\u00B2 = 1 \u21D2 x = \u00B11</li>"},
        {"2x^2 - 1",
         "\u21D4 x\u00B2 = 1/2 \u21D2 x = \u00B1\u221A(1/2) = \u00B1\u221A2/2 \u2248 "
         "\u00B10,71</li>"},
        {"x^2 + 5", "<li>x\u00B2 + 5 = 0 \u21D4 x\u00B2 = \u22125 &lt; 0: keine L\u00F6sung</li>"},
        // In the formula a fraction stands in brackets as a factor, a divisor
        // or a base, the divisor 2a = 1 is left out, and √D is simplified:
        // D = 1 + 2 = 3; D = 9/4 − 2 = 1/4 = (1/2)².
        {"1/2x^2 + x - 1",
         "D = 1\u00B2 \u2212 4 \u00B7 (1/2) \u00B7 (\u22121) = 3 &gt; 0 \u21D2 "
         "x<sub>1,2</sub> = \u22121 \u00B1 \u221A3:"},
        {"x^4 - 3/2x^2 + 1/2",
         "D = (\u22123/2)\u00B2 \u2212 4 \u00B7 1 \u00B7 (1/2) = 1/4 &gt; 0 \u21D2 "
         "z<sub>1,2</sub> = (3/2 \u00B1 \u221A(1/4)) / 2 = (3/2 \u00B1 1/2) / 2:"},
        // No sign change, and why: f′ = 12x(x − 2)², so T(0|1) is the only low
        // point; −x⁴ + x − 1 is highest at x = ∛(1/4) ≈ 0,63, f ≈ −0,53.
        {"3x^4 - 16x^3 + 24x^2 + 1",
         "<li>Keine L\u00F6sung: f(x) \u2192 +\u221E f\u00FCr x \u2192 \u00B1\u221E, und am "
         "Tiefpunkt ist f(0) = 1 &gt; 0, also f(x) &gt; 0 f\u00FCr jedes x.</li>"},
        {"-x^4 + x - 1",
         "am Hochpunkt ist f(x) \u2248 \u22120,53 &lt; 0 bei x \u2248 0,63, also f(x) &lt; 0"},
        // x² = 500000 ± √(10¹¹ − 1): x ≈ ±0,001 and ±1000, each told apart.
        {"x^4 - 1000000x^2 + 1",
         "x \u2248 \u22121000 (einfache Nullstelle), x \u2248 \u22120,001 (einfache "
         "Nullstelle), x \u2248 0,001 (einfache"},
        {"x^4 + 3x^2 + 2", "<li>x\u00B2 = \u22122 &lt; 0: keine L\u00F6sung</li>"},
        {"x^4 + 3x^2 + 2", "<li>x\u00B2 = \u22121 &lt; 0: keine L\u00F6sung</li>"},
        {"3x(x-2)^2",
         "<li>f(x) = 0 \u21D4 3 \u00B7 x \u00B7 (x \u2212 2)\u00B2 = 0 \u21D2 x = 0 oder "
         "(x \u2212 2)\u00B2 = 0 (Satz vom Nullprodukt)</li>"},
        // A constant factor is divided off, never set to 0.
        {"-30x^2",
         "<li>f(x) = 0 \u21D4 \u221230 \u00B7 x\u00B2 = 0 \u21D2 x\u00B2 = 0 "
         "(geteilt durch \u221230)</li>"},
        // Leading coefficient ±1: the whole divisors of the constant alone.
        {"-x^3 + 6x^2 - 11x + 6",
         "<li>Nullstelle raten unter den Teilern von 6: f(1) = 0 \u21D2 x = 1 ist "
         "Nullstelle</li>"},
        // 2·(−1)³ − 3·(−1)² − 3·(−1) + 2 = 0
        {"2x^3 - 3x^2 - 3x + 2",
         "<li>Nullstelle raten unter den Teilern von 2 (auch geteilt durch die Teiler von 2): "
         "f(\u22121) = 0 \u21D2 x = \u22121 ist Nullstelle</li>"},
        // The second guess names the quotient it is made in: x⁴ − 10x³ + 35x² −
        // 50x + 24 = (x − 1)(x³ − 9x² + 26x − 24), and 8 − 36 + 52 − 24 = 0.
        {"x^4 - 10x^3 + 35x^2 - 50x + 24",
         "<li>Nullstelle raten unter den Teilern von \u221224: x = 2 in x\u00B3 \u2212 "
         "9x\u00B2 + 26x \u2212 24 eingesetzt ergibt 0 \u21D2 x = 2 ist Nullstelle</li>"},
    };
    for (const auto& [f, line] : cases) {
        EXPECT_NE(std::string::npos, solution_of(f).find(line)) << f;
    }
}

}  // namespace

namespace {

// f(x) = x³ − 3x: f′ = 3x² − 3 is 0 at ±1, f″ = 6x at 0. The worked lines
// name the value that decides; the brief one only the results, in a line.
TEST(OwnFunction, MonotonyAndCurvatureWorkedAndBrief) {
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"f\u2032(\u22122) = 9 &gt; 0 \u21D2 ",
         "streng monoton steigend auf ]\u2212\u221E; \u22121]"},
        {"f\u2032(0) = \u22123 &lt; 0 \u21D2 ", "streng monoton fallend auf [\u22121; 1]"},
        {"f\u2032(2) = 9 &gt; 0 \u21D2 ", "streng monoton steigend auf [1; \u221E["},
        {"f\u2033(\u22121) = \u22126 &lt; 0 \u21D2 ", "rechtsgekr\u00FCmmt auf ]\u2212\u221E; 0]"},
        {"f\u2033(1) = 6 &gt; 0 \u21D2 ", "linksgekr\u00FCmmt auf [0; \u221E["},
    };
    const std::string worked = solution_of("x^3 - 3x");
    const std::string brief = without_spans(marked_solution_of("x^3 - 3x", true));
    for (const auto& [reason, result] : lines) {
        EXPECT_NE(std::string::npos, worked.find("<li>" + reason + result + "</li>")) << result;
    }
    EXPECT_NE(std::string::npos, brief.find("<li>" + lines[0].second + ", " + lines[1].second +
                                            ", " + lines[2].second + "</li>"));
    EXPECT_NE(std::string::npos,
              brief.find("<li>" + lines[3].second + ", " + lines[4].second + "</li>"));
}

}  // namespace

namespace {

// The p-q formula after dividing by a, worked out by hand: x² − 4x + 3 has
// (p/2)² − q = 4 − 3 = 1; x² + 2x + 5 has 1 − 5 = −4; x² − 4x + 4 has 0;
// x² + 2x − 2 has 1 + 2 = 3; z² − 5z + 4 has 25/4 − 4 = 9/4 = (3/2)².
TEST(OwnFunction, ThePqFormulaWhereChosen) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2x^2 - 8x + 6",
         "<li>2x\u00B2 \u2212 8x + 6 = 0 \u21D4 x\u00B2 \u2212 4x + 3 = 0 (geteilt durch "
         "2)</li>\n<li>p = \u22124, q = 3: (p/2)\u00B2 \u2212 q = (\u22122)\u00B2 \u2212 3 = 1 "
         "&gt; 0 \u21D2 x<sub>1,2</sub> = 2 \u00B1 \u221A1 = 2 \u00B1 1: x<sub>1</sub> = 1, "
         "x<sub>2</sub> = 3</li>"},
        {"x^2 + 2x + 5",
         "<li>p = 2, q = 5: (p/2)\u00B2 \u2212 q = 1\u00B2 \u2212 5 = \u22124 &lt; 0 \u21D2 "
         "keine L\u00F6sung</li>"},
        {"x^2 - 4x + 4",
         "<li>p = \u22124, q = 4: (p/2)\u00B2 \u2212 q = (\u22122)\u00B2 \u2212 4 = 0 \u21D2 x "
         "= 2</li>"},
        {"1/2x^2 + x - 1",
         "(geteilt durch 1/2)</li>\n<li>p = 2, q = \u22122: (p/2)\u00B2 \u2212 q = 1\u00B2 "
         "\u2212 (\u22122) = 3 &gt; 0 \u21D2 x<sub>1,2</sub> = \u22121 \u00B1 \u221A3: "},
        {"x^4 - 5x^2 + 4",
         "<li>p = \u22125, q = 4: (p/2)\u00B2 \u2212 q = (\u22125/2)\u00B2 \u2212 4 = 9/4 &gt; "
         "0 \u21D2 z<sub>1,2</sub> = 5/2 \u00B1 \u221A(9/4) = 5/2 \u00B1 3/2: z<sub>1</sub> = "
         "1, z<sub>2</sub> = 4</li>"},
    };
    for (const auto& [f, line] : cases) {
        const std::string text = solution_of(f, {solution::QuadraticFormula::pq});
        EXPECT_NE(std::string::npos, text.find(line)) << f << "\n" << text;
        // No discriminant D; the domain D = ℝ is another D.
        std::string without_domain = text;
        for (std::size_t at; (at = without_domain.find("D = \u211D")) != std::string::npos;) {
            without_domain.erase(at, 3);
        }
        EXPECT_EQ(std::string::npos, without_domain.find("D =")) << f;
    }
}

// The division by a guessed root's factor written out, as taught without
// the Horner scheme: each product subtracted and what is left, by hand:
// (x³ − 3x² − 24x + 26) : (x − 1) = x² − 2x − 26.
TEST(OwnFunction, PolynomialDivisionIsWrittenOut) {
    const std::string by_horner = solution_of("x^3 - 3x^2 - 24x + 26");
    const std::string divided =
        solution_of("x^3 - 3x^2 - 24x + 26",
                    {solution::QuadraticFormula::abc, solution::Division::long_division});
    EXPECT_NE(std::string::npos, by_horner.find("mit dem Horner-Schema"));
    EXPECT_EQ(std::string::npos, divided.find("Horner"));
    EXPECT_EQ(std::string::npos, divided.find("class=\"horner\""));
    std::size_t at = divided.find("Polynomdivision durch (x \u2212 1):");
    ASSERT_NE(std::string::npos, at) << divided;
    for (const char* row : {
             "<td>(x\u00B3 \u2212 3x\u00B2 \u2212 24x + 26) : (x \u2212 1) = x\u00B2 \u2212 2x "
             "\u2212 26</td>",
             "<td>\u2212(x\u00B3 \u2212 x\u00B2)</td>",
             "<td>\u22122x\u00B2 \u2212 24x + 26</td>",
             "<td>\u2212(\u22122x\u00B2 + 2x)</td>",
             "<td>\u221226x + 26</td>",
             "<td>\u2212(\u221226x + 26)</td>",
             "<td>0</td>",
             // The factored form and the rest of the way as with Horner.
             "x\u00B3 \u2212 3x\u00B2 \u2212 24x + 26 = (x \u2212 1) \u00B7 (x\u00B2 \u2212 2x "
             "\u2212 26)",
         }) {
        at = divided.find(row, at);
        ASSERT_NE(std::string::npos, at) << row << "\n" << divided;
    }
    EXPECT_EQ(by_horner.substr(by_horner.find("x\u00B2 \u2212 2x \u2212 26 = 0")),
              divided.substr(divided.find("x\u00B2 \u2212 2x \u2212 26 = 0")));
}

}  // namespace
