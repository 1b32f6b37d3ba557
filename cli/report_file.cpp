/*
 * Writes the CSV report through a temporary file: CReportFile owns a COutputFile, a CBuffer stream
 * buffer that hands each write to the file's text, and an ostream over that buffer. The first
 * write error is kept; later writes are dropped, and Commit then discards the temporary file
 * instead of moving it into place. ReportClash compares paths by the files they name.
 */
#include "cli/report_file.h"

#include "cli/texts.h"
#include "convert/conversion_run.h"
#include "convert/file_identity.h"
#include "convert/platform_file.h"
#include "convert/utf8_path.h"

namespace orvane::cli {

namespace {

// Whether two paths name the same file, also when it does not exist yet: then they name the
// same folder and the same name in it.
bool SameFile(const std::string& a, const std::string& b) {
    const auto idA = GetFileIdentity(a);
    const auto idB = GetFileIdentity(b);
    // When only one exists the identities differ and the answer is false.
    if (idA || idB) {
        return idA == idB;
    }
    // Neither exists: the names must match as spelled and both folders must exist and be the same
    // folder.
    const auto folderA = GetFileIdentity(ContainingFolder(a));
    return FileNamePart(a) == FileNamePart(b) && folderA &&
           folderA == GetFileIdentity(ContainingFolder(b));
}

} // namespace

std::optional<std::string> ReportClash(const std::string& reportPath,
                                       const std::vector<std::string>& sources,
                                       const std::string& tablePath) {
    if (SameFile(reportPath, tablePath)) {
        return texts::kReportIsTable + tablePath;
    }
    for (const auto& source : sources) {
        if (SameFile(reportPath, source)) {
            return texts::kReportIsSource + source;
        }
        const auto output = GetOutputPath(source);
        // A source with no output path has no converted file to clash with.
        if (!output.empty() && SameFile(reportPath, output)) {
            return texts::kReportIsOutput + output;
        }
    }
    return std::nullopt;
}

CReportFile::CReportFile(ITempFileObserver* pTempFiles)
    : m_file(pTempFiles), m_buffer(*this), m_stream(&m_buffer) {}

bool CReportFile::Open(const std::string& path) {
    // Leftover temporary files in the report's folder go first.
    RemoveStaleTempFiles(ContainingFolder(path));
    if (!m_file.Open(path)) {
        m_strError = m_file.LastError();
        return false;
    }
    return true;
}

bool CReportFile::Commit() {
    // A kept write error discards the temporary file so the earlier report stays.
    if (!m_strError.empty()) {
        m_file.Discard();
        return false;
    }
    try {
        m_file.Commit();
        return true;
    } catch (const CFileException& e) {
        m_strError = e.Reason();
        return false;
    }
}

std::streamsize CReportFile::CBuffer::xsputn(const char* data, std::streamsize size) {
    // Returning 0 makes the ostream set badbit, so writing stops after the first failure.
    if (!m_owner.m_strError.empty()) {
        return 0;
    }
    try {
        m_owner.m_file.Text().Write({data, static_cast<std::size_t>(size)});
        return size;
    } catch (const CFileException& e) {
        m_owner.m_strError = e.Reason();
        return 0;
    }
}

CReportFile::CBuffer::int_type CReportFile::CBuffer::overflow(int_type c) {
    // With no put area each single character arrives here; eof asks only for a flush and succeeds.
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

} // namespace orvane::cli
