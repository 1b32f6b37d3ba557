#pragma once

#include "convert/output_file.h"

#include <string>

namespace orvane::cli {

// Removes the temporary file that is being written when the program is interrupted (SIGINT,
// SIGTERM or SIGHUP on POSIX systems), then lets the interruption end the program as it would
// have (for SIGINT, a shell sees the status 130). One lives in main() for the whole run; the
// run tells it of every temporary file. Each platform has its own
// (interrupt_cleanup_posix.cpp, interrupt_cleanup_win32.cpp).
class CInterruptCleanup : public ITempFileObserver {
public:
    CInterruptCleanup();
    ~CInterruptCleanup() override;
    CInterruptCleanup(const CInterruptCleanup&) = delete;
    CInterruptCleanup& operator=(const CInterruptCleanup&) = delete;

    void TempFileCreated(const std::string& path) noexcept override;
    void TempFileGone(const std::string& path) noexcept override;
};

} // namespace orvane::cli
