#include "console/standard_streams.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace console {

bool DescriptorSource::ready() {
    pollfd request{fd_, POLLIN, 0};
    int result = 0;
    do {
        result = ::poll(&request, 1, 0);
    } while (result < 0 && errno == EINTR);
    // On a poll error the read itself will answer at once with an error.
    return result != 0;
}

namespace {

// A descriptor some other process left in non-blocking mode answers EAGAIN
// instead of waiting; wait here instead, as a blocking one would.
bool wait_until(int fd, short events) {
    pollfd request{fd, events, 0};
    int result = 0;
    do {
        result = ::poll(&request, 1, -1);
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

bool would_block(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

std::size_t DescriptorSource::read(char* into, std::size_t capacity) {
    for (;;) {
        const ssize_t got = ::read(fd_, into, capacity);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno == EINTR || (would_block(errno) && wait_until(fd_, POLLIN))) {
            continue;
        }
        read_error_ = errno;
        return 0;
    }
}

DescriptorSink::DescriptorSink(int fd, std::size_t preferred_pipe_size) : fd_(fd) {
    struct stat status {};
    if (preferred_pipe_size != 0 && ::fstat(fd_, &status) == 0 && S_ISFIFO(status.st_mode)) {
        const int current = ::fcntl(fd_, F_GETPIPE_SZ);
        if (current >= 0 && static_cast<std::size_t>(current) < preferred_pipe_size) {
            // Unprivileged processes may be refused above the system's limit.
            [[maybe_unused]] const int ignored =
                ::fcntl(fd_, F_SETPIPE_SZ, static_cast<int>(preferred_pipe_size));
        }
    }
}

int DescriptorSink::write(const char* bytes, std::size_t size) {
    while (size != 0) {
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0) {
            const int error = errno;
            if (error == EINTR || (would_block(error) && wait_until(fd_, POLLOUT))) {
                continue;
            }
            return error;
        }
        if (written == 0) {
            return EIO;  // no progress and no reason given
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

void report_write_error(int error_number) {
    constexpr std::string_view prefix = "aufgabengenerator: Schreibfehler: ";
    const std::string_view reason = std::strerror(error_number);
    char line[512];
    std::size_t size = 0;
    for (const std::string_view part : {prefix, reason, std::string_view("\n")}) {
        const std::size_t take = std::min(part.size(), sizeof line - size);
        std::memcpy(line + size, part.data(), take);
        size += take;
    }
    // Nothing is left to tell if standard error fails as well.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line, size);
}

}  // namespace console
