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

std::string SourceOpenError(const std::string& sourcePath);
std::string DataOpenError(const std::string& dataPath);
std::string OutputOpenError(const std::string& outputPath);
std::string ReadWriteError(const std::string& path, const std::string& reason);

} // namespace orvane::messages
