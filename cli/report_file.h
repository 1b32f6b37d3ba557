#pragma once

#include "convert/output_file.h"

#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace orvane::cli {

// Why the report must not be written at reportPath: it names a source of the run, the table
// or a converted file the run writes (by the file it names, not by its spelling). Nothing when
// it names none of them.
std::optional<std::string> ReportClash(const std::string& reportPath,
                                       const std::vector<std::string>& sources,
                                       const std::string& tablePath);

// The CSV report's file. It is written like a converted file: under a temporary name beside its
// own and moved into place only when complete, so that an earlier report survives a run that
// cannot finish it, and one that another program holds open is not replaced.
class CReportFile {
public:
    explicit CReportFile(ITempFileObserver* pTempFiles = nullptr);

    // False when the file cannot be created; LastError() then says why.
    bool Open(const std::string& path);
    std::ostream& Stream() { return m_stream; }
    // Writes everything out and moves the report into place. False when anything written to it
    // failed or it cannot be moved into place; LastError() then says why and the earlier
    // report stays as it was.
    bool Commit();
    const std::string& LastError() const { return m_strError; }

private:
    // Hands what the stream writes to the file; a write error is kept and ends the writing.
    class CBuffer : public std::streambuf {
    public:
        explicit CBuffer(CReportFile& owner) : m_owner(owner) {}

    protected:
        std::streamsize xsputn(const char* data, std::streamsize size) override;
        int_type overflow(int_type c) override;

    private:
        CReportFile& m_owner;
    };

    COutputFile m_file;
    CBuffer m_buffer;
    std::ostream m_stream;
    std::string m_strError;
};

} // namespace orvane::cli
