#pragma once

// The checksums and the compression that zip and PNG files need, written by
// hand: the page is built without a zlib of its own.

#include <cstdint>
#include <string>
#include <string_view>

namespace document {

// CRC-32 as zip and PNG use it (polynomial 0xEDB88320), continued from
// `crc` over the bytes.
[[nodiscard]] std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

// The bytes in the zlib format, deflated with the fixed Huffman codes and
// repeats of the byte before (the long runs of a picture's background).
[[nodiscard]] std::string zlib_compressed(std::string_view bytes);

// Four bytes, the most significant first, as PNG and zlib store numbers.
void append_big_endian(std::string& out, std::uint32_t v);

}  // namespace document
