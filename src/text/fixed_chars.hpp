#pragma once

// Doubles in fixed notation with a given number of decimals, as
// std::to_chars(first, last, value, std::chars_format::fixed, precision)
// writes them: the exact binary value rounded half to even. Standard
// libraries without that overload (the WebAssembly build's) use
// fixed_to_chars, which gives the same characters; the others keep theirs.

#include <charconv>

namespace text {

// Precision 0 to max_fixed_precision.
inline constexpr int max_fixed_precision = 20;

[[nodiscard]] std::to_chars_result fixed_to_chars(char* first, char* last, double value,
                                                  int precision);

[[nodiscard]] inline std::to_chars_result to_fixed_chars(char* first, char* last, double value,
                                                         int precision) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
#else
    return fixed_to_chars(first, last, value, precision);
#endif
}

}  // namespace text
