#pragma once

// A zip archive of stored entries (a Word or OpenDocument file), written by
// hand. Nothing here knows what the entries hold.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace document {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

// A zip archive of the entries, each stored as it is, in the order given
// (a Word or OpenDocument reader wants its first entry first).
[[nodiscard]] std::string zip_archive(const std::vector<ZipEntry>& entries);

// The same entry by entry, into one string that is the whole archive from
// its first byte: an entry may be added whole, or opened and written in
// place, so that a large entry is never copied.
class ZipWriter {
public:
    void add(std::string& out, std::string_view name, std::string_view bytes);
    // Opens an entry whose bytes are all that is appended to `out` until
    // close; returns the place of its header, which close fills in.
    [[nodiscard]] std::size_t open(std::string& out, std::string_view name);
    void close(std::string& out, std::size_t header);
    // The directory and the end records (Zip64 where needed).
    void finish(std::string& out);

private:
    static void check_size(std::size_t header, std::size_t size);
    void list(std::string_view name, std::uint32_t crc, std::size_t size, std::size_t header);
    std::string directory_;
    std::uint64_t count_ = 0;
};

}  // namespace document
