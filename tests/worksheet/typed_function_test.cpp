/*
 * Feeds typed function text to parse_function and checks the parts of its result: the expanded
 * polynomial, the factors of a product, the formula as typed, and the error message. Most tests
 * are tables of text and expected outcome, with poly building the expected polynomials and utf8
 * the single characters to be tried. One test goes the other way round, writing polynomials as the
 * sheets do and parsing them again. The tests share no state. Places in the messages count
 * characters from 1, not bytes, which matters for the many non-ASCII rows.
 */
#include "worksheet/typed_function.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/writers/html.hpp"
#include "solution/own_function.hpp"

namespace {

using curve::rational;

// a0 + a1·x + … as numerator/denominator pairs.
curve::RationalPolynomial poly(const std::vector<std::pair<long long, long long>>& terms) {
    // The position in the list is the exponent, so gaps must be filled with {0, 1}: {{0, 1}, {12,
    // 1}, {-12, 1}, {3, 1}} is 12x - 12x² + 3x³. An empty list leaves the polynomial as
    // constructed, which stands for 0 in the tables.
    curve::RationalPolynomial p;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        p.terms[k] = rational(terms[k].first, terms[k].second);
    }
    return p;
}

// Expanded by hand.
TEST(FunctionText, NotationAsPeopleTypeIt) {
    // A few rows pin down how the notation binds. 1/4x^4 is a quarter of x^4, not 1 divided by
    // 4x^4, and a leading minus applies to the whole product after it. The comma is a decimal
    // comma, so 12,25 is 1225/100 = 49/4. In x^5 - x^5 + 7 the degree is judged after the terms
    // have cancelled, so the text is accepted as the constant 7.
    const std::vector<std::pair<std::string, curve::RationalPolynomial>> cases = {
        {"x^4-4x^3", poly({{0, 1}, {0, 1}, {0, 1}, {-4, 1}, {1, 1}})},
        {"x\u2074 \u2212 4x\u00B3", poly({{0, 1}, {0, 1}, {0, 1}, {-4, 1}, {1, 1}})},
        {"f(x) = 0,5x^3 - 2x + 1", poly({{1, 1}, {-2, 1}, {0, 1}, {1, 2}})},
        {"y = 0.5x^3 - 2x + 1", poly({{1, 1}, {-2, 1}, {0, 1}, {1, 2}})},
        {"g(x) = x^3 - 3x", poly({{0, 1}, {-3, 1}, {0, 1}, {1, 1}})},
        // Any one letter names a function, the last of the alphabet too.
        {"Z(x) = x^3 - 3x", poly({{0, 1}, {-3, 1}, {0, 1}, {1, 1}})},
        {"a(x) := x^3 - 3x", poly({{0, 1}, {-3, 1}, {0, 1}, {1, 1}})},
        {"h(x) := x^3 - 3x", poly({{0, 1}, {-3, 1}, {0, 1}, {1, 1}})},
        {"h (x)= x", poly({{0, 1}, {1, 1}})},
        {"K(x) = 2", poly({{2, 1}})},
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
        // Powers beyond degree 4 while the text is expanded, up to 16, that
        // cancel.
        {"x^16 - x^16 + x^2", poly({{0, 1}, {0, 1}, {1, 1}})},
    };
    for (const auto& [text, expected] : cases) {
        const worksheet::FunctionText parsed = worksheet::parse_function(text);
        // EXPECT lets the loop go on, so one run reports each row that fails, named by its text.
        EXPECT_EQ("", parsed.error) << text;
        EXPECT_TRUE(parsed.polynomial == expected) << text;
    }
}

