/*
 * Converts text between UTF-8 and the UTF-16 of the Win32 wide calls, and turns a Win32 error code
 * into the system's wording. Each conversion asks the system twice: first with no buffer, to learn
 * the converted length, then into a string of exactly that size.
 */
#include "convert/wide_string_win32.h"

#include <windows.h>

namespace orvane {

std::wstring WidenUtf8(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    // Passing the length rather than -1 stops the system at the view's end, which need not be
    // NUL-terminated, and leaves no NUL in the result.
    const int length = static_cast<int>(utf8.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

std::string NarrowToUtf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = static_cast<int>(wide.size());
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string Win32ErrorText(unsigned long error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    ::LocalFree(buffer);
    // Trailing line ends, periods and spaces are cut, so "Access is denied.\r\n" becomes "Access
    // is denied".
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' ||
                             text.back() == L' ')) {
        text.pop_back();
    }
    // An empty text here means the system had no wording for the code.
    if (text.empty()) {
        return "system error " + std::to_string(error);
    }
    return NarrowToUtf8(text);
}

} // namespace orvane
