#include "app/logic/dialog_host.h"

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
    m_progress.SetRange(nLower, nUpper);
}

void CDialogConversionHost::SetStep(int nStep) {
    m_progress.SetStep(nStep);
}

void CDialogConversionHost::StepIt() {
    m_progress.StepIt();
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
