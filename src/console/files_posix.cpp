#include "console/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace console {
namespace {

int open_for_reading(const std::string& path, int& error) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    error = fd < 0 ? errno : 0;
    return fd;
}

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a newly created file would get, or the target's own.
mode_t mode_for(const struct stat* existing) {
    if (existing != nullptr) {
        return existing->st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        handle_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    } else {
        std::string pattern = directory_of(target_) + "/." + name_of(target_) + ".XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        handle_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (handle_ >= 0) {
            temporary_ = name.data();
            if (::fchmod(handle_, mode_for(exists ? &existing : nullptr)) != 0) {
                open_error_ = errno;
            }
        }
    }
    if (handle_ < 0) {
        open_error_ = errno;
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
    // A file system may report a failed write only when the data reach the
    // disk or the file is closed.
    if (!temporary_.empty() && ::fsync(handle_) != 0) {
        return errno;
    }
    const int closed = ::close(handle_);
    handle_ = -1;
    if (closed != 0 && errno != EINTR) {
        return errno;
    }
    if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return errno;
    }
    committed_ = true;
    return 0;
}

}  // namespace console
