#pragma once

// printf-style formatting for exactly the conversions this program uses,
// with the format string parsed and checked against the arguments at compile
// time:
//   %d          a signed integer
//   %.0f %0.f   a double without decimals
//   %f %0f      a double with six decimals
// The output is byte for byte what C's printf gives, except that a negative
// zero is printed without its minus sign.

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "text/fixed_chars.hpp"

namespace console {

template <std::size_t N>
struct FormatString {
    char text[N]{};

    // Implicit, so that a string literal can stand as the template argument.
    // cppcheck-suppress noExplicitConstructor
    consteval FormatString(const char (&literal)[N]) {  // NOLINT(google-explicit-constructor)
        for (std::size_t i = 0; i < N; ++i) {
            text[i] = literal[i];
        }
    }

    [[nodiscard]] static constexpr std::size_t size() { return N - 1; }
};

// A text printed as it stands, checked at compile time to hold no
// conversion.
struct PlainText {
    const char* text;
    std::size_t size;

    // Implicit, so that a string literal can stand as the argument.
    template <std::size_t N>
    // cppcheck-suppress noExplicitConstructor
    consteval PlainText(const char (&literal)[N])  // NOLINT(google-explicit-constructor)
        : text(literal), size(N - 1) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (literal[i] == '%') {
                throw "a plain text holds no conversion: use print<format>(arguments)";
            }
        }
        if (size > max_plain_text_size) {
            throw "a plain text this long does not fit the output buffer";
        }
    }

    static constexpr std::size_t max_plain_text_size = 1024;
};

enum class Conversion : std::uint8_t { integer, whole, six_decimals };

// One literal run followed by one conversion; the last segment of a format
// has no conversion.
struct Segment {
    std::size_t literal_begin = 0;
    std::size_t literal_size = 0;
    Conversion conversion = Conversion::integer;
};

template <std::size_t ConversionCount>
struct ParsedFormat {
    std::array<Segment, ConversionCount + 1> segments{};
    std::size_t literal_total = 0;
};