// A product keeps its factors, so that the zeros can be read from them.
TEST(FunctionText, ProductsKeepTheirFactors) {
    struct Case {
        const char* text;
        // The number in front, with the sign of the product. Rows without factors hold 0 here as a
        // filler that is not compared.
        long long constant;
        // Base and power of the factors in typed order. Multiplied together with the constant they
        // give the polynomial, as in 3 · x · (x - 2)².
        std::vector<std::pair<curve::RationalPolynomial, int>> factors;
    };
    // Factors are kept as typed and not split further: x^2-4 stays one factor although it is (x -
    // 2)(x + 2). A lone factor with a power counts as a product, as 2*x^3 gives x with power 3,
    // whereas 3x gives no factors.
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
        // Both lists are indexed with the same i below, so their sizes must agree before the loop
        // starts.
        ASSERT_EQ(c.factors.size(), parsed.factored.factors.size()) << c.text;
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
    // Two limits on the degree show in these rows. A single exponent above 16 is refused where it
    // stands, so x^17 - x^17 fails with a place even though it would cancel. Smaller ones are
    // judged on the expanded result, so (x+1)^3 (x-1)^2 gives 3 + 2 = 5 and a message without a
    // place. In x(x) = 2 the beginning reads as the product of x and (x), which makes the equals
    // sign at 6 the first surprise. An unexpected end is placed one past the last character, so "x
    // +" reports 4.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x^4-4y", "unerwartetes Zeichen \u201Ey\u201C an Stelle 6"},
        // x is the variable, not a name; a name stands before "(x) =".
        {"x(x) = 2", "unerwartetes Zeichen \u201E=\u201C an Stelle 6"},
        {"g(y) = 2", "unerwartetes Zeichen \u201Eg\u201C an Stelle 1"},
        {"2(x) = 3", "unerwartetes Zeichen \u201E=\u201C an Stelle 6"},
        {"[(x) = 3", "unerwartetes Zeichen \u201E[\u201C an Stelle 1"},
        {"\u00F6(x) = 3", "unerwartetes Zeichen \u201E\u00F6\u201C (U+00F6) an Stelle 1"},
        {"x^5 + x", "Grad 5: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"(x+1)^3 (x-1)^2", "Grad 5: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"x^99", "Grad 99 an Stelle 3: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"x^17 - x^17", "Grad 17 an Stelle 3: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        // What a message quotes ends with the last character meant, not the
        // blank after it.
        {"x2 + 1",
         "Ziffer nach x an Stelle 2: ein Exponent wird mit ^ geschrieben (x^2), ein "
         "Faktor davor (2x)"},
        {"1.000 x",
         "der Punkt in \u201E1.000\u201C an Stelle 2 kann Tausender- oder "
         "Dezimalpunkt sein: bitte ohne Punkt oder mit Dezimalkomma schreiben"},
        {"1/0 x", "Division durch 0 an Stelle 2"},
        {"x/(1-1)", "Division durch 0 an Stelle 2"},
        {"1/x",
         "geteilt werden kann nur durch eine Zahl, nicht durch einen Term mit x (an Stelle 2)"},
        {"", "die Funktion ist leer"},
        {"   ", "die Funktion ist leer"},
        {"(x+1", "die Klammer an Stelle 1 wird nicht geschlossen"},
        {"x +", "unerwartetes Ende an Stelle 4"},
        {"x^", "unerwartetes Ende an Stelle 3"},
        {"x\x1B[2J", "unerwartetes unsichtbares Zeichen U+001B an Stelle 2"},
    };
    for (const auto& [text, error] : cases) {
        // The whole message is compared, so any change of wording, quoting or counting in the
        // parser needs a change here too.
        EXPECT_EQ(error, worksheet::parse_function(text).error) << text;
    }
}

