#pragma once

#include <cstddef>
#include <string>

// The texts that the conversion engine shows to users, in one place.
namespace orvane::messages {

inline constexpr const char* kFileReadErrorCaption = "File Read Error";
inline constexpr const char* kFileErrorCaption = "File Error";
inline constexpr const char* kCompleteCaption = "Conversion Complete";
inline constexpr const char* kCompleteText = "Files Converted";

// Reasons why a file could not be opened, beside those that the system words itself.
inline constexpr const char* kReasonInUse = "the file is in use";
inline constexpr const char* kReasonFolder = "it is a folder";
// Reasons of read failures, shown after the file's path.
inline constexpr const char* kEndlessLine =
    "a line is longer than 1 GiB: the file is not a text file, or it never ends";
inline constexpr const char* kChangedWhileRead = "the file became shorter while it was read";

std::string SourceOpenError(const std::string& sourcePath);
std::string DataOpenError(const std::string& dataPath);
std::string OutputOpenError(const std::string& outputPath);
std::string ReadWriteError(const std::string& path, const std::string& reason);

// A source whose items put their catalog code before their part number.
inline constexpr const char* kMcFirstCaption = "Catalog Codes Before Part Numbers";
std::string McFirstWarning(const std::string& sourcePath, std::size_t nLine);
// The same, in one line, for reports.
std::string McFirstNote();
// A part number of a converted product that also stands under another key.
std::string OtherKeyNote(const std::string& strKey, const std::string& strValue);

} // namespace orvane::messages
