#pragma once

#include <cstddef>
#include <string>

// The texts that the conversion engine shows to users, in one place.
namespace orvane::messages {

inline constexpr const char* kFileReadErrorCaption = "File Read Error";
inline constexpr const char* kFileErrorCaption = "File Error";
inline constexpr const char* kCompleteCaption = "Conversion Complete";
inline constexpr const char* kCompleteText = "Files Converted";

// The CSV report of a run.
inline constexpr const char* kReportHeader =
    "Source,Line,Old Part Number,Old Manufacturer Code,New Part Number,New Manufacturer Code,"
    "Status";
inline constexpr const char* kConverted = "converted";
inline constexpr const char* kWouldBeConverted = "would be converted";
inline constexpr const char* kNotConverted = "not converted";
inline constexpr const char* kWarning = "warning";

// The report of a run as text.
inline constexpr const char* kReportFilesHeading = "Files:";
inline constexpr const char* kReportConvertedHeading = "Converted part numbers:";
inline constexpr const char* kReportNotConvertedHeading = "Part numbers not converted:";
inline constexpr const char* kReportNone = "(none)";
inline constexpr const char* kReportFileFailed = "not converted, failed";
std::string ReportFileCounts(std::size_t nRecords, std::size_t nConverted);

// Reasons why a file could not be opened, beside those that the system words itself.
inline constexpr const char* kReasonInUse = "the file is in use";
inline constexpr const char* kReasonFolder = "it is a folder";
inline constexpr const char* kReasonNotRegular =
    "it is not a regular file (but a device, a pipe or a socket)";
// Reasons of read failures, shown after the file's path.
inline constexpr const char* kEndlessLine =
    "a line is longer than 1 GiB: the file is not a text file, or it never ends";
inline constexpr const char* kChangedWhileRead = "the file became shorter while it was read";

std::string SourceOpenError(const std::string& sourcePath);
std::string DataOpenError(const std::string& dataPath);
std::string OutputOpenError(const std::string& outputPath);
std::string ReadWriteError(const std::string& path, const std::string& reason);
std::string OutputTakenError(const std::string& outputPath, const std::string& earlierSource);
std::string UnexpectedError(const std::string& sourcePath, const std::string& reason);

// Reasons why a file could not be converted, beside those that the system words itself.
inline constexpr const char* kReasonNoSifInName =
    "the file name contains no \".SIF\" (in any letter case); the converted copy is named by "
    "replacing it with \"(Converted).SIF\", so without it the copy would replace the source";
inline constexpr const char* kReasonSourceChanged =
    "the file changed while it was being converted; convert it again once it is complete";
inline constexpr const char* kReasonOutOfMemory = "there is not enough memory";

// A source whose items put their catalog code before their part number.
inline constexpr const char* kMcFirstCaption = "Catalog Codes Before Part Numbers";
std::string McFirstWarning(const std::string& sourcePath, std::size_t nLine);
// The same, in one line, for reports.
std::string McFirstNote();
// A part number of a converted product that also stands under another key.
std::string OtherKeyNote(const std::string& strKey, const std::string& strValue);

} // namespace orvane::messages
