#pragma once

// Small containers written by hand: a zip archive of stored entries (a Word
// or OpenDocument file), and the checksums and compression a PNG picture
// needs. Nothing here knows what the entries hold.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace document {

// CRC-32 as zip and PNG use it (polynomial 0xEDB88320), continued from
// `crc` over the bytes.
[[nodiscard]] std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

// The bytes in the zlib format, deflated with the fixed Huffman codes and
// repeats of the byte before (the long runs of a picture's background).
[[nodiscard]] std::string zlib_compressed(std::string_view bytes);

struct ZipEntry {
    std::string name;
    std::string bytes;
};

// A zip archive of the entries, each stored as it is, in the order given
// (a Word or OpenDocument reader wants its first entry first).
[[nodiscard]] std::string zip_archive(const std::vector<ZipEntry>& entries);

}  // namespace document
