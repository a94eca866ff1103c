/*
 * Runs semicolon-separated German conditions through parse_conditions and checks both outcomes.
 * Accepted text must give the expected degree, symmetry and condition list, and also the
 * polynomial that curve::reconstruct finds from that same list. Refused text must give a message
 * and leave the conditions empty. The cases are table rows, so a new notation is covered by adding
 * a row.
 */
#include "worksheet/typed_conditions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using curve::Condition;
using curve::ConditionKind;
using curve::rational;
using curve::StatedSymmetry;
using Kind = ConditionKind;

// Leaves the last two fields empty, as they carry the numbers of slopes and tangents; those rows
// are written with braces instead. For t(1): y=2x-1 they hold 2 and -1. Kinds that fix just a
// place, such as a zero, omit y.
Condition at(Kind kind, curve::Rational x, curve::Rational y = {}) { return {kind, x, y, {}, {}}; }

// Each item as a teacher types it, and what it says; the sets fix one
// function each.
TEST(TypedConditions, ReadsEachPropertyAsWritten) {
    // The same letter can give different kinds. S is an extreme point at degree 2 but a saddle at
    // degree 3, and E or W without a second coordinate gives a place instead of a point.
    // Conditions keep their typed order, while degree and symmetry may come in either order. The
    // first row shows why a set fixes one function: W and H give two equations each, four in total
    // for the four coefficients of a cubic.
    const struct {
        std::string typed;
        curve::Conditions conditions;
    } cases[] = {
        {"Grad 3; W(0|0); H(2|4)",
         {3,
          StatedSymmetry::none,
          {at(Kind::inflection, rational(0), rational(0)),
           at(Kind::maximum, rational(2), rational(4))}}},
        {" grad 2 ;S(1|3);  Q(0|1) ",
         {2,
          StatedSymmetry::none,
          {at(Kind::extreme_point, rational(1), rational(3)),
           at(Kind::point, rational(0), rational(1))}}},
        {"Grad 2; f'(0)=1; N(0); N(1|0)",
         {2,
          StatedSymmetry::none,
          {{Kind::slope, rational(0), {}, rational(1), {}},
           at(Kind::zero, rational(0)),
           at(Kind::zero, rational(1))}}},
        {"Grad 2; t(1): y=2x-1; f(0)=0",
         {2,
          StatedSymmetry::none,
          {{Kind::tangent, rational(1), {}, rational(2), rational(-1)},
           at(Kind::point, rational(0), rational(0))}}},
        {"Grad 3; B(2); T(0|-4)",
         {3,
          StatedSymmetry::none,
          {at(Kind::double_zero, rational(2)), at(Kind::minimum, rational(0), rational(-4))}}},
        {"Grad 3; E(1); W(0); R(1|-2); P(2|2)",
         {3,
          StatedSymmetry::none,
          {at(Kind::extreme_place, rational(1)), at(Kind::inflection_place, rational(0)),
           at(Kind::point, rational(1), rational(-2)), at(Kind::point, rational(2), rational(2))}}},
        {"punktsymmetrisch; Grad 3; E(1|2)",
         {3, StatedSymmetry::origin, {at(Kind::extreme_point, rational(1), rational(2))}}},
        {"Grad 4; achsensymmetrisch zur y-Achse; T(1|-1); P(0|0)",
         {4,
          StatedSymmetry::y_axis,
          {at(Kind::minimum, rational(1), rational(-1)),
           at(Kind::point, rational(0), rational(0))}}},
        {"Grad 3; S(0,5|1); P(1,5|2)",
         {3,
          StatedSymmetry::none,
          {at(Kind::saddle, rational(1, 2), rational(1)),
           at(Kind::point, rational(3, 2), rational(2))}}},
    };
    for (const auto& c : cases) {
        const worksheet::FunctionText read = worksheet::parse_conditions(c.typed);
        // A failed ASSERT ends the whole test, so later rows are not run. The optional must be
        // known to be filled before it is dereferenced below.
        ASSERT_EQ("", read.error) << c.typed;
        ASSERT_TRUE(read.conditions.has_value()) << c.typed;
        EXPECT_EQ(c.conditions, *read.conditions) << c.typed;
        // The expected polynomial is solved from the hand-written conditions, so this ties the
        // parser to the solver and is not a check against a result worked out by hand.
        EXPECT_EQ(curve::reconstruct(c.conditions).f, read.polynomial) << c.typed;
    }
}

TEST(TypedConditions, NamesWhatIsWrong) {
    // The last row has the right number of equations: one for each P, two for T and one for N make
    // five, as many as degree 4 has coefficients. It is therefore refused for the size of the
    // result, not for its form.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Grad 3; N(2|1)", "eine Nullstelle wie \u201EN(2|1)\u201C liegt auf der x-Achse"},
        {"Grad 3; P(1)", "ein Punkt wie \u201EP(1)\u201C braucht zwei Koordinaten"},
        {"Grad 3; W(1|x)", "in \u201EW(1|x)\u201C steht keine Zahl"},
        {"Grad 3; f(1)=", "in \u201Ef(1)=\u201C fehlt der Wert"},
        {"Grad 3; t(1): y=x^2", "in \u201Et(1): y=x^2\u201C wird nach \u201E:\u201C eine Gerade"},
        {"Grad 1; P(0|0); P(1|1)", "statt \u201EGrad 1\u201C wird der Grad 2, 3 oder 4 erwartet"},
        {"Grad 3; Hochpunkt", "unbekannte Bedingung \u201EHochpunkt\u201C"},
        // The function found is of an own function's size at most.
        {"Grad 4; P(123456789012345678901234567890|1); P(1|98765432109876543210987654321); T(2|3); "
         "N(7)",
         "die Bedingungen ergeben eine Funktion mit zu gro\u00DFen Zahlen; die Zahlen sind zu "
         "gro\u00DF: "
         "h\u00F6chstens 40 Ziffern"},
    };
    for (const auto& [typed, message] : cases) {
        const worksheet::FunctionText read = worksheet::parse_conditions(typed);
        // Compares just the beginning, so an error may go on after the expected words. An error
        // that is too short, or empty, still fails, because substr then returns what there is.
        EXPECT_EQ(message, read.error.substr(0, message.size())) << typed;
        EXPECT_FALSE(read.conditions.has_value()) << typed;
    }
}

}  // namespace
