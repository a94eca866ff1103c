// The hand-written deflate, checksums and PNG files against the host's zlib
// and libpng: the same random input through ours and the reference, the
// answers compared.

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "document/pack/deflate.hpp"
#include "document/pack/png.hpp"

namespace {

// Random bytes as a picture or a file has them: runs of one byte (some
// longer than deflate's longest repeat, 258), bytes of a small alphabet,
// and bytes of any value.
std::string random_bytes(std::mt19937& random) {
    std::uniform_int_distribution<int> size_of(0, 70'000);
    std::uniform_int_distribution<int> kind_of(0, 2);
    std::uniform_int_distribution<int> byte_of(0, 255);
    std::uniform_int_distribution<int> run_of(1, 700);
    const auto size = static_cast<std::size_t>(size_of(random) >> kind_of(random) * 4);
    std::string bytes;
    while (bytes.size() < size) {
        switch (kind_of(random)) {
            case 0:
                bytes.append(static_cast<std::size_t>(run_of(random)),
                             static_cast<char>(byte_of(random)));
                break;
            case 1:
                bytes += static_cast<char>('a' + byte_of(random) % 3);
                break;
            default:
                bytes += static_cast<char>(byte_of(random));
        }
    }
    bytes.resize(size);
    return bytes;
}

std::string inflated(const std::string& compressed, std::size_t expected_size) {
    std::string out(expected_size + 1, '\0');
    uLongf size = static_cast<uLongf>(out.size());
    const int status = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                                  reinterpret_cast<const Bytef*>(compressed.data()),
                                  static_cast<uLong>(compressed.size()));
    EXPECT_EQ(Z_OK, status);
    out.resize(size);
    return out;
}

TEST(Deflate, ZlibInflatesWhatWeDeflateAndAgreesOnTheChecksums) {
    std::mt19937 random(20270102);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = random_bytes(random);
        if (round == 0) {
            bytes.clear();
        }
        const std::string compressed = document::zlib_compressed(bytes);
        ASSERT_EQ(bytes, inflated(compressed, bytes.size())) << "round " << round;
        const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
        const auto size = static_cast<uInt>(bytes.size());
        EXPECT_EQ(::crc32(0, data, size), document::crc32(bytes));
        // The zlib stream ends with the Adler-32 of the bytes, as zlib counts it.
        const std::string tail = compressed.substr(compressed.size() - 4);
        std::uint32_t adler = 0;
        for (const char c : tail) {
            adler = (adler << 8U) | static_cast<std::uint8_t>(c);
        }
        EXPECT_EQ(::adler32(1, data, size), adler);
        // Continued over two pieces, the same as zlib's over the whole.
        const std::size_t cut = bytes.size() / 3;
        EXPECT_EQ(::crc32(0, data, size),
                  document::crc32(std::string_view(bytes).substr(cut),
                                  document::crc32(std::string_view(bytes).substr(0, cut))));
    }
}

// libpng reads each pixel of our file as the palette's colour of its index.
TEST(Png, LibpngReadsEachPixelAsItsPaletteColour) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side_of(1, 300);
    std::uniform_int_distribution<int> colours_of(1, 256);
    std::uniform_int_distribution<int> byte_of(0, 255);
    for (int round = 0; round < 60; ++round) {
        const int width = side_of(random);
        const int height = side_of(random);
        std::vector<document::PaletteColour> palette(static_cast<std::size_t>(colours_of(random)));
        for (document::PaletteColour& c : palette) {
            c = {static_cast<std::uint8_t>(byte_of(random)),
                 static_cast<std::uint8_t>(byte_of(random)),
                 static_cast<std::uint8_t>(byte_of(random))};
        }
        // Rows that repeat the one above now and then, as a graph's do.
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height));
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const bool copy = i >= static_cast<std::size_t>(width) && byte_of(random) < 128;
            indices[i] = copy ? indices[i - static_cast<std::size_t>(width)]
                              : static_cast<std::uint8_t>(byte_of(random) % palette.size());
        }
        const std::string file = document::png_file(width, height, palette, indices);

        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_NE(0, png_image_begin_read_from_memory(&image, file.data(), file.size()))
            << image.message;
        EXPECT_EQ(static_cast<png_uint_32>(width), image.width);
        EXPECT_EQ(static_cast<png_uint_32>(height), image.height);
        image.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_NE(0, png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
            << image.message;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const document::PaletteColour& expected = palette[indices[i]];
            ASSERT_EQ(expected[0], pixels[3 * i]) << "round " << round << ", pixel " << i;
            ASSERT_EQ(expected[1], pixels[3 * i + 1]);
            ASSERT_EQ(expected[2], pixels[3 * i + 2]);
        }
    }
}

}  // namespace
