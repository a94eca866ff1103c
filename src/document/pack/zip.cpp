#include "document/pack/zip.hpp"

#include <stdexcept>

#include "document/pack/deflate.hpp"

namespace document {
namespace {

void append_little_endian(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((v >> (8U * static_cast<unsigned>(i))) & 0xFFU);
    }
}

}  // namespace

std::string zip_archive(const std::vector<ZipEntry>& entries) {
    // A fixed time (1 January 1980, the format's first), so that the same
    // sheet gives the same bytes.
    constexpr std::uint32_t dos_time = 0;
    constexpr std::uint32_t dos_date = (1U << 5U) | 1U;  // year 0 after 1980, month 1, day 1
    std::string out;
    std::string directory;
    for (const ZipEntry& e : entries) {
        if (e.bytes.size() >= 0xFFFFFFFFU || out.size() >= 0xFFFFFFFFU) {
            throw std::length_error("zip entry beyond 4 GB");
        }
        const std::uint32_t crc = crc32(e.bytes);
        const auto size = static_cast<std::uint32_t>(e.bytes.size());
        const auto offset = static_cast<std::uint32_t>(out.size());
        const auto name_length = static_cast<std::uint32_t>(e.name.size());
        append_little_endian(out, 0x04034B50U, 4);
        append_little_endian(out, 20, 2);       // version needed: 2.0
        append_little_endian(out, 0x0800U, 2);  // names in UTF-8
        append_little_endian(out, 0, 2);        // stored
        append_little_endian(out, dos_time, 2);
        append_little_endian(out, dos_date, 2);
        append_little_endian(out, crc, 4);
        append_little_endian(out, size, 4);
        append_little_endian(out, size, 4);
        append_little_endian(out, name_length, 2);
        append_little_endian(out, 0, 2);
        out += e.name;
        out += e.bytes;

        append_little_endian(directory, 0x02014B50U, 4);
        append_little_endian(directory, 20, 2);  // made by: 2.0
        append_little_endian(directory, 20, 2);
        append_little_endian(directory, 0x0800U, 2);
        append_little_endian(directory, 0, 2);
        append_little_endian(directory, dos_time, 2);
        append_little_endian(directory, dos_date, 2);
        append_little_endian(directory, crc, 4);
        append_little_endian(directory, size, 4);
        append_little_endian(directory, size, 4);
        append_little_endian(directory, name_length, 2);
        append_little_endian(directory, 0, 2);  // extra
        append_little_endian(directory, 0, 2);  // comment
        append_little_endian(directory, 0, 2);  // disk
        append_little_endian(directory, 0, 2);  // internal attributes
        append_little_endian(directory, 0, 4);  // external attributes
        append_little_endian(directory, offset, 4);
        directory += e.name;
    }
    const auto directory_offset = static_cast<std::uint32_t>(out.size());
    const auto count = static_cast<std::uint32_t>(entries.size());
    out += directory;
    append_little_endian(out, 0x06054B50U, 4);
    append_little_endian(out, 0, 2);
    append_little_endian(out, 0, 2);
    append_little_endian(out, count, 2);
    append_little_endian(out, count, 2);
    append_little_endian(out, static_cast<std::uint32_t>(directory.size()), 4);
    append_little_endian(out, directory_offset, 4);
    append_little_endian(out, 0, 2);
    return out;
}

}  // namespace document
