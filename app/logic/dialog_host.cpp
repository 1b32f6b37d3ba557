#include "app/logic/dialog_host.h"

namespace orvane {

CDialogConversionHost::CDialogConversionHost(IListBox& listFiles, IProgressBar& progress,
                                             IMessageBoxes& messageBoxes, IWaitPointer& waitPointer,
                                             IPause& pause)
    : m_listFiles(listFiles), m_progress(progress), m_messageBoxes(messageBoxes),
      m_waitPointer(waitPointer), m_pause(pause) {}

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
    m_messageBoxes.Show(strText, strCaption, icon);
}

void CDialogConversionHost::SetBusyPointer(bool bBusy) {
    m_waitPointer.SetBusy(bBusy);
}

void CDialogConversionHost::Sleep(int nMilliseconds) {
    m_pause.Sleep(nMilliseconds);
}

} // namespace orvane
