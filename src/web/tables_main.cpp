// Writes the script of the page's tables (the kinds of task, the parts and
// their default points, the formats, the groups) from the program's own
// tables, so that the page never keeps a copy of them. Run by the web build
// with Node.js; its output goes into the page before the page's script.

#include <cstdio>
#include <string>
#include <string_view>

#include "document/writers/writers.hpp"
#include "solution/parts.hpp"
#include "worksheet/class_test.hpp"
#include "worksheet/help.hpp"
#include "worksheet/options.hpp"
#include "worksheet/task_choice.hpp"

namespace {

// A JavaScript string literal of UTF-8 text.
std::string js_string(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            out += '\\';
        }
        if (c == '<') {
            out += "\\x3C";  // never "</script" inside the page's script
            continue;
        }
        out += c;
    }
    return out + "'";
}

}  // namespace

int main() {
    std::string out =
        "// Made by the build from the program's tables (src/web/tables_main.cpp).\n"
        "const PROGRAM_TABLES = Object.freeze({\n";
    out += "  kinds: [";
    for (const worksheet::TaskKind kind : worksheet::task_kinds) {
        out += "[" + js_string(worksheet::task_kind_name(kind)) + ", " +
               js_string(worksheet::task_kind_label(kind)) + "], ";
    }
    out += "],\n  parts: [";
    for (const solution::Part part : solution::textbook_order) {
        out += "[" + js_string(solution::part_name(part)) + ", " +
               std::to_string(worksheet::default_points[static_cast<std::size_t>(part)]) + "], ";
    }
    out += "],\n  defaultPoints: " + js_string(worksheet::default_points_text()) + ",\n";
    out += "  formats: {";
    for (const document::FormatEntry& f : document::formats) {
        out += js_string(f.name) + ": { ending: " + js_string(f.endings[0].substr(1)) +
               ", type: " + js_string(f.media_type) + ", binary: " + (f.binary ? "true" : "false") +
               " }, ";
    }
    out += "},\n  mostGroups: " + std::to_string(worksheet::most_groups) + ",\n});\n";
    return std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
