#include "convert/output_file.h"

#include <utility>

namespace orvane {

COutputFile::~COutputFile() {
    Discard();
}

bool COutputFile::Open(const std::string& path) {
    Discard();
    m_strPath = path;
    m_strLastError.clear();

    // An existing output stays until the new one is complete, but one that another program
    // holds open must not be replaced under it.
    if (!m_existing.Open(path, CPlatformFile::Access::Replace) && !m_existing.NotFound()) {
        m_strLastError = m_existing.LastError();
        return false;
    }
    CPlatformFile temp;
    if (!temp.CreateTempBeside(path)) {
        m_strLastError = temp.LastError();
        Discard();
        return false;
    }
    m_strTempPath = temp.Path();
    m_file.Attach(std::move(temp), CTextFile::Mode::Write);
    return true;
}

void COutputFile::Commit() {
    try {
        m_file.Close();
        MoveIntoPlace(m_strTempPath, m_strPath, m_existing);
    } catch (...) {
        Discard();
        throw;
    }
    m_strTempPath.clear();
    Discard();
}

void COutputFile::Discard() noexcept {
    if (m_file.IsOpen()) {
        try {
            m_file.Close();
        } catch (...) {
            // The temporary file is removed below; its content no longer matters.
        }
    }
    if (!m_strTempPath.empty()) {
        RemoveFile(m_strTempPath);
        m_strTempPath.clear();
    }
    m_existing.Abandon();
}

} // namespace orvane
