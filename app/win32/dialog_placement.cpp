#include "app/win32/dialog_placement.h"

#include <algorithm>

namespace orvane {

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

} // namespace orvane
