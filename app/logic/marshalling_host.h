#pragma once

#include "app/logic/platform.h"
#include "convert/conversion_host.h"

namespace orvane {

// A conversion host for a run on a worker thread: every call goes to the host it wraps on the
// user-interface thread, one at a time, and the run waits for it. The run thus sees and does
// exactly what it would on the user-interface thread itself, in the same order, and every
// control and message box is touched by that thread only.
class CMarshallingHost : public IConversionHost {
public:
    CMarshallingHost(IConversionHost& host, IBackgroundRunner& runner)
        : m_host(host), m_runner(runner) {}

    int GetCount() const override;
    std::string GetText(int nIndex) const override;
    void DeleteString(int nIndex) override;
    void ResetContent() override;
    void SetRange(int nLower, int nUpper) override;
    void SetStep(int nStep) override;
    void StepIt() override;
    void ShowPercentage() override;
    void ShowMessage(const std::string& strText, const std::string& strCaption,
                     MessageIcon icon) override;
    void SetBusyPointer(bool bBusy) override;
    void Sleep(int nMilliseconds) override;
    void OnFileDone(const FileResult& result) override;
    void OnFileProgress(std::uint64_t nBytesRead, std::uint64_t nBytesTotal) override;

private:
    IConversionHost& m_host;
    IBackgroundRunner& m_runner;
};

} // namespace orvane
