#pragma once

#include <string>

namespace orvane {

// The path of strRelative (parts separated by '/') inside strFolder, each part matched against
// the names in the file system ignoring letter case, as files copied from Windows keep whatever
// case they had there. An exact match is preferred. When a part is not found, the rest of the
// path is kept as given, so the result names the file the user would look for. Paths are UTF-8.
std::string FindPathIgnoringCase(const std::string& strFolder, const std::string& strRelative);

} // namespace orvane
