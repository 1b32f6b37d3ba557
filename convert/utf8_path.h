#pragma once

#include <cstddef>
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

// Where the file name of a path begins: after its last folder separator, by the platform's
// rules (path_syntax_*.cpp). Found by hand rather than through std::filesystem::path, which
// splits the whole path into its parts and costs more than converting a small file's line.
std::size_t FileNameStart(std::string_view path);

// The file name of a path ("a.sif" of "/jobs/a.sif") and what comes before it, separator
// included ("/jobs/"). Putting another name after the folder part keeps the path's own
// separators, where joining paths would put in the platform's preferred one.
inline std::string FileNamePart(const std::string& path) {
    return path.substr(FileNameStart(path));
}

inline std::string FolderPart(const std::string& path) {
    return path.substr(0, FileNameStart(path));
}

// The folder a path's file lies in, as a path to open: its folder part, "." for a bare name.
inline std::string ContainingFolder(const std::string& path) {
    std::string folder = FolderPart(path);
    return folder.empty() ? std::string(".") : folder;
}

} // namespace orvane
