#include "convert/messages.h"
#include "convert/platform_file.h"
#include "convert/utf8_path.h"
#include "convert/wide_string_win32.h"

#include <windows.h>

// Files on Windows: exclusive use is a share mode of 0, so the system itself refuses every
// other open while the handle is open.
namespace orvane {

namespace {

std::string ReasonFor(DWORD error) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
        return messages::kReasonInUse;
    }
    return Win32ErrorText(error);
}

HANDLE Native(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The version of the open file handle, or the error that kept the system from telling it.
DWORD QueryVersion(HANDLE handle, FileVersion& version) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (!::GetFileInformationByHandle(handle, &info) ||
        !::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times)) {
        return ::GetLastError();
    }
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    version = {info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
               join(info.nFileSizeHigh, info.nFileSizeLow), times.LastWriteTime.QuadPart,
               times.ChangeTime.QuadPart};
    return ERROR_SUCCESS;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

bool CPlatformFile::Open(const std::string& path, Access access) {
    Abandon();
    m_strPath = path;
    const std::wstring wide = WidenUtf8(path);
    // A file about to be replaced is opened for writing too, so that one we may not replace
    // (read-only, say) is refused now rather than after the new one has been written.
    const DWORD rights = access == Access::Read    ? GENERIC_READ
                         : access == Access::Write ? GENERIC_WRITE
                                                   : GENERIC_READ | GENERIC_WRITE;
    const DWORD disposition = access == Access::Write ? OPEN_ALWAYS : OPEN_EXISTING;
    // Readers share the file with other readers; a writer has it to itself.
    const DWORD share = access == Access::Read ? FILE_SHARE_READ : 0;
    const HANDLE handle = ::CreateFileW(wide.c_str(), rights, share, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED && IsFolder(wide)) {
            return Failed(messages::kReasonFolder);
        }
        return Failed(ReasonFor(error),
                      error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND);
    }
    // Only files on disk: never a device (NUL, CON) or a pipe.
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return Failed(messages::kReasonNotRegular);
    }
    FileVersion version;
    if (access == Access::Read) {
        if (const DWORD error = QueryVersion(handle, version); error != ERROR_SUCCESS) {
            ::CloseHandle(handle);
            return Failed(ReasonFor(error));
        }
    }
    // Emptied only now that it is held, so a file held by someone else is never emptied.
    if (access == Access::Write && !::SetEndOfFile(handle)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(handle);
        return Failed(ReasonFor(error));
    }
    Opened(reinterpret_cast<std::intptr_t>(handle), path, version);
    return true;
}

CPlatformFile::Created CPlatformFile::CreateNew(const std::string& temp,
                                                const CPlatformFile* /*pPermissionsOf*/) {
    // A new file takes the permissions of its folder, as the copy would anyway.
    const HANDLE handle = ::CreateFileW(WidenUtf8(temp).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        Failed(ReasonFor(error));
        return error == ERROR_FILE_EXISTS ? Created::NameTaken : Created::Failed;
    }
    Opened(reinterpret_cast<std::intptr_t>(handle), temp);
    return Created::Yes;
}

std::size_t CPlatformFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    if (!::ReadFile(Native(m_handle), buffer, chunk, &read, &at)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF) { // a read from the end on: nothing, as at the end
            return 0;
        }
        throw CFileException(m_strPath, ReasonFor(error));
    }
    return read;
}

void CPlatformFile::Write(const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(Native(m_handle), data, chunk, &written, nullptr)) {
            throw CFileException(m_strPath, ReasonFor(::GetLastError()));
        }
        data += written;
        size -= written;
    }
}

void CPlatformFile::SeekToBegin() {
    LARGE_INTEGER zero{};
    if (!::SetFilePointerEx(Native(m_handle), zero, nullptr, FILE_BEGIN)) {
        throw CFileException(m_strPath, ReasonFor(::GetLastError()));
    }
}

void CPlatformFile::Sync() {
    if (!::FlushFileBuffers(Native(m_handle))) {
        throw CFileException(m_strPath, ReasonFor(::GetLastError()));
    }
}

FileVersion CPlatformFile::Version() const {
    FileVersion version;
    if (const DWORD error = QueryVersion(Native(m_handle), version); error != ERROR_SUCCESS) {
        throw CFileException(m_strPath, ReasonFor(error));
    }
    return version;
}

void CPlatformFile::Close() {
    if (!IsOpen()) {
        return;
    }
    const HANDLE handle = Native(m_handle);
    m_handle = kNoHandle;
    if (!::CloseHandle(handle)) {
        throw CFileException(m_strPath, ReasonFor(::GetLastError()));
    }
}

void CPlatformFile::Abandon() noexcept {
    if (IsOpen()) {
        ::CloseHandle(Native(m_handle));
        m_handle = kNoHandle;
    }
}

void MoveIntoPlace(const std::string& from, const std::string& to, CPlatformFile& heldTarget) {
    // Windows cannot replace a file that is open, our own handle included: let go of it first.
    // Should another program take it in between, the move fails and the file stays as it was.
    heldTarget.Abandon();
    if (!::MoveFileExW(WidenUtf8(from).c_str(), WidenUtf8(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw CFileException(to, ReasonFor(::GetLastError()));
    }
}

void RemoveFile(const std::string& path) noexcept {
    ::DeleteFileW(WidenUtf8(path).c_str());
}

void RemoveStaleTempFiles(const std::string& folder) noexcept {
    try {
        const auto base = Utf8Path(folder);
        WIN32_FIND_DATAW found{};
        const HANDLE search = ::FindFirstFileW((base / L".orvane-*.tmp").wstring().c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            return;
        }
        FILETIME now{};
        ::GetSystemTimeAsFileTime(&now);
        const auto ticks = [](const FILETIME& time) {
            return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32U) | time.dwLowDateTime;
        };
        constexpr std::uint64_t kMinute = 60ULL * 10'000'000ULL; // in 100-nanosecond ticks
        do {
            // A conversion that is writing one holds it open without sharing, so deleting it
            // fails; young ones are left alone all the same.
            if (IsTempFileName(NarrowToUtf8(found.cFileName)) &&
                ticks(now) - ticks(found.ftLastWriteTime) > kMinute) {
                ::DeleteFileW((base / found.cFileName).wstring().c_str());
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    } catch (...) {
        // Cleaning up is a courtesy; nothing to report.
    }
}

} // namespace orvane
