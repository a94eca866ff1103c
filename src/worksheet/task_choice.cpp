/*
 * Reads the text typed after --aufgabe into a TaskChoice and answers what each kind of task means
 * for the rest of the program. The name before the colon is looked up in one table. The list after
 * it then passes through fixed steps: a degree for a reconstruction, the counts, the remaining
 * parts and givens, and last the standard parts of some kinds. The first step that fails ends the
 * parse with a German message and no choice. The same table serves the lookups by kind, which use
 * the enum value as index, while is_of_kind decides which built exercises fit a kind.
 */
#include "worksheet/task_choice.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "console/shown_text.hpp"
#include "solution/task_parts.hpp"

namespace worksheet {

using console::in_quotes;
using console::shown_value_length;
namespace {

// The parser compares name exactly, and error messages list it; source and label are only handed
// out as text.
struct KindText {
    TaskKind kind;
    std::string_view name;
    std::string_view source;
    std::string_view label;  // in the page's form
};

// In the order of the kinds.
constexpr std::array<KindText, 10> kind_texts = {{
    {TaskKind::cubic, "3", "unter den Funktionen 3. Grades", "3. Grades"},
    {TaskKind::quartic, "4", "unter den Funktionen 4. Grades", "4. Grades"},
    {TaskKind::three_zeros, "drei-nullstellen",
     "unter den Funktionen 3. Grades mit drei Nullstellen", "3. Grades, drei Nullstellen"},
    {TaskKind::w_shape, "w-form", "unter den Funktionen 4. Grades in W-Form", "4. Grades, W-Form"},
    {TaskKind::saddle, "sattelpunkt", "unter den Funktionen mit Sattelpunkt", "mit Sattelpunkt"},
    {TaskKind::biquadratic, "biquadratisch", "unter den biquadratischen Funktionen",
     "biquadratisch"},
    {TaskKind::tangent, "tangente", "unter den Funktionen f\u00FCr Tangentenaufgaben",
     "3. Grades, Tangenten"},
    {TaskKind::area, "flaeche", "unter den Funktionen f\u00FCr Fl\u00E4chenaufgaben",
     "3. oder 4. Grades, Fl\u00E4chen"},
    {TaskKind::reconstruction, "steckbrief", "unter den Funktionen f\u00FCr Steckbriefaufgaben",
     "Steckbrief: Funktion aus Eigenschaften"},
    {TaskKind::own, "eigene", "unter den eigenen Funktionen", "eigene Funktion"},
}};
// This compares the lengths only. The order has to be kept by hand: with two rows swapped, the
// lookups by index would return another kind's texts.
static_assert(kind_texts.size() == task_kinds.size());

// Joins the names for an error message: a, b and c would become "a, b oder c".
std::string kind_names() {
    std::string names;
    for (std::size_t i = 0; i < kind_texts.size(); ++i) {
        names += i == 0 ? "" : i + 1 == kind_texts.size() ? " oder " : ", ";
        names += kind_texts[i].name;
    }
    return names;
}

// Whether f, of whole coefficients, has a whole zero: one that a student
// finds among the divisors of the constant term (or 0).
bool has_whole_zero(const curve::RationalPolynomial& f) {
    // The numerator alone stands for the constant term, which holds only because the coefficients
    // are whole.
    const curve::BigInteger constant = curve::magnitude(f.terms[0].numerator);
    // Here x = 0 is itself a zero. The loop below would run from 1 to 0, that is not at all, and
    // miss it.
    if (constant == 0) {
        return true;
    }
    // A whole zero other than 0 divides the constant term, so trying its divisors with both signs
    // is complete. For 6, f is evaluated at 1, 2, 3 and 6 and their negatives, while 4 and 5 drop
    // out at the remainder.
    for (curve::BigInteger d = 1; d <= constant; ++d) {
        if (constant % d == 0 && (curve::value_at(f, curve::rational(d)).is_zero() ||
                                  curve::value_at(f, curve::rational(-d)).is_zero())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool has_nice_tangents(const curve::RationalPolynomial& f) {
    Parts tangents;
    for (const Part part : textbook_order) {
        if (solution::is_tangent_part(part)) {
            tangents.add(part);
        }
    }
    // The curve is discussed anew on every call, with no givens typed, and only the tangent parts
    // are judged.
    return solution::all_nice(solution::completed(curve::discuss(f), solution::Givens{}), tangents);
}

namespace {

// "nullstellen=4" among a task's parts: the part, and how many it finds.
struct CountedPart {
    std::string_view name;
    // A pointer to the member, so that one loop can fill whichever of the three counts was named.
    std::optional<int> TaskChoice::*count;
};
constexpr std::array<CountedPart, 3> counted_parts = {{
    {"nullstellen", &TaskChoice::zeros},
    {"extrempunkte", &TaskChoice::extrema},
    {"wendepunkte", &TaskChoice::inflections},
}};
constexpr int largest_task_count = 1000;

// Takes the counts out of the list, leaving their parts; an error where a
// count is no number or the kind has no built functions to count.
std::string take_counts(std::string& list, TaskChoice& choice, std::string_view kind_name) {
    std::string parts;
    // With <= an empty item after a last comma still gets its turn: "graph," comes out as "graph,"
    // and parse_parts sees what was typed. The items are views into list, so list must stay
    // unchanged until the loop is over.
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        std::string_view item = std::string_view(list).substr(at, comma - at);
        const std::size_t equals = item.find('=');
        const auto counted =
            std::find_if(counted_parts.begin(), counted_parts.end(), [&](const CountedPart& c) {
                // Only these names are taken; an item such as "tangente=2" stays whole for
                // parse_parts to read as a given.
                return equals != std::string_view::npos && item.substr(0, equals) == c.name;
            });
        if (counted != counted_parts.end()) {
            const std::string_view digits = item.substr(equals + 1);
            int value = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // from_chars stops at the first character that is no digit, so "4x" is caught by the
            // end not being reached. "-1" is read as a number and fails the range, and a number
            // too large for int comes back as an error.
            if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
                value < 0 || value > largest_task_count) {
                return "ung\u00FCltige Anzahl " + in_quotes(item, shown_value_length) +
                       ": erwartet wird etwa nullstellen=4 (eine ganze Zahl von 0 bis " +
                       std::to_string(largest_task_count) + ")";
            }
            if (choice.kind == TaskKind::own || choice.kind == TaskKind::reconstruction ||
                choice.kind == TaskKind::area) {
                return "Anzahlen wie " + in_quotes(item, shown_value_length) +
                       " gibt es nur f\u00FCr Funktionen, die das Programm ausw\u00E4hlt, nicht "
                       "bei " +
                       in_quotes(kind_name, shown_value_length);
            }
            std::optional<int>& count = choice.*(counted->count);
            // The same count twice is accepted; only two different ones contradict each other.
            if (count && *count != value) {
                return std::string(counted->name) + " steht zweimal mit verschiedenen Anzahlen (" +
                       std::to_string(*count) + " und " + std::to_string(value) + ")";
            }
            count = value;
            // The part stays in the list without its number: "nullstellen=4,graph" becomes
            // "nullstellen,graph".
            item = counted->name;
        }
        // Asks for the first position, not for empty parts, so that an empty first item keeps its
        // comma.
        parts += at == 0 ? "" : ",";
        parts += item;
        at = comma + 1;
    }
    list = parts;
    return {};
}

}  // namespace

TaskChoiceParse parse_task_choice(std::string_view typed) {
    // Only the first colon separates. Without one, name is the whole text, and npos later means
    // that no list was given.
    std::size_t colon = typed.find(':');
    const std::string_view name = typed.substr(0, colon);
    TaskChoice choice;
    bool known = false;
    for (const KindText& text : kind_texts) {
        if (name == text.name) {
            choice.kind = text.kind;
            known = true;
        }
    }
    if (!known) {
        return {std::nullopt, "unbekannte Art " + in_quotes(name, shown_value_length) +
                                  "; m\u00F6glich sind " + kind_names() +
                                  ", dahinter nach einem Doppelpunkt die Teile, etwa "
                                  "--aufgabe=w-form:nullstellen,extrempunkte"};
    }
    std::string_view list =
        colon == std::string_view::npos ? std::string_view{} : typed.substr(colon + 1);
    if (choice.kind == TaskKind::reconstruction) {
        // The degree first, where it is given.
        constexpr int usual_degree = 3;
        choice.degree = usual_degree;
        // Only a single digit counts as a degree. In "4,nullstellen" that is 4, while "10" stays
        // in the list as an item.
        const std::string_view first = list.substr(0, list.find(','));
        if (first.size() == 1 && first[0] >= '0' && first[0] <= '9') {
            choice.degree = first[0] - '0';
            // The same bounds stand in task_kind_degrees and is_of_kind; the three must change
            // together.
            if (choice.degree < 2 || choice.degree > 4) {
                return {std::nullopt,
                        "einen Steckbrief gibt es f\u00FCr Funktionen 2. bis 4. "
                        "Grades, nicht " +
                            in_quotes(first, shown_value_length) + ", etwa --aufgabe=steckbrief:3"};
            }
            // Removes the digit and its comma. For "4" alone that would be two characters of one,
            // which remove_prefix does not allow, hence the minimum.
            list.remove_prefix(std::min(list.size(), first.size() + 1));
            // "steckbrief:4" is then treated like "steckbrief" without a list, and parse_parts is
            // not asked about an empty one.
            if (list.empty()) {
                colon = std::string_view::npos;
            }
        }
    }
    if (colon != std::string_view::npos) {
        std::string without_counts(list);
        const std::string wrong_count = take_counts(without_counts, choice, name);
        if (!wrong_count.empty()) {
            return {std::nullopt, wrong_count};
        }
        const PartsChoice parts = parse_parts(without_counts, "--aufgabe");
        if (!parts.parts) {
            return {std::nullopt, parts.error};
        }
        if (parts.given && choice.kind != TaskKind::own) {
            // A built task's givens are chosen for each version's function,
            // so that every number stays nice and the versions equal.
            return {std::nullopt,
                    "Vorgaben nach \u201E=\u201C gibt es nur f\u00FCr eigene Funktionen, etwa "
                    "--aufgabe=eigene:tangente=2; bei " +
                        in_quotes(name, shown_value_length) + " w\u00E4hlt das Programm sie"};
        }
        if (parts.parts->has(Part::reconstruction) && choice.kind != TaskKind::reconstruction) {
            return {std::nullopt, std::string(reconstruction_is_a_kind)};
        }
        choice.parts = parts.parts;
        choice.givens = parts.givens;
    }
    // Typed parts replace this standard, whereas those of a reconstruction are added to its own
    // below. For the other kinds parts stays empty, which leaves the choice to the sheet.
    if (choice.kind == TaskKind::tangent && !choice.parts) {
        choice.parts = Parts::tangent_standard();
    }
    if (choice.kind == TaskKind::area && !choice.parts) {
        choice.parts = Parts::area_standard();
    }
    if (choice.kind == TaskKind::reconstruction) {
        // The function is found first; the parts after it ask about it.
        Parts parts = Parts::reconstruction_standard();
        parts.add(choice.parts.value_or(Parts{}));
        choice.parts = parts;
    }
    return {choice, ""};
}

// The index is not checked, so kind must be one of the enumerators.
std::string_view task_kind_name(TaskKind kind) {
    return kind_texts[static_cast<std::size_t>(kind)].name;
}

std::string_view task_kind_label(TaskKind kind) {
    return kind_texts[static_cast<std::size_t>(kind)].label;
}

std::string task_kind_source(TaskKind kind) {
    return std::string(kind_texts[static_cast<std::size_t>(kind)].source);
}

std::vector<int> task_kind_degrees(TaskKind kind) {
    switch (kind) {
        case TaskKind::cubic:
        case TaskKind::three_zeros:
        case TaskKind::tangent:
            return {3};
        case TaskKind::quartic:
        case TaskKind::w_shape:
        case TaskKind::biquadratic:
            return {4};
        case TaskKind::saddle:
        case TaskKind::area:
            return {3, 4};
        case TaskKind::reconstruction:
            return {2, 3, 4};
        case TaskKind::own:
            break;
    }
    return {};
}

std::size_t task_kind_pool_limit(TaskKind kind) {
    constexpr std::size_t most_tangent_tasks = 1500;
    // The largest size_t stands for no limit.
    return kind == TaskKind::tangent ? most_tangent_tasks : std::numeric_limits<std::size_t>::max();
}

// The kinds overlap: a cubic with a Sattelpunkt is both cubic and saddle.
bool is_of_kind(TaskKind kind, const curve::BuiltExercise& e) {
    const curve::Shape& s = e.shape;
    switch (kind) {
        case TaskKind::cubic:
            return s.degree == 3;
        case TaskKind::quartic:
            return s.degree == 4;
        case TaskKind::three_zeros:
            // At least one to guess, the others by the formula.
            return s.degree == 3 && s.zeros == 3 && has_whole_zero(e.f);
        case TaskKind::w_shape:
            return s.degree == 4 && s.minima == 2 && s.maxima == 1;
        case TaskKind::saddle:
            return s.saddles > 0;
        case TaskKind::biquadratic:
            // The degree is tested first, so that the coefficients of x and x³ are looked at only
            // in a quartic. x⁴ − 5x² + 4 passes, x⁴ + x does not.
            return s.degree == 4 && e.f.terms[1].is_zero() && e.f.terms[3].is_zero();
        case TaskKind::tangent:
            // The cheap test of the degree comes first and spares other functions the whole
            // discussion of the curve.
            return s.degree == 3 && has_nice_tangents(e.f);
        case TaskKind::area:
            // Its own functions, each with nice givens already.
            return s.degree == 3 || s.degree == 4;
        case TaskKind::reconstruction:
            return s.degree >= 2 && s.degree <= 4;
        // Own functions are typed, not built, so no built exercise belongs to them.
        case TaskKind::own:
            break;
    }
    return false;
}

}  // namespace worksheet
