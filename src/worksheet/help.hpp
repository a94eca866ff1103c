#pragma once

// The help of aufgabenblatt: every option with what it does, its defaults
// and its lists (formats, parts, kinds, points) read from the tables that
// decide them, in lines of at most 80 columns.

#include <string>

namespace worksheet {

[[nodiscard]] std::string help_text();

// "Definitionsbereich, Symmetrie, Verhalten für x → ±∞ und y-Achse 1,
// Nullstellen 4, …": the default points of every part, neighbours with equal
// points named together; for the help and the page.
[[nodiscard]] std::string default_points_text();

}  // namespace worksheet
