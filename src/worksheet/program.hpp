#pragma once

// aufgabenblatt: reads exercise banks, checks them, and writes a worksheet.

namespace worksheet {

// Exit status: 0 done, 1 input or output failed, 2 wrong command line.
inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

[[nodiscard]] int run_worksheet(int argc, char** argv);

}  // namespace worksheet
