#pragma once

// The German school steps of a function found from properties of its graph
// (a Steckbrief): the properties as the students' sheet states them, the
// ansatz (reduced by a symmetry), one equation per property, the linear
// system and its elimination row by row, the function and the check that
// each point claimed to be of a kind is of it; and, where the properties
// fix no such function, why not.

#include <string>

#include "curve/reconstruction.hpp"
#include "document/document.hpp"

namespace solution {

// "Der Graph einer ganzrationalen Funktion f 3. Grades hat im Ursprung
// einen Wendepunkt und in H(2|4) einen Hochpunkt."
[[nodiscard]] document::Line reconstruction_statement(const curve::Conditions& c);

// The steps, worked or (brief) the function and the check alone; each step
// that earns points weighs for `group`. The conditions fix one function
// (curve::reconstruct gives Verdict::solved).
void add_reconstruction_steps(document::StepList& steps, const curve::Conditions& c, bool brief,
                              int group);

// Why the conditions fix no function of their degree with every claimed
// kind, in German, without a full stop; empty where they do.
[[nodiscard]] std::string reconstruction_failure(const curve::Conditions& c,
                                                 const curve::Reconstruction& r);

}  // namespace solution
