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

// An entry by reference: its bytes are not copied until they are written.
struct ZipEntryView {
    std::string_view name;
    std::string_view bytes;
};

// A zip archive of the entries, each stored as it is, in the order given
// (a Word or OpenDocument reader wants its first entry first).
[[nodiscard]] std::string zip_archive(const std::vector<ZipEntry>& entries);
// The same appended to `out`, with no copy of an entry but the one in it.
void append_zip_archive(std::string& out, const std::vector<ZipEntryView>& entries);

}  // namespace document
