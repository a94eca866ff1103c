#pragma once

// Named files as byte sources and sinks: an input file, and an output that
// takes the place of its target only once it is complete. Paths are UTF-8.
// One implementation per system (files_posix.cpp, files_windows.cpp).

#include <cstdint>
#include <optional>
#include <string>

#include "console/standard_streams.hpp"

namespace console {

class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The system's error number when the file could not be opened, else 0.
    [[nodiscard]] int open_error() const { return open_error_; }
    [[nodiscard]] ByteSource& source() { return source_; }

private:
    int open_error_ = 0;  // set while handle_ is opened, so declared first
    NativeHandle handle_;
    DescriptorSource source_;
};

// Writes go to a new file beside the target, which replaces the target only
// when commit() succeeds; otherwise the target stays as it was and the new
// file is removed, also when the program is ended by SIGINT, SIGTERM, SIGHUP,
// SIGQUIT or SIGXFSZ. The new file keeps the mode of the target, and its
// owner and group where the user may set them. A symbolic link is followed: the file it leads to is
// replaced in its own folder, and the link stays. A target that is no regular file (a terminal,
// pipe or device), or is reached through /proc (/dev/stdout, /dev/fd/N), is written directly, as it
// cannot or must not be replaced. An existing file that the user may not write is refused and left
// alone.
class ReplacingOutput {
public:
    explicit ReplacingOutput(std::string target);
    ~ReplacingOutput();
    ReplacingOutput(const ReplacingOutput&) = delete;
    ReplacingOutput& operator=(const ReplacingOutput&) = delete;

    // The system's error number when no file could be made, else 0.
    [[nodiscard]] int open_error() const { return open_error_; }
    // The folder where the error lies in it, not in the file: the new file
    // beside the target could not be made there. Else empty.
    [[nodiscard]] const std::string& failed_folder() const { return failed_folder_; }
    [[nodiscard]] ByteSink& sink() { return sink_; }

    // Completes the file and puts it in place; returns 0 or the system's
    // error number.
    [[nodiscard]] int commit();

private:
    std::string target_;
    std::string destination_;  // the file that is replaced: the target, links followed
    std::string temporary_;    // empty when the target is written directly
    NativeHandle handle_;
    int open_error_ = 0;
    std::string failed_folder_;
    bool committed_ = false;
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    bool cut_at_end_ = false;  // a file written through: its old tail is cut by commit()
#endif
    DescriptorSink sink_;
};

// What tells two names of one file apart from two files: the device and
// inode (on Windows the volume and file index).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The regular file a path leads to, or an open handle; none where that is
// unknown or no regular file (a terminal or device may well be both read
// and written).
[[nodiscard]] std::optional<FileIdentity> identity_of(const std::string& path);
[[nodiscard]] std::optional<FileIdentity> identity_of(NativeHandle handle);

}  // namespace console
