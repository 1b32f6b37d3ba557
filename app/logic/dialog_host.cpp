#include "app/logic/dialog_host.h"

#include <algorithm>

namespace orvane {

CDialogConversionHost::CDialogConversionHost(IListBox& listFiles, IProgressBar& progress,
                                             IMessageBoxes& messageBoxes, IWaitPointer& waitPointer,
                                             IPause& pause, ReportAccess report)
    : m_listFiles(listFiles), m_progress(progress), m_messageBoxes(messageBoxes),
      m_waitPointer(waitPointer), m_pause(pause), m_report(std::move(report)) {}

int CDialogConversionHost::GetCount() const {
    return m_listFiles.GetCount();
}

std::string CDialogConversionHost::GetText(int nIndex) const {
    return m_listFiles.GetText(nIndex);
}

void CDialogConversionHost::DeleteString(int nIndex) {
    m_listFiles.DeleteString(nIndex);
}

void CDialogConversionHost::ResetContent() {
    m_listFiles.ResetContent();
}

void CDialogConversionHost::SetRange(int nLower, int nUpper) {
    m_nFiles = nUpper - nLower + 1;
    m_nSteps = 0;
    m_nShownPerMille = -1;
    m_progress.SetRange(nLower, nUpper);
}

void CDialogConversionHost::SetStep(int nStep) {
    m_progress.SetStep(nStep);
}

void CDialogConversionHost::StepIt() {
    ++m_nSteps;
    m_nShownPerMille = -1;
    m_progress.StepIt();
}

// The run sets the range to 1..N for N files and steps once before each file, so the bar's own
// position runs a file ahead of the work. Within a file that takes several reads the bar shows
// the work itself instead: the files done and the part of this one read so far, of all N. A file
// read at one go reports only its end and leaves the bar as the run set it; so does every file
// boundary. The fill goes in thousandths of the bar, so a large file repaints it at most a
// thousand times.
void CDialogConversionHost::OnFileProgress(std::uint64_t nBytesRead, std::uint64_t nBytesTotal) {
    if (m_nFiles <= 0 || m_nSteps <= 0) {
        return;
    }
    if (nBytesRead >= nBytesTotal) {
        // A file whose reading the bar showed ends with the files done so far, so that the
        // last one leaves it full, as the run's own steps do.
        if (m_nShownPerMille >= 0) {
            m_progress.ShowFraction(
                std::min(1.0, static_cast<double>(m_nSteps) / static_cast<double>(m_nFiles)));
        }
        return;
    }
    if (nBytesRead == 0) {
        return;
    }
    const double fFile = static_cast<double>(nBytesRead) / static_cast<double>(nBytesTotal);
    const double fBar =
        std::clamp((m_nSteps - 1 + fFile) / static_cast<double>(m_nFiles), 0.0, 1.0);
    const auto nPerMille = static_cast<int>(fBar * 1000.0);
    if (nPerMille == m_nShownPerMille) {
        return;
    }
    m_nShownPerMille = nPerMille;
    m_progress.ShowFraction(fBar);
}

void CDialogConversionHost::ShowPercentage() {
    m_progress.ShowPercentage();
}

void CDialogConversionHost::ShowMessage(const std::string& strText, const std::string& strCaption,
                                        MessageIcon icon) {
    m_waitPointer.SetBusy(false);
    if (!m_report.details) {
        m_messageBoxes.Show(strText, strCaption, icon);
        return;
    }
    const MessageChoice choice =
        m_messageBoxes.ShowWithDetails(strText, strCaption, icon, m_report.details());
    if (choice == MessageChoice::SaveReport && m_report.saveReport) {
        m_report.saveReport();
    }
}

void CDialogConversionHost::OnFileDone(const FileResult& result) {
    if (m_report.onFileDone) {
        m_report.onFileDone(result);
    }
}

void CDialogConversionHost::SetBusyPointer(bool bBusy) {
    m_waitPointer.SetBusy(bBusy);
}

void CDialogConversionHost::Sleep(int nMilliseconds) {
    m_pause.Sleep(nMilliseconds);
}

} // namespace orvane
