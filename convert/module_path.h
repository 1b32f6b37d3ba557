#pragma once

#include <string>

namespace orvane {

// The full path of the running executable (UTF-8), or an empty string when the system cannot
// say. Each platform has its own (module_path_posix.cpp, module_path_win32.cpp).
std::string GetExecutablePath();

} // namespace orvane
