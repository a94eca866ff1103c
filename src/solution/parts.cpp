/*
 * Puts the parts a sheet asks for into words: command-line names, headings, sub-tasks and the one
 * sentence of a sheet, and builds the ready-made sets of parts. The word tables are indexed by a
 * part's numeric value, so they depend on textbook_order having the order of the enum. A set of
 * parts is only a mask without an order, so whatever lists its parts walks textbook_order and asks
 * has() for each.
 */
#include "solution/parts.hpp"

#include <algorithm>
#include <vector>

#include "solution/wording_de.hpp"

namespace solution {
namespace {

// The command-line names of the parts, in their order.
constexpr std::array<std::string_view, textbook_order.size()> part_names = {
    "steckbrief",        "definitionsbereich", "symmetrie",    "unendlich",
    "y-achse",           "nullstellen",        "extrempunkte", "wendepunkte",
    "monotonie",         "kruemmung",          "tangente",     "normale",
    "wendetangente",     "steigung",           "beruehrung",   "von-aussen",
    "schnittwinkel",     "stammfunktion",      "integral",     "flaeche",
    "flaeche-intervall", "flaeche-zwischen",   "graph"};
// part_name and text_of index with the enum's value and no bounds check. A part put in the middle
// of the enum therefore needs its entry at the same place in textbook_order, part_names and
// part_words. The assertion compares sizes and the enum's order; it can't see two names swapped.
static_assert(wording::part_words.size() == textbook_order.size() && parts_in_their_order(),
              "the words of every part, in their order");

const wording::PartWords& text_of(Part part) {
    return wording::part_words[static_cast<std::size_t>(part)];
}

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
        // is_discussion_part counts the sketch in, so the sketch has to be excluded by name.
        if (part != Part::sketch && is_discussion_part(part)) {
            parts.add(part);
        }
    }
    return parts;
}

Parts Parts::tangent_standard() {
    Parts parts;
    parts.add(Part::tangent);
    parts.add(Part::normal);
    return parts;
}

Parts Parts::area_standard() {
    Parts parts;
    parts.add(Part::antiderivative);
    parts.add(Part::integral);
    parts.add(Part::area);
    return parts;
}

Parts Parts::reconstruction_standard() {
    Parts parts;
    parts.add(Part::reconstruction);
    return parts;
}

// The reconstruction counts here too, since it lies outside the range from domain to curvature.
bool Parts::any_with_givens() const {
    return std::any_of(textbook_order.begin(), textbook_order.end(),
                       [&](Part part) { return !is_discussion_part(part) && has(part); });
}

bool Parts::needs_derivatives() const {
    return std::any_of(textbook_order.begin(), textbook_order.end(),
                       [&](Part part) { return needs_derivatives_part(part) && has(part); });
}

std::string_view part_name(Part part) { return part_names[static_cast<std::size_t>(part)]; }

std::string_view part_heading(Part part) { return text_of(part).heading; }

std::string_view part_subtask(Part part) { return text_of(part).subtask; }

// i = 2 gives the letter c. The letters come from 'a' + i, so i has to stay below 26.
std::string subtask_letter(std::size_t i) {
    return document::phrase_words(wording::subtask_letter,
                                  {std::string(1, static_cast<char>('a' + i))});
}

namespace {

// A part's text as a line, its formula ("x → ±∞") set as one, and a
// sentence's full stop after the formula as text.
document::Line line_of(std::string_view words) {
    const std::size_t formula = words.find(wording::formula_in_words);
    if (formula == std::string_view::npos) {
        return document::text(words);
    }
    // Everything from the formula's start to the end of the words is set as math, so a part's text
    // may have nothing but a full stop after its formula.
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

// Sorts the parts into those to determine and those to examine, each list in textbook order, and
// picks the sentence by which lists are filled and whether a sketch is asked. The sketch is in
// neither list, as the sentence patterns name it themselves.
std::string task_sentence(Parts parts) {
    std::vector<std::string_view> determined;
    std::vector<std::string_view> examined;
    for (const Part part : textbook_order) {
        if (parts.has(part) && part != Part::sketch) {
            (text_of(part).examined ? examined : determined).push_back(text_of(part).in_sentence);
        }
    }
    const auto listed = [](const std::vector<std::string_view>& named) {
        std::string list;
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (i > 0) {
                // Of three names, the second follows list_between and the third list_last; of two,
                // the second follows list_last.
                list += i + 1 == named.size() ? wording::list_last : wording::list_between;
            }
            list += named[i];
        }
        return list;
    };
    const bool sketch = parts.has(Part::sketch);
    // Reached with the sketch alone, and also with an empty set of parts.
    if (determined.empty() && examined.empty()) {
        return std::string(wording::sketch_task);
    }
    if (determined.empty()) {
        return document::phrase_words(
            sketch ? wording::examine_and_sketch_task : wording::examine_task, {listed(examined)});
    }
    if (examined.empty()) {
        return document::phrase_words(
            sketch ? wording::determine_and_sketch_task : wording::determine_task,
            {listed(determined)});
    }
    return document::phrase_words(
        sketch ? wording::determine_examine_and_sketch_task : wording::determine_and_examine_task,
        {listed(determined), listed(examined)});
}

}  // namespace solution
