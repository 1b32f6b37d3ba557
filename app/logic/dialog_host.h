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
    // The bar advances within the file being converted too: see the definition.
    void OnFileProgress(std::uint64_t nBytesRead, std::uint64_t nBytesTotal) override;

private:
    IListBox& m_listFiles;
    IProgressBar& m_progress;
    IMessageBoxes& m_messageBoxes;
    IWaitPointer& m_waitPointer;
    IPause& m_pause;
    ReportAccess m_report;
    // The files of the run (the bar's range) and the steps taken so far, one per file begun.
    int m_nFiles = 0;
    int m_nSteps = 0;
    // The thousandths of the bar last filled within a file; -1 after a change of position.
    int m_nShownPerMille = -1;
};

} // namespace orvane
