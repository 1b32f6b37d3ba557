#include "convert/utf8_path.h"

namespace orvane {

// Both "\" and "/" separate folders, and a drive's colon ends a drive-relative path's folder
// part ("C:a.sif" is "a.sif" in the current folder of drive C).
std::size_t FileNameStart(std::string_view path) {
    if (const std::size_t last = path.find_last_of("\\/"); last != std::string_view::npos) {
        return last + 1;
    }
    const bool bDrive = path.size() >= 2 && path[1] == ':' &&
                        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return bDrive ? 2 : 0;
}

} // namespace orvane
