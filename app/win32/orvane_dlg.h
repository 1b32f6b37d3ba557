#pragma once

#include "app/logic/orvane_dlg_logic.h"
#include "app/win32/win32_controls.h"
#include "app/win32/window_hook.h"
#include "controls/win32/win32_gradient_progress_ctrl.h"

#include <functional>
#include <memory>
#include <windows.h>

namespace orvane {

// The main dialog on Win32 (template 102): the template's controls, wired to the dialog's
// logic (COrvaneDlgLogic), which does everything the commands do. The dialog adds the About
// item to its system menu, paints the logo and starts the disclaimer.
class COrvaneDlg {
public:
    // onCreated learns the dialog's window as soon as it exists, so that the services can be
    // owned by it.
    COrvaneDlg(HINSTANCE hInstance, const DlgServices& services,
               std::function<void(HWND)> onCreated);
    ~COrvaneDlg();
    COrvaneDlg(const COrvaneDlg&) = delete;
    COrvaneDlg& operator=(const COrvaneDlg&) = delete;

    // Runs the dialog to its end; IDOK, IDCANCEL, or -1 when it cannot be created.
    INT_PTR DoModal();

    // Posted to the dialog when the disclaimer has closed.
    static constexpr UINT kDisclaimerClosed = WM_APP + 10;

private:
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam);

    BOOL OnInitDialog();
    bool OnCommand(int nId, int nCode);
    bool OnSysCommand(UINT nId);
    void OnPaint();
    void HookControls();
    void Convert();
    bool OnSetCursor(HWND hUnder);
    INT_PTR OnCtlColorStatic(HDC hdc, HWND hStatic);

    HINSTANCE m_hInstance;
    DlgServices m_services;
    std::function<void(HWND)> m_onCreated;
    HWND m_hWnd = nullptr;
    HICON m_hIcon;
    CWin32GradientProgressCtrl m_progress;
    CProgressBarOf<CWin32GradientProgressCtrl> m_progressBar{m_progress};
    std::unique_ptr<CWin32ListBox> m_pListFiles;
    std::unique_ptr<CWin32ComboBox> m_pComboDataFile;
    std::unique_ptr<CWin32CheckBox> m_pCheckKeepManufacturer;
    std::unique_ptr<CWin32ReportLink> m_pReportLink;
    // Delete and drops on the file list; Enter in the data-file box's edit field.
    std::unique_ptr<CWindowHook> m_pListHook;
    std::unique_ptr<CWindowHook> m_pDataFileEditHook;
    bool m_bConverting = false;
    std::unique_ptr<COrvaneDlgLogic> m_pLogic;
};

} // namespace orvane
