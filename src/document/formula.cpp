/*
 * Builds formulas as trees of nodes, reads them from plain notation and writes them out as one
 * line of Unicode text. The builders from number to evaluation return a formula with a single
 * node: an atom with its text, or a compound whose operands sit in its parts. operator+ strings
 * such formulas into a longer line, and math does the same while it scans a string. plain_text
 * walks the nodes, calls itself for the parts and asks the small predicates where brackets and
 * blanks are due. No state is shared between calls.
 */
#include "document/formula.hpp"

#include <algorithm>
#include <utility>

#include "text/digits.hpp"
#include "text/utf8.hpp"

namespace document {
namespace {

Formula single(Atom atom, std::string_view text) {
    Formula f;
    f.nodes.push_back(Node{atom, std::string(text), {}});
    return f;
}

// The order of the parts carries their meaning: plain_text reads parts[0] as numerator or base and
// parts[1] as denominator, exponent or index.
Formula compound(Atom atom, Formula first, Formula second) {
    Formula f;
    Node node{atom, {}, {}};
    node.parts.push_back(std::move(first));
    node.parts.push_back(std::move(second));
    f.nodes.push_back(std::move(node));
    return f;
}

// A result below zero means that the character is no raised digit; math tells an exponent from
// other characters by that.
int superscript_value(std::string_view character) { return text::raised_digit_value(character); }

// Each of these primes takes three bytes in UTF-8, which is why math tests slices of exactly that
// length.
bool is_prime(std::string_view character) {
    return character == "\u2032" || character == "\u2033" || character == "\u2034";
}

bool is_relation(std::string_view character) {
    return character == "=" || character == "<" || character == ">" || character == "\u2260" ||
           character == "\u2248" || character == "\u21D2" || character == "\u21D4" ||
           character == "\u2192";
}

// Whether a "−" or "+" here stands in front of its operand.
bool sign_expected(const Formula& f) {
    if (f.nodes.empty()) {
        return true;
    }
    // The last node alone decides: after "(" in "(−8)" the minus is a sign, after the number in "3
    // − 2" an operation. A sign is not in the list, so a second "−" directly after one is read as
    // an operation.
    const Atom last = f.nodes.back().atom;
    return last == Atom::open || last == Atom::relation || last == Atom::operation ||
           last == Atom::separator || last == Atom::words;
}

}  // namespace

Formula& Formula::operator+=(const Formula& more) {
    // The formula added must be another object than this one, because vector::insert does not
    // accept a range of the vector itself. operator+ keeps to that even for f + f, since its left
    // side is a copy.
    nodes.insert(nodes.end(), more.nodes.begin(), more.nodes.end());
    return *this;
}

Formula operator+(Formula left, const Formula& right) {
    left += right;
    return left;
}

Formula number(std::string_view digits) { return single(Atom::number, digits); }
Formula name(std::string_view text) { return single(Atom::name, text); }
Formula relation(std::string_view text) { return single(Atom::relation, text); }
Formula operation(std::string_view text) { return single(Atom::operation, text); }
Formula sign(std::string_view text) { return single(Atom::sign, text); }
Formula open(std::string_view bracket) { return single(Atom::open, bracket); }
Formula close(std::string_view bracket) { return single(Atom::close, bracket); }
Formula separator(std::string_view text) { return single(Atom::separator, text); }
Formula words(std::string_view text) { return single(Atom::words, text); }

Formula fraction(Formula numerator, Formula denominator) {
    return compound(Atom::fraction, std::move(numerator), std::move(denominator));
}

Formula small_fraction(Formula numerator, Formula denominator) {
    return compound(Atom::small, std::move(numerator), std::move(denominator));
}

Formula root(Formula radicand) {
    Formula f;
    Node node{Atom::root, {}, {}};
    node.parts.push_back(std::move(radicand));
    f.nodes.push_back(std::move(node));
    return f;
}

Formula power(Formula base, Formula exponent) {
    return compound(Atom::power, std::move(base), std::move(exponent));
}

Formula indexed(Formula base, Formula index) {
    return compound(Atom::index, std::move(base), std::move(index));
}

// The inner formula is wrapped in a node instead of being spliced into the line, so that a writer
// can see where the group begins and ends.
Formula together(Formula inner) {
    Formula f;
    Node node{Atom::together, {}, {}};
    node.parts.push_back(std::move(inner));
    f.nodes.push_back(std::move(node));
    return f;
}

Formula definite_integral(Formula lower, Formula upper, Formula integrand,
                          std::string_view variable) {
    Formula f;
    Node node{Atom::integral, std::string(variable), {}};
    node.parts.push_back(std::move(lower));
    node.parts.push_back(std::move(upper));
    node.parts.push_back(std::move(integrand));
    f.nodes.push_back(std::move(node));
    return f;
}

// Here the bounds follow the antiderivative, at parts[1] and parts[2], while an integral has them
// first, at parts[0] and parts[1]. Writers index the parts by these places.
Formula evaluation(Formula antiderivative, Formula lower, Formula upper) {
    Formula f;
    Node node{Atom::evaluation, {}, {}};
    node.parts.push_back(std::move(antiderivative));
    node.parts.push_back(std::move(lower));
    node.parts.push_back(std::move(upper));
    f.nodes.push_back(std::move(node));
    return f;
}

Formula bracketed(const Formula& inner) { return open() + inner + close(); }

// Takes one UTF-8 character at a time and appends nodes as it goes, so that a branch can look back
// at the last node of f. "f′(x) = 0" gives the name f′, an open bracket, the name x, a close
// bracket, a relation and the number 0. Nothing is rejected: what no branch knows becomes a name.
Formula math(std::string_view plain) {
    Formula f;
    std::size_t at = 0;
    while (at < plain.size()) {
        const std::size_t length = text::next_character(plain.substr(at)).length;
        const std::string_view c = plain.substr(at, length);
        at += length;
        // Characters longer than one byte get a NUL here, so the ASCII tests below fail for them
        // and only the comparisons of whole characters can match.
        const char ascii = length == 1 ? c.front() : '\0';
        if (ascii == ' ') {
            continue;
        }
        if ((ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z')) {
            std::string letter(c);
            // Primes join the node of their letter, so "f′" is one name, whereas two letters in a
            // row become two names.
            while (at + 3 <= plain.size() && is_prime(plain.substr(at, 3))) {
                letter += plain.substr(at, 3);
                at += 3;
            }
            f += name(letter);
        } else if (ascii >= '0' && ascii <= '9') {
            std::string digits(c);
            // Only digits are gathered. A comma ends the number and becomes a separator, so "3,5"
            // would yield three nodes; a decimal value has to come in through number().
            while (at < plain.size() && plain[at] >= '0' && plain[at] <= '9') {
                digits += plain[at++];
            }
            f += number(digits);
        } else if (superscript_value(c) >= 0) {
            // The exponent belongs to what stands before it.
            Formula base;
            // The last node moves out of f and comes back as the base of the power: [x] turns into
            // [power(x, 2)]. Only that one node is taken, so in "(x + 1)²" the base is the closing
            // bracket, and the line still reads the same. At the front of a formula the base stays
            // empty.
            if (!f.nodes.empty()) {
                base.nodes.push_back(std::move(f.nodes.back()));
                f.nodes.pop_back();
            }
            f += power(std::move(base), number(std::to_string(superscript_value(c))));
        } else if (ascii == '(') {
            f += open("(");
        } else if (ascii == ')') {
            f += close(")");
        } else if (ascii == ',' || ascii == ';') {
            f += separator(c);
        } else if (is_relation(c)) {
            f += relation(c);
        } else if (c == "\u2212" || ascii == '+' || c == "\u00B1") {
            f += sign_expected(f) ? sign(c) : operation(c);
        } else if (c == "\u00B7" || ascii == '/' || ascii == '|') {
            f += operation(c);
        } else {
            f += name(c);  // ∞, ℝ and other signs that stand for themselves
        }
    }
    return f;
}

namespace {

bool is_multiplication(const Node& n) {
    return n.atom == Atom::operation && (n.text == "\u00B7" || n.text == "/");
}

}  // namespace

// Only the direct neighbours count. In "4 · 1/4" the node before is "·", so the fraction is
// written "(1/4)"; after a "+" it stays bare.
bool fraction_bracketed_in_a_line(const Formula& f, std::size_t i) {
    return (i > 0 && is_multiplication(f.nodes[i - 1])) ||
           (i + 1 < f.nodes.size() && is_multiplication(f.nodes[i + 1]));
}

// Without brackets a half squared would read "1/2²", as if only the 2 were squared. A base of
// several nodes gets none here and has to bring its own.
bool base_bracketed_in_a_line(const Formula& base) {
    return base.nodes.size() == 1 && base.nodes.front().atom == Atom::fraction;
}

// A leading minus is a node of its own, so a radicand of −1 counts as two nodes and is bracketed.
bool radicand_bracketed_in_a_line(const Formula& radicand) {
    return radicand.nodes.size() != 1 || (radicand.nodes.front().atom != Atom::number &&
                                          radicand.nodes.front().atom != Atom::name);
}

// Looks at the top level only: "n + 1" contains an operation and is bracketed, "−3" is a sign and
// a number and is not.
bool fraction_part_bracketed_in_a_line(const Formula& part) {
    return std::any_of(part.nodes.begin(), part.nodes.end(), [](const Node& n) {
        return n.atom == Atom::operation || n.atom == Atom::relation;
    });
}

bool blank_before(const Formula& f, std::size_t i) {
    if (i == 0) {
        return false;
    }
    const Node& before = f.nodes[i - 1];
    switch (before.atom) {
        case Atom::open:
        case Atom::sign:
        case Atom::relation:
        case Atom::operation:
        case Atom::words:
            return false;
        // "|" is the one separator that plain_text writes without a blank behind it, so the blank
        // must come from here.
        case Atom::separator:
            return before.text == "|";
        default:
            return true;
    }
}

namespace {

std::string in_brackets(const std::string& inner) { return "(" + inner + ")"; }

// A number of digits raised or lowered; anything else in brackets after
// "^" or "_".
std::string shifted_text(const Formula& f, bool up) {
    // "12" passes and becomes small digits; "1,25" fails at its comma and comes out as "^(1,25)"
    // or "_(1,25)".
    if (f.nodes.size() == 1 && f.nodes.front().atom == Atom::number &&
        f.nodes.front().text.find_first_not_of("0123456789") == std::string::npos) {
        return up ? text::raised_text(f.nodes.front().text)
                  : text::lowered_text(f.nodes.front().text);
    }
    return (up ? "^" : "_") + in_brackets(plain_text(f));
}

// A bound of an integral or an evaluation: a whole number raised or
// lowered with its minus ("₋¹"), anything else as shifted_text.
std::string bound_text(const Formula& f, bool up) {
    if (f.nodes.size() == 2 && f.nodes.front().atom == Atom::sign &&
        f.nodes.front().text == "\u2212") {
        // The small minus is used only if the rest has small glyphs too. For −1 the number alone
        // gives "₁" and the lowered minus goes in front. For −a shifted_text answers "_(a)", which
        // its first character betrays, and the whole bound is set again as "_(−a)".
        const std::string digits = shifted_text(Formula{{f.nodes.back()}}, up);
        if (digits.front() != '^' && digits.front() != '_') {
            return std::string(up ? text::raised_minus : text::lowered_minus) + digits;
        }
    }
    return shifted_text(f, up);
}

}  // namespace

// Walks by index because blanks and brackets depend on a node's neighbours. Parts are read without
// a check of their count, so a Node made by hand must hold as many as the builder of its atom
// would give it.
std::string plain_text(const Formula& f) {
    std::string out;
    for (std::size_t i = 0; i < f.nodes.size(); ++i) {
        const Node& n = f.nodes[i];
        switch (n.atom) {
            case Atom::number:
            case Atom::name:
            case Atom::sign:
            case Atom::open:
            case Atom::close:
                out += n.text;
                break;
            case Atom::relation:
            case Atom::words:
                out += blank_before(f, i) ? " " : "";
                out += n.text;
                out += ' ';
                break;
            case Atom::operation:
                // The blanks set an operation apart from a sign, which is written tight against
                // its operand: "0 − 3" but "−3".
                out += ' ' + n.text + ' ';
                break;
            case Atom::separator:
                out += n.text;
                out += n.text == "|" ? "" : " ";
                break;
            case Atom::fraction: {
                const auto part = [](const Formula& p) {
                    return fraction_part_bracketed_in_a_line(p) ? in_brackets(plain_text(p))
                                                                : plain_text(p);
                };
                // Brackets are decided twice, first for each part and then for the quotient: n + 1
                // over 2 gives "(n + 1)/2", and behind "2 ·" it becomes "((n + 1)/2)".
                const std::string quotient = part(n.parts[0]) + "/" + part(n.parts[1]);
                out += fraction_bracketed_in_a_line(f, i) ? in_brackets(quotient) : quotient;
                break;
            }
            case Atom::small:
                out += text::raised_text(plain_text(n.parts[0])) + "\u2044" +
                       text::lowered_text(plain_text(n.parts[1]));
                break;
            case Atom::root:
                out += "\u221A" + (radicand_bracketed_in_a_line(n.parts[0])
                                       ? in_brackets(plain_text(n.parts[0]))
                                       : plain_text(n.parts[0]));
                break;
            case Atom::power:
                out += base_bracketed_in_a_line(n.parts[0]) ? in_brackets(plain_text(n.parts[0]))
                                                            : plain_text(n.parts[0]);
                out += shifted_text(n.parts[1], true);
                break;
            case Atom::index:
                out += plain_text(n.parts[0]) + shifted_text(n.parts[1], false);
                break;
            case Atom::together:
                out += plain_text(n.parts[0]);
                break;
            case Atom::integral:
                // With the bounds 0 and 2, the integrand x² and the variable x this gives "∫₀² x²
                // dx".
                out += "\u222B" + bound_text(n.parts[0], false) + bound_text(n.parts[1], true) +
                       " " + plain_text(n.parts[2]) + " d" + n.text;
                break;
            case Atom::evaluation:
                out += "[" + plain_text(n.parts[0]) + "]" + bound_text(n.parts[1], false) +
                       bound_text(n.parts[2], true);
                break;
        }
    }
    return out;
}

bool operator==(const Node& left, const Node& right) {
    // Comparing the parts leads back to the operator for Formula, and so down the whole tree.
    // Structure counts, not looks: a fraction and a small fraction of equal parts differ.
    return left.atom == right.atom && left.text == right.text && left.parts == right.parts;
}

bool operator==(const Formula& left, const Formula& right) { return left.nodes == right.nodes; }

}  // namespace document
