#pragma once

// The options of aufgabenblatt: what each one sets, its checks, and which
// ones exclude each other.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "curve/built_exercises.hpp"
#include "document/writers/writers.hpp"
#include "worksheet/part_choice.hpp"
#include "worksheet/sheet.hpp"
#include "worksheet/task_choice.hpp"
#include "worksheet/typed_function.hpp"

namespace worksheet {

// The versions of a class test (Gruppe A to F), and how far --verschieben
// shifts a function by default and at most.
inline constexpr int most_groups = 6;
inline constexpr int default_shift_reach = 3;
inline constexpr int largest_shift_reach = 20;

struct Options {
    std::uint64_t count = 12;
    bool count_given = false;
    bool all = false;
    bool random = false;
    std::optional<std::uint64_t> seed;
    std::string output;  // empty or "-": standard output
    std::string title = "Kurvendiskussion";
    std::vector<std::string> inputs;   // none: standard input; "-" also
    bool brief = false;                // the points only, without the way to them
    SheetHalf half = SheetHalf::both;  // --nur: the exercises or the solutions alone
    ClassTest class_test;              // --klassenarbeit and what belongs to it
    bool class_test_details = false;   // --zeit, --hilfsmittel, --punkte, … given
    std::optional<int> zeros;
    std::optional<int> extrema;
    std::optional<int> inflections;
    Parts parts = Parts::standard();
    bool parts_given = false;
    QuadraticFormula formula = QuadraticFormula::abc;  // --formel
    Division division = Division::horner;              // --division
    int groups = 1;                                    // versions of the sheet, 1 to 6
    // Exercises straight from the family between these bounds, instead of
    // reading a bank.
    std::optional<std::pair<std::int32_t, std::int32_t>> bounds;
    int shift_reach = 0;  // 1 to 20: shift each exercise by up to this; 0: no shift
    // The teacher's own functions, in the order given: the sheet's exercises
    // instead of a bank or the bounds.
    std::vector<FunctionText> functions;
    // The group (0 for A) of each own function: "--funktion=B:x^3 - 3x".
    std::vector<std::size_t> function_groups;
    // Exercises built from nice points, of these degrees (3, 4 or both),
    // instead of a bank or the bounds; empty: none.
    std::vector<int> degrees;
    // The positions of the sheet one by one ("--aufgabe=w-form:nullstellen"),
    // instead of --grad and a count; empty: none chosen so.
    std::vector<TaskChoice> tasks;
    curve::Values values = curve::Values::class_test;
    bool values_given = false;
    bool help = false;
    bool version = false;
    // The file's format: given by --format or by the output file's ending.
    std::optional<document::Format> format;
    // The arguments as given, without the program's name, to name the
    // command that makes the sheet again.
    std::vector<std::string> arguments;
};

struct CommandLine {
    Options options;
    std::string error;  // empty when the command line is right
    // Said after a message about a file or the inputs where a number
    // followed an option whose value may only follow after "=": the user
    // most likely meant it as that value.
    std::string hint;
};

// The arguments in UTF-8, program name first.
[[nodiscard]] CommandLine parse_command_line(const std::vector<std::string>& arguments);

}  // namespace worksheet
