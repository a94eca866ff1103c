/*
 * Turns a formula into one MathML element by walking its nodes and appending to a single string.
 * Leaves go through element, which escapes their text; compounds open a tag, recurse into their
 * parts and close it. append_parts and append_group call each other, so nesting may go to any
 * depth.
 */
#include "document/mathml.hpp"

#include <string_view>

#include "document/markup.hpp"

namespace document::mathml {
namespace {

void element(std::string& out, std::string_view name, std::string_view text,
             std::string_view attributes = {}) {
    out += "<" + std::string(name) + std::string(attributes) + ">";
    append_escaped(out, text);
    out += "</" + std::string(name) + ">";
}

void append_parts(std::string& out, const Formula& f);

// A part of a compound: one element, in an mrow where it has several.
void append_group(std::string& out, const Formula& f) {
    // mfrac, msup and msub take exactly two children, so a part of several nodes must be wrapped.
    // An empty part becomes an empty mrow and still counts as one child.
    if (f.nodes.size() == 1 && f.nodes.front().parts.empty()) {
        append_parts(out, f);
        return;
    }
    out += "<mrow>";
    append_parts(out, f);
    out += "</mrow>";
}

void append_parts(std::string& out, const Formula& f) {
    for (const Node& n : f.nodes) {
        switch (n.atom) {
            case Atom::number:
                element(out, "mn", n.text);
                break;
            case Atom::name:
                element(out, "mi", n.text);
                break;
            case Atom::sign:
            case Atom::open:
                // The form is stated because a browser would otherwise guess it from the position,
                // and the "]" of ]a; b] opens here.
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
                // MathML trims ordinary blanks at the ends of a text element, but not no-break
                // ones.
                element(out, "mtext", "\u00A0" + n.text + "\u00A0");
                break;
            case Atom::fraction:
            case Atom::small:
                out += "<mfrac>";
                append_group(out, n.parts[0]);
                append_group(out, n.parts[1]);
                out += "</mfrac>";
                break;
            case Atom::root:
                out += "<msqrt>";
                // msqrt accepts any number of children, so no group is needed.
                append_parts(out, n.parts[0]);
                out += "</msqrt>";
                break;
            case Atom::power:
            case Atom::index:
                out += n.atom == Atom::power ? "<msup>" : "<msub>";
                append_group(out, n.parts[0]);
                append_group(out, n.parts[1]);
                out += n.atom == Atom::power ? "</msup>" : "</msub>";
                break;
            case Atom::together:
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
