#pragma once

// The sheet's assembly: the exercises of every version, then their
// solutions with a graph each (or either half alone), made into a document
// that any writer sets in its format; and the buffered output it goes to.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/text_output.hpp"
#include "curve/arithmetic.hpp"
#include "curve/rational.hpp"
#include "document/sheet.hpp"
#include "document/writers/writers.hpp"
#include "solution/points.hpp"
#include "solution/task_parts.hpp"
#include "worksheet/class_test.hpp"
#include "worksheet/part_choice.hpp"

namespace worksheet {

using console::TextOutput;

// Text given on the command line, as UTF-8: its valid characters kept, each
// byte that is no UTF-8 as U+FFFD. Control characters become spaces.
[[nodiscard]] std::string utf8_from_argument(std::string_view bytes);

// How the solutions are shown.
enum class SolutionStyle : unsigned char {
    worked,  // the whole way: derivatives, equations, conditions
    brief,   // the points only, decided as in the worked solution
};

// An exercise of the generator, g, or g shifted sideways: f(x) = g(x − shift).
struct SheetExercise {
    curve::Coefficients g;
    int shift = 0;
    // A teacher's own function, shown and solved instead of g.
    std::optional<curve::RationalPolynomial> own = std::nullopt;
    curve::FactoredForm own_factored = {};  // where it was written as a product
    document::Formula own_typed = {};       // as typed; empty: as the polynomial
    bool own_decimals = false;              // typed in decimals, solved in decimals
    // The parts asked of this exercise where they are not the sheet's.
    std::optional<Parts> parts = std::nullopt;
    // What the parts of further kinds give, as the teacher typed it; the
    // rest is chosen from the function.
    solution::Givens givens = {};
};

// Which half of the sheet is written: a class test is handed out without
// its solutions, and the solutions are kept apart.
enum class SheetHalf : unsigned char { both, exercises, solutions };

struct SheetContent {
    std::string_view title;  // UTF-8, escaped when written
    // The versions of the sheet (Gruppe A, B, …); one alone has no name.
    std::vector<std::vector<SheetExercise>> groups;
    SolutionStyle style = SolutionStyle::worked;
    Parts parts = Parts::standard();
    SheetHalf half = SheetHalf::both;
    ClassTest test = {};  // a class test: header, points and grade key
    // The command that makes the same sheet again, named in the file.
    std::string remake = {};
    // Said after the command where it cannot name everything: that the
    // exercises came from standard input.
    std::string_view remake_note = {};
    QuadraticFormula formula = QuadraticFormula::abc;  // for quadratic equations
    Division division = Division::horner;              // for a guessed root's factor
};

// The exercise pages of every version, each on new pages, then the
// solutions of every version, each again on new pages; or one of the two.
// The writer sets them in its format.
void write_document(TextOutput& out, const SheetContent& content, document::Writer& writer);

// The same as an HTML page.
void write_sheet(TextOutput& out, const SheetContent& content);

// The bytes the sheet takes in a format, counted by writing into nothing.
[[nodiscard]] std::uint64_t sheet_bytes(const SheetContent& content,
                                        document::Format format = document::Format::html);

// About as many bytes, from about `sampled` exercises of each version spread
// over it and the sheet without exercises: quick for any size.
[[nodiscard]] std::uint64_t estimated_sheet_bytes(const SheetContent& content,
                                                  document::Format format = document::Format::html,
                                                  std::size_t sampled = 100);

// One version with the standard parts.
void write_sheet(TextOutput& out, std::string_view title,
                 const std::vector<curve::Coefficients>& exercises,
                 SolutionStyle style = SolutionStyle::worked);

// What the graph of an exercise is drawn from: its points from the exact
// discussion, its curve as the program computes it.
[[nodiscard]] solution::SheetSolution graph_solution(const SheetExercise& exercise);

// The name of the version with index i: "A", "B", …
[[nodiscard]] std::string group_name(std::size_t i);

// The points of a class test's largest version; 0 for a sheet that is no
// class test.
[[nodiscard]] int test_points(const SheetContent& content);

}  // namespace worksheet
