#pragma once

// Starting the program as a separate process with chosen standard streams.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <concepts>
#include <string>
#include <string_view>

namespace testing_support {

inline const char* const program_path = AUFGABENGENERATOR_PATH;

// An anonymous in-memory file holding the given bytes, positioned at 0.
inline int memory_file(std::string_view bytes) {
    const int fd = ::memfd_create("stream", MFD_CLOEXEC);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

inline std::string read_all(int fd) {
    ::lseek(fd, 0, SEEK_SET);
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Starts the program with the given descriptors as its standard streams; -1
// leaves that stream closed. Returns the child's pid.
inline pid_t spawn_program(int in, int out, int err, bool ignore_sigpipe = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);
        const int wanted[3] = {in, out, err};
        int moved[3];
        for (int i = 0; i < 3; ++i) {  // out of the way of 0..2 first
            moved[i] = wanted[i] < 0 ? -1 : ::fcntl(wanted[i], F_DUPFD_CLOEXEC, 10);
        }
        for (int i = 0; i < 3; ++i) {
            if (moved[i] < 0) {
                ::close(i);
            } else {
                ::dup2(moved[i], i);
            }
        }
        ::execl(program_path, program_path, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

inline int wait_status(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return 128 + WTERMSIG(status);
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program on input given as a file, standard output into a file,
// or into out_fd when that is given.
inline Outcome run_program(std::string_view input, int out_fd = -2) {
    const int in = memory_file(input);
    const int out = out_fd == -2 ? memory_file("") : out_fd;
    const int err = memory_file("");
    Outcome outcome;
    outcome.status = wait_status(spawn_program(in, out, err));
    if (out_fd == -2) {
        outcome.out = read_all(out);
        ::close(out);
    }
    outcome.err = read_all(err);
    ::close(in);
    ::close(err);
    return outcome;
}

inline std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Reads from fd into text until done(text) holds, the stream ends, or the
// time runs out. Returns whether done(text) holds.
template <typename Done>
requires std::predicate<Done&, const std::string&>
bool read_until(int fd, std::string& text, Done done,
                std::chrono::milliseconds patience = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done(text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd request{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&request, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[65536];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return done(text);
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Reads until text contains marker `wanted` times.
inline bool read_until(int fd, std::string& text, std::string_view marker, std::size_t wanted = 1) {
    return read_until(fd, text,
                      [&](const std::string& t) { return occurrences(t, marker) >= wanted; });
}

}  // namespace testing_support
