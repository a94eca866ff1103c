#pragma once

// A formula as a structure: what is a number, a name, a relation or an
// operation, and what is a fraction, a root, a power or an index. Each
// writer sets it in its own format; none has to guess from text whether
// "1/2" is one number or "√35/12" a root of a fraction.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace document {

struct Formula;

enum class Atom : unsigned char {
    number,      // digits, perhaps with a decimal comma: "12", "1,25"
    name,        // a variable, function or constant: "x", "f′", "D", "ℝ", "∞"
    relation,    // "=", "<", "≠", "≈", "⇒", "⇔", "→" between two sides
    operation,   // "+", "−", "·", "±", "/" or "|" between two operands
    sign,        // "−", "+" or "±" in front of its operand
    open,        // a bracket that opens: "(", "[", or "]" of ]a; b]
    close,       // a bracket that closes: ")", "]", or "[" of [a; b[
    separator,   // "," or ";" between the items of a list, "|" of a point
    words,       // words within a formula: "für", "oder", "jedes"
    fraction,    // parts: numerator, denominator
    small,       // a fraction in small glyphs, ¹⁄₂, as a coefficient
    root,        // parts: the radicand
    power,       // parts: base, exponent
    index,       // parts: base, index (x₁,₂)
    together,    // parts: what is never cut at a line's end, an interval
    integral,    // text: the variable; parts: lower bound, upper bound, integrand
    evaluation,  // parts: F(x), lower bound, upper bound: [F(x)] from a to b
};

struct Node {
    Atom atom = Atom::number;
    std::string text;  // UTF-8; empty for the compound atoms
    std::vector<Formula> parts;
};

struct Formula {
    std::vector<Node> nodes;

    [[nodiscard]] bool empty() const { return nodes.empty(); }
    Formula& operator+=(const Formula& more);
};

[[nodiscard]] Formula operator+(Formula left, const Formula& right);

// The single atoms.
[[nodiscard]] Formula number(std::string_view digits);
[[nodiscard]] Formula name(std::string_view text);
[[nodiscard]] Formula relation(std::string_view text);
[[nodiscard]] Formula operation(std::string_view text);
[[nodiscard]] Formula sign(std::string_view text);
[[nodiscard]] Formula open(std::string_view bracket = "(");
[[nodiscard]] Formula close(std::string_view bracket = ")");
[[nodiscard]] Formula separator(std::string_view text);
[[nodiscard]] Formula words(std::string_view text);

// The compound ones.
[[nodiscard]] Formula fraction(Formula numerator, Formula denominator);
[[nodiscard]] Formula small_fraction(Formula numerator, Formula denominator);
[[nodiscard]] Formula root(Formula radicand);
[[nodiscard]] Formula power(Formula base, Formula exponent);
[[nodiscard]] Formula indexed(Formula base, Formula index);

// A formula kept on one line.
[[nodiscard]] Formula together(Formula inner);

// ∫ from lower to upper of integrand d(variable), and the bracket of an
// antiderivative's evaluation [F(x)] with its bounds below and above.
[[nodiscard]] Formula definite_integral(Formula lower, Formula upper, Formula integrand,
                                        std::string_view variable = "x");
[[nodiscard]] Formula evaluation(Formula antiderivative, Formula lower, Formula upper);

// A formula in brackets: "(" inner ")".
[[nodiscard]] Formula bracketed(const Formula& inner);

// Where a formula set in a line of text (and spoken) needs brackets that a
// stacked fraction or a root's bar does not: a fraction in a product, a
// divisor or a power ("4 · (1/4)", "/ (1/2)", "(1/2)²"), and a radicand that
// is more than one number or name ("√(35/12)", "√(1 + √2)"). Each reads one
// way only so.
[[nodiscard]] bool fraction_bracketed_in_a_line(const Formula& f, std::size_t i);
[[nodiscard]] bool base_bracketed_in_a_line(const Formula& base);
[[nodiscard]] bool radicand_bracketed_in_a_line(const Formula& radicand);
// And a numerator or denominator that is a sum: "xⁿ⁺¹/(n + 1)".
[[nodiscard]] bool fraction_part_bracketed_in_a_line(const Formula& part);

// Whether a relation or words at node i of a line stand after a blank: not
// at the front of a formula or a bracket, nor after what already ends with
// a blank.
[[nodiscard]] bool blank_before(const Formula& f, std::size_t i);

// The formula as plain Unicode text in one line, as a label or a message
// shows it: "−3,5", "2·10⁷", "x₁ = 1/2". Nothing is escaped.
[[nodiscard]] std::string plain_text(const Formula& f);

// Whether two formulas are the same structure of atoms.
[[nodiscard]] bool operator==(const Formula& left, const Formula& right);
[[nodiscard]] bool operator==(const Node& left, const Node& right);

// A formula written in plain notation, read into atoms: letters (and a
// letter's primes) are names, digits numbers, "(" and ")" brackets, a
// superscript digit the exponent of what stands before it, "−" and "+" a
// sign at the front or after a bracket or relation and an operation
// elsewhere. Meant for the fixed parts of a formula, "f′(x) = 0": a
// number's value goes in through number(), so that nothing is read twice.
[[nodiscard]] Formula math(std::string_view plain);

}  // namespace document
