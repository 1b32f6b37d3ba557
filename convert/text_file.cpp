#include "convert/text_file.h"

#include <cstring>
#include <utility>

namespace orvane {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kCtrlZ = '\x1A';

} // namespace

CTextFile::~CTextFile() {
    Abandon();
}

bool CTextFile::Open(const std::string& path, Mode mode) {
    Abandon();
    m_strPath = path;
    m_strLastError.clear();
    CPlatformFile file;
    if (!file.Open(path, mode == Mode::Read ? CPlatformFile::Access::Read
                                            : CPlatformFile::Access::Write)) {
        m_strLastError = file.LastError();
        return false;
    }
    Attach(std::move(file), mode);
    return true;
}

void CTextFile::Attach(CPlatformFile file, Mode mode) {
    Abandon();
    m_file = std::move(file);
    m_strPath = m_file.Path();
    m_mode = mode;
    m_strLastError.clear();
    m_buffer.resize(mode == Mode::Read ? kBufferSize : 0);
    m_nBegin = m_nEnd = 0;
    m_bEof = false;
    m_nLine = 0;
    m_nConsumed = 0;
    m_out.clear();
}

bool CTextFile::FillBuffer() {
    if (m_bEof) {
        return false;
    }
    if (m_nBegin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_nBegin, m_nEnd - m_nBegin);
        m_nEnd -= m_nBegin;
        m_nBegin = 0;
    }
    if (m_nEnd == m_buffer.size()) {
        m_buffer.resize(m_buffer.size() * 2); // a line longer than the buffer
    }
    const std::size_t n = m_file.Read(m_buffer.data() + m_nEnd, m_buffer.size() - m_nEnd);
    if (n == 0) {
        m_bEof = true;
        return false;
    }
    // Ctrl-Z ends a text file: whatever follows it is not part of the file.
    const auto* begin = m_buffer.data() + m_nEnd;
    if (const void* z = std::memchr(begin, kCtrlZ, n)) {
        m_nEnd += static_cast<std::size_t>(static_cast<const char*>(z) - begin);
        m_bEof = true;
        return true;
    }
    m_nEnd += n;
    return true;
}

bool CTextFile::ReadString(std::string& line) {
    std::size_t searchFrom = m_nBegin;
    for (;;) {
        const char* begin = m_buffer.data() + m_nBegin;
        const void* lf = std::memchr(m_buffer.data() + searchFrom, '\n', m_nEnd - searchFrom);
        if (lf != nullptr) {
            std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - begin);
            const std::size_t consumed = length + 1;
            if (length > 0 && begin[length - 1] == '\r') {
                --length;
            }
            line.assign(begin, length);
            m_nBegin += consumed;
            m_nConsumed += consumed;
            ++m_nLine;
            return true;
        }
        const std::size_t scanned = m_nEnd - m_nBegin;
        if (!FillBuffer()) {
            if (m_nEnd == m_nBegin) {
                return false;
            }
            // The last line has no line end.
            line.assign(m_buffer.data() + m_nBegin, m_nEnd - m_nBegin);
            m_nConsumed += m_nEnd - m_nBegin;
            m_nBegin = m_nEnd;
            ++m_nLine;
            return true;
        }
        searchFrom = m_nBegin + scanned;
    }
}

void CTextFile::WriteString(std::string_view text) {
    for (;;) {
        const auto lf = text.find('\n');
        if (lf == std::string_view::npos) {
            m_out.append(text);
            break;
        }
        m_out.append(text.substr(0, lf));
        m_out.append("\r\n");
        text.remove_prefix(lf + 1);
    }
    if (m_out.size() >= kBufferSize) {
        Flush();
    }
}

void CTextFile::WriteLine(std::string_view line) {
    m_out.append(line);
    m_out.append("\r\n");
    if (m_out.size() >= kBufferSize) {
        Flush();
    }
}

void CTextFile::Flush() {
    // The buffer is emptied even when writing fails: what it held cannot be written anyway.
    try {
        m_file.Write(m_out.data(), m_out.size());
    } catch (...) {
        m_out.clear();
        throw;
    }
    m_out.clear();
}

void CTextFile::SeekToBegin() {
    if (m_mode == Mode::Write) {
        Flush();
    }
    m_file.SeekToBegin();
    m_nBegin = m_nEnd = 0;
    m_bEof = false;
    m_nLine = 0;
    m_nConsumed = 0;
}

void CTextFile::Close() {
    if (!m_file.IsOpen()) {
        return;
    }
    if (m_mode == Mode::Read) {
        m_file.Abandon(); // nothing was written, so nothing can be lost in closing
        return;
    }
    try {
        Flush();
    } catch (...) {
        Abandon();
        throw;
    }
    m_file.Close();
}

void CTextFile::Abandon() noexcept {
    m_file.Abandon();
    m_out.clear();
}

} // namespace orvane
