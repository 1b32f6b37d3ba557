#include "convert/module_path.h"
#include "convert/wide_string_win32.h"

#include <windows.h>

namespace orvane {

std::string GetExecutablePath() {
    // A path may be longer than MAX_PATH; the buffer grows until the whole name fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return NarrowToUtf8(buffer);
        }
        if (buffer.size() >= 32768) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace orvane
