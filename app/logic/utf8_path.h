#pragma once

#include <filesystem>
#include <string>

namespace orvane {

// Paths travel through the dialog as UTF-8. A std::filesystem::path built from a narrow string
// decodes it in the system's ANSI code page on Windows, so the conversion goes through char8_t,
// which every platform reads as UTF-8.
std::filesystem::path PathFromUtf8(const std::string& strPath);
std::string Utf8FromPath(const std::filesystem::path& path);

} // namespace orvane
