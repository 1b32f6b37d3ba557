/*
 * Runs the About box from its resource template, centred on its owner.
 */
#include "app/win32/about_dlg.h"

#include "app/win32/dialog_placement.h"
#include "app/win32/resource.h"

namespace orvane {

namespace {

INT_PTR CALLBACK AboutProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM /*lParam*/) {
    switch (nMsg) {
    case WM_INITDIALOG:
        CentreOnOwner(hDlg);
        return TRUE;
    case WM_COMMAND:
        // OK and Cancel (Esc) both end the dialog, returning the button's id.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            ::EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    default:
        break;
    }
    // FALSE leaves every other message to the dialog manager.
    return FALSE;
}

} // namespace

void ShowAboutBox(HINSTANCE hInstance, HWND hOwner) {
    ::DialogBoxParamW(hInstance, MAKEINTRESOURCEW(IDD_ABOUTBOX), hOwner, AboutProc, 0);
}

} // namespace orvane
