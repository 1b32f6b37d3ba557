#include "system_failures.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace orvane::test {

std::string NoSuchFileReason() {
    return std::strerror(ENOENT);
}

std::string NoSuchFolderReason() {
    return std::strerror(ENOENT);
}

std::string DiskFullReason() {
    return std::strerror(ENOSPC);
}

std::string ReadErrorReason() {
    return std::strerror(EIO);
}

std::string FullDevicePath() {
    return "/dev/full";
}

bool MakeUnreadableFile(const std::string& path) {
    // Reading a process's memory from offset 0 fails with an I/O error.
    std::filesystem::create_symlink("/proc/self/mem", path);
    return true;
}

} // namespace orvane::test
