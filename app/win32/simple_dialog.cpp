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

// The work area of the screen the dialog is on; the whole screen where the system names no
// work area (an X server without a window manager, under Wine).
RECT WorkAreaOf(HWND hDlg) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(hDlg, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return ::IsRectEmpty(&monitor.rcWork) ? monitor.rcMonitor : monitor.rcWork;
}

} // namespace

void CentreOnOwner(HWND hDlg) {
    RECT rcArea{};
    HWND hOwner = ::GetWindow(hDlg, GW_OWNER);
    if (hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner)) {
        ::GetWindowRect(hOwner, &rcArea);
    } else {
        rcArea = WorkAreaOf(hDlg);
    }
    RECT rcDlg{};
    ::GetWindowRect(hDlg, &rcDlg);
    const int cx = rcDlg.right - rcDlg.left;
    const int cy = rcDlg.bottom - rcDlg.top;
    int x = rcArea.left + (rcArea.right - rcArea.left - cx) / 2;
    int y = rcArea.top + (rcArea.bottom - rcArea.top - cy) / 2;
    // Inside the work area where it fits, so that a dialog taller than its owner keeps its
    // buttons on the screen; never above the top, so that the title bar stays reachable.
    const RECT rcWork = WorkAreaOf(hDlg);
    x = std::max(static_cast<int>(rcWork.left), std::min(x, static_cast<int>(rcWork.right) - cx));
    y = std::min(y, static_cast<int>(rcWork.bottom) - cy);
    y = std::max(y, static_cast<int>(rcWork.top));
    ::SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR RunSimpleDialog(HINSTANCE hInstance, int nTemplate, HWND hOwner,
                        const std::function<void(HWND)>& onInit) {
    return ::DialogBoxParamW(hInstance, MAKEINTRESOURCEW(nTemplate), hOwner, SimpleDialogProc,
                             reinterpret_cast<LPARAM>(&onInit));
}

} // namespace orvane
