#include "convert/messages.h"
#include "convert/platform_file.h"
#include "convert/utf8_path.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Files on POSIX systems. Readers take a shared advisory lock (flock) and writers an exclusive
// one; besides, a file that another program has locked with record locks (fcntl, lockf: what
// office suites use) counts as in use. Locks are advisory: a program that takes none is not
// seen.
namespace orvane {

namespace {

// A temporary file younger than this may be one whose writer has not locked it yet.
constexpr std::chrono::seconds kStaleAfter{60};

std::string SystemReason(int error) {
    return std::strerror(error);
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Errors of a lock request that say the file system does not lock (network file systems
// without a lock service, or an exclusive lock on a descriptor opened for reading): the file is
// used without a lock then, as every program that does not lock uses it.
bool LockingUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EBADF || error == EINVAL;
}

// Whether a record lock of another holder keeps us from the file: for a reader a write lock,
// for a writer any lock. Open file description locks see both the classic locks of other
// processes and the open file description locks of every holder.
bool HeldByRecordLock(int fd, bool bShared) {
    struct flock query {};
    query.l_type = bShared ? F_RDLCK : F_WRLCK;
    query.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &query) != 0) {
        query = {};
        query.l_type = bShared ? F_RDLCK : F_WRLCK;
        query.l_whence = SEEK_SET;
        if (::fcntl(fd, F_GETLK, &query) != 0) {
            return false;
        }
    }
    return query.l_type != F_UNLCK;
}

// Takes this program's lock on fd. Empty when taken (or when the file system has no locks),
// else the reason.
std::string TakeLock(int fd, bool bShared) {
    // The record locks first: on network file systems flock is itself a record lock, which
    // the query would take for somebody else's.
    if (HeldByRecordLock(fd, bShared)) {
        return messages::kReasonInUse;
    }
    if (::flock(fd, (bShared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            return messages::kReasonInUse;
        }
        if (!LockingUnsupported(error)) {
            return SystemReason(error);
        }
    }
    return {};
}

FileVersion VersionOf(const struct stat& info) {
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size), nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

// Why the file described by info cannot be used, or empty.
std::string TypeProblem(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return messages::kReasonFolder;
    }
    return S_ISREG(info.st_mode) ? std::string() : messages::kReasonNotRegular;
}

} // namespace

bool CPlatformFile::Open(const std::string& path, Access access) {
    Abandon();
    m_strPath = path;
    // Look before opening: opening a pipe waits for its other end, and opening a device can
    // do something. What was opened is looked at again below, since the name may have changed.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        if (!(access == Access::Write && error == ENOENT)) {
            return Failed(SystemReason(error), error == ENOENT);
        }
    } else if (auto problem = TypeProblem(info); !problem.empty()) {
        return Failed(std::move(problem));
    }

    // An existing output about to be replaced is opened for writing: that needs the right to
    // change it, and an exclusive lock needs a descriptor open for writing on network file
    // systems. Nothing is written through it.
    const int flags = access == Access::Read    ? O_RDONLY
                      : access == Access::Write ? O_WRONLY | O_CREAT
                                                : O_WRONLY;
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        // A pipe without a reader refuses to be opened for writing.
        return Failed(error == ENXIO ? messages::kReasonNotRegular : SystemReason(error),
                      error == ENOENT);
    }
    std::string problem;
    if (::fstat(fd, &info) != 0) {
        problem = SystemReason(errno);
    } else if (problem = TypeProblem(info); problem.empty()) {
        problem = TakeLock(fd, access == Access::Read);
    }
    // Take the lock before a writer empties the file, so a file held by someone else is
    // never truncated.
    if (problem.empty() && access == Access::Write && ::ftruncate(fd, 0) != 0) {
        problem = SystemReason(errno);
    }
    if (!problem.empty()) {
        ::close(fd);
        return Failed(std::move(problem));
    }
    // Of the status flags only O_NONBLOCK was set, at the open above.
    ::fcntl(fd, F_SETFL, 0);
    Opened(fd, path, access == Access::Read ? VersionOf(info) : FileVersion{});
    return true;
}

CPlatformFile::Created CPlatformFile::CreateNew(const std::string& temp,
                                                const CPlatformFile* pPermissionsOf) {
    // A new file, never one that is there already nor one a symbolic link points to. The
    // system gives it the permissions of a new file (the process's umask applied).
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        Failed(SystemReason(error));
        return error == EEXIST ? Created::NameTaken : Created::Failed;
    }
    // The lock tells RemoveStaleTempFiles that the file is being written.
    ::flock(fd, LOCK_EX | LOCK_NB);
    // The copy gets no right that the source lacks; most often it has them already, and
    // a batch of many small files is spared a call per file.
    struct stat created {};
    struct stat like {};
    const auto narrowed = [&] {
        const mode_t mode = created.st_mode & like.st_mode & 0777;
        return mode == (created.st_mode & 07777) || ::fchmod(fd, mode) == 0;
    };
    if (pPermissionsOf != nullptr && pPermissionsOf->IsOpen() &&
        (::fstat(fd, &created) != 0 || ::fstat(Descriptor(pPermissionsOf->m_handle), &like) != 0 ||
         !narrowed())) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        Failed(SystemReason(error));
        return Created::Failed;
    }
    Opened(fd, temp);
    return Created::Yes;
}

std::size_t CPlatformFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::pread(Descriptor(m_handle), buffer, size, static_cast<off_t>(offset));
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

void CPlatformFile::Sync() {
    if (::fsync(Descriptor(m_handle)) != 0) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
}

FileVersion CPlatformFile::Version() const {
    struct stat info {};
    if (::fstat(Descriptor(m_handle), &info) != 0) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
    return VersionOf(info);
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
    // The new name must reach the disk too, or after a power loss it may still name the
    // earlier file. The file's content is on the disk already, and the rename has happened:
    // a folder that cannot be synced (some file systems refuse) leaves nothing to report.
    const std::string folder = ContainingFolder(to);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void RemoveFile(const std::string& path) noexcept {
    ::unlink(path.c_str());
}

void RemoveStaleTempFiles(const std::string& folder) noexcept {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(dir)) {
        // Opened only when it is a regular file: opening a device can do something.
        struct stat named {};
        if (!IsTempFileName(entry->d_name) ||
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode)) {
            continue;
        }
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // Only our own files, only old ones, and only those that nobody holds: a conversion
        // that is writing one holds its lock until it is renamed into place.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - std::chrono::system_clock::from_time_t(info.st_mtime) > kStaleAfter &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace orvane
