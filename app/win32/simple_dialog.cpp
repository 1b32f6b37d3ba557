#include "app/win32/simple_dialog.h"

#include <algorithm>

namespace orvane {

namespace {

INT_PTR CALLBACK SimpleDialogProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    switch (nMsg) {
    case WM_INITDIALOG:
        if (const auto* pOnInit = reinterpret_cast<const std::function<void(HWND)>*>(lParam);
            pOnInit != nullptr && *pOnInit) {
            (*pOnInit)(hDlg);
        }
        CentreOnOwner(hDlg);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            ::EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

} // namespace

void CentreOnOwner(HWND hDlg) {
    RECT rcArea{};
    HWND hOwner = ::GetWindow(hDlg, GW_OWNER);
    if (hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner)) {
        ::GetWindowRect(hOwner, &rcArea);
    } else {
        // The work area of the screen the dialog is on; the whole screen where the system
        // names no work area (an X server without a window manager, under Wine).
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromWindow(hDlg, MONITOR_DEFAULTTOPRIMARY), &monitor);
        rcArea = ::IsRectEmpty(&monitor.rcWork) ? monitor.rcMonitor : monitor.rcWork;
    }
    RECT rcDlg{};
    ::GetWindowRect(hDlg, &rcDlg);
    const int cx = rcDlg.right - rcDlg.left;
    const int cy = rcDlg.bottom - rcDlg.top;
    const int x = rcArea.left + (rcArea.right - rcArea.left - cx) / 2;
    // Never above the top: the title bar must stay reachable.
    const int y = std::max(rcArea.top, rcArea.top + (rcArea.bottom - rcArea.top - cy) / 2);
    ::SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR RunSimpleDialog(HINSTANCE hInstance, int nTemplate, HWND hOwner,
                        const std::function<void(HWND)>& onInit) {
    return ::DialogBoxParamW(hInstance, MAKEINTRESOURCEW(nTemplate), hOwner, SimpleDialogProc,
                             reinterpret_cast<LPARAM>(&onInit));
}

} // namespace orvane
