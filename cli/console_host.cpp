/*
 * Acts as the conversion run's host on a console: the source list is a vector, progress goes to a
 * CProgressBar, and messages and per-file lines go to the error and output streams. Every printout
 * clears the bar first so text and bar never share a line, and the record totals of converted
 * files are kept for the closing summary.
 */
#include "cli/console_host.h"

#include "cli/printable.h"
#include "cli/texts.h"
#include "convert/messages.h"

#include <sstream>

namespace orvane::cli {

// The first text line follows the caption after a space, and later lines are indented two spaces;
// for example caption "Error" with text "Cannot open\nx.sif" prints the program name, ": Error:
// Cannot open", then "  x.sif" on the next line.
void PrintMessage(std::ostream& err, const std::string& caption, const std::string& text) {
    err << texts::kProgramName << ": " << caption << ':';
    std::istringstream lines(text);
    std::string line;
    const char* separator = " ";
    while (std::getline(lines, line)) {
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        err << separator << Printable(line) << '\n';
        separator = "  ";
    }
}

CConsoleHost::CConsoleHost(std::vector<std::string> sources, std::ostream& out, std::ostream& err,
                           CProgressBar& progress, bool bQuiet)
    : m_sources(std::move(sources)), m_out(out), m_err(err), m_progress(progress),
      m_bQuiet(bQuiet) {}

int CConsoleHost::GetCount() const {
    return static_cast<int>(m_sources.size());
}

std::string CConsoleHost::GetText(int nIndex) const {
    return m_sources.at(static_cast<std::size_t>(nIndex));
}

// Out-of-range indexes are ignored here, while GetText throws from at().
void CConsoleHost::DeleteString(int nIndex) {
    if (nIndex >= 0 && nIndex < GetCount()) {
        m_sources.erase(m_sources.begin() + nIndex);
    }
}

void CConsoleHost::ResetContent() {
    m_sources.clear();
}

// SetRange(1, 5) gives five files starting at position 1; StepIt and OnFileProgress then report
// m_nPos - 1 as the number of files done.
void CConsoleHost::SetRange(int nLower, int nUpper) {
    m_nFiles = nUpper - nLower + 1;
    m_nPos = nLower;
}

void CConsoleHost::SetStep(int nStep) {
    m_nStep = nStep;
}

void CConsoleHost::StepIt() {
    m_nPos += m_nStep;
    m_progress.Update(m_nPos - 1, m_nFiles, 0.0);
}

void CConsoleHost::ShowMessage(const std::string& strText, const std::string& strCaption,
                               MessageIcon icon) {
    if (icon == MessageIcon::Information) {
        return; // the summary says how the run went
    }
    m_progress.Clear();
    PrintMessage(m_err, strCaption, strText);
}

void CConsoleHost::OnFileDone(const FileResult& result) {
    m_progress.Clear();
    // A file that was not converted prints only its reason and adds nothing to the totals.
    if (result.outcome != FileOutcome::Converted) {
        if (!result.strReason.empty()) {
            m_err << "  (" << Printable(result.strReason) << ")\n";
        }
        return;
    }
    m_nRecords += result.counts.nRecords;
    m_nConverted += result.counts.nConverted;
    if (!m_bQuiet) {
        m_out << Printable(result.strSource) << " -> " << Printable(result.strOutput)
              << (m_bDryRun ? texts::kNotWritten : "") << ": " << result.counts.nRecords
              << " records, " << result.counts.nConverted << ' '
              << (m_bDryRun ? messages::kWouldBeConverted : messages::kConverted) << '\n';
    }
}

void CConsoleHost::OnFileProgress(std::uint64_t nBytesRead, std::uint64_t nBytesTotal) {
    // A total of zero counts as finished, which also avoids dividing by zero.
    const double dFraction =
        nBytesTotal == 0 ? 1.0 : static_cast<double>(nBytesRead) / static_cast<double>(nBytesTotal);
    m_progress.Update(m_nPos - 1, m_nFiles, dFraction);
}

} // namespace orvane::cli
