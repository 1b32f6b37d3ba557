#include "app/win32/splash.h"

#include "app/logic/disclaimer_texts.h"
#include "app/win32/dialog_placement.h"
#include "app/win32/resource.h"
#include "convert/wide_string_win32.h"

namespace orvane {

namespace {

struct DisclaimerStart {
    HINSTANCE hInstance;
    HWND hOwner;
};

INT_PTR CALLBACK SplashProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM /*lParam*/) {
    switch (nMsg) {
    case WM_INITDIALOG:
        // Static controls break lines at "\n" themselves and wrap what is wider than they are.
        ::SetDlgItemTextW(hDlg, IDC_RESPONSIBILITY, WidenUtf8(ResponsibilityText()).c_str());
        ::SetDlgItemTextW(hDlg, IDC_CAPABILITIES, WidenUtf8(CapabilitiesText()).c_str());
        ::SetDlgItemTextW(hDlg, IDC_CONTACT, WidenUtf8(ContactText()).c_str());
        CentreOnOwner(hDlg);
        return TRUE; // the focus goes to the only tab stop, ACCEPT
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

DWORD WINAPI DisclaimerThreadProc(LPVOID pParam) {
    const DisclaimerStart start = *static_cast<DisclaimerStart*>(pParam);
    delete static_cast<DisclaimerStart*>(pParam);
    // The main dialog, created on the other thread, is the owner: the modal loop disables it
    // and enables it again at the end.
    ::DialogBoxParamW(start.hInstance, MAKEINTRESOURCEW(IDD_DISCLAIMER), start.hOwner, SplashProc,
                      0);
    return 0;
}

} // namespace

void StartDisclaimerThread(HINSTANCE hInstance, HWND hMainDlg) {
    auto* pStart = new DisclaimerStart{hInstance, hMainDlg};
    HANDLE hThread = ::CreateThread(nullptr, 0, DisclaimerThreadProc, pStart, 0, nullptr);
    if (hThread == nullptr) {
        delete pStart;
        return;
    }
    ::CloseHandle(hThread);
}

} // namespace orvane
