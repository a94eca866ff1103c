#pragma once

// Small text helpers shared by the tests and the fuzz targets.

#include <cstddef>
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

}  // namespace testing_support
