/*
 * Both directions copy the bytes through std::u8string, so the narrow string is always read as
 * UTF-8, whatever the system code page.
 */
#include "app/logic/utf8_path.h"

namespace orvane {

std::filesystem::path PathFromUtf8(const std::string& strPath) {
    return std::filesystem::path(std::u8string(strPath.begin(), strPath.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace orvane
