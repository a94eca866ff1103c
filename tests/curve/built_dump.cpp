// Writes every built exercise, one per line as
//   DEGREE VALUES a0 a1 a2 a3 a4
// with VALUES one of ganz, klassenarbeit, wurzeln, for a check of the
// pools against an independent computer algebra system.

#include <iostream>
#include <utility>

#include "curve/built_exercises.hpp"

int main() {
    const std::pair<curve::Values, const char*> all_values[] = {
        {curve::Values::whole, "ganz"},
        {curve::Values::class_test, "klassenarbeit"},
        {curve::Values::roots, "wurzeln"},
    };
    for (const int degree : {3, 4}) {
        for (const auto& [values, name] : all_values) {
            for (const curve::BuiltExercise& e : curve::built_exercises(degree, values)) {
                std::cout << degree << ' ' << name;
                for (const curve::Rational& c : e.f.terms) {
                    std::cout << ' ' << static_cast<long long>(c.numerator);
                    if (c.denominator != 1) {
                        std::cout << "/" << static_cast<long long>(c.denominator);
                    }
                }
                std::cout << '\n';
            }
        }
    }
    return std::cout.flush() ? 0 : 1;
}
