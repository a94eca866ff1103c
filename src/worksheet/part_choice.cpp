#include "worksheet/part_choice.hpp"

#include "console/shown_text.hpp"
#include "text/utf8.hpp"

namespace worksheet {

using console::in_quotes;
using console::shown_value_length;
namespace {

using console::in_quotes;
using console::shown_value_length;
using solution::part_name;
using solution::textbook_order;
using text::composed_umlauts;

std::string valid_names() {
    std::string names;
    for (const Part part : textbook_order) {
        names += std::string(part_name(part)) + ", ";
    }
    return names + "alle (alle au\u00DFer graph; statt kruemmung auch kr\u00FCmmung)";
}

}  // namespace

PartsChoice parse_parts(std::string_view typed, std::string_view option) {
    const std::string normalized = composed_umlauts(typed);
    std::string_view list = normalized;
    Parts parts;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (name.empty()) {
            return {std::nullopt, "in " + std::string(option) +
                                      " fehlt ein Teil; m\u00F6glich sind " + valid_names()};
        }
        if (name == "alle") {
            parts.add(Parts::all());
        } else if (name == "kr\u00FCmmung") {
            parts.add(Part::curvature);
        } else {
            bool known = false;
            for (const Part part : textbook_order) {
                if (name == part_name(part)) {
                    parts.add(part);
                    known = true;
                }
            }
            if (!known) {
                return {std::nullopt, "unbekannter Teil " + in_quotes(name, shown_value_length) +
                                          " in " + std::string(option) + "; m\u00F6glich sind " +
                                          valid_names()};
            }
        }
        if (comma == std::string_view::npos) {
            return {parts, ""};
        }
        list.remove_prefix(comma + 1);
    }
}

}  // namespace worksheet
