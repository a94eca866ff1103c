/*
 * Writes polynomials from their coefficients, turns the fractions of finished formulas into
 * decimals, and packs a discussion into the SheetSolution of an own function. The decimal
 * conversion changes its argument in place: the overload for blocks walks down to the single
 * formulas, and the one for a formula recurses into its parts. There it first marks the sides that
 * hold a root, then replaces fractions, and last removes sides that have become equal, an order
 * that matters because the marks are indexed by the nodes as they were. The sheet solution pairs
 * approximate coordinates with texts made from the exact or scaled values.
 */
#include "solution/own_function.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "solution/numbers.hpp"

namespace solution {
namespace {

using curve::PointType;
using curve::Rational;
using curve::RationalPolynomial;
using curve::RealRoot;
using document::Formula;

constexpr std::string_view minus_sign = "\u2212";

Formula unsigned_number(const curve::BigInteger& n) {
    return document::number(curve::magnitude(n).str());
}

// "½x⁴ − 2x² + 6" in the unknown: fractions as written fractions, the usual
// order and signs.
template <typename Terms>
Formula terms_formula(const Terms& terms, std::string_view unknown) {
    Formula f;
    // terms[k] belongs to the power k, so counting down gives the highest power first. The test
    // before the decrement ends the unsigned count at 0 and also copes with no terms at all.
    for (std::size_t k = terms.size(); k-- > 0;) {
        const Rational& c = terms[k];
        if (c.is_zero()) {
            continue;
        }
        const bool negative = c.numerator < 0;
        // The first term written carries a sign only if negative; later ones are joined by an
        // operation. Testing f and not k matters because leading zero coefficients are skipped.
        if (f.empty()) {
            f += negative ? document::sign(minus_sign) : Formula{};
        } else {
            f += document::operation(negative ? minus_sign : "+");
        }
        const curve::BigInteger n = curve::magnitude(c.numerator);
        if (c.denominator != 1) {
            f += document::small_fraction(unsigned_number(n), unsigned_number(c.denominator));
        } else if (n != 1 || k == 0) {
            // A factor 1 is left out before a power, x² and not 1x², but kept for the constant
            // term, where power_of adds nothing and the term would vanish.
            f += unsigned_number(n);
        }
        f += power_of(unknown, k);
    }
    // Only a polynomial whose coefficients are all zero, or that has none, leaves f empty.
    return f.empty() ? document::number("0") : f;
}

// A fraction kept as a decimal has at most this many places; a longer one
// (1/1024 = 0,0009765625) reads better as the fraction.
constexpr std::size_t most_kept_places = 6;

// The whole number of a number atom of digits alone.
std::optional<curve::BigInteger> whole_number(const Formula& f) {
    // Anything but a single number of plain digits gives no value, so "1,75" is refused for its
    // comma. A fraction whose numerator has already become a decimal therefore stays a fraction.
    if (f.nodes.size() != 1 || f.nodes[0].atom != document::Atom::number ||
        f.nodes[0].text.empty()) {
        return std::nullopt;
    }
    curve::BigInteger n = 0;
    for (const char c : f.nodes[0].text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

// Searches nested parts as well, so a fraction with √3 in its numerator counts as holding a root.
bool holds_a_root(const document::Node& n) {
    return n.atom == document::Atom::root ||
           std::any_of(n.parts.begin(), n.parts.end(), [](const Formula& part) {
               return std::any_of(part.nodes.begin(), part.nodes.end(), holds_a_root);
           });
}

// "7/4 = 1,75" became "1,75 = 1,75": each side that only repeats the one
// before it left out.
void without_repeated_sides(Formula& f) {
    const auto is_equals = [](const document::Node& n) {
        return n.atom == document::Atom::relation && n.text == "=";
    };
    Formula out;
    // For "1,75 = 1,75" side is 0, the one node after the sign equals the one node in out, and
    // both sign and repetition are skipped. side stays put then, so a third equal side is compared
    // with the one that was kept. Only sides after "=" can go; one after ≈ is always copied.
    std::size_t side = 0;  // where the side before the next relation begins in out
    for (std::size_t i = 0; i < f.nodes.size();) {
        if (is_equals(f.nodes[i])) {
            std::size_t end = i + 1;
            while (end < f.nodes.size() && f.nodes[end].atom != document::Atom::relation) {
                ++end;
            }
            const bool repeats = end - i - 1 == out.nodes.size() - side &&
                                 std::equal(f.nodes.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                            f.nodes.begin() + static_cast<std::ptrdiff_t>(end),
                                            out.nodes.begin() + static_cast<std::ptrdiff_t>(side));
            // Two empty sides also compare as equal; the size test keeps an equals sign that has
            // nothing before it and nothing after it.
            if (repeats && out.nodes.size() > side) {
                i = end;
                continue;
            }
        }
        if (f.nodes[i].atom == document::Atom::relation) {
            out.nodes.push_back(std::move(f.nodes[i++]));
            side = out.nodes.size();
            continue;
        }
        out.nodes.push_back(std::move(f.nodes[i++]));
    }
    f = std::move(out);
}

void decimals_in_line(document::Line& line) {
    for (document::Inline& piece : line.pieces) {
        solution::fractions_as_decimals(piece.formula);
    }
}

}  // namespace

void fractions_as_decimals(Formula& f) {
    // An exact root with its rational part, "−15/8 − √385/8", keeps both in
    // one notation: "−1,875 − √385/8" would read as rounded. So does each
    // side of a relation that holds a root.
    std::vector<bool> beside_root(f.nodes.size(), false);
    // Each pass covers one side, up to the next relation. The relation itself is stepped over and
    // keeps its false mark.
    for (std::size_t begin = 0; begin < f.nodes.size();) {
        std::size_t end = begin;
        bool root = false;
        for (; end < f.nodes.size() && f.nodes[end].atom != document::Atom::relation; ++end) {
            root = root || holds_a_root(f.nodes[end]);
        }
        std::fill(beside_root.begin() + static_cast<std::ptrdiff_t>(begin),
                  beside_root.begin() + static_cast<std::ptrdiff_t>(end), root);
        begin = end + 1;
    }
    Formula out;
    bool changed = false;
    for (std::size_t i = 0; i < f.nodes.size(); ++i) {
        document::Node& node = f.nodes[i];
        const bool beside_a_root = beside_root[i];
        // Parts are converted before the node that holds them. A root is not entered, so the
        // fraction in √(1/4) stays as it is.
        if (node.atom != document::Atom::root) {
            for (Formula& part : node.parts) {
                fractions_as_decimals(part);
            }
        }
        const bool of_numbers = !beside_a_root && (node.atom == document::Atom::fraction ||
                                                   node.atom == document::Atom::small);
        const std::optional<curve::BigInteger> n =
            of_numbers ? whole_number(node.parts[0]) : std::nullopt;
        const std::optional<curve::BigInteger> d = n ? whole_number(node.parts[1]) : std::nullopt;
        // Demanding more than 1 keeps a zero denominator away from curve::rational and leaves n/1
        // alone.
        if (d && *d > 1) {
            const Rational q = curve::rational(*n, *d);
            const Formula decimal = place_formula(q);
            // A denominator changed by reducing means the fraction was not in lowest terms: 6/4
            // stays, so that a step reducing it to 3/2 can still be followed. 1/3 fails because
            // place_formula returns a fraction. The length counts the comma too, hence the + 1:
            // 1/64 = 0,015625 has 7 characters from the comma on and just passes.
            if (q.denominator == *d && decimal.nodes.size() == 1 &&
                decimal.nodes[0].atom == document::Atom::number &&
                decimal.nodes[0].text.size() - decimal.nodes[0].text.find(',') <=
                    most_kept_places + 1) {
                out += decimal;
                changed = true;
                continue;
            }
        }
        out.nodes.push_back(std::move(node));
    }
    // Sides that were already equal stay in a formula where no fraction was replaced.
    if (changed) {
        without_repeated_sides(out);
    }
    // The nodes of f have been moved from by now, so out must be put back even when nothing
    // changed.
    f = std::move(out);
}

void fractions_as_decimals(std::vector<document::Block>& blocks) {
    for (document::Block& b : blocks) {
        decimals_in_line(b.points);
        for (document::Line& line : b.lines) {
            decimals_in_line(line);
        }
        for (document::Step& step : b.steps) {
            // Of a step, content is the one thing converted.
            fractions_as_decimals(step.content);
        }
        for (std::vector<document::Line>& row : b.rows) {
            for (document::Line& cell : row) {
                decimals_in_line(cell);
            }
        }
    }
}

document::Formula own_function_formula(const RationalPolynomial& p, std::string_view unknown) {
    return terms_formula(p.terms, unknown);
}

document::Formula own_function_formula(const curve::Antiderivative& p, std::string_view unknown) {
    return terms_formula(p.terms, unknown);
}

SheetSolution own_sheet_solution(const curve::PolynomialDiscussion& d) {
    SheetSolution s;
    s.own = true;
    for (std::size_t k = 0; k < d.f.terms.size(); ++k) {
        // The index is the power of x, so own_terms needs a place for each term of f.
        s.own_terms[k] = curve::to_double(d.f.terms[k]);
    }
    s.every_x_is_zero = d.zeros.every_x;
    for (const RealRoot& r : d.zeros.roots) {
        // Zeros beyond the capacity of the list are dropped without notice; the lists of extrema
        // and inflections below do the same.
        if (s.zeros.count < s.zeros.points.size()) {
            s.zeros.points[s.zeros.count++] = {r.approximate, 0.0, PointKind::zero,
                                               decimal_text(r.decimals, r.places), "0"};
        }
    }
    for (const curve::CurvePoint& p : d.extrema) {
        // Whatever is neither maximum nor minimum in d.extrema is entered as a saddle point.
        const PointKind kind = p.type == PointType::maximum   ? PointKind::maximum
                               : p.type == PointType::minimum ? PointKind::minimum
                                                              : PointKind::saddle;
        if (s.extrema.count < s.extrema.points.size()) {
            s.extrema.points[s.extrema.count++] = {p.x.approximate, p.approximate_y, kind,
                                                   decimal_text(p.x.decimals, p.x.places),
                                                   hundredths_text(p.y_hundredths)};
        }
    }
    for (const curve::CurvePoint& p : d.inflections) {
        // Entries of another type in d.inflections are passed over and take up no place in the
        // list.
        if (p.type == PointType::inflection && s.inflections.count < s.inflections.points.size()) {
            s.inflections.points[s.inflections.count++] = {
                p.x.approximate, p.approximate_y, PointKind::inflection,
                decimal_text(p.x.decimals, p.x.places), hundredths_text(p.y_hundredths)};
        }
    }
    // f(0) is the constant term, so f must have at least one term. hundredths_of takes a surd,
    // hence the detour through surd_of; a constant 1/3 is labelled 0,33.
    s.y_intercept = {0.0, curve::to_double(d.f.terms[0]), PointKind::zero, "0",
                     hundredths_text(curve::hundredths_of(curve::surd_of(d.f.terms[0])))};
    return s;
}

}  // namespace solution
