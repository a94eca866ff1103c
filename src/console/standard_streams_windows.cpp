// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/standard_streams.hpp"

namespace console {
namespace {

HANDLE native(NativeHandle handle) { return static_cast<HANDLE>(handle); }

bool is_console(HANDLE handle) {
    DWORD mode = 0;
    // Wine reports NUL as a character device, as a console is; only a
    // console has a console mode.
    return GetConsoleMode(handle, &mode) != 0;
}

// The errors of a write into a pipe whose reader has gone.
bool reader_gone(DWORD error) {
    return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA ||
           error == ERROR_PIPE_NOT_CONNECTED;
}

std::string utf8_from_wide(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
    return text;
}

}  // namespace

NativeHandle standard_handle(int stream) {
    // The C runtime's descriptors 0, 1 and 2 are the process's standard
    // handles, also when they are closed or redirected.
    return reinterpret_cast<NativeHandle>(_get_osfhandle(stream));
}

DescriptorSource::DescriptorSource(NativeHandle handle, bool crlf_as_lf)
    : handle_(handle), crlf_as_lf_(crlf_as_lf) {}

bool DescriptorSource::ready() {
    const HANDLE handle = native(handle_);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
        return true;  // the read fails at once
    }
    if (is_console(handle)) {
        return false;  // a console read may wait for the user: show everything first
    }
    if (GetFileType(handle) == FILE_TYPE_PIPE) {
        DWORD available = 0;
        if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) == 0) {
            // A pipe without a writer ends at once. Any other failure (Wine
            // cannot peek into a pipe from Linux) counts as "may wait", and
            // showing the output first is always safe.
            return GetLastError() == ERROR_BROKEN_PIPE;
        }
        return available > 0;
    }
    return true;  // files and devices answer at once
}

std::size_t DescriptorSource::read(char* into, std::size_t capacity) {
    const HANDLE handle = native(handle_);
    for (;;) {
        std::size_t size = 0;
        // A CR held back from the last read goes first; it may stand for the
        // line end it begins.
        if (carriage_return_held_) {
            into[size++] = '\r';
            carriage_return_held_ = false;
        }
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(capacity - size, 1U << 30U));
        if (wanted == 0) {
            return size;
        }
        if (ReadFile(handle, into + size, wanted, &got, nullptr) == 0) {
            const DWORD error = GetLastError();
            if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) {
                read_error_ = static_cast<int>(error);
            }
            got = 0;
        }
        size += got;
        if (!crlf_as_lf_) {
            return size;
        }
        // CR LF pairs to LF, in place.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size; ++i) {
            if (into[i] == '\r' && i + 1 < size && into[i + 1] == '\n') {
                continue;
            }
            into[kept++] = into[i];
        }
        // A CR at the end may be the first half of a pair: keep it for the
        // next read, unless the input has ended.
        if (got != 0 && kept != 0 && into[kept - 1] == '\r') {
            carriage_return_held_ = true;
            --kept;
        }
        if (kept != 0 || got == 0) {
            return kept;
        }
    }
}

DescriptorSink::DescriptorSink(NativeHandle handle, std::size_t /*preferred_pipe_size*/)
    : handle_(handle) {}

int DescriptorSink::write(const char* bytes, std::size_t size) {
    const HANDLE handle = native(handle_);
    while (size != 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30U));
        if (WriteFile(handle, bytes, chunk, &written, nullptr) == 0) {
            const DWORD error = GetLastError();
            if (reader_gone(error)) {
                ExitProcess(1);
            }
            return static_cast<int>(error);
        }
        if (written == 0) {
            return static_cast<int>(ERROR_WRITE_FAULT);
        }
        bytes += written;
        size -= written;
    }
    return 0;
}

std::string error_text(int error) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring_view text(message != nullptr ? message : L"", length);
    // The system ends its messages with a line end.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
        text.remove_suffix(1);
    }
    std::string utf8 = utf8_from_wide(text);
    LocalFree(message);
    if (utf8.empty()) {
        utf8 = "Fehler " + std::to_string(error);
    }
    return utf8;
}

void write_to_standard_error(std::string_view text) {
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    while (!text.empty()) {
        DWORD written = 0;
        if (WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ==
                0 ||
            written == 0) {
            return;
        }
        text.remove_prefix(written);
    }
}

std::vector<std::string> command_line(int argc, char** argv) {
    // The arguments as the user typed them, not in the ANSI code page.
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(utf8_from_wide(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

ConsoleCodePage::ConsoleCodePage(unsigned code_page) {
    bool on_console = is_console(GetStdHandle(STD_OUTPUT_HANDLE));
    if (code_page == UTF8) {
        on_console = on_console || is_console(GetStdHandle(STD_ERROR_HANDLE));
    }
    if (on_console) {
        const UINT current = GetConsoleOutputCP();
        if (current != code_page && SetConsoleOutputCP(code_page) != 0) {
            previous_ = current;
        }
    }
}

ConsoleCodePage::~ConsoleCodePage() {
    if (previous_ != 0) {
        SetConsoleOutputCP(previous_);
    }
}

// FormatMessageW already answers in the language of the user.
void use_language_of_user_for_error_texts() {}

void show_progress(double /*done*/, double /*total*/) {}

bool standard_error_is_terminal() { return is_console(GetStdHandle(STD_ERROR_HANDLE)); }

bool standard_output_is_terminal() { return is_console(GetStdHandle(STD_OUTPUT_HANDLE)); }

}  // namespace console
