/*
 * Opens files for reading, writes output so that a finished file replaces its target, and gives
 * files an identity that can be compared. Output normally goes to a temporary file in the target's
 * folder; commit flushes and closes it and moves it over the target, and the destructor deletes it
 * if that did not happen. An empty temporary_ marks the cases without such a file: a device
 * written directly, or a failed open. Paths are held as UTF-8 and converted to UTF-16 for each
 * system call.
 */
#include <windows.h>

#include <string>
#include <utility>

#include "console/files.hpp"

namespace console {
namespace {

// The first call only measures, the second fills the buffer. The length is passed explicitly, so
// no terminator is counted. Empty text returns early because MultiByteToWideChar treats a length
// of 0 as an error.
std::wstring wide_from_utf8(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

NativeHandle open_for_reading(const std::string& path, int& error) {
    const HANDLE handle =
        CreateFileW(wide_from_utf8(path).c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    error = handle == INVALID_HANDLE_VALUE ? static_cast<int>(GetLastError()) : 0;
    return handle;
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : handle_(open_for_reading(path, open_error_)), source_(handle_) {}

InputFile::~InputFile() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_);
    }
}

ReplacingOutput::ReplacingOutput(std::string target)
    : target_(std::move(target)), handle_(INVALID_HANDLE_VALUE), sink_(INVALID_HANDLE_VALUE) {
    const std::wstring wide_target = wide_from_utf8(target_);
    // A device (NUL, CON) cannot be replaced; it is written directly.
    const HANDLE existing =
        CreateFileW(wide_target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // OPEN_EXISTING makes this a probe that creates nothing. When the handle is kept, temporary_
    // stays empty, and commit then neither flushes nor moves.
    if (existing != INVALID_HANDLE_VALUE && GetFileType(existing) != FILE_TYPE_DISK) {
        handle_ = existing;
    } else {
        // The probe does not share delete access, so leaving it open would block the move onto the
        // target in commit.
        if (existing != INVALID_HANDLE_VALUE) {
            CloseHandle(existing);
        }
        // A short name beside the target, so that it fits wherever the
        // target's name fits.
        const std::size_t slash = target_.find_last_of("/\\:");
        // The separator stays in the folder: "C:\tmp\a.txt" gives "C:\tmp\", and "C:a.txt" gives
        // "C:". A bare name gives an empty folder, meaning the current directory.
        const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
        for (int attempt = 0; attempt < 100 && handle_ == INVALID_HANDLE_VALUE; ++attempt) {
            const std::string name = folder + ".aufgabenblatt-" +
                                     std::to_string(GetCurrentProcessId()) + "-" +
                                     std::to_string(attempt);
            // CREATE_NEW refuses an existing name, and only that failure moves on to the next
            // number. The process id keeps programs running at the same time apart: process 4711
            // starts with ".aufgabenblatt-4711-0".
            handle_ = CreateFileW(wide_from_utf8(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ != INVALID_HANDLE_VALUE) {
                temporary_ = name;
            } else if (GetLastError() != ERROR_FILE_EXISTS) {
                break;
            }
        }
    }
    if (handle_ == INVALID_HANDLE_VALUE) {
        open_error_ = static_cast<int>(GetLastError());
    }
    sink_ = DescriptorSink(handle_);
}

ReplacingOutput::~ReplacingOutput() {
    // The handle must be closed before the deletion: the temporary file was opened with share mode
    // 0, so DeleteFileW would fail while it is open.
    if (handle_ != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_);
    }
    if (!committed_ && !temporary_.empty()) {
        DeleteFileW(wide_from_utf8(temporary_).c_str());
    }
}

int ReplacingOutput::commit() {
    if (open_error_ != 0) {
        return open_error_;
    }
    // Flushed before the move, so that the target's name is not given to data still waiting in the
    // system's cache. On failure the handle stays open for the destructor to close.
    if (!temporary_.empty() && FlushFileBuffers(handle_) == 0) {
        return static_cast<int>(GetLastError());
    }
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    if (closed == 0) {
        return static_cast<int>(GetLastError());
    }
    // Without MOVEFILE_REPLACE_EXISTING an existing target would make the move fail.
    if (!temporary_.empty() &&
        MoveFileExW(wide_from_utf8(temporary_).c_str(), wide_from_utf8(target_).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        return static_cast<int>(GetLastError());
    }
    committed_ = true;
    return 0;
}

namespace {

std::optional<FileIdentity> identity_of_open(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(handle, &information) == 0) {
        return std::nullopt;
    }
    // The index comes in two halves: high 1 and low 5 give 4294967301. The volume serial number is
    // needed too, as indexes repeat between volumes.
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (std::uint64_t{information.nFileIndexHigh} << 32U) | information.nFileIndexLow};
}

}  // namespace

std::optional<FileIdentity> identity_of(const std::string& path) {
    // Access 0 asks for attributes only, not for the content. FILE_FLAG_BACKUP_SEMANTICS is what
    // lets CreateFileW open a directory.
    const HANDLE handle = CreateFileW(wide_from_utf8(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::optional<FileIdentity> identity = identity_of_open(handle);
    CloseHandle(handle);
    return identity;
}

std::optional<FileIdentity> identity_of(NativeHandle handle) {
    // Pipes and consoles have no file index to compare.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        return std::nullopt;
    }
    return identity_of_open(handle);
}

}  // namespace console
