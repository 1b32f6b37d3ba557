/*
 * Moves a dialog, without resizing it, to the centre of its owner's window rectangle or of the
 * work area.
 */
#include "app/win32/dialog_placement.h"

namespace orvane {

void CentreOnOwner(HWND hDlg) {
    RECT rcArea{};
    HWND hOwner = ::GetWindow(hDlg, GW_OWNER);
    // A hidden or minimized owner gives no rectangle to centre on, so the work area is used
    // instead.
    if (hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner)) {
        ::GetWindowRect(hOwner, &rcArea);
    } else {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcArea, 0);
    }
    RECT rcDlg{};
    ::GetWindowRect(hDlg, &rcDlg);
    const int cx = rcDlg.right - rcDlg.left;
    const int cy = rcDlg.bottom - rcDlg.top;
    // Integer halving: a 600-pixel area and a 201-pixel dialog put x at the area's left plus 199.
    const int x = rcArea.left + (rcArea.right - rcArea.left - cx) / 2;
    const int y = rcArea.top + (rcArea.bottom - rcArea.top - cy) / 2;
    ::SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace orvane
