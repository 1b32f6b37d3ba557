#pragma once

#include <csignal>
#include <sys/resource.h>

namespace orvane::test {

// A write layer that fails like a full disk: while it lives, writing a regular file beyond
// nBytes fails (EFBIG, "File too large") for this whole process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN); // fail the write instead of dying
        rlimit limit = m_previous;
        limit.rlim_cur = nBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace orvane::test
