#include "solution/parts.hpp"

#include <vector>

namespace solution {
namespace {

struct PartText {
    Part part;
    std::string_view name;         // on the command line
    std::string_view in_sentence;  // in the task: "auf …"
    std::string_view heading;
    std::string_view subtask;  // a class test's sub-task, with its operator
};

// In the order of the parts.
constexpr std::array<PartText, textbook_order.size()> part_texts = {{
    {Part::domain, "definitionsbereich", "ihren Definitionsbereich", "Definitionsbereich",
     "Geben Sie den Definitionsbereich von f an."},
    {Part::symmetry, "symmetrie", "Symmetrie", "Symmetrie",
     "Untersuchen Sie den Graphen von f auf Symmetrie."},
    {Part::infinity, "unendlich", "ihr Verhalten f\u00FCr x \u2192 \u00B1\u221E",
     "Verhalten f\u00FCr x \u2192 \u00B1\u221E",
     "Beschreiben Sie das Verhalten von f f\u00FCr x \u2192 \u00B1\u221E."},
    {Part::y_intercept, "y-achse", "ihren Schnittpunkt mit der y-Achse",
     "Schnittpunkt mit der y-Achse", "Berechnen Sie den Schnittpunkt mit der y-Achse."},
    {Part::zeros, "nullstellen", "Nullstellen", "Nullstellen",
     "Berechnen Sie die Nullstellen von f."},
    {Part::extrema, "extrempunkte", "Extrempunkte", "Extrempunkte",
     "Bestimmen Sie die Extrempunkte des Graphen von f."},
    {Part::inflections, "wendepunkte", "Wendepunkte", "Wendepunkte",
     "Bestimmen Sie die Wendepunkte des Graphen von f."},
    {Part::monotonicity, "monotonie", "Monotonie", "Monotonie", "Untersuchen Sie f auf Monotonie."},
    {Part::curvature, "kruemmung", "Kr\u00FCmmung", "Kr\u00FCmmung",
     "Untersuchen Sie das Kr\u00FCmmungsverhalten des Graphen von f."},
    {Part::sketch, "graph", "", "Graph", "Skizzieren Sie den Graphen von f."},
}};

const PartText& text_of(Part part) { return part_texts[static_cast<std::size_t>(part)]; }

}  // namespace

Parts Parts::standard() {
    Parts parts;
    parts.add(Part::zeros);
    parts.add(Part::extrema);
    parts.add(Part::inflections);
    return parts;
}

Parts Parts::all() {
    Parts parts;
    for (const Part part : textbook_order) {
        if (part != Part::sketch) {
            parts.add(part);
        }
    }
    return parts;
}

std::string_view part_name(Part part) { return text_of(part).name; }

std::string_view part_heading(Part part) { return text_of(part).heading; }

std::string_view part_subtask(Part part) { return text_of(part).subtask; }

std::string subtask_letter(std::size_t i) {
    return std::string(1, static_cast<char>('a' + i)) + ")";
}

namespace {

// A part's text as a line, its formula ("x → ±∞") set as one, and a
// sentence's full stop after the formula as text.
document::Line line_of(std::string_view words) {
    const std::size_t formula = words.find("x \u2192");
    if (formula == std::string_view::npos) {
        return document::text(words);
    }
    std::string_view set = words.substr(formula);
    const bool stop = set.ends_with('.');
    set.remove_suffix(stop ? 1 : 0);
    document::Line line = document::text(words.substr(0, formula)).math(document::math(set));
    if (stop) {
        line.text(".");
    }
    return line;
}

}  // namespace

document::Line part_heading_line(Part part) { return line_of(part_heading(part)); }

document::Line part_subtask_line(Part part) { return line_of(part_subtask(part)); }

std::string task_sentence(Parts parts) {
    std::vector<std::string_view> named;
    for (const Part part : textbook_order) {
        if (parts.has(part) && part != Part::sketch) {
            named.push_back(text_of(part).in_sentence);
        }
    }
    const bool sketch = parts.has(Part::sketch);
    if (named.empty()) {
        return "Skizzieren Sie die Graphen der folgenden Funktionen.";
    }
    std::string sentence = "Untersuchen Sie die folgenden Funktionen auf ";
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i > 0) {
            sentence += i + 1 == named.size() ? " und " : ", ";
        }
        sentence += named[i];
    }
    return sentence + (sketch ? " und skizzieren Sie ihre Graphen." : ".");
}

}  // namespace solution
