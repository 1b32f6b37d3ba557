#include "convert/text_file.h"

#include "convert/messages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

// A reader's memory: one window of the file, filled in blocks. Whatever the input, a reader
// holds no more than this.
constexpr std::size_t kWindowBytes = 1 << 20;
constexpr std::size_t kReadBlock = 256 << 10;
// The least a read adds to the window; a caller's bytes are given up before reads get smaller.
constexpr std::size_t kMinRead = 64 << 10;
constexpr std::size_t kOutputBuffer = 256 << 10;
// No text file of this program has lines this long: such input is endless or not text, and
// reading it to its end would only fill the disk with its copy.
constexpr std::uint64_t kMaxLineBytes = std::uint64_t{1} << 30;
constexpr char kCtrlZ = '\x1A';

std::string SystemReason(int error) {
    return std::strerror(error);
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

CFileException::CFileException(std::string path, std::string reason)
    : std::runtime_error(path + ": " + reason), m_strPath(std::move(path)),
      m_strReason(std::move(reason)) {}

CTextFile::~CTextFile() {
    Abandon();
}

bool CTextFile::Open(const std::string& path, Mode mode) {
    Abandon();
    m_strPath = path;
    m_mode = mode;
    m_bDiscard = false;
    m_strLastError.clear();

    const int flags = mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_CREAT | O_TRUNC);
    // Take the lock before a writer empties the file, so a file held by someone else is
    // never truncated: open without truncation first, lock, then truncate.
    const int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_strLastError = SystemReason(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        m_strLastError = error == EWOULDBLOCK ? "the file is in use" : SystemReason(error);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        m_strLastError = S_ISDIR(info.st_mode) ? "it is a folder" : SystemReason(error);
        return false;
    }
    // Only a file that has content is emptied: truncating a new, empty file would make the
    // file system write the whole output out when it is closed.
    if ((flags & O_TRUNC) != 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        m_strLastError = SystemReason(error);
        return false;
    }
    m_fd = fd;
    m_nSize = mode == Mode::Read ? static_cast<std::uint64_t>(info.st_size) : 0;
    m_buffer.resize(mode == Mode::Read ? kWindowBytes : 0);
    m_nWindow = 0;
    m_nFilled = 0;
    m_nFileAt = 0;
    m_nNext = 0;
    m_bEndKnown = false;
    m_nEndAt = 0;
    m_nLine = 0;
    m_out.resize(mode == Mode::Write ? kOutputBuffer : 0);
    m_nOut = 0;
    return true;
}

void CTextFile::OpenDiscard() {
    Abandon();
    m_strPath.clear();
    m_mode = Mode::Write;
    m_bDiscard = true;
}

FileIdentity CTextFile::Identity() const {
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size), Nanoseconds(info.st_mtim),
            Nanoseconds(info.st_ctim)};
}

std::size_t CTextFile::ReadSome(char* into, std::size_t size) {
    if (m_nFileAt != WindowEnd()) {
        if (::lseek(m_fd, static_cast<off_t>(WindowEnd()), SEEK_SET) < 0) {
            throw CFileException(m_strPath, SystemReason(errno));
        }
        m_nFileAt = WindowEnd();
    }
    for (;;) {
        const ssize_t n = ::read(m_fd, into, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw CFileException(m_strPath, SystemReason(errno));
        }
        m_nFileAt += static_cast<std::uint64_t>(n);
        return static_cast<std::size_t>(n);
    }
}

// Drops the window's bytes before keepFrom and reads the next block after its end. False when
// the text has ended.
bool CTextFile::Extend(std::uint64_t keepFrom) {
    if (AtEnd()) {
        return false;
    }
    const auto drop = static_cast<std::size_t>(keepFrom - m_nWindow);
    if (drop > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + drop, m_nFilled - drop);
        m_nFilled -= drop;
        m_nWindow = keepFrom;
    }
    std::size_t want = std::min(m_buffer.size() - m_nFilled, kReadBlock);
    if (m_bEndKnown) {
        want = static_cast<std::size_t>(std::min<std::uint64_t>(want, m_nEndAt - WindowEnd()));
    }
    char* fresh = m_buffer.data() + m_nFilled;
    std::size_t n = ReadSome(fresh, want);
    if (n == 0) {
        m_bEndKnown = true;
        m_nEndAt = WindowEnd();
        return false;
    }
    // Ctrl-Z ends a text file: whatever follows it is not part of the file.
    if (const void* z = std::memchr(fresh, kCtrlZ, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(z) - fresh);
        m_bEndKnown = true;
        m_nEndAt = WindowEnd() + n;
    }
    m_nFilled += n;
    return n > 0;
}

void CTextFile::Restart(std::uint64_t offset) {
    m_nWindow = offset;
    m_nFilled = 0;
}

