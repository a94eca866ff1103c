#pragma once

// aufgabenblatt: takes the exercises from their source (a bank, the bounds,
// built ones, chosen ones or a teacher's own functions) and writes the sheet
// in the format asked for.

#include <string>
#include <vector>

namespace worksheet {

// Exit status: 0 done, 1 input or output failed, 2 wrong command line.
inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

// The command line in UTF-8, program name first.
[[nodiscard]] int run_worksheet(const std::vector<std::string>& arguments);

}  // namespace worksheet
