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
void append_zip64_end(std::string& out, std::uint64_t count, std::uint64_t directory_size,
                      std::uint64_t directory_offset) {
    const std::uint64_t record_offset = out.size();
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

// A fixed time (1 January 1980, the format's first), so that the same
// sheet gives the same bytes.
constexpr std::uint32_t dos_time = 0;
constexpr std::uint32_t dos_date = (1U << 5U) | 1U;  // year 0 after 1980, month 1, day 1
constexpr std::size_t local_header_size = 30;

// The fields a local header and its directory record share, from the
// version needed to the length of the extra field.
void append_entry_fields(std::string& out, std::size_t name_length, std::uint32_t crc,
                         std::uint64_t size) {
    append_little_endian(out, 20, 2);       // version needed: 2.0
    append_little_endian(out, 0x0800U, 2);  // names in UTF-8
    append_little_endian(out, 0, 2);        // stored
    append_little_endian(out, dos_time, 2);
    append_little_endian(out, dos_date, 2);
    append_little_endian(out, crc, 4);
    append_little_endian(out, size, 4);  // compressed
    append_little_endian(out, size, 4);
    append_little_endian(out, name_length, 2);
    append_little_endian(out, 0, 2);  // extra
}

// A local header, its checksum and sizes given or still 0.
void append_local_header(std::string& out, std::string_view name, std::uint32_t crc,
                         std::uint32_t size) {
    append_little_endian(out, 0x04034B50U, 4);
    append_entry_fields(out, name.size(), crc, size);
    out += name;
}

void put_little_endian(std::string& out, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((v >> (8U * i)) & 0xFFU);
    }
}

}  // namespace

void ZipWriter::add(std::string& out, std::string_view name, std::string_view bytes) {
    const std::size_t header = out.size();
    check_size(header, bytes.size());
    const std::uint32_t crc = crc32(bytes);
    append_local_header(out, name, crc, static_cast<std::uint32_t>(bytes.size()));
    out += bytes;
    list(name, crc, bytes.size(), header);
}

std::size_t ZipWriter::open(std::string& out, std::string_view name) {
    const std::size_t header = out.size();
    append_local_header(out, name, 0, 0);
    return header;
}

void ZipWriter::close(std::string& out, std::size_t header) {
    const std::size_t name_length =
        static_cast<std::uint8_t>(out[header + 26]) |
        (std::size_t{static_cast<std::uint8_t>(out[header + 27])} << 8U);
    const std::size_t begin = header + local_header_size + name_length;
    const std::string_view bytes = std::string_view(out).substr(begin);
    check_size(header, bytes.size());
    const std::uint32_t crc = crc32(bytes);
    put_little_endian(out, header + 14, crc);
    put_little_endian(out, header + 18, static_cast<std::uint32_t>(bytes.size()));
    put_little_endian(out, header + 22, static_cast<std::uint32_t>(bytes.size()));
    list(std::string_view(out).substr(header + local_header_size, name_length), crc, bytes.size(),
         header);
}

void ZipWriter::check_size(std::size_t header, std::size_t size) {
    if (size >= 0xFFFFFFFFU || header >= 0xFFFFFFFFU) {
        throw std::length_error("zip entry beyond 4 GB");
    }
}

void ZipWriter::list(std::string_view name, std::uint32_t crc, std::size_t size,
                     std::size_t header) {
    append_little_endian(directory_, 0x02014B50U, 4);
    append_little_endian(directory_, 20, 2);  // made by: 2.0
    append_entry_fields(directory_, name.size(), crc, size);
    append_little_endian(directory_, 0, 2);  // comment
    append_little_endian(directory_, 0, 2);  // disk
    append_little_endian(directory_, 0, 2);  // internal attributes
    append_little_endian(directory_, 0, 4);  // external attributes
    append_little_endian(directory_, header, 4);
    directory_ += name;
    ++count_;
}

void ZipWriter::finish(std::string& out) {
    const std::uint64_t directory_offset = out.size();
    out += directory_;
    constexpr std::uint64_t most_entries = 0xFFFF;
    constexpr std::uint64_t most_bytes = 0xFFFFFFFF;
    const bool zip64 =
        count_ >= most_entries || directory_.size() >= most_bytes || directory_offset >= most_bytes;
    if (zip64) {
        append_zip64_end(out, count_, directory_.size(), directory_offset);
    }
    append_little_endian(out, 0x06054B50U, 4);
    append_little_endian(out, 0, 2);
    append_little_endian(out, 0, 2);
    append_little_endian(out, std::min(count_, most_entries), 2);
    append_little_endian(out, std::min(count_, most_entries), 2);
    append_little_endian(out, std::min<std::uint64_t>(directory_.size(), most_bytes), 4);
    append_little_endian(out, std::min(directory_offset, most_bytes), 4);
    append_little_endian(out, 0, 2);
    directory_.clear();
    count_ = 0;
}

std::string zip_archive(const std::vector<ZipEntry>& entries) {
    const std::size_t bytes = std::accumulate(
        entries.begin(), entries.end(), std::size_t{0}, [](std::size_t sum, const ZipEntry& e) {
            return sum + local_header_size + e.name.size() + e.bytes.size();
        });
    std::string out;
    out.reserve(bytes + entries.size() * 46 + 100);
    ZipWriter zip;
    for (const ZipEntry& e : entries) {
        zip.add(out, e.name, e.bytes);
    }
    zip.finish(out);
    return out;
}

}  // namespace document
