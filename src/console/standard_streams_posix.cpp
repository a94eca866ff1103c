#include "console/standard_streams.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#ifdef __GLIBC__
#include <libintl.h>
#endif
#include <string_view>

namespace console {

NativeHandle standard_handle(int stream) { return stream; }

DescriptorSource::DescriptorSource(NativeHandle handle, bool /*crlf_as_lf*/) : handle_(handle) {}

bool DescriptorSource::ready() {
    pollfd request{handle_, POLLIN, 0};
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
        const ssize_t got = ::read(handle_, into, capacity);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno == EINTR || (would_block(errno) && wait_until(handle_, POLLIN))) {
            continue;
        }
        read_error_ = errno;
        return 0;
    }
}

DescriptorSink::DescriptorSink(NativeHandle handle, std::size_t preferred_pipe_size)
    : handle_(handle) {
    struct stat status {};
    if (preferred_pipe_size != 0 && ::fstat(handle_, &status) == 0 && S_ISFIFO(status.st_mode)) {
        const int current = ::fcntl(handle_, F_GETPIPE_SZ);
        if (current >= 0 && static_cast<std::size_t>(current) < preferred_pipe_size) {
            // Unprivileged processes may be refused above the system's limit.
            [[maybe_unused]] const int ignored =
                ::fcntl(handle_, F_SETPIPE_SZ, static_cast<int>(preferred_pipe_size));
        }
    }
}

int DescriptorSink::write(const char* bytes, std::size_t size) {
    while (size != 0) {
        const ssize_t written = ::write(handle_, bytes, size);
        if (written < 0) {
            const int error = errno;
            if (error == EINTR || (would_block(error) && wait_until(handle_, POLLOUT))) {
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

std::string error_text(int error) { return std::strerror(error); }

void use_language_of_user_for_error_texts() {
    // Without the user's locale the texts simply stay in English.
    if (std::setlocale(LC_MESSAGES, "") == nullptr) {
        return;
    }
#ifdef __GLIBC__
    // In UTF-8 whatever the character type of the locale, which stays "C".
    if (::bind_textdomain_codeset("libc", "UTF-8") == nullptr) {
        return;
    }
#endif
}

void write_to_standard_error(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::vector<std::string> command_line(int argc, char** argv) { return {argv, argv + argc}; }

// A POSIX terminal has no code page to set: the bytes go out as they are.
ConsoleCodePage::ConsoleCodePage(unsigned /*code_page*/) {}
ConsoleCodePage::~ConsoleCodePage() {}  // NOLINT(performance-trivially-destructible)

void show_progress(double /*done*/, double /*total*/) {}

bool standard_error_is_terminal() { return ::isatty(STANDARD_ERROR) == 1; }

bool standard_output_is_terminal() { return ::isatty(STANDARD_OUTPUT) == 1; }

}  // namespace console
