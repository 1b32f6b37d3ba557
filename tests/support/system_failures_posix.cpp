#include "system_failures.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>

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

std::string FileTooLargeReason() {
    return std::strerror(EFBIG);
}

std::shared_ptr<void> LimitFileWrites(std::uint64_t nBytes) {
    // A file size limit; the signal that would end the process instead is ignored, so that the
    // write fails.
    struct Limit {
        rlimit previous{};
        void (*previousHandler)(int) = nullptr;
    };
    auto limit = std::make_shared<Limit>();
    ::getrlimit(RLIMIT_FSIZE, &limit->previous);
    limit->previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = limit->previous;
    lower.rlim_cur = nBytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
    return {limit.get(), [limit](void*) {
                ::setrlimit(RLIMIT_FSIZE, &limit->previous);
                std::signal(SIGXFSZ, limit->previousHandler);
            }};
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
