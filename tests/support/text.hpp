#pragma once

// Small text helpers shared by the tests and the fuzz targets.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// A sheet's HTML with only what is shown: each line spoken for screen
// readers (<span class="vorgelesen">, which holds no span) left out, and
// the shown line, hidden from them, unwrapped from its
// <span aria-hidden="true">.
inline std::string shown_only(const std::string& html) {
    constexpr std::string_view spoken = "<span class=\"vorgelesen\">";
    constexpr std::string_view hidden = "<span aria-hidden=\"true\">";
    constexpr std::string_view close = "</span>";
    std::string out;
    out.reserve(html.size());
    std::vector<bool> dropped;  // for each open span: whether its end is left out
    for (std::size_t at = 0; at < html.size();) {
        const std::string_view rest = std::string_view(html).substr(at);
        if (rest.starts_with(spoken)) {
            at = html.find(close, at) + close.size();
        } else if (rest.starts_with(hidden)) {
            dropped.push_back(true);
            at += hidden.size();
        } else if (rest.starts_with("<span")) {
            dropped.push_back(false);
            out += html[at++];
        } else if (rest.starts_with(close) && !dropped.empty()) {
            if (!dropped.back()) {
                out += close;
            }
            dropped.pop_back();
            at += close.size();
        } else {
            out += html[at++];
        }
    }
    return out;
}

// A sheet's text as shown, without the spans that only steer where a line
// may wrap.
inline std::string without_spans(std::string html) {
    html = shown_only(html);
    for (const std::string_view tag : {"<span class=\"formel\">", "<span class=\"intervall\">",
                                       "<span class=\"klammer\">", "</span>"}) {
        for (std::size_t at; (at = html.find(tag)) != std::string::npos;) {
            html.erase(at, tag.size());
        }
    }
    return html;
}

}  // namespace testing_support
