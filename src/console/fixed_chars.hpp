#pragma once

// Doubles in fixed notation with a given number of decimals, as
// std::to_chars(first, last, value, std::chars_format::fixed, precision)
// writes them: the exact binary value rounded half to even. Standard
// libraries without that overload (the WebAssembly build's) use
// fixed_to_chars, which gives the same characters; the others keep theirs.

#include <charconv>
#include <cstddef>
#include <memory>

namespace console {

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

// An uninitialized buffer of bytes, as std::make_unique_for_overwrite gives.
[[nodiscard]] inline std::unique_ptr<char[]> byte_buffer(std::size_t size) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<char[]>(size);
#else
    return std::unique_ptr<char[]>(new char[size]);  // NOLINT(modernize-make-unique): no zeroing
#endif
}

}  // namespace console
