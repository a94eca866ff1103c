#include "document/pack/zip.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "document/pack/deflate.hpp"

namespace document {
namespace {

void append_little_endian(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((v >> (8U * static_cast<unsigned>(i))) & 0xFFU);
    }
}

// The end records of Zip64, which a zip needs for more than 65,535 entries or
// a directory beyond 4 GB: the classic end record then says only "see there".
void append_zip64_end(std::string& out, std::size_t start, std::uint64_t count,
                      std::uint64_t directory_size, std::uint64_t directory_offset) {
    const std::uint64_t record_offset = out.size() - start;
    append_little_endian(out, 0x06064B50U, 4);
    append_little_endian(out, 44, 8);  // the record's size after this field
    append_little_endian(out, 45, 2);  // made by: 4.5, the first with Zip64
    append_little_endian(out, 45, 2);  // needed: 4.5
    append_little_endian(out, 0, 4);   // this disk
    append_little_endian(out, 0, 4);   // the directory's disk
    append_little_endian(out, count, 8);
    append_little_endian(out, count, 8);
    append_little_endian(out, directory_size, 8);
    append_little_endian(out, directory_offset, 8);
    append_little_endian(out, 0x07064B50U, 4);  // the locator
    append_little_endian(out, 0, 4);
    append_little_endian(out, record_offset, 8);
    append_little_endian(out, 1, 4);  // disks in all
}

}  // namespace

std::string zip_archive(const std::vector<ZipEntry>& entries) {
    std::vector<ZipEntryView> views(entries.size());
    std::transform(entries.begin(), entries.end(), views.begin(), [](const ZipEntry& e) {
        return ZipEntryView{e.name, e.bytes};
    });
    std::string out;
    append_zip_archive(out, views);
    return out;
}

void append_zip_archive(std::string& out, const std::vector<ZipEntryView>& entries) {
    const std::size_t start = out.size();
    // A fixed time (1 January 1980, the format's first), so that the same
    // sheet gives the same bytes.
    constexpr std::uint32_t dos_time = 0;
    constexpr std::uint32_t dos_date = (1U << 5U) | 1U;  // year 0 after 1980, month 1, day 1
    std::string directory;
    const std::size_t bytes = std::accumulate(entries.begin(), entries.end(), std::size_t{0},
                                              [](std::size_t sum, const ZipEntryView& e) {
                                                  return sum + 30 + e.name.size() + e.bytes.size();
                                              });
    out.reserve(start + bytes + entries.size() * 46 + 100);
    for (const ZipEntryView& e : entries) {
        if (e.bytes.size() >= 0xFFFFFFFFU || out.size() - start >= 0xFFFFFFFFU) {
            throw std::length_error("zip entry beyond 4 GB");
        }
        const std::uint32_t crc = crc32(e.bytes);
        const auto size = static_cast<std::uint32_t>(e.bytes.size());
        const auto offset = static_cast<std::uint32_t>(out.size() - start);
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
    const std::uint64_t directory_offset = out.size() - start;
    const std::uint64_t count = entries.size();
    out += directory;
    constexpr std::uint64_t most_entries = 0xFFFF;
    constexpr std::uint64_t most_bytes = 0xFFFFFFFF;
    const bool zip64 =
        count >= most_entries || directory.size() >= most_bytes || directory_offset >= most_bytes;
    if (zip64) {
        append_zip64_end(out, start, count, directory.size(), directory_offset);
    }
    append_little_endian(out, 0x06054B50U, 4);
    append_little_endian(out, 0, 2);
    append_little_endian(out, 0, 2);
    append_little_endian(out, std::min(count, most_entries), 2);
    append_little_endian(out, std::min(count, most_entries), 2);
    append_little_endian(out, std::min<std::uint64_t>(directory.size(), most_bytes), 4);
    append_little_endian(out, std::min(directory_offset, most_bytes), 4);
    append_little_endian(out, 0, 2);
}

}  // namespace document
