// The console inside a web page (WebAssembly). The page's script supplies
// the standard streams as functions on the module object:
//   Module.inputReady()              true when a read would return at once
//   Module.readInput(address, size)  bytes read, 0 at end of input; it may
//                                    wait for the user (Asyncify)
//   Module.writeOutput(address, size), Module.writeMessages(address, size)
//   Module.showProgress(done, total)
// Files other than the standard streams live in the module's own file
// system (files_web.cpp).

#include <emscripten.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/standard_streams.hpp"

namespace {

// clang-format off
EM_JS(int, page_input_ready, (), {
    return Module.inputReady ? (Module.inputReady() ? 1 : 0) : 1;
});
EM_JS(int, page_read_input, (char* into, int capacity), {
    return Module.readInput ? Module.readInput(into, capacity) : 0;
});
EM_JS(void, page_write_output, (const char* bytes, int size), {
    Module.writeOutput(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, page_write_messages, (const char* bytes, int size), {
    Module.writeMessages(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, page_show_progress, (double done, double total), {
    if (Module.showProgress) {
        Module.showProgress(done, total);
    }
});
// clang-format on

// Hands bytes to the page in pieces an int can count.
template <typename Writer>
void write_in_pieces(Writer writer, const char* bytes, std::size_t size) {
    constexpr std::size_t largest_piece = std::size_t{1} << 30;
    while (size != 0) {
        const std::size_t piece = size < largest_piece ? size : largest_piece;
        writer(bytes, static_cast<int>(piece));
        bytes += piece;
        size -= piece;
    }
}

}  // namespace

namespace console {

NativeHandle standard_handle(int stream) { return stream; }

DescriptorSource::DescriptorSource(NativeHandle handle, bool /*crlf_as_lf*/) : handle_(handle) {}

bool DescriptorSource::ready() { return handle_ != STANDARD_INPUT || page_input_ready() != 0; }

std::size_t DescriptorSource::read(char* into, std::size_t capacity) {
    constexpr std::size_t largest_read = std::size_t{1} << 30;
    const std::size_t wanted = capacity < largest_read ? capacity : largest_read;
    if (handle_ == STANDARD_INPUT) {
        return static_cast<std::size_t>(page_read_input(into, static_cast<int>(wanted)));
    }
    for (;;) {
        const ssize_t got = ::read(handle_, into, wanted);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            read_error_ = errno;
            return 0;
        }
    }
}

DescriptorSink::DescriptorSink(NativeHandle handle, std::size_t /*preferred_pipe_size*/)
    : handle_(handle) {}

int DescriptorSink::write(const char* bytes, std::size_t size) {
    if (handle_ == STANDARD_OUTPUT) {
        write_in_pieces(page_write_output, bytes, size);
        return 0;
    }
    if (handle_ == STANDARD_ERROR) {
        write_in_pieces(page_write_messages, bytes, size);
        return 0;
    }
    while (size != 0) {
        const ssize_t written = ::write(handle_, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

std::string error_text(int error) { return std::strerror(error); }

// The page has no locale to follow; the few system texts stay in English.
void use_language_of_user_for_error_texts() {}

void write_to_standard_error(std::string_view text) {
    write_in_pieces(page_write_messages, text.data(), text.size());
}

std::vector<std::string> command_line(int argc, char** argv) { return {argv, argv + argc}; }

void show_progress(double done, double total) { page_show_progress(done, total); }

// The page decodes the bytes itself.
ConsoleCodePage::ConsoleCodePage(unsigned /*code_page*/) {}
ConsoleCodePage::~ConsoleCodePage() {}  // NOLINT(performance-trivially-destructible)

bool standard_error_is_terminal() { return false; }

bool standard_output_is_terminal() { return false; }

}  // namespace console
