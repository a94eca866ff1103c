/*
 * Turns a formula's tree of nodes into one string of MathML by walking it from left to right.
 * append_parts writes the nodes of a formula as siblings and calls itself, directly or through
 * append_group, for the parts of compound nodes. Nothing is kept between calls but the output
 * string, which only grows, so the order of the calls is the order of the elements.
 */
#include "document/writers/mathml.hpp"

#include <cstddef>
#include <string_view>

#include "document/writers/markup.hpp"

namespace document::mathml {
namespace {

// Only the text is escaped. The name and the attributes go out as they are, so they must be valid
// markup already, and attributes must begin with a blank to stand apart from the name.
void element(std::string& out, std::string_view name, std::string_view text,
             std::string_view attributes = {}) {
    out += "<" + std::string(name) + std::string(attributes) + ">";
    append_escaped(out, text);
    out += "</" + std::string(name) + ">";
}

// Declared ahead because append_group and append_parts call each other.
void append_parts(std::string& out, const Formula& f);

// A part of a compound: one element, in an mrow where it has several.
void append_group(std::string& out, const Formula& f) {
    // Only a single leaf does without the mrow. A lone fraction keeps it, since it may bring its
    // brackets along as siblings, and an empty formula gives an empty mrow, so that mfrac still
    // has its two children.
    if (f.nodes.size() == 1 && f.nodes.front().parts.empty()) {
        append_parts(out, f);
        return;
    }
    out += "<mrow>";
    append_parts(out, f);
    out += "</mrow>";
}

// Brackets where the shown line of text has them, so that both say the same.
void append_bracketed(std::string& out, const Formula& f, bool bracketed) {
    if (bracketed) {
        element(out, "mo", "(", " form=\"prefix\"");
    }
    append_group(out, f);
    if (bracketed) {
        element(out, "mo", ")", " form=\"postfix\"");
    }
}

void append_parts(std::string& out, const Formula& f) {
    for (std::size_t i = 0; i < f.nodes.size(); ++i) {
        const Node& n = f.nodes[i];
        switch (n.atom) {
            case Atom::number:
                element(out, "mn", n.text);
                break;
            case Atom::name:
                element(out, "mi", n.text);
                break;
            case Atom::sign:
            case Atom::open:
                element(out, "mo", n.text, " form=\"prefix\"");
                break;
            case Atom::close:
                element(out, "mo", n.text, " form=\"postfix\"");
                break;
            case Atom::relation:
            case Atom::operation:
            case Atom::separator:
                element(out, "mo", n.text);
                break;
            case Atom::words:
                // MathML trims ordinary blanks at the ends of a token element, so no-break spaces
                // keep the words apart from the signs beside them.
                element(out, "mtext", "\u00A0" + n.text + "\u00A0");
                break;
            case Atom::fraction:
            case Atom::small: {
                // A small fraction never gets brackets here, whatever stands around it.
                const bool in_brackets =
                    n.atom == Atom::fraction && fraction_bracketed_in_a_line(f, i);
                if (in_brackets) {
                    element(out, "mo", "(", " form=\"prefix\"");
                }
                out += "<mfrac>";
                append_group(out, n.parts[0]);
                append_group(out, n.parts[1]);
                out += "</mfrac>";
                if (in_brackets) {
                    element(out, "mo", ")", " form=\"postfix\"");
                }
                break;
            }
            case Atom::root:
                // msqrt takes any number of children as one row, so the radicand needs no mrow of
                // its own.
                out += "<msqrt>";
                if (radicand_bracketed_in_a_line(n.parts[0])) {
                    element(out, "mo", "(", " form=\"prefix\"");
                    append_parts(out, n.parts[0]);
                    element(out, "mo", ")", " form=\"postfix\"");
                } else {
                    append_parts(out, n.parts[0]);
                }
                out += "</msqrt>";
                break;
            case Atom::power:
            case Atom::index:
                out += n.atom == Atom::power ? "<msup>" : "<msub>";
                append_bracketed(out, n.parts[0],
                                 n.atom == Atom::power && base_bracketed_in_a_line(n.parts[0]));
                append_group(out, n.parts[1]);
                out += n.atom == Atom::power ? "</msup>" : "</msub>";
                break;
            case Atom::integral:
                // The children of msubsup go by position: base, lower limit, upper limit. The
                // integrand then follows as plain siblings, and after it a thin space, an upright
                // d and the variable from the node's text.
                out += "<msubsup><mo>\u222B</mo>";
                append_group(out, n.parts[0]);
                append_group(out, n.parts[1]);
                out += "</msubsup>";
                append_parts(out, n.parts[2]);
                out += "<mspace width=\"0.17em\"/>";
                element(out, "mi", "d", " mathvariant=\"normal\"");
                element(out, "mi", n.text);
                break;
            case Atom::evaluation:
                // The mrow makes the bracketed expression one base, to which the two limits attach
                // as second and third child.
                out += "<msubsup><mrow>";
                element(out, "mo", "[", " form=\"prefix\"");
                append_parts(out, n.parts[0]);
                element(out, "mo", "]", " form=\"postfix\"");
                out += "</mrow>";
                append_group(out, n.parts[1]);
                append_group(out, n.parts[2]);
                out += "</msubsup>";
                break;
            case Atom::together:
                // The mrow keeps these nodes one unit among their siblings.
                out += "<mrow>";
                append_parts(out, n.parts[0]);
                out += "</mrow>";
                break;
        }
    }
}

}  // namespace

std::string formula_xml(const Formula& f) {
    std::string out = "<math>";
    append_parts(out, f);
    return out + "</math>";
}

}  // namespace document::mathml
