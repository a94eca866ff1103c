#pragma once

// The program's driver: banner, bounds dialogue, the walk over every
// coefficient triple between the bounds, and the closing summary.

#include "console/console.hpp"
#include "curve/analysis.hpp"

namespace dialogue {

// Exit status when standard output could not be written.
inline constexpr int EXIT_WRITE_ERROR = 1;

// Prints one exercise with its solution and waits for a key at the pause.
// False once the console has failed to write: then the walk over the family
// must end at once, as nobody sees what follows.
[[nodiscard]] bool present_exercise(console::Console& io, const curve::Coefficients& k,
                                    char& pause_key);

// Runs the whole dialogue on the given console. Returns 0, or
// EXIT_WRITE_ERROR as soon as the console has failed to write; after that
// nothing more is written or read.
[[nodiscard]] int run_dialogue(console::Console& io);

// Runs the dialogue on standard input and output and reports a write error
// on standard error. Returns the process's exit status.
[[nodiscard]] int run_dialogue();

}  // namespace dialogue
