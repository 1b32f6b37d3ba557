#include "convert/messages.h"
#include "convert/platform_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Files on POSIX systems: exclusive use is an advisory lock (flock), taken when opening.
namespace orvane {

namespace {

std::string SystemReason(int error) {
    return std::strerror(error);
}

// The permissions a newly created file gets, as open() with 0666 would give it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

bool CPlatformFile::Open(const std::string& path, Access access) {
    Abandon();
    m_strPath = path;
    const int flags = access == Access::Write ? O_WRONLY | O_CREAT : O_RDONLY;
    // Take the lock before a writer empties the file, so a file held by someone else is
    // never truncated: open without truncation first, lock, then truncate.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        return Failed(SystemReason(error), error == ENOENT);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(error == EWOULDBLOCK ? messages::kReasonInUse : SystemReason(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        return Failed(S_ISDIR(info.st_mode) ? messages::kReasonFolder : SystemReason(error));
    }
    if (access == Access::Write && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(SystemReason(error));
    }
    // A file about to be replaced must be one that we may replace.
    if (access == Access::Replace && ::access(path.c_str(), W_OK) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(SystemReason(error));
    }
    Opened(fd, path, access == Access::Read ? static_cast<std::uint64_t>(info.st_size) : 0);
    return true;
}

bool CPlatformFile::CreateTempBeside(const std::string& path) {
    Abandon();
    const std::filesystem::path output(path);
    const std::filesystem::path folder = output.has_parent_path() ? output.parent_path() : ".";
    std::string temp = (folder / ("." + output.filename().string() + ".XXXXXX")).string();
    m_strPath = temp;
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return Failed(SystemReason(errno));
    }
    ::fchmod(fd, NewFileMode());
    // Nobody else knows the name yet; the lock keeps it so until it is renamed into place.
    ::flock(fd, LOCK_EX | LOCK_NB);
    Opened(fd, temp, 0);
    return true;
}

std::size_t CPlatformFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(Descriptor(m_handle), buffer, size);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            throw CFileException(m_strPath, SystemReason(errno));
        }
    }
}

void CPlatformFile::Write(const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(Descriptor(m_handle), data + written, size - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw CFileException(m_strPath, SystemReason(errno));
        }
        written += static_cast<std::size_t>(n);
    }
}

void CPlatformFile::SeekToBegin() {
    if (::lseek(Descriptor(m_handle), 0, SEEK_SET) != 0) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
}

void CPlatformFile::Seek(std::uint64_t offset) {
    if (::lseek(Descriptor(m_handle), static_cast<off_t>(offset), SEEK_SET) < 0) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
}

FileIdentity CPlatformFile::Identity() const {
    struct stat info {};
    if (::fstat(Descriptor(m_handle), &info) != 0) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size), nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

void CPlatformFile::Close() {
    if (!IsOpen()) {
        return;
    }
    const int fd = Descriptor(m_handle);
    m_handle = kNoHandle;
    if (::close(fd) != 0) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
}

void CPlatformFile::Abandon() noexcept {
    if (IsOpen()) {
        ::close(Descriptor(m_handle)); // closing also releases the lock
        m_handle = kNoHandle;
    }
}

void MoveIntoPlace(const std::string& from, const std::string& to, CPlatformFile& heldTarget) {
    // The earlier file keeps its lock until the new one has taken its name.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throw CFileException(to, SystemReason(errno));
    }
    heldTarget.Abandon();
}

void RemoveFile(const std::string& path) noexcept {
    ::unlink(path.c_str());
}

} // namespace orvane
