/*
 * Finds the running executable by reading the /proc/self/exe link, and gives an empty string when
 * that link cannot be read.
 */
#include "convert/module_path.h"

#include <filesystem>
#include <system_error>

namespace orvane {

std::string GetExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace orvane
