#pragma once

// What a sheet asks of each function: the parts of a curve discussion, in
// the order of the textbook.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.hpp"

namespace solution {

enum class Part : unsigned char {
    // The function found from properties of its graph: the sub-task before
    // all others, which then ask about the function it found.
    reconstruction,  // Steckbrief
    domain,          // Definitionsbereich
    symmetry,
    infinity,     // the behaviour for x → ±∞
    y_intercept,  // Schnittpunkt mit der y-Achse
    zeros,
    extrema,
    inflections,
    monotonicity,
    curvature,
    // The tangents and normals of the same function, each with its givens.
    tangent,             // the tangent at P(x₀|f(x₀))
    normal,              // the normal there
    inflection_tangent,  // the tangent at each inflection point
    slope,               // the places where the graph has a given slope
    touching,            // that a given line touches the graph
    from_outside,        // the tangents through a point off the graph
    x_axis_angle,        // the angle at which the graph cuts the x-axis
    // Integrals and areas of the same function.
    antiderivative,  // an antiderivative F
    integral,        // ∫ from a to b of f(x) dx
    area,            // the area the graph encloses with the x-axis
    interval_area,   // the area with the x-axis over an interval with a sign change
    area_between,    // the area between the graphs of f and a given g
    sketch,          // Graph skizzieren
};

inline constexpr std::array<Part, 23> textbook_order = {
    Part::reconstruction,     Part::domain,         Part::symmetry, Part::infinity,
    Part::y_intercept,        Part::zeros,          Part::extrema,  Part::inflections,
    Part::monotonicity,       Part::curvature,      Part::tangent,  Part::normal,
    Part::inflection_tangent, Part::slope,          Part::touching, Part::from_outside,
    Part::x_axis_angle,       Part::antiderivative, Part::integral, Part::area,
    Part::interval_area,      Part::area_between,   Part::sketch,
};

// Whether a part is about tangents, the first kind of task beside the
// curve discussion.
[[nodiscard]] constexpr bool is_tangent_part(Part part) {
    return part >= Part::tangent && part <= Part::x_axis_angle;
}

// Whether a part is about antiderivatives, integrals and areas.
[[nodiscard]] constexpr bool is_integral_part(Part part) {
    return part >= Part::antiderivative && part <= Part::area_between;
}

// Whether a part belongs to the curve discussion (the sketch among them);
// the others belong to further kinds of task, each asked with its givens
// (solution/task_parts.hpp).
[[nodiscard]] constexpr bool is_discussion_part(Part part) {
    return (part >= Part::domain && part <= Part::curvature) || part == Part::sketch;
}

// Whether the parts asked need f′, f″ and f‴: those of extreme and
// inflection points and of tangents. The worked solution gives them first.
[[nodiscard]] constexpr bool needs_derivatives_part(Part part) {
    return (part >= Part::extrema && part <= Part::curvature) || is_tangent_part(part);
}

// Whether the textbook's order is that of the parts' values, so that a table
// of the parts in that order is indexed by a part: checked where one is.
[[nodiscard]] constexpr bool parts_in_their_order() {
    for (std::size_t i = 0; i < textbook_order.size(); ++i) {
        if (static_cast<std::size_t>(textbook_order[i]) != i) {
            return false;
        }
    }
    return true;
}

class Parts {
public:
    // Zeros, extreme and inflection points: the sheet as it has always been.
    [[nodiscard]] static Parts standard();
    // Every part of the discussion; the sketch, which adds an empty grid
    // to each exercise, and the tangents only where named.
    [[nodiscard]] static Parts all();
    // The tangent and the normal at a point: what a tangent task asks
    // where no part is named.
    [[nodiscard]] static Parts tangent_standard();
    // The antiderivative, an integral and the area with the x-axis: what an
    // area task asks where no part is named.
    [[nodiscard]] static Parts area_standard();
    // The function from its properties: what a reconstruction task asks
    // where no part is named.
    [[nodiscard]] static Parts reconstruction_standard();

    [[nodiscard]] bool has(Part part) const { return (mask_ & bit(part)) != 0; }
    void add(Part part) { mask_ |= bit(part); }
    void add(Parts other) { mask_ |= other.mask_; }
    [[nodiscard]] bool empty() const { return mask_ == 0; }
    [[nodiscard]] bool any_with_givens() const;
    [[nodiscard]] bool needs_derivatives() const;
    bool operator==(const Parts&) const = default;

private:
    static unsigned bit(Part part) { return 1U << static_cast<unsigned>(part); }
    unsigned mask_ = 0;
};

// How a quadratic equation is solved: by the a-b-c formula with the
// discriminant, or (pq) divided by a to x² + px + q = 0 and by the p-q
// formula, as taught in many Länder.
enum class QuadraticFormula : unsigned char { abc, pq };

// How a linear factor x − r is divided off a polynomial whose root r was
// guessed: by the Horner scheme, or by polynomial division written out.
enum class Division : unsigned char { horner, long_division };

// How the teacher has her students solve equations.
struct SolvingMethods {
    QuadraticFormula quadratic = QuadraticFormula::abc;
    Division division = Division::horner;
};

// In a class test's answer key the derivatives earn points of their own
// under a heading of this group, which is no part's.
inline constexpr int derivatives_group = static_cast<int>(textbook_order.size());

// A part's name on the command line: "nullstellen".
[[nodiscard]] std::string_view part_name(Part part);

// The heading of a part in the solution: "Verhalten für x → ±∞".
[[nodiscard]] std::string_view part_heading(Part part);

// A part as a class test's sub-task, with its operator: "Berechnen Sie die
// Nullstellen von f."
[[nodiscard]] std::string_view part_subtask(Part part);

// The letter of the i-th sub-task (from 0): "a)".
[[nodiscard]] std::string subtask_letter(std::size_t i);

// The same as lines of a document: their formula ("x → ±∞") as a formula.
[[nodiscard]] document::Line part_heading_line(Part part);
[[nodiscard]] document::Line part_subtask_line(Part part);

// The one task of a sheet: "Untersuchen Sie die folgenden Funktionen auf
// Symmetrie, Nullstellen und Wendepunkte."
[[nodiscard]] std::string task_sentence(Parts parts);

// The answer key gives each step of a worked solution its share of the
// part's points: a step, the line of the solution it is written on,
// weighs what it asks of the method (the equation or condition 1, the
// factoring out or the substitution 1, each guessed root 1 and its Horner
// division 1, the formula 1, each root bracketed 1, the result 1, each
// sufficient condition 1 and each height 1, each interval 1).
struct StepWeight {
    Part part = Part::zeros;
    std::size_t line = 0;  // how many lines of the solution come before it
    int weight = 0;
};
using StepWeights = std::vector<StepWeight>;

}  // namespace solution
