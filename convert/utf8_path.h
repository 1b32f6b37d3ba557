#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths in the engine are UTF-8 strings. std::filesystem::path takes a plain std::string in the
// system's narrow encoding, which on Windows is the ANSI code page, not UTF-8: going through
// char8_t keeps every name intact on every platform.
namespace orvane {

inline std::filesystem::path Utf8Path(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8String(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

} // namespace orvane
