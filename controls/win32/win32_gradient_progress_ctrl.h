#pragma once

#include "controls/gradient_progress_ctrl.h"

#include <windows.h>

namespace orvane {

// The gradient bar on a dialog's own progress control (window class msctls_progress32): the
// control is subclassed, so that it keeps its range and position but CGradientProgressCtrl
// paints it, through the off-screen surface, and its background is never erased.
class CWin32GradientProgressCtrl : private IProgressWindow, public CGradientProgressCtrl {
public:
    CWin32GradientProgressCtrl();
    ~CWin32GradientProgressCtrl() override;

    // Takes over the control nId of the dialog hDlg, as the dialog's data exchange does.
    bool SubclassDlgItem(HWND hDlg, int nId);
    HWND Window() const { return m_hWnd; }

    CRect GetClientRect() const override;

private:
    void SendProgressMessage(ProgressMsg msg, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::unique_ptr<CDC> GetDC() override;
    void Invalidate() override;

    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR nId, DWORD_PTR pThis);

    HWND m_hWnd = nullptr;
};

} // namespace orvane
