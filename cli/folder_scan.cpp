/*
 * Collects SIF paths for a recursive run: FindSifFiles takes each given path, ScanFolder descends
 * through folders, and IsSourceName filters names. A set of canonical paths drops files reached
 * twice. A folder that cannot be read adds an entry to the scan's errors instead of ending it.
 */
#include "cli/folder_scan.h"

#include "convert/utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace orvane::cli {

namespace {

namespace fs = std::filesystem;

// Only A to Z change; bytes of UTF-8 characters are at least 0x80 and pass untouched.
std::string LowerCaseAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

bool IsSourceName(const fs::path& path) {
    // "b(Converted).Sif" lowers to "b(converted).sif" and is refused; "A.SIF" lowers to "a.sif"
    // and is taken.
    const std::string name = LowerCaseAscii(Utf8String(path.filename()));
    return name.ends_with(".sif") && name.find("(converted)") == std::string::npos;
}

// Adds the SIF files under folder to files; a folder that cannot be read is noted in errors and
// the scan goes on with the rest.
void ScanFolder(const fs::path& folder, std::vector<std::string>& files,
                std::vector<FolderError>& errors) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // A failed increment sets error, which ends the loop; entries already found stay in files.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        // The entry's own status errors are ignored, so such an entry is skipped. is_regular_file
        // follows links, so a link to a file is listed; a link to a folder is not descended.
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            ScanFolder(it->path(), files, errors);
        } else if (it->is_regular_file(ignored) && IsSourceName(it->path())) {
            files.push_back(Utf8String(it->path()));
        }
    }
    if (error) {
        errors.push_back({Utf8String(folder), error.message()});
    }
}

} // namespace

FolderScan FindSifFiles(const std::vector<std::string>& folders) {
    FolderScan scan;
    std::set<std::string> seen;
    for (const auto& folder : folders) {
        const fs::path path = Utf8Path(folder);
        std::error_code error;
        std::vector<std::string> found;
        if (fs::is_directory(path, error)) {
            // Sorting is per given folder; the folders themselves keep the order of the arguments.
            ScanFolder(path, found, scan.errors);
            std::sort(found.begin(), found.end());
        } else if (fs::exists(path, error)) {
            // A path naming an existing file is kept as spelled, whatever its name ends in.
            found.push_back(folder);
        } else {
            scan.errors.push_back(
                {folder,
                 error ? error.message()
                       : std::make_error_code(std::errc::no_such_file_or_directory).message()});
        }
        for (auto& file : found) {
            // Weakly canonical paths make "x/a.sif" and "x/./a.sif" one file; the first occurrence
            // keeps its spelling and place.
            if (seen.insert(Utf8String(fs::weakly_canonical(Utf8Path(file), error))).second) {
                scan.files.push_back(std::move(file));
            }
        }
    }
    return scan;
}

} // namespace orvane::cli
