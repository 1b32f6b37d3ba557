#pragma once

#include <string>
#include <vector>

namespace orvane::cli {

// A folder, or a part of one, that could not be read.
struct FolderError {
    std::string strPath;
    std::string strReason;
};

struct FolderScan {
    std::vector<std::string> files;
    std::vector<FolderError> errors;
};

// Every SIF file under the given folders and their subfolders: names ending in ".sif" in any
// letter case, except those that hold "(Converted)" (copies made earlier, in any letter case).
// The files of each folder are sorted by path, byte for byte, so that a run over the same
// folders always takes the same order; a file reached twice is listed once. A path that is a
// file is taken as it is. Links to folders are not followed, so a loop of links cannot trap the
// scan.
FolderScan FindSifFiles(const std::vector<std::string>& folders);

} // namespace orvane::cli
