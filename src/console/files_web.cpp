// Files inside a web page: the module's own file system in memory, which
// the page may fill and read back. No links, signals or other users to
// guard against there.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/files.hpp"

namespace console {
namespace {

// error is set on both outcomes, to errno or to 0, so the caller need not clear it first.
int open_for_reading(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    error = fd < 0 ? errno : 0;
    return fd;
}

// The result is tested first because status holds nothing useful after a failed call. Directories
// and devices get no identity. Inode numbers repeat across devices, so only the pair names a file.
std::optional<FileIdentity> identity_from(int result, const struct stat& status) {
    if (result != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : handle_(open_for_reading(path, open_error_)), source_(handle_) {}

InputFile::~InputFile() {
    if (handle_ >= 0) {
        ::close(handle_);
    }
}

ReplacingOutput::ReplacingOutput(std::string target)
    : target_(std::move(target)), handle_(-1), sink_(-1) {
    destination_ = target_;
    temporary_ = target_ + ".aufgabenblatt-neu";
    // O_EXCL makes the open fail if the temporary name is already there, so a file left by someone
    // else is not overwritten.
    handle_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (handle_ < 0) {
        open_error_ = errno;
        // An empty name tells the destructor that there is nothing of its own to unlink.
        temporary_.clear();
        return;
    }
    sink_ = DescriptorSink(handle_);
}

ReplacingOutput::~ReplacingOutput() {
    if (handle_ >= 0) {
        ::close(handle_);
    }
    if (!committed_ && !temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

int ReplacingOutput::commit() {
    if (open_error_ != 0) {
        return open_error_;
    }
    const int closed = ::close(handle_);
    // Reset before the result is checked, so that the destructor does not close the descriptor
    // again.
    handle_ = -1;
    if (closed != 0) {
        return errno;
    }
    // Source and destination share a folder, so this is a plain rename that replaces an existing
    // target in one step. If it fails, committed_ stays false and the destructor removes the
    // temporary file.
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        return errno;
    }
    committed_ = true;
    return 0;
}

std::optional<FileIdentity> identity_of(const std::string& path) {
    struct stat status {};
    const int result = ::stat(path.c_str(), &status);
    return identity_from(result, status);
}

std::optional<FileIdentity> identity_of(NativeHandle handle) {
    struct stat status {};
    const int result = ::fstat(handle, &status);
    return identity_from(result, status);
}

}  // namespace console
