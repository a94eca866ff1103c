#pragma once

// The list of writers: each format a sheet is written in, with the name the
// command line and the page give it, the endings of its files, its media
// type and whether it is binary. Every other list of formats (the options,
// the help, the messages, the page) is taken from this one.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "document/sheet.hpp"

namespace document {

enum class Format : unsigned char { html, latex, docx };

struct FormatEntry {
    Format format = Format::html;
    std::string_view name;                    // "latex", as --format takes it
    std::array<std::string_view, 2> endings;  // of a file's name, the usual one first
    std::string_view media_type;
    bool binary = false;  // not text: never shown on a terminal
};

inline constexpr std::array<FormatEntry, 3> formats = {{
    {Format::html, "html", {".html", ".htm"}, "text/html;charset=utf-8", false},
    {Format::latex, "latex", {".tex", ".tex"}, "application/x-tex;charset=utf-8", false},
    {Format::docx,
     "docx",
     {".docx", ".docx"},
     "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
     true},
}};

inline constexpr Format default_format = Format::html;

[[nodiscard]] const FormatEntry& entry_of(Format format);

// The format of that name, if any.
[[nodiscard]] std::optional<Format> format_named(std::string_view name);

// The format a file's name asks for by its ending (in any case), if any.
[[nodiscard]] std::optional<Format> format_of_file(std::string_view file_name);

// A new writer of the format.
[[nodiscard]] std::unique_ptr<Writer> make_writer(Format format);

}  // namespace document
