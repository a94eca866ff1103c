#pragma once

// The console's connection to the operating system: the process's standard
// streams, its messages and its command line. One implementation per
// system (standard_streams_posix.cpp, standard_streams_windows.cpp) behind
// this header.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace console {

// What the system names an open file by: a descriptor, or a Windows handle.
#ifdef _WIN32
using NativeHandle = void*;
#else
using NativeHandle = int;
#endif

inline constexpr int STANDARD_INPUT = 0;
inline constexpr int STANDARD_OUTPUT = 1;
inline constexpr int STANDARD_ERROR = 2;

// The handle of standard input, output or error.
[[nodiscard]] NativeHandle standard_handle(int stream);

class DescriptorSource final : public ByteSource {
public:
    // With crlf_as_lf, a CR LF pair reads as one LF, as the standard input
    // of a Windows console program does; it has no effect elsewhere.
    explicit DescriptorSource(NativeHandle handle, bool crlf_as_lf = false);
    [[nodiscard]] bool ready() override;
    std::size_t read(char* into, std::size_t capacity) override;
    [[nodiscard]] int read_error() const override { return read_error_; }

private:
    NativeHandle handle_;
    int read_error_ = 0;
#ifdef _WIN32
    bool crlf_as_lf_;
    bool carriage_return_held_ = false;  // a CR whose next byte is not yet read
#endif
};

class DescriptorSink final : public ByteSink {
public:
    // Where the handle is a pipe, asks for a pipe buffer of
    // preferred_pipe_size so that whole output blocks pass at once; a
    // refusal changes nothing.
    explicit DescriptorSink(NativeHandle handle, std::size_t preferred_pipe_size = 0);
    // A reader that has gone away ends the process at once, without a word,
    // as a pipe's writer is ended on POSIX systems.
    int write(const char* bytes, std::size_t size) override;

private:
    NativeHandle handle_;
};

// The system's description of an error number from a read or write, UTF-8.
[[nodiscard]] std::string error_text(int error);

// From now on error_text speaks the user's language where the system has
// it (on POSIX systems the locale's LC_MESSAGES; numbers and every other
// part of the locale stay as they are).
void use_language_of_user_for_error_texts();

// Writes a whole text to standard error; nothing is left to tell if that
// fails too.
void write_to_standard_error(std::string_view text);

// One line on standard error: "aufgabengenerator: Schreibfehler: <reason>".
void report_write_error(int error);

// The command line as UTF-8 (on Windows from its UTF-16 form), program name
// first.
[[nodiscard]] std::vector<std::string> command_line(int argc, char** argv);

// How far a long piece of work has come: done of total steps, whole
// numbers. A page shows it as a progress bar; a console shows nothing.
void show_progress(double done, double total);

// Whether standard error is a terminal (a console window), where a line
// can be rewritten in place to show progress.
[[nodiscard]] bool standard_error_is_terminal();

// Whether standard output is a terminal, which shows bytes as characters.
[[nodiscard]] bool standard_output_is_terminal();

// Whether the program runs inside a web page, whose browser holds every
// byte it writes in memory.
#ifdef __EMSCRIPTEN__
inline constexpr bool inside_a_page = true;
#else
inline constexpr bool inside_a_page = false;
#endif

// While it lives, a console on standard output (and, for UTF-8, standard
// error) shows the given Windows code page: 1252 for the generator's
// Latin-1, 65001 for UTF-8. Files and pipes are not affected; elsewhere it
// does nothing.
class ConsoleCodePage {
public:
    explicit ConsoleCodePage(unsigned code_page);
    ~ConsoleCodePage();
    ConsoleCodePage(const ConsoleCodePage&) = delete;
    ConsoleCodePage& operator=(const ConsoleCodePage&) = delete;

    static constexpr unsigned LATIN1 = 1252;
    static constexpr unsigned UTF8 = 65001;

private:
    [[maybe_unused]] unsigned previous_ = 0;  // 0: nothing to restore; only Windows has one
};

}  // namespace console
