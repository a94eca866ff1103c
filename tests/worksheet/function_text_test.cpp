/*
 * Checks how a typed function term is turned into an exact polynomial, a factored form or an error
 * message. Each test is a table of texts run through parse_function, which reports failure through
 * the error string, empty on success. The first table compares the expanded polynomial with
 * coefficients built by poly, the second the constant and the factors with their powers, the third
 * the exact German wording and position of each error.
 */
#include "worksheet/function_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using curve::rational;

// a0 + a1·x + … as numerator/denominator pairs.
curve::RationalPolynomial poly(const std::vector<std::pair<long long, long long>>& terms) {
    // Terms not listed keep their default value, so poly({}) stands for the zero polynomial. The
    // index is the power of x, and nothing checks it against the room in terms; the longest list
    // here has five pairs, for degree 4.
    curve::RationalPolynomial p;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        p.terms[k] = rational(terms[k].first, terms[k].second);
    }
    return p;
}

// Expanded by hand.
TEST(FunctionText, NotationAsPeopleTypeIt) {
    // Pairs start at the constant term, so x^4-4x^3 needs three zeros before -4 and 1. Comma and
    // point both mark decimals: 12,25 becomes 49/4. A fraction before x is its coefficient, so
    // 1/4x^4 is a quarter of x^4. In x^5 - x^5 + 7 the fifth powers cancel, which shows that the
    // degree limit applies to the sum, not to each term.
    const std::vector<std::pair<std::string, curve::RationalPolynomial>> cases = {
        {"x^4-4x^3", poly({{0, 1}, {0, 1}, {0, 1}, {-4, 1}, {1, 1}})},
        {"x\u2074 \u2212 4x\u00B3", poly({{0, 1}, {0, 1}, {0, 1}, {-4, 1}, {1, 1}})},
        {"f(x) = 0,5x^3 - 2x + 1", poly({{1, 1}, {-2, 1}, {0, 1}, {1, 2}})},
        {"y = 0.5x^3 - 2x + 1", poly({{1, 1}, {-2, 1}, {0, 1}, {1, 2}})},
        {"1/4x^4 - 2x^2", poly({{0, 1}, {0, 1}, {-2, 1}, {0, 1}, {1, 4}})},
        {"-(1/3)x^3 + x", poly({{0, 1}, {1, 1}, {0, 1}, {-1, 3}})},
        {"2*x^3", poly({{0, 1}, {0, 1}, {0, 1}, {2, 1}})},
        {"2\u00B7x\u00B3", poly({{0, 1}, {0, 1}, {0, 1}, {2, 1}})},
        // 3x(x − 2)² = 3x³ − 12x² + 12x
        {"3x(x-2)^2", poly({{0, 1}, {12, 1}, {-12, 1}, {3, 1}})},
        // −(x + 1)²(x − 3) = −x³ + x² + 5x + 3
        {"-(x+1)^2(x-3)", poly({{3, 1}, {5, 1}, {1, 1}, {-1, 1}})},
        // (x² − 4)(x + 1) = x³ + x² − 4x − 4
        {"(x^2-4)(x+1)", poly({{-4, 1}, {-4, 1}, {1, 1}, {1, 1}})},
        {"x^5 - x^5 + 7", poly({{7, 1}})},
        {"0", poly({})},
        {"12,25", poly({{49, 4}})},
    };
    for (const auto& [text, expected] : cases) {
        const worksheet::FunctionText parsed = worksheet::parse_function(text);
        EXPECT_EQ("", parsed.error) << text;
        EXPECT_TRUE(parsed.polynomial == expected) << text;
    }
}

// A product keeps its factors, so that the zeros can be read from them.
TEST(FunctionText, ProductsKeepTheirFactors) {
    struct Case {
        const char* text;
        long long constant;
        std::vector<std::pair<curve::RationalPolynomial, int>> factors;
    };
    // Factors stand in typed order and are not split further: x^2-4 stays whole. Numbers and a
    // leading minus go into the constant, so -(x+1)^2(x-3) has -1. A power of x counts as base x,
    // here with power 3.
    const std::vector<Case> cases = {
        {"3x(x-2)^2", 3, {{poly({{0, 1}, {1, 1}}), 1}, {poly({{-2, 1}, {1, 1}}), 2}}},
        {"-(x+1)^2(x-3)", -1, {{poly({{1, 1}, {1, 1}}), 2}, {poly({{-3, 1}, {1, 1}}), 1}}},
        {"(x^2-4)(x+1)", 1, {{poly({{-4, 1}, {0, 1}, {1, 1}}), 1}, {poly({{1, 1}, {1, 1}}), 1}}},
        {"2*x^3", 2, {{poly({{0, 1}, {1, 1}}), 3}}},
        // A sum, or a single factor, is no product to read zeros from.
        {"x^2 + x", 0, {}},
        {"3x", 0, {}},
        {"(x-1)", 0, {}},
    };
    for (const Case& c : cases) {
        const worksheet::FunctionText parsed = worksheet::parse_function(c.text);
        ASSERT_EQ("", parsed.error) << c.text;
        // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(c.factors.size(), parsed.factored.factors.size()) << c.text;
        // Without factors the constant 0 in the table is only a filler and is not compared.
        if (c.factors.empty()) {
            continue;
        }
        EXPECT_EQ(rational(c.constant), parsed.factored.constant) << c.text;
        for (std::size_t i = 0; i < c.factors.size(); ++i) {
            EXPECT_TRUE(parsed.factored.factors[i].base == c.factors[i].first)
                << c.text << " " << i;
            EXPECT_EQ(c.factors[i].second, parsed.factored.factors[i].power) << c.text << " " << i;
        }
    }
}

TEST(FunctionText, WrongEntriesNameWhatAndWhere) {
    // Positions count from 1 and include blanks; an unexpected end is reported one past the last
    // character, so "x +" gives 4. Degrees of factors add up: 3 + 2 = 5.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x^4-4y", "unerwartetes Zeichen \u201Ey\u201C an Stelle 6"},
        {"x^5 + x", "Grad 5: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"(x+1)^3 (x-1)^2", "Grad 5: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"x^99", "Grad 99 an Stelle 3: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"1/0 x", "Division durch 0 an Stelle 2"},
        {"x/(1-1)", "Division durch 0 an Stelle 2"},
        {"1/x",
         "geteilt werden kann nur durch eine Zahl, nicht durch einen Term mit x (an Stelle 2)"},
        {"", "die Funktion ist leer"},
        {"   ", "die Funktion ist leer"},
        {"(x+1", "die Klammer an Stelle 1 wird nicht geschlossen"},
        {"x +", "unerwartetes Ende an Stelle 4"},
        {"x^", "unerwartetes Ende an Stelle 3"},
        {"x\x1B[2J", "unerwartetes Zeichen \u201E\\x1B\u201C an Stelle 2"},
        {"99999999999999999999999999999999999999999x",
         "die Zahlen sind zu gro\u00DF f\u00FCr eine exakte Rechnung"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(error, worksheet::parse_function(text).error) << text;
    }
}

}  // namespace
