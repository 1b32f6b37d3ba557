/*
 * Each method wraps the wrapped host's call in a lambda that captures locals by reference and
 * hands it to the runner's Invoke. A result is written into a local that is returned after Invoke.
 * That value is there only if Invoke has run the lambda by the time it returns.
 */
#include "app/logic/marshalling_host.h"

namespace orvane {

// Starts at 0, which is what is returned if the lambda has not assigned it.
int CMarshallingHost::GetCount() const {
    int nCount = 0;
    m_runner.Invoke([&] { nCount = m_host.GetCount(); });
    return nCount;
}

std::string CMarshallingHost::GetText(int nIndex) const {
    std::string strText;
    m_runner.Invoke([&] { strText = m_host.GetText(nIndex); });
    return strText;
}

void CMarshallingHost::DeleteString(int nIndex) {
    m_runner.Invoke([&] { m_host.DeleteString(nIndex); });
}

void CMarshallingHost::ResetContent() {
    m_runner.Invoke([&] { m_host.ResetContent(); });
}

void CMarshallingHost::SetRange(int nLower, int nUpper) {
    m_runner.Invoke([&] { m_host.SetRange(nLower, nUpper); });
}

void CMarshallingHost::SetStep(int nStep) {
    m_runner.Invoke([&] { m_host.SetStep(nStep); });
}

void CMarshallingHost::StepIt() {
    m_runner.Invoke([&] { m_host.StepIt(); });
}

void CMarshallingHost::ShowPercentage() {
    m_runner.Invoke([&] { m_host.ShowPercentage(); });
}

void CMarshallingHost::ShowMessage(const std::string& strText, const std::string& strCaption,
                                   MessageIcon icon) {
    m_runner.Invoke([&] { m_host.ShowMessage(strText, strCaption, icon); });
}

void CMarshallingHost::SetBusyPointer(bool bBusy) {
    m_runner.Invoke([&] { m_host.SetBusyPointer(bBusy); });
}

void CMarshallingHost::Sleep(int nMilliseconds) {
    m_runner.Invoke([&] { m_host.Sleep(nMilliseconds); });
}

// The reference to result is passed on unchanged; no copy is made here.
void CMarshallingHost::OnFileDone(const FileResult& result) {
    m_runner.Invoke([&] { m_host.OnFileDone(result); });
}

void CMarshallingHost::OnFileProgress(std::uint64_t nBytesRead, std::uint64_t nBytesTotal) {
    m_runner.Invoke([&] { m_host.OnFileProgress(nBytesRead, nBytesTotal); });
}

} // namespace orvane
