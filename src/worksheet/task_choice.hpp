#pragma once

// What the teacher chose for one position of the sheet, "--aufgabe=w-form:
// nullstellen,graph": the kind of function and, where given, the parts
// asked of it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/built_exercises.hpp"
#include "worksheet/part_choice.hpp"

namespace worksheet {

enum class TaskKind : unsigned char {
    cubic,           // "3": any function of degree 3
    quartic,         // "4": any function of degree 4
    three_zeros,     // degree 3 with three zeros
    w_shape,         // degree 4 with two Tiefpunkte and a Hochpunkt between them
    saddle,          // degree 3 or 4 with a Sattelpunkt
    biquadratic,     // degree 4 with even powers only: solved by substitution
    tangent,         // degree 3, for tangents and normals at nice points
    area,            // degree 3 or 4, for integrals and areas with nice bounds and zeros
    reconstruction,  // degree 2 to 4, found from properties of its graph (Steckbrief)
    own,             // the next own function of each group (--funktion)
};

struct TaskChoice {
    TaskKind kind = TaskKind::cubic;
    std::optional<Parts> parts;  // none: the sheet's (--teile)
    solution::Givens givens;     // an own function's, as typed
    int degree = 0;              // a reconstruction's: 2 to 4
    // How many distinct zeros, Hoch- and Tiefpunkte and Wendepunkte a
    // built function of this task has, where given ("nullstellen=4"):
    // before those of the whole sheet (--nullstellen).
    std::optional<int> zeros;
    std::optional<int> extrema;
    std::optional<int> inflections;
};

struct TaskChoiceParse {
    std::optional<TaskChoice> choice;
    std::string error;  // German, without the option's name
};

// Every kind, in the order the help and the page list them.
inline constexpr std::array<TaskKind, 10> task_kinds = {
    TaskKind::cubic,          TaskKind::quartic,     TaskKind::three_zeros, TaskKind::w_shape,
    TaskKind::saddle,         TaskKind::biquadratic, TaskKind::tangent,     TaskKind::area,
    TaskKind::reconstruction, TaskKind::own};

// "KIND" or "KIND:PARTS": KIND one of 3, 4, drei-nullstellen, w-form,
// sattelpunkt, biquadratisch, tangente, flaeche, steckbrief, eigene; PARTS
// as for --teile, with givens for an own function only; a built function's
// counts among them, "nullstellen=4", "extrempunkte=1", "wendepunkte=0",
// each asking its part too. A tangent task
// without parts asks the tangent and the normal, an area task the
// antiderivative, an integral and the area with the x-axis. A steckbrief
// asks for the function first, of the degree that may begin its list
// ("steckbrief:4,nullstellen"; 3 where none is given).
[[nodiscard]] TaskChoiceParse parse_task_choice(std::string_view typed);

// Why "steckbrief" is no part of another kind: its function is found from
// properties chosen for it.
inline constexpr std::string_view reconstruction_is_a_kind =
    "steckbrief ist eine eigene Art von Aufgabe: --aufgabe=steckbrief oder "
    "--aufgabe=steckbrief:GRAD, eigene Bedingungen mit --steckbrief";

// The name on the command line: "w-form".
[[nodiscard]] std::string_view task_kind_name(TaskKind kind);

// How the page's form names the kind: "4. Grades, W-Form".
[[nodiscard]] std::string_view task_kind_label(TaskKind kind);

// Where such exercises come from, as the teacher knows them: "unter den
// Funktionen 4. Grades in W-Form".
[[nodiscard]] std::string task_kind_source(TaskKind kind);

// The degrees a built exercise of the kind may have; none for own ones.
[[nodiscard]] std::vector<int> task_kind_degrees(TaskKind kind);

// Whether every given of a tangent task can be chosen nice for f.
[[nodiscard]] bool has_nice_tangents(const curve::RationalPolynomial& f);

// How many built exercises of the kind are looked for at most: all, but
// for tangent tasks, whose givens take long to choose: the first 1500 of
// the about 5000 cubics, from plain to rich, find equal versions about as
// often as all of them do, in half the time. (Area tasks have functions of
// their own, chosen for their givens once.)
[[nodiscard]] std::size_t task_kind_pool_limit(TaskKind kind);

// Whether a built exercise is of the kind.
[[nodiscard]] bool is_of_kind(TaskKind kind, const curve::BuiltExercise& e);

}  // namespace worksheet
