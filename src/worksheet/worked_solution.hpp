#pragma once

// The whole way to the solution of one exercise, in German school style:
// the derivatives, the zeros with the factored equation, the extreme points
// by the necessary and the sufficient condition (or the sign change of f′),
// the inflection points likewise; symmetry, the behaviour for x → ±∞ and the
// intervals of monotonicity and curvature with a test place each. Every
// number exact.

#include <string>
#include <string_view>

#include <vector>

#include "document/document.hpp"
#include "worksheet/class_test.hpp"
#include "worksheet/exact.hpp"
#include "worksheet/parts.hpp"

namespace worksheet {

// The worked solution of the chosen parts as a document, in the textbook's
// order. Each step that earns points in a class test carries its weight,
// counted for its part.
[[nodiscard]] std::vector<document::Block> worked_solution(const ExactAnalysis& e, Parts parts);

// The weights of the steps, as a class test's answer key shares its points.
void note_weights(const std::vector<document::Block>& blocks, StepWeights* weights);

// The result alone of symmetry, behaviour for x → ±∞, monotonicity or
// curvature, as one line: "streng monoton fallend auf ]−∞; 3], streng
// monoton steigend auf [3; ∞[". Empty for the other parts.
[[nodiscard]] document::Line brief_result(const ExactAnalysis& e, Part part);

// The line that names the borders of the intervals of monotonicity (the Hoch-
// und Tiefpunkte) or curvature (the Wendepunkte) and the places where the
// derivative is 0 without changing its sign.
[[nodiscard]] document::Line interval_borders(Part part, const document::Line& borders,
                                              const document::Line& others);

}  // namespace worksheet
