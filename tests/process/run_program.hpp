#pragma once

// Starting the program as a separate process with chosen standard streams.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "support/text.hpp"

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

// Starts a command (program path, then its arguments) with the given
// descriptors as its standard streams; -1 leaves that stream closed. Returns
// the child's pid. The child is spawned without copying this process, so its
// peak memory is its own.
inline pid_t spawn_command(const std::vector<std::string>& command, int in, int out, int err,
                           bool ignore_sigpipe = false) {
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    const int wanted[3] = {in, out, err};
    for (int fd = 0; fd < 3; ++fd) {
        if (wanted[fd] < 0) {
            ::posix_spawn_file_actions_addclose(&actions, fd);
        } else {
            ::posix_spawn_file_actions_adddup2(&actions, wanted[fd], fd);
        }
    }
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t defaults;
    ::sigemptyset(&defaults);
    if (!ignore_sigpipe) {
        ::sigaddset(&defaults, SIGPIPE);
    }
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // An ignored signal stays ignored across exec.
    struct sigaction previous {};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (ignore_sigpipe) {
        ::sigaction(SIGPIPE, &ignore, &previous);
    }
    pid_t pid = -1;
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    if (ignore_sigpipe) {
        ::sigaction(SIGPIPE, &previous, nullptr);
    }
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// The generator, which takes no arguments.
inline pid_t spawn_program(int in, int out, int err, bool ignore_sigpipe = false) {
    return spawn_command({program_path}, in, out, err, ignore_sigpipe);
}

// Waits for the child; its peak resident memory in KiB goes to peak_kib,
// the signal that ended it (or 0) to signal_number, the processor time it
// used to cpu_seconds. Like a shell, returns 128 + that signal as the
// status.
inline int wait_status(pid_t pid, long* peak_kib = nullptr, int* signal_number = nullptr,
                       double* cpu_seconds = nullptr) {
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (peak_kib != nullptr) {
        *peak_kib = usage.ru_maxrss;
    }
    if (cpu_seconds != nullptr) {
        *cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    if (signal_number != nullptr) {
        *signal_number = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return 128 + WTERMSIG(status);
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
    long peak_kib = 0;
    int signal = 0;            // the signal that ended the command, or 0
    double cpu_seconds = 0.0;  // processor time, whatever else the machine did
};

inline constexpr int captured = -2;

// Runs the program with the given descriptors as standard input and output;
// `captured` stands for a fresh file whose contents end up in the outcome,
// -1 for a closed stream.
inline Outcome run_command_on(const std::vector<std::string>& command, int in, int out_fd) {
    const int out = out_fd == captured ? memory_file("") : out_fd;
    const int err = memory_file("");
    Outcome outcome;
    outcome.status = wait_status(spawn_command(command, in, out, err), &outcome.peak_kib,
                                 &outcome.signal, &outcome.cpu_seconds);
    if (out_fd == captured) {
        outcome.out = read_all(out);
        ::close(out);
    }
    outcome.err = read_all(err);
    ::close(err);
    return outcome;
}

inline Outcome run_program_on(int in, int out_fd) {
    return run_command_on({program_path}, in, out_fd);
}

// Runs a command on input given as a file.
inline Outcome run_command(const std::vector<std::string>& command, std::string_view input,
                           int out_fd = captured) {
    const int in = memory_file(input);
    Outcome outcome = run_command_on(command, in, out_fd);
    ::close(in);
    return outcome;
}

// Runs the generator on input given as a file.
inline Outcome run_program(std::string_view input, int out_fd = captured) {
    return run_command({program_path}, input, out_fd);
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

// The program between two pipes: the test types into its input and reads its
// output as a person at a console would.
class PipedProgram {
public:
    // With nonblocking_ends, the program's own ends of both pipes are in
    // non-blocking mode, as another process may have left them.
    explicit PipedProgram(bool nonblocking_ends = false) {
        // A program that ends early must fail the test, not kill it.
        ::signal(SIGPIPE, SIG_IGN);
        int to_program[2];
        int from_program[2];
        ready_ = ::pipe2(to_program, O_CLOEXEC) == 0 && ::pipe2(from_program, O_CLOEXEC) == 0;
        if (ready_ && nonblocking_ends) {
            ready_ = ::fcntl(to_program[0], F_SETFL, O_NONBLOCK) == 0 &&
                     ::fcntl(from_program[1], F_SETFL, O_NONBLOCK) == 0;
        }
        if (ready_) {
            pid_ = spawn_program(to_program[0], from_program[1], STDERR_FILENO);
            ::close(to_program[0]);
            ::close(from_program[1]);
            input_ = to_program[1];
            output_ = from_program[0];
            ready_ = pid_ > 0;
        }
    }
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;
    ~PipedProgram() {
        close_input();
        if (output_ >= 0) {
            ::close(output_);
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait_status(pid_);
        }
    }

    [[nodiscard]] bool started() const { return ready_; }
    [[nodiscard]] pid_t pid() const { return pid_; }
    [[nodiscard]] const std::string& screen() const { return screen_; }

    // Types the whole text; false when the program no longer reads.
    bool type(std::string_view text) {
        while (!text.empty()) {
            const ssize_t n = ::write(input_, text.data(), text.size());
            if (n <= 0) {
                return false;
            }
            text.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    void close_input() {
        if (input_ >= 0) {
            ::close(input_);
            input_ = -1;
        }
    }

    template <typename Done>
    requires std::predicate<Done&, const std::string&>
    bool read_until(Done done) { return testing_support::read_until(output_, screen_, done); }

    bool read_until(std::string_view marker, std::size_t wanted = 1) {
        return testing_support::read_until(output_, screen_, marker, wanted);
    }

    // Ends the input, reads what is still printed and waits for the end.
    // Returns the exit status; what came after the earlier reads is in rest.
    int finish(std::string* rest = nullptr) {
        close_input();
        const std::size_t seen = screen_.size();
        read_until([](const std::string&) { return false; });
        if (rest != nullptr) {
            *rest = screen_.substr(seen);
        }
        const int status = wait_status(pid_);
        pid_ = -1;
        return status;
    }

private:
    bool ready_ = false;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string screen_;
};

}  // namespace testing_support
