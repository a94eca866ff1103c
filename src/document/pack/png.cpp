/*
 * Writes an image of palette indices as a complete PNG file. png_file filters the rows, has them
 * compressed as one zlib stream and wraps header, palette and pixels into chunks in the order the
 * format demands.
 */
#include "document/pack/png.hpp"

#include "document/pack/deflate.hpp"

namespace document {
namespace {

// The length counts the data alone, whereas the checksum covers the type as well; hence the two
// are joined before crc32 runs.
void chunk(std::string& out, std::string_view type, std::string_view data) {
    append_big_endian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    append_big_endian(out, crc32(typed));
}

}  // namespace

// Needs at least width times height indices, row by row from the top, and sizes that are not
// negative.
std::string png_file(int width, int height, std::span<const PaletteColour> palette,
                     std::span<const std::uint8_t> indices) {
    const auto columns = static_cast<std::size_t>(width);
    std::string rows;
    rows.reserve(indices.size() + static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        // Filter "up": a row like the one above becomes zeros, which
        // compress to nearly nothing.
        rows += '\x02';
        for (std::size_t x = 0; x < columns; ++x) {
            const std::uint8_t here = indices[y * columns + x];
            const std::uint8_t above = y == 0 ? std::uint8_t{0} : indices[(y - 1) * columns + x];
            // The difference wraps modulo 256, 2 below 5 giving 253, and a reader adds the row
            // above back the same way.
            rows += static_cast<char>(static_cast<std::uint8_t>(here - above));
        }
    }
    std::string header;
    append_big_endian(header, static_cast<std::uint32_t>(width));
    append_big_endian(header, static_cast<std::uint32_t>(height));
    // The length is given because the string would otherwise end at the first zero byte.
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette
    std::string colours;
    for (const PaletteColour& rgb : palette) {
        colours.append(rgb.begin(), rgb.end());
    }
    std::string out = "\x89PNG\r\n\x1A\n";
    chunk(out, "IHDR", header);
    chunk(out, "PLTE", colours);
    chunk(out, "IDAT", zlib_compressed(rows));
    chunk(out, "IEND", "");
    return out;
}

}  // namespace document
