#include "worksheet/task_choice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve/polynomial_discussion.hpp"
#include "curve/shape.hpp"
#include "worksheet/typed_function.hpp"

namespace {

// A cubic with three zeros is a task of its kind only with a whole zero to
// guess (0 among them); three irrational zeros are no such task.
TEST(TaskKinds, ThreeZerosHaveAWholeOneToGuess) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"x^3 - 3x", true},                // 0 and ±√3
        {"2x^3 - 12x^2 + 18x - 4", true},  // 2 and 2 ± √3
        {"-x^3 + 6x^2 - 11x + 6", true},   // 1, 2, 3
        {"x^3 - 10x + 3", true},           // 3, the constant itself, and (−3 ± √13)/2
        {"x^3 - 3x + 1", false},           // three irrational zeros
        {"8x^3 - 6x - 1", false},          // cos 20° and its kin: none rational
        {"8x^3 - 12x^2 - 2x + 3", false},  // ±1/2 and 3/2: rational, not whole
        {"x^3 - 3x^2", false},             // two zeros only
    };
    for (const auto& [typed, expected] : cases) {
        const curve::RationalPolynomial f = worksheet::parse_function(typed).polynomial;
        const curve::BuiltExercise e{f, curve::shape_of(curve::discuss(f))};
        EXPECT_EQ(expected, worksheet::is_of_kind(worksheet::TaskKind::three_zeros, e)) << typed;
    }
}

}  // namespace

namespace {

// A task's counts stand among its parts and ask the part too; they are for
// the functions the program chooses, whole numbers from 0 on.
TEST(TaskChoices, CountsStandAmongTheParts) {
    using solution::Part;
    const auto choice = [](const char* typed) {
        const worksheet::TaskChoiceParse parsed = worksheet::parse_task_choice(typed);
        EXPECT_EQ("", parsed.error) << typed;
        return parsed.choice.value_or(worksheet::TaskChoice{});
    };
    const worksheet::TaskChoice biquadratic = choice("biquadratisch:nullstellen=2,extrempunkte");
    EXPECT_EQ(2, biquadratic.zeros);
    EXPECT_EQ(std::nullopt, biquadratic.extrema);
    EXPECT_TRUE(biquadratic.parts->has(Part::zeros) && biquadratic.parts->has(Part::extrema));
    const worksheet::TaskChoice cubic = choice("3:graph,wendepunkte=0,extrempunkte=2");
    EXPECT_EQ(std::nullopt, cubic.zeros);
    EXPECT_EQ(2, cubic.extrema);
    EXPECT_EQ(0, cubic.inflections);
    EXPECT_TRUE(cubic.parts->has(Part::sketch) && cubic.parts->has(Part::inflections) &&
                cubic.parts->has(Part::extrema) && !cubic.parts->has(Part::zeros));
    EXPECT_EQ(3, choice("tangente:tangente,nullstellen=3").zeros);
    for (const char* wrong :
         {"eigene:nullstellen=2", "steckbrief:3,nullstellen=1", "flaeche:nullstellen=1",
          "3:nullstellen=", "3:nullstellen=-1", "3:nullstellen=1001", "3:nullstellen=1x",
          "3:nullstellen=2=2", "3:,nullstellen=1", "3:nullstellen=1,,graph"}) {
        const worksheet::TaskChoiceParse parsed = worksheet::parse_task_choice(wrong);
        EXPECT_FALSE(parsed.choice) << wrong;
        EXPECT_NE("", parsed.error) << wrong;
    }
}

}  // namespace
