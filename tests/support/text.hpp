#pragma once

// Small text helpers shared by the tests and the fuzz targets.

#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

// How often part occurs in text, overlapping occurrences included.
inline std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A sheet's text without the spans that only steer where a line may wrap.
inline std::string without_spans(std::string html) {
    for (const std::string_view tag : {"<span class=\"formel\">", "<span class=\"intervall\">",
                                       "<span class=\"klammer\">", "</span>"}) {
        for (std::size_t at; (at = html.find(tag)) != std::string::npos;) {
            html.erase(at, tag.size());
        }
    }
    return html;
}

}  // namespace testing_support
