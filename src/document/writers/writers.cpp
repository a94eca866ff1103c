/*
 * Looks formats up in the table of writers.hpp, by enumerator, by name or by the ending of a
 * file's name, and creates the writer of a format. The two lookups by text give nullopt where no
 * row matches.
 */
#include "document/writers/writers.hpp"

#include <algorithm>
#include <string>

#include "document/writers/docx.hpp"
#include "document/writers/html.hpp"
#include "document/writers/latex.hpp"

namespace document {

const FormatEntry& entry_of(Format format) {
    // The result of the search is dereferenced unchecked, so each Format needs its row in formats.
    return *std::find_if(formats.begin(), formats.end(),
                         [&](const FormatEntry& f) { return f.format == format; });
}

std::optional<Format> format_named(std::string_view name) {
    const auto named = std::find_if(formats.begin(), formats.end(),
                                    [&](const FormatEntry& f) { return f.name == name; });
    return named == formats.end() ? std::nullopt : std::optional(named->format);
}

std::optional<Format> format_of_file(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    // The ending keeps its dot, as the table's endings do: "a.b.TEX" gives ".tex". A name without
    // a dot gives an empty ending, which matches no row.
    std::string ending(file_name.substr(dot == std::string_view::npos ? file_name.size() : dot));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    const auto named = std::find_if(formats.begin(), formats.end(), [&](const FormatEntry& f) {
        return std::find(f.endings.begin(), f.endings.end(), ending) != f.endings.end();
    });
    return named == formats.end() ? std::nullopt : std::optional(named->format);
}

std::unique_ptr<Writer> make_writer(Format format) {
    switch (format) {
        case Format::latex:
            return std::make_unique<latex::SheetWriter>();
        case Format::docx:
            return std::make_unique<docx::SheetWriter>();
        case Format::html:
            break;
    }
    return std::make_unique<html::SheetWriter>();
}

}  // namespace document
