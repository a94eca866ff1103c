/*
 * Turns the comma-separated text of a command-line option into a set of parts plus the values
 * given after "=", or into one German error message. parse_parts walks the list from left to
 * right, looks up the bare name of each entry with part_named and passes what follows "=" to
 * read_given, which checks it and stores it in a shared Givens. Numbers, lines and functions are
 * all read by parse_function and then narrowed by degree. The first wrong entry ends the walk, and
 * nothing collected before it is returned.
 */
#include "worksheet/part_choice.hpp"

#include <algorithm>
#include <array>

#include "console/shown_text.hpp"
#include "text/utf8.hpp"
#include "worksheet/typed_function.hpp"

namespace worksheet {

using console::in_quotes;
using console::shown_value_length;
namespace {

using console::in_quotes;
using console::shown_value_length;
using solution::part_name;
using solution::textbook_order;
using text::composed_umlauts;

// Each part name brings its own ", ", so the list runs straight on into "alle", which is no Part
// and has to be added by hand.
std::string valid_names() {
    std::string names;
    for (const Part part : textbook_order) {
        names += std::string(part_name(part)) + ", ";
    }
    return names +
           "alle (die ganze Kurvendiskussion au\u00DFer graph; statt kruemmung auch "
           "kr\u00FCmmung, statt beruehrung auch ber\u00FChrung, statt von-aussen auch "
           "von-au\u00DFen, statt flaeche auch fl\u00E4che)";
}

// The other spellings of a part's name: with the umlaut or ß.
struct OtherName {
    std::string_view name;
    // cppcheck-suppress unusedStructMember
    Part part;
};
// Looked up only after the names from part_name. A spelling added here should also go into the
// text of valid_names, which lists the variants separately.
constexpr std::array<OtherName, 6> other_names = {{
    {"kr\u00FCmmung", Part::curvature},
    {"ber\u00FChrung", Part::touching},
    {"von-au\u00DFen", Part::from_outside},
    {"fl\u00E4che", Part::area},
    {"fl\u00E4che-intervall", Part::interval_area},
    {"fl\u00E4che-zwischen", Part::area_between},
}};

// The match is exact, without folding case or trimming blanks. "alle" is not known here;
// parse_parts handles it first.
std::optional<Part> part_named(std::string_view name) {
    const auto named = std::find_if(textbook_order.begin(), textbook_order.end(),
                                    [&](Part part) { return name == part_name(part); });
    if (named != textbook_order.end()) {
        return *named;
    }
    const auto other = std::find_if(other_names.begin(), other_names.end(),
                                    [&](const OtherName& o) { return name == o.name; });
    if (other != other_names.end()) {
        return other->part;
    }
    return std::nullopt;
}

// A number a teacher gives: whole, a fraction or a decimal with a point.
std::optional<curve::Rational> given_number(std::string_view text) {
    // A number is read as a polynomial of degree 0, so "x" parses but is refused, and for "-1/2"
    // the constant term is the result.
    const FunctionText read = parse_function(text);
    if (!read.error.empty() || read.polynomial.degree() > 0) {
        return std::nullopt;
    }
    return read.polynomial.terms[0];
}

// Two numbers a|b with a < b: an integral's bounds or an interval.
std::optional<std::pair<curve::Rational, curve::Rational>> given_bounds(std::string_view value) {
    const std::size_t bar = value.find('|');
    if (bar == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<curve::Rational> a = given_number(value.substr(0, bar));
    const std::optional<curve::Rational> b = given_number(value.substr(bar + 1));
    // The comparison is strict and on exact fractions: -1|2 passes, while 2|2 and 2|-1 are refused
    // just like a bound that cannot be read.
    if (!a || !b || !curve::less(*a, *b)) {
        return std::nullopt;
    }
    return std::pair{*a, *b};
}

// The given after "=" of a part with givens, into the givens; a German
// message where it is wrong.
std::string read_given(Part part, std::string_view value, std::string_view option,
                       solution::Givens& all) {
    const std::string shown = in_quotes(value, shown_value_length);
    const std::string where = " in " + std::string(option);
    curve::TangentGivens& givens = all.tangent;
    switch (part) {
        case Part::tangent:
        case Part::normal:
        case Part::slope:
        case Part::x_axis_angle: {
            const std::optional<curve::Rational> number = given_number(value);
            if (!number) {
                return "statt " + shown + where +
                       " wird eine Zahl erwartet, etwa 2, -1/2 oder 0.5 (mit Dezimalpunkt)";
            }
            // A repeated steigung replaces the earlier value, unlike the place shared by tangente
            // and normale below.
            if (part == Part::slope) {
                givens.slope = number;
            } else if (part == Part::x_axis_angle) {
                // The zero is kept as a surd, so the typed fraction is converted first.
                givens.zero = curve::surd_of(*number);
            } else if (givens.at && *givens.at != *number) {
                // Both parts write the same field: tangente=2,normale=2 is accepted,
                // tangente=2,normale=3 ends here. The test against the stored value must come
                // before the assignment, or the second place would silently replace the first.
                return "tangente und normale" + where +
                       " geh\u00F6ren zum selben Punkt, hier aber zu zwei Stellen";
            } else {
                givens.at = number;
            }
            return "";
        }
        case Part::touching: {
            const FunctionText read = parse_function(value);
            // Degree 0 is allowed too, so a plain number stands for a horizontal line.
            if (!read.error.empty() || read.polynomial.degree() > 1) {
                return "statt " + shown + where +
                       " wird eine Gerade erwartet, etwa beruehrung=3x-2 f\u00FCr g: y = 3x "
                       "\u2212 2";
            }
            // For 3x-2 the slope is terms[1] = 3 and the intercept terms[0] = -2.
            givens.line_slope = read.polynomial.terms[1];
            givens.line_intercept = read.polynomial.terms[0];
            return "";
        }
        case Part::from_outside: {
            const std::size_t bar = value.find('|');
            // Without a bar both coordinates stay empty, so a missing bar and an unreadable number
            // end in the same message.
            const std::optional<curve::Rational> x =
                bar == std::string_view::npos ? std::nullopt : given_number(value.substr(0, bar));
            const std::optional<curve::Rational> y =
                bar == std::string_view::npos ? std::nullopt : given_number(value.substr(bar + 1));
            if (!x || !y) {
                return "statt " + shown + where +
                       " wird ein Punkt erwartet, etwa von-aussen=0|-2 f\u00FCr Q(0|\u22122)";
            }
            givens.from = curve::PlanePoint{*x, *y};
            return "";
        }
        case Part::integral:
        case Part::interval_area: {
            const auto bounds = given_bounds(value);
            if (!bounds) {
                return "statt " + shown + where + " werden zwei Grenzen a|b mit a < b erwartet, " +
                       "etwa " + std::string(part_name(part)) + "=-1|2";
            }
            (part == Part::integral ? all.integral.bounds : all.integral.interval) = bounds;
            return "";
        }
        case Part::area_between: {
            const FunctionText read = parse_function(value);
            if (!read.error.empty()) {
                return "statt " + shown + where +
                       " wird eine Funktion g erwartet, etwa flaeche-zwischen=x+2 f\u00FCr "
                       "g(x) = x + 2";
            }
            // No limit on the degree here, unlike the line of beruehrung: whatever parse_function
            // accepts is taken as g.
            all.integral.other = read.polynomial;
            return "";
        }
        // Reached by a known part that takes no value, such as graph=3.
        default:
            return "der Teil " + in_quotes(part_name(part), shown_value_length) + where +
                   " hat keine Vorgabe nach \u201E=\u201C; Vorgaben haben tangente, normale, "
                   "steigung, beruehrung, von-aussen, schnittwinkel, integral, "
                   "flaeche-intervall und flaeche-zwischen";
    }
}

}  // namespace

PartsChoice parse_parts(std::string_view typed, std::string_view option) {
    // This string owns the characters that list, name and bare point into, so it must outlive the
    // loop. The spellings in other_names use composed letters, hence the conversion before any
    // lookup.
    const std::string normalized = composed_umlauts(typed);
    std::string_view list = normalized;
    Parts parts;
    solution::Givens givens;
    bool given = false;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        // Catches an empty option, a doubled comma and a trailing one: after "graph," the rest is
        // empty and the next round stops here.
        if (name.empty()) {
            return {std::nullopt,
                    {},
                    false,
                    "in " + std::string(option) + " fehlt ein Teil; m\u00F6glich sind " +
                        valid_names()};
        }
        const std::size_t equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        // Only the bare word counts; "alle=2" goes on to the lookup of part names.
        if (bare == "alle" && equals == std::string_view::npos) {
            parts.add(Parts::all());
        } else if (const std::optional<Part> part = part_named(bare)) {
            parts.add(*part);
            if (equals != std::string_view::npos) {
                // The same givens go into every call, which lets read_given notice a clash between
                // two entries.
                std::string error = read_given(*part, name.substr(equals + 1), option, givens);
                if (!error.empty()) {
                    return {std::nullopt, {}, false, std::move(error)};
                }
                given = true;
            }
        } else {
            return {std::nullopt,
                    {},
                    false,
                    "unbekannter Teil " + in_quotes(name, shown_value_length) + " in " +
                        std::string(option) + "; m\u00F6glich sind " + valid_names()};
        }
        if (comma == std::string_view::npos) {
            return {parts, givens, given, ""};
        }
        // Every comma separates, also one meant as a decimal sign: "tangente=0,5" gives the place
        // 0 and then the entry "5", reported as an unknown part.
        list.remove_prefix(comma + 1);
    }
}

}  // namespace worksheet
