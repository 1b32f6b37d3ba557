#include "convert/file_identity.h"
#include "convert/wide_string_win32.h"

#include <windows.h>

namespace orvane {

std::optional<FileIdentity> GetFileIdentity(const std::string& path) {
    // Opening for no access at all still identifies the file, even one that another program
    // holds open for exclusive use; folders need backup semantics to be opened.
    const HANDLE handle = ::CreateFileW(
        WidenUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool bKnown = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    if (!bKnown) {
        return std::nullopt;
    }
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32U) |
                            info.nFileIndexLow};
}

} // namespace orvane
