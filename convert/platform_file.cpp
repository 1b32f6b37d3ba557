#include "convert/platform_file.h"

#include <utility>

// The parts of CPlatformFile that are the same on every platform.
namespace orvane {

CPlatformFile::~CPlatformFile() {
    Abandon();
}

CPlatformFile::CPlatformFile(CPlatformFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle)), m_strPath(std::move(other.m_strPath)),
      m_strLastError(std::move(other.m_strLastError)), m_bNotFound(other.m_bNotFound),
      m_nSize(other.m_nSize) {}

CPlatformFile& CPlatformFile::operator=(CPlatformFile&& other) noexcept {
    if (this != &other) {
        Abandon();
        m_handle = std::exchange(other.m_handle, kNoHandle);
        m_strPath = std::move(other.m_strPath);
        m_strLastError = std::move(other.m_strLastError);
        m_bNotFound = other.m_bNotFound;
        m_nSize = other.m_nSize;
    }
    return *this;
}

bool CPlatformFile::Failed(std::string reason, bool bNotFound) {
    m_strLastError = std::move(reason);
    m_bNotFound = bNotFound;
    return false;
}

void CPlatformFile::Opened(NativeHandle handle, std::string path, std::uint64_t nSize) {
    m_handle = handle;
    m_strPath = std::move(path);
    m_strLastError.clear();
    m_bNotFound = false;
    m_nSize = nSize;
}

} // namespace orvane
