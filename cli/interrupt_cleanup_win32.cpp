#include "cli/interrupt_cleanup.h"

// On Windows, Ctrl+C ends a console program while its temporary file is open without sharing,
// so that no handler could remove it. The next run that writes to the same folder removes it
// instead (RemoveStaleTempFiles), so nothing needs to be remembered here.
namespace orvane::cli {

CInterruptCleanup::CInterruptCleanup() = default;
CInterruptCleanup::~CInterruptCleanup() = default;

void CInterruptCleanup::TempFileCreated(const std::string& /*path*/) noexcept {}
void CInterruptCleanup::TempFileGone(const std::string& /*path*/) noexcept {}

} // namespace orvane::cli