// Exponents as superscript digits: ⁰ to ⁴ are read as such; other raised
// or lowered signs are no exponent digits and are refused by name.
TEST(FunctionText, SuperscriptDigitsAndNoOthers) {
    const std::vector<std::pair<std::string, curve::RationalPolynomial>> read = {
        {"x\u2070", poly({{1, 1}})},
        {"x\u00B9", poly({{0, 1}, {1, 1}})},
        {"x\u00B2", poly({{0, 1}, {0, 1}, {1, 1}})},
        {"2x\u00B3", poly({{0, 1}, {0, 1}, {0, 1}, {2, 1}})},
        {"x\u2074", poly({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}})},
        {"(x\u00B2)\u00B2", poly({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}})},
    };
    for (const auto& [text, expected] : read) {
        const worksheet::FunctionText parsed = worksheet::parse_function(text);
        EXPECT_EQ("", parsed.error) << text;
        EXPECT_TRUE(parsed.polynomial == expected) << text;
    }
    // The raised 5 and 9 are understood as exponents and fail on the degree, with the same message
    // as x^5. The other signs are not understood at all and are reported as unexpected characters.
    // In x⁻¹ reading stops at the raised minus, so the 1 after it plays no part in the message.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"x\u2075", "Grad 5: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"x\u2079", "Grad 9: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"x\u2071", "unerwartetes Zeichen \u201E\u2071\u201C (U+2071) an Stelle 2"},
        {"x\u207A", "unerwartetes Zeichen \u201E\u207A\u201C (U+207A) an Stelle 2"},
        {"x\u207B\u00B9", "unerwartetes Zeichen \u201E\u207B\u201C (U+207B) an Stelle 2"},
        {"x\u2082", "unerwartetes Zeichen \u201E\u2082\u201C (U+2082) an Stelle 2"},
        {"x\u2080", "unerwartetes Zeichen \u201E\u2080\u201C (U+2080) an Stelle 2"},
    };
    for (const auto& [text, error] : refused) {
        EXPECT_EQ(error, worksheet::parse_function(text).error) << text;
    }
}

// A function as the sheets write it reads back as the same polynomial,
// its small fractions ¹⁄₄ among them.
TEST(FunctionText, WhatTheSheetsWriteReadsBack) {
    // The rows mix proper and improper fractions, missing powers, a negative leading coefficient
    // and a fraction with a long numerator.
    const std::vector<curve::RationalPolynomial> written = {
        poly({{0, 1}, {0, 1}, {-2, 1}, {0, 1}, {1, 4}}),
        poly({{5, 3}, {-7, 2}, {0, 1}, {1, 2}}),
        poly({{-1, 12}, {0, 1}, {-3, 4}, {0, 1}, {-25, 8}}),
        poly({{0, 1}, {123456789, 1000}}),
    };
    for (const curve::RationalPolynomial& p : written) {
        // The writer's output becomes the parser's input, so a new sign in written formulas has to
        // be understood by parse_function as well. The comparison is exact, since the coefficients
        // are fractions and not floating-point numbers.
        const std::string text = document::plain_text(solution::own_function_formula(p));
        const worksheet::FunctionText parsed = worksheet::parse_function(text);
        EXPECT_EQ("", parsed.error) << text;
        EXPECT_TRUE(parsed.polynomial == p) << text;
    }
    // Small fractions with more digits, copied from a page with plain
    // digits, and the fractions that have a sign of their own.
    const std::vector<std::pair<std::string, curve::RationalPolynomial>> read = {
        {"\u00B9\u00B2\u2044\u2083\u2084x", poly({{0, 1}, {6, 17}})},
        {"1\u20444x\u2074 \u2212 12\u204410x", poly({{0, 1}, {-6, 5}, {0, 1}, {0, 1}, {1, 4}})},
        {"\u00BDx\u00B3 + \u2153x \u2212 \u00BE", poly({{-3, 4}, {1, 3}, {0, 1}, {1, 2}})},
        {"\u2154x\u00B2\u00B7\u215E + \u2152", poly({{1, 10}, {0, 1}, {7, 12}})},
        {"\u2150x + \u2151 \u2212 \u215Ax", poly({{1, 9}, {-29, 42}})},
    };
    // The expected values are reduced and collected: 12/34 becomes 6/17, ⅔ · ⅞ = 14/24 becomes
    // 7/12, and ⅐x - ⅚x = 6/42 - 35/42 gives -29/42.
    for (const auto& [text, p] : read) {
        const worksheet::FunctionText parsed = worksheet::parse_function(text);
        EXPECT_EQ("", parsed.error) << text;
        EXPECT_TRUE(parsed.polynomial == p) << text;
    }
    // What a raised digit means depends on where it stands. At the start it opens a small fraction
    // and needs the fraction slash next, so ¹x fails at x. After x it is an exponent, so the slash
    // in x¹⁄₂ is the unexpected sign. A decimal number cannot be the top of such a fraction, and 1
    // 2⁄4 is not read as a mixed number. The long denominator has 41 digits, one more than
    // allowed, and its place is that of its own first digit.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"\u00B9\u2044\u2080x", "Division durch 0 an Stelle 2"},
        {"\u00B9\u2044x", "unerwartetes Zeichen \u201Ex\u201C an Stelle 3"},
        {"\u00B9x", "unerwartetes Zeichen \u201Ex\u201C an Stelle 2"},
        {"x\u00B9\u2044\u2082", "unerwartetes Zeichen \u201E\u2044\u201C (U+2044) an Stelle 3"},
        {"1,5\u20442x", "unerwartetes Zeichen \u201E\u2044\u201C (U+2044) an Stelle 4"},
        {"1 2\u20444x", "zwei Zahlen ohne Rechenzeichen dazwischen an Stelle 3: \u201E1 2\u201C"},
        {"\u00B9 \u00B2\u2044\u2084x",
         "zwei Zahlen ohne Rechenzeichen dazwischen an Stelle 3: \u201E\u00B9 \u00B2\u201C"},
        {"\u00B9\u2044\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u2080\u2081\u2082\u2083"
         "\u2084\u2085\u2086\u2087\u2088\u2089\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087"
         "\u2088\u2089\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u2080\u2081"
         "\u2082x",
         "die Zahl an Stelle 3 hat mehr als 40 Ziffern"},
    };
    for (const auto& [text, error] : refused) {
        EXPECT_EQ(error, worksheet::parse_function(text).error) << text;
    }
}

