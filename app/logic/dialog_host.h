#pragma once

#include "app/logic/dialog_controls.h"
#include "app/logic/platform.h"
#include "convert/conversion_host.h"

#include <functional>

namespace orvane {

// The main dialog as the conversion run sees it: its file list, its progress bar, message boxes
// owned by it, the wait pointer and the pause.
class CDialogConversionHost : public IConversionHost {
public:
    // The run's messages offer the report so far: details gives its text, and saveReport is
    // called when the user chooses "Save Report..." (after the box has closed).
    struct ReportAccess {
        std::function<std::string()> details;
        std::function<void()> saveReport;
        std::function<void(const FileResult&)> onFileDone;
    };

    CDialogConversionHost(IListBox& listFiles, IProgressBar& progress, IMessageBoxes& messageBoxes,
                          IWaitPointer& waitPointer, IPause& pause, ReportAccess report = {});

    int GetCount() const override;
    std::string GetText(int nIndex) const override;
    void DeleteString(int nIndex) override;
    void ResetContent() override;

    void SetRange(int nLower, int nUpper) override;
    void SetStep(int nStep) override;
    void StepIt() override;
    void ShowPercentage() override;

    // The normal pointer while a message is up: the user has to find the OK button.
    void ShowMessage(const std::string& strText, const std::string& strCaption,
                     MessageIcon icon) override;
    void SetBusyPointer(bool bBusy) override;
    void Sleep(int nMilliseconds) override;
    void OnFileDone(const FileResult& result) override;

private:
    IListBox& m_listFiles;
    IProgressBar& m_progress;
    IMessageBoxes& m_messageBoxes;
    IWaitPointer& m_waitPointer;
    IPause& m_pause;
    ReportAccess m_report;
};

} // namespace orvane
