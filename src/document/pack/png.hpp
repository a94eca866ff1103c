#pragma once

// A PNG file of a picture with a palette, written by hand: eight bits a
// pixel, each row filtered by the one above ("up"), so that the long runs of
// a graph's background compress to almost nothing.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace document {

using PaletteColour = std::array<std::uint8_t, 3>;  // red, green, blue

// `indices` holds width · height palette indices, row by row from the top;
// the palette at most 256 colours.
[[nodiscard]] std::string png_file(int width, int height, std::span<const PaletteColour> palette,
                                   std::span<const std::uint8_t> indices);

}  // namespace document