// UTF-8 of one code point.
std::string utf8(char32_t c) {
    // Writes one, two or three bytes, which covers code points up to 0xFFFF; callers must stay
    // within that, as there is no four-byte form here. For example 0xAD becomes C2 AD, and 0x2028
    // becomes E2 80 A8.
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Characters that show nothing, or move the text, are named by their code
// point alone; their neighbours outside those ranges are quoted as well.
// The no-break spaces are spaces.
TEST(FunctionText, InvisibleCharactersAreNamedByCodePoint) {
    // Many of these values sit at the edges of the invisible ranges, such as 0x2000 and 0x200F.
    // Together with the neighbours in the next loop they catch a range that is one too short or
    // too long.
    for (const char32_t c :
         {0x01, 0x1F, 0x7F, 0xAD, 0x2000, 0x200F, 0x2028, 0x205F, 0x206F, 0x3000, 0xFEFF}) {
        const std::string error = worksheet::parse_function("x" + utf8(c)).error;
        // The beginning and the end are checked here, not the hexadecimal digits between them;
        // other tests compare full messages such as the one for U+200B.
        EXPECT_TRUE(error.starts_with("unerwartetes unsichtbares Zeichen U+")) << error;
        EXPECT_TRUE(error.ends_with(" an Stelle 2")) << error;
    }
    for (const char32_t c : {0x7E, 0xA1, 0xAE, 0x1FFF, 0x2010, 0x2027, 0x2030, 0x205E, 0x2100,
                             0x3001, 0xFEFE, 0xFF01}) {
        const std::string error = worksheet::parse_function("x" + utf8(c)).error;
        EXPECT_TRUE(error.starts_with("unerwartetes Zeichen \u201E")) << error;
        // The character itself must appear in the message, which is what separates a quoted sign
        // from one named by its code point alone.
        EXPECT_NE(std::string::npos, error.find(utf8(c))) << error;
    }
    // 0x202F lies between 0x2028 and 0x205F, both refused above, so it has to be an exception to
    // the invisible characters. The text tried is x + 1 with the space on both sides of the plus.
    for (const char32_t c : {0xA0, 0x202F}) {
        EXPECT_TRUE(worksheet::parse_function("x" + utf8(c) + "+" + utf8(c) + "1").polynomial ==
                    poly({{1, 1}, {1, 1}}));
    }
}

// What a careless or hostile text gives: read as written, or refused with
// the place, never misread.
TEST(FunctionText, CarelessTextsAreReadAsWrittenOrRefused) {
    // A factor to the power 0 is 1.
    EXPECT_TRUE(worksheet::parse_function("x^0*x*(x-1)").polynomial ==
                poly({{0, 1}, {-1, 1}, {1, 1}}));
    // The factor x^0 must vanish from the list too and not just from the value: what remains is x
    // and x - 1. Were it kept, there would be three factors, and the first would have power 0.
    const worksheet::FunctionText product = worksheet::parse_function("x^0*x*(x-1)");
    ASSERT_EQ(2U, product.factored.factors.size());
    EXPECT_EQ(1, product.factored.factors[0].power);
    EXPECT_TRUE(worksheet::parse_function("x\u2070x^2").polynomial ==
                poly({{0, 1}, {0, 1}, {1, 1}}));
    // Numbers as large as the limit allows, exactly.
    const worksheet::FunctionText large =
        worksheet::parse_function("x^2 - 170141183460469231731687303715884105727/4");
    EXPECT_EQ("", large.error);
    // The numerator has 39 digits, too many for the long long pairs that poly takes, so the
    // expected value is built from text. It is odd, so the fraction over 4 does not reduce, and
    // the minus typed before it belongs to the coefficient.
    EXPECT_EQ(curve::rational(curve::BigInteger("-170141183460469231731687303715884105727"),
                              curve::BigInteger(4)),
              large.polynomial.terms[0]);

    // The nesting goes far beyond the limit of 100. The error is expected at 101, the first
    // bracket too many, so the refusal comes long before the x in the middle is reached.
    const std::string deep = std::string(1300, '(') + "x" + std::string(1300, ')');
    // The number of opening brackets must equal the number of rounds below, since each round
    // closes one. The value grows as 9^4, 9^16, 9^64; the second has 16 digits and the third 62,
    // so the limit of 40 is passed in the third of twenty rounds.
    std::string tower = std::string(20, '(') + "9";
    for (int i = 0; i < 20; ++i) {
        tower += "^4)";
    }
    tower += "x";
    // Size is limited in two ways. A typed number that is too long is named with its place, as the
    // one with 41 digits is. Numbers that grow too large in the calculation get a general message:
    // 12345678901234567 has 17 digits and is accepted by itself, but its cube has 49. In 0x10 the
    // text is taken as 0 times x followed by a digit, and the hint repeats just the first digit,
    // 1.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"x2",
         "Ziffer nach x an Stelle 2: ein Exponent wird mit ^ geschrieben (x^2), ein Faktor "
         "davor (2x)"},
        {"3x2-4x",
         "Ziffer nach x an Stelle 3: ein Exponent wird mit ^ geschrieben (x^2), ein "
         "Faktor davor (2x)"},
        {"0x10",
         "Ziffer nach x an Stelle 3: ein Exponent wird mit ^ geschrieben (x^1), ein "
         "Faktor davor (1x)"},
        {"2 3x", "zwei Zahlen ohne Rechenzeichen dazwischen an Stelle 3: \u201E2 3\u201C"},
        {"1.000x^2",
         "der Punkt in \u201E1.000\u201C an Stelle 2 kann Tausender- oder "
         "Dezimalpunkt sein: bitte ohne Punkt oder mit Dezimalkomma schreiben"},
        {"x^999999999", "Grad 999999999 an Stelle 3: h\u00F6chstens Grad 4 ist m\u00F6glich"},
        {"x\u00B9\u2070\u2070",
         "Grad \u00B9\u2070\u2070 an Stelle 2: h\u00F6chstens Grad 4 "
         "ist m\u00F6glich"},
        {"x\u200B", "unerwartetes unsichtbares Zeichen U+200B an Stelle 2"},
        {"x^2\u00AD", "unerwartetes unsichtbares Zeichen U+00AD an Stelle 4"},
        {"\uFEFFx", "unerwartetes unsichtbares Zeichen U+FEFF an Stelle 1"},
        {"x\u2009+ 1", "unerwartetes unsichtbares Zeichen U+2009 an Stelle 2"},
        {"x\U0001F600", "unerwartetes Zeichen \u201E\U0001F600\u201C (U+1F600) an Stelle 2"},
        {deep, "mehr als 100 Klammern ineinander an Stelle 101"},
        // 9^(4^20) would have 10^12 digits: refused while it is being read.
        {tower,
         "die Zahlen sind zu gro\u00DF: h\u00F6chstens 40 Ziffern je Zahl und je Koeffizient "
         "(als gek\u00FCrzter Bruch)"},
        {"12345678901234567890123456789012345678901x",
         "die Zahl an Stelle 1 hat mehr als 40 Ziffern"},
        // Every coefficient within the limit as well.
        {"(x - 12345678901234567)^3",
         "die Zahlen sind zu gro\u00DF: h\u00F6chstens 40 Ziffern je Zahl und je Koeffizient "
         "(als gek\u00FCrzter Bruch)"},
    };
    for (const auto& [text, error] : refused) {
        // The label is cut to 40 bytes because the text with nested brackets is 2601 characters
        // long and would swamp the output.
        EXPECT_EQ(error, worksheet::parse_function(text).error) << text.substr(0, 40);
    }
    // A decimal point that cannot be a thousands separator stays one.
    for (const char* text : {"0.125x", "1.5x", "1.2345x", "12,500x"}) {
        // What makes 1.000 doubtful is exactly three digits after the point and a leading number
        // other than 0. These rows each break that pattern: 0.125 starts with 0, 1.5 and 1.2345
        // have one and four digits after the point, and 12,500 uses a comma, which is read as
        // decimal.
        EXPECT_EQ("", worksheet::parse_function(text).error) << text;
    }
}

}  // namespace