namespace detail {

// Thrown only during constant evaluation, where it turns into a compile error
// that names the problem.
struct unsupported_conversion_in_format_string {};

template <FormatString F>
constexpr std::size_t count_conversions() {
    std::size_t count = 0;
    for (std::size_t i = 0; i < F.size(); ++i) {
        if (F.text[i] == '%') {
            ++count;
        }
    }
    return count;
}

// Returns the conversion starting at text[i] (just after '%') and its length.
constexpr std::pair<Conversion, std::size_t> parse_conversion(const char* text, std::size_t i,
                                                              std::size_t size) {
    auto rest_is = [&](const char* pattern) {
        std::size_t n = 0;
        while (pattern[n] != '\0') {
            if (i + n >= size || text[i + n] != pattern[n]) {
                return false;
            }
            ++n;
        }
        return true;
    };
    if (rest_is("d")) {
        return {Conversion::integer, 1};
    }
    if (rest_is(".0f") || rest_is("0.f")) {
        return {Conversion::whole, 3};
    }
    if (rest_is("0f")) {
        return {Conversion::six_decimals, 2};
    }
    if (rest_is("f")) {
        return {Conversion::six_decimals, 1};
    }
    throw unsupported_conversion_in_format_string{};
}

template <FormatString F>
constexpr auto parse_format() {
    constexpr std::size_t count = count_conversions<F>();
    ParsedFormat<count> parsed{};
    std::size_t segment = 0;
    std::size_t literal_begin = 0;
    std::size_t i = 0;
    while (i < F.size()) {
        if (F.text[i] != '%') {
            ++i;
            continue;
        }
        const auto [conversion, length] = parse_conversion(F.text, i + 1, F.size());
        parsed.segments[segment] = {literal_begin, i - literal_begin, conversion};
        parsed.literal_total += i - literal_begin;
        ++segment;
        i += 1 + length;
        literal_begin = i;
    }
    parsed.segments[segment] = {literal_begin, F.size() - literal_begin, Conversion::integer};
    parsed.literal_total += F.size() - literal_begin;
    return parsed;
}

template <Conversion C, typename T>
constexpr bool argument_fits() {
    if constexpr (C == Conversion::integer) {
        return std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>;
    } else {
        return std::same_as<T, double>;
    }
}

// The widest conversion: a finite double with six decimals needs at most
// 1 sign + 309 digits + point + 6 decimals.
inline constexpr std::size_t max_conversion_width = 320;

inline char* put_literal(char* out, const char* text, std::size_t size) {
    std::memcpy(out, text, size);
    return out + size;
}

// "00" "01" ... "99", for writing two digits at a time.
inline constexpr auto digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

inline char* put_integer(char* out, std::int64_t value) {
    // Exercises are full of small numbers; they take a short path.
    if (value > -1000 && value < 1000) {
        if (value < 0) {
            *out++ = '-';
            value = -value;
        }
        const auto small = static_cast<std::size_t>(value);
        if (small < 10) {
            *out = static_cast<char>('0' + small);
            return out + 1;
        }
        if (small < 100) {
            std::memcpy(out, digit_pairs.data() + 2 * small, 2);
            return out + 2;
        }
        *out = static_cast<char>('0' + small / 100);
        std::memcpy(out + 1, digit_pairs.data() + 2 * (small % 100), 2);
        return out + 3;
    }
    return std::to_chars(out, out + max_conversion_width, value).ptr;
}

// Whole doubles within the 64-bit range print exactly like the integer they
// hold, which is also what printf gives them; anything else takes the general
// exact path.
inline bool holds_int64(double value) {
    return value >= -9223372036854775808.0 && value < 9223372036854775808.0 &&
           static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

inline char* put_whole(char* out, double value) {
    if (holds_int64(value)) {
        return put_integer(out, static_cast<std::int64_t>(value));  // -0 becomes 0
    }
    return text::to_fixed_chars(out, out + max_conversion_width, value, 0).ptr;
}

inline char* put_six_decimals(char* out, double value) {
    if (holds_int64(value)) {
        out = put_integer(out, static_cast<std::int64_t>(value));  // -0 becomes 0
        return put_literal(out, ".000000", 7);
    }
    return text::to_fixed_chars(out, out + max_conversion_width, value, 6).ptr;
}

template <Conversion C, typename T>
inline char* put_conversion(char* out, T value) {
    if constexpr (C == Conversion::integer) {
        return put_integer(out, static_cast<std::int64_t>(value));
    } else if constexpr (C == Conversion::whole) {
        return put_whole(out, value);
    } else {
        return put_six_decimals(out, value);
    }
}

}  // namespace detail

// The most bytes format F can produce with any arguments.
template <FormatString F>
constexpr std::size_t max_formatted_size() {
    constexpr auto parsed = detail::parse_format<F>();
    return parsed.literal_total + (parsed.segments.size() - 1) * detail::max_conversion_width;
}

// Writes the formatted text at out, which must have room for
// max_formatted_size<F>() bytes, and returns the end of what was written.
template <FormatString F, typename... Args>
char* format_to(char* out, Args... args) {
    static constexpr auto parsed = detail::parse_format<F>();
    static_assert(parsed.segments.size() - 1 == sizeof...(Args),
                  "the number of arguments differs from the conversions of the format");
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        static_assert((detail::argument_fits<parsed.segments[I].conversion, Args>() && ...),
                      "an argument does not fit its conversion (%d takes 32 or 64-bit integers, "
                      "%f and %.0f take doubles)");
        ((out = detail::put_literal(out, F.text + parsed.segments[I].literal_begin,
                                    parsed.segments[I].literal_size),
          out = detail::put_conversion<parsed.segments[I].conversion>(out, args)),
         ...);
    }
    (std::index_sequence_for<Args...>{});
    constexpr Segment last = parsed.segments.back();
    return detail::put_literal(out, F.text + last.literal_begin, last.literal_size);
}

}  // namespace console
