// Reads sets of conditions, one per line, and writes how the exact
// reconstruction solves each, for a check against an independent computer
// algebra system. A line is "DEGREE SYMMETRY" (none, y_axis or origin),
// then for each condition "; KIND X Y SLOPE INTERCEPT" (KIND as the names
// below, each number whole or n/d). Written for each:
//   verdict NAME
//   powers K…                      (the ansatz's powers, highest first)
//   row C… = V                     (every row in the order they arise)
//   read ROW UNKNOWN VALUE
//   substituted ROW FROM UNKNOWN…
//   combined ROW FIRST SECOND P Q DIVISOR   (ROW = (P·FIRST − Q·SECOND) / DIVISOR)
//   function A0 … A4               (where one was found)
//   end
// With the argument "built" it reads nothing and writes, for every function
// of reconstruction tasks, "poly A0 … A4", its conditions as a line of the
// input above after "conditions ", then the same.

#include <algorithm>
#include <array>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "curve/reconstruction.hpp"
#include "support/dump_numbers.hpp"

namespace {

using support::text;

constexpr std::array<std::string_view, 12> kind_names = {
    "point",   "zero",          "double_zero", "maximum",
    "minimum", "extreme_place", "inflection",  "inflection_place",
    "saddle",  "slope",         "tangent",     "extreme_point"};
constexpr std::array<std::string_view, 3> symmetry_names = {"none", "y_axis", "origin"};
constexpr std::array<std::string_view, 7> verdict_names = {
    "solved", "too_few", "too_many", "contradiction", "not_unique", "lower_degree", "claim_fails"};

std::string conditions_text(const curve::Conditions& c) {
    std::string out = std::to_string(c.degree) + " " +
                      std::string(symmetry_names[static_cast<std::size_t>(c.symmetry)]);
    for (const curve::Condition& k : c.list) {
        out += " ; " + std::string(kind_names[static_cast<std::size_t>(k.kind)]) + " " + text(k.x) +
               " " + text(k.y) + " " + text(k.slope) + " " + text(k.intercept);
    }
    return out;
}

curve::Conditions read_conditions(const std::string& line) {
    std::istringstream words(line);
    curve::Conditions c;
    std::string word;
    words >> c.degree >> word;
    for (std::size_t i = 0; i < symmetry_names.size(); ++i) {
        if (word == symmetry_names[i]) {
            c.symmetry = static_cast<curve::StatedSymmetry>(i);
        }
    }
    while (words >> word) {  // ";"
        std::string kind;
        std::array<std::string, 4> numbers;
        words >> kind >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
        curve::Condition k;
        for (std::size_t i = 0; i < kind_names.size(); ++i) {
            if (kind == kind_names[i]) {
                k.kind = static_cast<curve::ConditionKind>(i);
            }
        }
        k.x = support::parse(numbers[0]);
        k.y = support::parse(numbers[1]);
        k.slope = support::parse(numbers[2]);
        k.intercept = support::parse(numbers[3]);
        c.list.push_back(k);
    }
    return c;
}

void dump(const curve::Conditions& c) {
    const curve::Reconstruction r = curve::reconstruct(c);
    std::cout << "verdict " << verdict_names[static_cast<std::size_t>(r.verdict)] << "\npowers";
    for (const int k : r.powers) {
        std::cout << ' ' << k;
    }
    std::cout << '\n';
    // A system of another size is not eliminated: its equations alone.
    std::vector<curve::LinearEquation> rows = r.elimination.rows;
    if (rows.empty()) {
        std::transform(r.equations.begin(), r.equations.end(), std::back_inserter(rows),
                       [](const curve::ConditionEquation& e) { return e.equation; });
    }
    for (const curve::LinearEquation& row : rows) {
        std::cout << "row";
        for (const curve::Rational& k : row.coefficients) {
            std::cout << ' ' << text(k);
        }
        std::cout << " = " << text(row.value) << '\n';
    }
    using Kind = curve::EliminationStep::Kind;
    for (const curve::EliminationStep& s : r.elimination.steps) {
        switch (s.kind) {
            case Kind::read:
                std::cout << "read " << s.row << ' ' << s.unknown << ' ' << text(s.value) << '\n';
                break;
            case Kind::substituted:
                std::cout << "substituted " << s.row << ' ' << s.first;
                for (const std::size_t u : s.known) {
                    std::cout << ' ' << u;
                }
                std::cout << '\n';
                break;
            case Kind::combined:
                std::cout << "combined " << s.row << ' ' << s.first << ' ' << s.second << ' ' << s.p
                          << ' ' << s.q << ' ' << s.divisor << '\n';
                break;
        }
    }
    if (r.verdict == curve::Verdict::solved || r.verdict == curve::Verdict::claim_fails ||
        r.verdict == curve::Verdict::lower_degree) {
        std::cout << "function";
        for (const curve::Rational& k : r.f.terms) {
            std::cout << ' ' << text(k);
        }
        std::cout << '\n';
    }
    std::cout << "end\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "built") {
        for (int degree = 2; degree <= 4; ++degree) {
            for (const curve::BuiltExercise& e : curve::reconstruction_exercises(degree)) {
                std::cout << "poly";
                for (const curve::Rational& k : e.f.terms) {
                    std::cout << ' ' << text(k);
                }
                const std::optional<curve::Conditions> c =
                    curve::nice_conditions(curve::discuss(e.f));
                std::cout << "\nconditions " << (c ? conditions_text(*c) : "none") << '\n';
                if (c) {
                    dump(*c);
                }
            }
        }
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        dump(read_conditions(line));
    }
    return 0;
}