bool CTextFile::NextLine(LineHead& line, std::uint64_t keepFrom) {
    if (m_nNext < m_nWindow || m_nNext > WindowEnd()) {
        Restart(m_nNext);
    }
    keepFrom = std::clamp(keepFrom, m_nWindow, m_nNext);
    std::uint64_t searchFrom = m_nNext;
    bool bHeadSaved = false;
    bool bLineEnd = false;
    std::uint64_t lineEnd = 0; // where the LF is, or where the text ends
    for (;;) {
        const char* base = m_buffer.data();
        const auto from = static_cast<std::size_t>(searchFrom - m_nWindow);
        if (const void* lf = std::memchr(base + from, '\n', m_nFilled - from)) {
            bLineEnd = true;
            lineEnd = m_nWindow + static_cast<std::uint64_t>(static_cast<const char*>(lf) - base);
            break;
        }
        searchFrom = WindowEnd();
        if (searchFrom - m_nNext > kMaxLineBytes) {
            throw CFileException(m_strPath, messages::kEndlessLine);
        }
        // Room for the next block: keep the caller's bytes if they fit, else at least the
        // line's start; a line longer than the window is read through it, its head saved.
        const auto fits = [&](std::uint64_t keep) {
            return WindowEnd() - keep + kMinRead <= m_buffer.size();
        };
        if (!fits(keepFrom)) {
            keepFrom = std::max(keepFrom, m_nNext);
        }
        if (!fits(keepFrom)) {
            if (!bHeadSaved) {
                std::memcpy(m_head.data(), base + (m_nNext - m_nWindow), m_head.size());
                bHeadSaved = true;
            }
            keepFrom = searchFrom - 1; // the byte before the next block may be the CR of a CR LF
        }
        if (!Extend(keepFrom)) {
            if (m_nNext == WindowEnd()) {
                return false;
            }
            lineEnd = WindowEnd(); // the last line has no line end
            break;
        }
    }
    const bool bCrLf = bLineEnd && lineEnd > m_nNext &&
                       m_buffer[static_cast<std::size_t>(lineEnd - 1 - m_nWindow)] == '\r';
    line.nBegin = m_nNext;
    line.nLength = lineEnd - m_nNext - (bCrLf ? 1 : 0);
    line.nEnd = lineEnd + (bLineEnd ? 1 : 0);
    line.bCrLf = bCrLf;
    const auto headLength =
        static_cast<std::size_t>(std::min<std::uint64_t>(line.nLength, LineHead::kBytes));
    line.head = bHeadSaved ? std::string_view(m_head.data(), headLength)
                           : std::string_view(m_buffer.data() + (m_nNext - m_nWindow), headLength);
    m_nNext = line.nEnd;
    ++m_nLine;
    return true;
}

// The bytes from begin on that lie together in memory, up to end at most; read again from the
// file when they left the window.
std::string_view CTextFile::Piece(std::uint64_t begin, std::uint64_t end) {
    if (begin < m_nWindow || begin >= WindowEnd()) {
        if (begin != WindowEnd()) {
            Restart(begin);
        }
        if (!Extend(begin)) {
            throw CFileException(m_strPath, messages::kChangedWhileRead);
        }
    }
    return {m_buffer.data() + (begin - m_nWindow),
            static_cast<std::size_t>(std::min(end, WindowEnd()) - begin)};
}

void CTextFile::CopyTo(std::uint64_t begin, std::uint64_t end, CTextFile& output) {
    while (begin < end) {
        const std::string_view piece = Piece(begin, end);
        output.Write(piece);
        begin += piece.size();
    }
}

void CTextFile::SeekTo(std::uint64_t offset) {
    m_nNext = offset;
}

bool CTextFile::ReadString(std::string& line) {
    LineHead head;
    if (!NextLine(head)) {
        return false;
    }
    line.assign(head.head);
    // A line longer than its head is read again, piece by piece.
    for (std::uint64_t at = head.nBegin + head.head.size(); at < head.nBegin + head.nLength;) {
        const std::string_view piece = Piece(at, head.nBegin + head.nLength);
        line.append(piece);
        at += piece.size();
    }
    return true;
}

void CTextFile::Write(std::string_view bytes) {
    if (bytes.size() > m_out.size() - m_nOut) {
        Flush();
    }
    if (bytes.size() >= m_out.size()) {
        WriteAll(bytes); // large spans go to the file directly, without a copy
        return;
    }
    std::memcpy(m_out.data() + m_nOut, bytes.data(), bytes.size());
    m_nOut += bytes.size();
}

void CTextFile::WriteString(std::string_view text) {
    for (auto lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n')) {
        Write(text.substr(0, lf));
        Write("\r\n");
        text.remove_prefix(lf + 1);
    }
    Write(text);
}

void CTextFile::WriteLine(std::string_view line) {
    Write(line);
    Write("\r\n");
}

void CTextFile::WriteAll(std::string_view bytes) {
    if (m_bDiscard) {
        return;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw CFileException(m_strPath, SystemReason(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void CTextFile::Flush() {
    const std::size_t n = m_nOut;
    m_nOut = 0; // a failed write is not tried again
    WriteAll({m_out.data(), n});
}

void CTextFile::SeekToBegin() {
    if (m_mode == Mode::Write) {
        Flush();
        if (::lseek(m_fd, 0, SEEK_SET) != 0) {
            throw CFileException(m_strPath, SystemReason(errno));
        }
        return;
    }
    m_nNext = 0;
    m_nLine = 0;
}

void CTextFile::Close() {
    if (m_fd < 0) {
        return;
    }
    if (m_mode == Mode::Write) {
        try {
            Flush();
        } catch (...) {
            Abandon();
            throw;
        }
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && m_mode == Mode::Write) {
        throw CFileException(m_strPath, SystemReason(errno));
    }
}

void CTextFile::Abandon() noexcept {
    if (m_fd >= 0) {
        ::close(m_fd); // closing also releases the lock
        m_fd = -1;
    }
    m_nOut = 0;
}

} // namespace orvane
