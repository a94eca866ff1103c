#include "console/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string_view>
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

namespace {

// The temporary file of the output being written, for the signal handler:
// a fixed buffer, as a handler may not allocate. Its name has a fixed short
// length, so that it fits wherever a target's name fits.
constexpr std::string_view temporary_name = "/.aufgabenblatt-XXXXXX";
char temporary_path[PATH_MAX + temporary_name.size() + 1];
volatile sig_atomic_t temporary_exists = 0;
constexpr std::array<int, 5> interrupting_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ};

extern "C" void remove_temporary_and_end(int signal_number) {
    if (temporary_exists != 0) {
        ::unlink(temporary_path);
        temporary_exists = 0;
    }
    // Ends as the signal demands, now with its default action; should that
    // fail, there is nothing left to do in a handler but to end.
    if (::signal(signal_number, SIG_DFL) == SIG_ERR || ::raise(signal_number) != 0) {
        ::_exit(128 + signal_number);
    }
}

// Blocks the interrupting signals while the temporary file comes and goes.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        ::sigemptyset(&held);
        for (const int signal_number : interrupting_signals) {
            ::sigaddset(&held, signal_number);
        }
        ::sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_{};
};

void handle_interruptions() {
    for (const int signal_number : interrupting_signals) {
        struct sigaction current {};
        ::sigaction(signal_number, nullptr, &current);
        // A signal the caller chose to ignore (nohup) stays ignored.
        if (current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction handler {};
        handler.sa_handler = remove_temporary_and_end;
        ::sigemptyset(&handler.sa_mask);
        ::sigaction(signal_number, &handler, nullptr);
    }
}

std::string link_target(const std::string& path, int& error) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return {};
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// Where the output goes: the file that a chain of symbolic links leads to,
// or, where a link leads into /proc (/dev/stdout, /dev/fd/N), the target
// as given, which is then written through and never replaced.
struct Destination {
    std::string path;
    bool through_proc = false;
    int error = 0;
};

Destination follow_links(const std::string& target) {
    constexpr int most_links = 40;  // as the kernel's own limit
    Destination d{target};
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(d.path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return d;
        }
        if (links == most_links) {
            d.error = ELOOP;
            return d;
        }
        std::string next = link_target(d.path, d.error);
        if (d.error != 0) {
            return d;
        }
        if (!next.starts_with('/')) {
            next.insert(0, directory_of(d.path) + "/");
        }
        if (next.starts_with("/proc/")) {
            return {target, true, 0};
        }
        d.path = std::move(next);
    }
}

}  // namespace

ReplacingOutput::ReplacingOutput(std::string target)
    : target_(std::move(target)), handle_(-1), sink_(-1) {
    const Destination destination = follow_links(target_);
    if (destination.error != 0) {
        open_error_ = destination.error;
        return;
    }
    struct stat existing {};
    const bool exists = ::stat(destination.path.c_str(), &existing) == 0;
    if (destination.through_proc || (exists && !S_ISREG(existing.st_mode))) {
        // A terminal, pipe, device or a file opened by the caller: written
        // through, as it cannot or must not be replaced. A regular file is
        // cut after the sheet when it is complete (commit), so that a run
        // that fails before writing leaves it as it was.
        cut_at_end_ = exists && S_ISREG(existing.st_mode);
        handle_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        open_error_ = handle_ < 0 ? errno : 0;
        sink_ = DescriptorSink(handle_);
        return;
    }
    // A file the user may not write is left alone, as cp leaves it.
    if (exists && ::faccessat(AT_FDCWD, destination.path.c_str(), W_OK, AT_EACCESS) != 0) {
        open_error_ = errno;
        return;
    }
    const std::string pattern = directory_of(destination.path) + std::string(temporary_name);
    if (pattern.size() >= sizeof temporary_path) {
        open_error_ = ENAMETOOLONG;
        return;
    }
    {
        const SignalsHeld held;
        pattern.copy(temporary_path, pattern.size());
        temporary_path[pattern.size()] = '\0';
        handle_ = ::mkostemp(temporary_path, O_CLOEXEC);
        if (handle_ < 0) {
            open_error_ = errno;
            failed_folder_ = directory_of(destination.path);
            return;
        }
        temporary_ = temporary_path;
        destination_ = destination.path;
        temporary_exists = 1;
        handle_interruptions();
    }
    // The owner and group stay where the user may keep them (root may keep
    // both, an owner a group of their own); where not, the file becomes the
    // user's, as a copy would.
    if (exists && ::fchown(handle_, existing.st_uid, existing.st_gid) != 0) {
        static_cast<void>(::fchown(handle_, static_cast<uid_t>(-1), existing.st_gid));
    }
    if (::fchmod(handle_, mode_for(exists ? &existing : nullptr)) != 0) {
        open_error_ = errno;
    }
    sink_ = DescriptorSink(handle_);
}

ReplacingOutput::~ReplacingOutput() {
    if (handle_ >= 0) {
        ::close(handle_);
    }
    if (!committed_ && !temporary_.empty()) {
        const SignalsHeld held;
        ::unlink(temporary_.c_str());
        temporary_exists = 0;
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
    if (cut_at_end_) {
        const off_t end = ::lseek(handle_, 0, SEEK_CUR);
        if (end < 0 || ::ftruncate(handle_, end) != 0) {
            return errno;
        }
    }
    const int closed = ::close(handle_);
    handle_ = -1;
    if (closed != 0 && errno != EINTR) {
        return errno;
    }
    if (!temporary_.empty()) {
        const SignalsHeld held;
        if (::rename(temporary_.c_str(), destination_.c_str()) != 0) {
            return errno;
        }
        temporary_exists = 0;
    }
    committed_ = true;
    return 0;
}

std::optional<FileIdentity> identity_of(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileIdentity> identity_of(NativeHandle handle) {
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace console
