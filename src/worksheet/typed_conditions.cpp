/*
 * Cuts a typed list such as "Grad 3; W(0|0); H(2|4)" at its semicolons, gathers the properties in
 * one curve::Conditions and has curve::reconstruct look for the polynomial that meets them.
 * parse_conditions drives the loop, while read_item sorts one item by its wording and adds it to
 * the shared Conditions. Numbers and tangent lines go through parse_function, so they follow the
 * notation of a typed function. The first error ends the reading. A missing degree is noticed only
 * after the last item, so the degree may stand anywhere in the list.
 */
#include "worksheet/typed_conditions.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/shown_text.hpp"
#include "solution/reconstruction.hpp"
#include "text/utf8.hpp"

namespace worksheet {
namespace {

using console::in_quotes;
using console::shown_value_length;
using curve::Condition;
using curve::ConditionKind;
using curve::Rational;

// Takes off plain blanks only, no tabs. The result is a view into the caller's text, which must
// outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// ASCII letters in lower case, the rest as it is.
std::string lowered(std::string_view s) {
    std::string out(s);
    // Changes bytes in place, so the copy is as long as the original; read_item relies on this
    // when it finds "grad" here but cuts four bytes off the item as typed.
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

// Reads the text as a whole function and accepts it if no x is left, so "1/2", "0,5" and "2*3" are
// all numbers. An empty text gives nullopt, as the parser refuses it.
std::optional<Rational> number_of(std::string_view text) {
    const FunctionText read = parse_function(trimmed(text));
    // The zero polynomial has a degree below 0, so "0" passes this test too.
    if (!read.error.empty() || read.polynomial.degree() > 0) {
        return std::nullopt;
    }
    return read.polynomial.terms[0];
}

// The numbers between the brackets of "H(2|4)", one or two.
std::optional<std::vector<Rational>> coordinates(std::string_view inside) {
    std::vector<Rational> numbers;
    for (;;) {
        const std::size_t bar = inside.find('|');
        // Without a bar, substr takes the whole rest. "2|4" gives 2, then drops "2|" and reads 4
        // as the last number.
        const std::optional<Rational> n = number_of(inside.substr(0, bar));
        if (!n) {
            return std::nullopt;
        }
        numbers.push_back(*n);
        if (bar == std::string_view::npos) {
            return numbers;
        }
        inside.remove_prefix(bar + 1);
    }
}

// One property; an error in German where it is not understood.
std::string read_item(std::string_view item, curve::Conditions& c, bool& degree_given) {
    // An empty return means either that the item was taken into `c` or that it was not recognised;
    // parse_conditions tells the two apart by what changed.
    const std::string shown = in_quotes(item, shown_value_length);
    const std::string word = lowered(item);
    if (word.starts_with("grad")) {
        const std::optional<Rational> d = number_of(std::string_view(item).substr(4));
        // The range is tested before the cast below, so the numerator fits an int.
        if (!d || !d->is_whole() || d->numerator < 2 || d->numerator > 4) {
            return "statt " + shown + " wird der Grad 2, 3 oder 4 erwartet, etwa Grad 3";
        }
        c.degree = static_cast<int>(d->numerator);
        degree_given = true;
        return "";
    }
    // Found anywhere in the item, so "symmetrisch zur y-Achse" works as well as the single word.
    if (word.find("achsensym") != std::string::npos || word.find("y-achse") != std::string::npos) {
        c.symmetry = curve::StatedSymmetry::y_axis;
        return "";
    }
    if (word.find("punktsym") != std::string::npos || word.find("ursprung") != std::string::npos) {
        c.symmetry = curve::StatedSymmetry::origin;
        return "";
    }
    // The first closing bracket ends the coordinates; later ones belong to what follows. "t(1):
    // y=2(x-1)" splits into "1" and ": y=2(x-1)".
    const std::size_t open = item.find('(');
    const std::size_t close = item.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return "";  // told below
    }
    const std::string name(trimmed(item.substr(0, open)));
    const std::optional<std::vector<Rational>> at =
        coordinates(item.substr(open + 1, close - open - 1));
    std::string_view after = trimmed(item.substr(close + 1));
    if (!at) {
        return "in " + shown + " steht keine Zahl, wo eine erwartet wird";
    }
    Condition k;
    k.x = (*at)[0];
    const bool two = at->size() == 2;
    const bool one = at->size() == 1;
    if ((name == "f" || name == "f'" || name == "f\u2032") && one && after.starts_with('=')) {
        const std::optional<Rational> value = number_of(after.substr(1));
        if (!value) {
            return "in " + shown + " fehlt der Wert nach \u201E=\u201C";
        }
        // "f(1)=2" is stored just as "P(1|2)" is, as a point with x = 1 and y = 2.
        k.kind = name == "f" ? ConditionKind::point : ConditionKind::slope;
        (name == "f" ? k.y : k.slope) = *value;
        c.list.push_back(k);
        return "";
    }
    if (name == "t" && one && after.starts_with(':')) {
        // "y" and "=" are optional and may have blanks around them: ": y = 2x-1" and ": 2x-1" both
        // leave 2x-1, with slope 2 and intercept -1.
        after = trimmed(after.substr(1));
        if (after.starts_with("y") || after.starts_with("Y")) {
            after = trimmed(after.substr(1));
            after = after.starts_with('=') ? after.substr(1) : after;
        }
        const FunctionText line = parse_function(trimmed(after));
        // A constant is a line too: "t(1): y=3" has slope 0 and intercept 3.
        if (!line.error.empty() || line.polynomial.degree() > 1) {
            return "in " + shown +
                   " wird nach \u201E:\u201C eine Gerade erwartet, etwa t(1): y=2x-1";
        }
        k.kind = ConditionKind::tangent;
        k.slope = line.polynomial.terms[1];
        k.intercept = line.polynomial.terms[0];
        c.list.push_back(k);
        return "";
    }
    if (!after.empty() || name.size() != 1) {
        return "";  // told below
    }
    switch (name[0]) {
        case 'P':
        case 'Q':
        case 'R':
            if (!two) {
                return "ein Punkt wie " + shown + " braucht zwei Koordinaten, etwa P(1|2)";
            }
            k.kind = ConditionKind::point;
            break;
        case 'N':
        case 'B':
            // A height may be given only if it is 0: "N(2|0)" is taken like "N(2)", "N(2|1)" is
            // refused.
            if (two && !(*at)[1].is_zero()) {
                return "eine Nullstelle wie " + shown +
                       " liegt auf der x-Achse, etwa N(2) oder N(2|0)";
            }
            k.kind = name[0] == 'N' ? ConditionKind::zero : ConditionKind::double_zero;
            c.list.push_back(k);
            return "";
        case 'H':
        case 'T':
        case 'S':
            if (!two) {
                return "ein Punkt wie " + shown + " braucht zwei Koordinaten, etwa H(2|4)";
            }
            k.kind = name[0] == 'H'   ? ConditionKind::maximum
                     : name[0] == 'T' ? ConditionKind::minimum
                                      : ConditionKind::saddle;
            break;
        case 'E':
            // Without a height a kind of its own is stored, and k.y is not assigned below.
            k.kind = two ? ConditionKind::extreme_point : ConditionKind::extreme_place;
            break;
        case 'W':
            k.kind = two ? ConditionKind::inflection : ConditionKind::inflection_place;
            break;
        default:
            return "";  // told below
    }
    if (two) {
        k.y = (*at)[1];
    } else if (k.kind != ConditionKind::inflection_place &&
               k.kind != ConditionKind::extreme_place) {
        return "ein Punkt wie " + shown + " braucht zwei Koordinaten";
    }
    c.list.push_back(k);
    return "";
}

}  // namespace

FunctionText parse_conditions(std::string_view typed) {
    // `rest` and each `item` are views into this string, so it has to stay alive through the loop.
    const std::string normalized = text::composed_umlauts(typed);
    std::string_view rest = normalized;
    curve::Conditions c;
    bool degree_given = false;
    FunctionText result;
    for (;;) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view item = trimmed(rest.substr(0, semicolon));
        if (!item.empty()) {
            // The state before the item, to compare with afterwards. A new branch in read_item
            // must change one of these three when it accepts an item, or the item is reported as
            // unknown.
            const std::size_t before = c.list.size();
            const auto symmetry = c.symmetry;
            const bool degree = degree_given;
            result.error = read_item(item, c, degree_given);
            const bool understood =
                c.list.size() > before || c.symmetry != symmetry || degree_given != degree;
            if (result.error.empty() && !understood) {
                result.error =
                    "unbekannte Bedingung " + in_quotes(item, shown_value_length) +
                    "; m\u00F6glich sind Grad 3, P(1|2) oder f(1)=2, N(2), B(3) "
                    "(ber\u00FChrt die x-Achse), H(2|4), T(2|4), E(2), W(1|2), W(1), "
                    "E(2|5), S(1|2) (bei Grad 2 der Scheitelpunkt), f'(1)=3, t(1): y=2x-1, "
                    "achsensymmetrisch und "
                    "punktsymmetrisch, durch Semikolons getrennt";
            }
            if (!result.error.empty()) {
                return result;
            }
        }
        // No semicolon left means that was the last item. Empty items, as in "Grad 3;;" or after a
        // final semicolon, are passed over above.
        if (semicolon == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(semicolon + 1);
    }
    if (!degree_given) {
        result.error = "es fehlt der Grad, etwa --steckbrief=\"Grad 3; W(0|0); H(2|4)\"";
        return result;
    }
    // A parabola's S is its Scheitelpunkt, no Sattelpunkt.
    if (c.degree == 2) {
        // Done only after the loop, since "S(1|2); Grad 2" names the degree after the point.
        for (Condition& k : c.list) {
            k.kind = k.kind == ConditionKind::saddle ? ConditionKind::extreme_point : k.kind;
        }
    }
    const curve::Reconstruction r = curve::reconstruct(c);
    result.error = solution::reconstruction_failure(c, r);
    // The function found is discussed exactly, as an own function is: of
    // the same size at most.
    const bool small = std::all_of(r.f.terms.begin(), r.f.terms.end(), [](const Rational& t) {
        return curve::decimal_digits(t.numerator) <= largest_digits &&
               curve::decimal_digits(t.denominator) <= largest_digits;
    });
    // A failure of the reconstruction is told first; the size matters only where a function was
    // found.
    if (result.error.empty() && !small) {
        result.error =
            "die Bedingungen ergeben eine Funktion mit zu gro\u00DFen Zahlen; " + too_large();
    }
    // Polynomial and conditions are filled in only on success, so a result with an error carries
    // neither. The conditions handed back hold the kinds as changed above for degree 2.
    if (result.error.empty()) {
        result.polynomial = r.f;
        result.conditions = c;
    }
    return result;
}

}  // namespace worksheet
