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
