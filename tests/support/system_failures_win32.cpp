#include "convert/wide_string_win32.h"
#include "system_failures.h"

#include <windows.h>

namespace orvane::test {

namespace {

// Wine, which runs the tests on Linux, answers for Unix paths as well.
bool RunsUnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace

std::string NoSuchFileReason() {
    return Win32ErrorText(ERROR_FILE_NOT_FOUND);
}

std::string NoSuchFolderReason() {
    return Win32ErrorText(ERROR_PATH_NOT_FOUND);
}

std::string DiskFullReason() {
    return Win32ErrorText(ERROR_DISK_FULL);
}

std::string ReadErrorReason() {
    return {};
}

std::string FullDevicePath() {
    return RunsUnderWine() ? "/dev/full" : "";
}

bool MakeUnreadableFile(const std::string& /*path*/) {
    return false;
}

} // namespace orvane::test