namespace {

// The function as typed, in the sheet's plain text: numbers as written
// (with a decimal comma), products and brackets kept, a number over a
// number as a coefficient, the name before "=" dropped.
TEST(FunctionText, ShownAsTyped) {
    // A multiplication dot is shown where a number follows a factor: 3*4x keeps it, as 34x would
    // be another term, and (x+1)2 gains one. Before x or a bracket it is dropped, so 2*x^3 becomes
    // 2x³. A leading plus disappears, but the zeros of 007 stay, because the digits are not
    // normalised.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"f(x) = 0,5x^3 - 2x + 1", "0,5x\u00B3 \u2212 2x + 1"},
        {"y = 0.25x^4", "0,25x\u2074"},
        {"(x-1)^2(x+2)", "(x \u2212 1)\u00B2(x + 2)"},
        {"-(x+1)^2 * (x-3)", "\u2212(x + 1)\u00B2(x \u2212 3)"},
        {"1/4x^4 - 2x^2", "\u00B9\u2044\u2084x\u2074 \u2212 2x\u00B2"},
        {"x^3/3", "x\u00B3/3"},
        {"2*x^3 - 3*4x", "2x\u00B3 \u2212 3 \u00B7 4x"},
        {"x*2 + (x+1)2", "x \u00B7 2 + (x + 1) \u00B7 2"},
        {"+x\u2074 \u2212 4x\u00B3", "x\u2074 \u2212 4x\u00B3"},
        {"007x", "007x"},
    };
    for (const auto& [typed, shown] : cases) {
        const worksheet::FunctionText f = worksheet::parse_function(typed);
        // The typed formula is looked at only after the text is known to have been accepted; a
        // refusal ends the test here.
        ASSERT_EQ("", f.error) << typed;
        EXPECT_EQ(shown, document::html::formula_text(f.typed)) << typed;
    }
}

}  // namespace
