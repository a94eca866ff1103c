#pragma once

// Where the exercises of a sheet come from: the generator's banks read from
// files or standard input, the family walked between two bounds, exercises
// built from nice points, positions chosen one by one, or a teacher's own
// functions; and how they are chosen for every version. Whatever goes
// wrong is told the teacher; then there are no exercises.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/files.hpp"
#include "worksheet/options.hpp"
#include "worksheet/selection.hpp"
#include "worksheet/sheet.hpp"

namespace worksheet {

// The exercises of each version (Gruppe A, B, …).
using Groups = std::vector<std::vector<SheetExercise>>;

// Every named input, opened before any work starts, so that a wrong name
// is told at once and not after the inputs before it have been read; null
// for standard input.
using OpenInputs = std::vector<std::unique_ptr<console::InputFile>>;

// An output that is also an input would be destroyed while it is read, or
// replaced by a sheet of itself; false after telling so.
[[nodiscard]] bool output_is_no_input(const Options& options);

// False after telling which input cannot be opened; `hint` is said after it.
[[nodiscard]] bool open_inputs(const Options& options, const std::string& hint, OpenInputs& files);

// The rule of the choice; a start value drawn where none was given, and
// told, so that the sheet can be made again.
[[nodiscard]] SelectionRule selection_rule(const Options& options);

// The start value the program drew, where it drew one.
[[nodiscard]] std::optional<std::uint64_t> drawn_seed(const Options& options,
                                                      const SelectionRule& rule);

// The teacher's own functions (--funktion), each in its group.
[[nodiscard]] std::optional<Groups> own_source(const Options& options);

// The positions chosen one by one (--aufgabe).
[[nodiscard]] std::optional<Groups> tasks_source(const Options& options, const SelectionRule& rule,
                                                 const KindRule& kind);

// Exercises built from nice points (--grad).
[[nodiscard]] std::optional<Groups> built_source(const Options& options, const SelectionRule& rule,
                                                 const KindRule& kind);

// The family between the bounds (--grenzen), or the banks of the inputs,
// opened before.
[[nodiscard]] std::optional<Groups> family_or_bank_source(const Options& options,
                                                          const SelectionRule& rule,
                                                          const KindRule& kind, OpenInputs& inputs);

}  // namespace worksheet
