#include "cli/folder_scan.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace orvane::cli {

namespace {

namespace fs = std::filesystem;

std::string LowerCaseAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

bool IsSourceName(const fs::path& path) {
    const std::string name = LowerCaseAscii(path.filename().string());
    return name.ends_with(".sif") && name.find("(converted)") == std::string::npos;
}

// Adds the SIF files under folder to files; a folder that cannot be read is noted in errors and
// the scan goes on with the rest.
void ScanFolder(const fs::path& folder, std::vector<std::string>& files,
                std::vector<FolderError>& errors) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            ScanFolder(it->path(), files, errors);
        } else if (it->is_regular_file(ignored) && IsSourceName(it->path())) {
            files.push_back(it->path().string());
        }
    }
    if (error) {
        errors.push_back({folder.string(), error.message()});
    }
}

} // namespace

FolderScan FindSifFiles(const std::vector<std::string>& folders) {
    FolderScan scan;
    std::set<std::string> seen;
    for (const auto& folder : folders) {
        std::error_code error;
        std::vector<std::string> found;
        if (fs::is_directory(folder, error)) {
            ScanFolder(folder, found, scan.errors);
            std::sort(found.begin(), found.end());
        } else if (fs::exists(folder, error)) {
            found.push_back(folder);
        } else {
            scan.errors.push_back(
                {folder,
                 error ? error.message()
                       : std::make_error_code(std::errc::no_such_file_or_directory).message()});
        }
        for (auto& file : found) {
            if (seen.insert(fs::weakly_canonical(file, error).string()).second) {
                scan.files.push_back(std::move(file));
            }
        }
    }
    return scan;
}

} // namespace orvane::cli
