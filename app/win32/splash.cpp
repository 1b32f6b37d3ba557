#include "app/win32/splash.h"

#include "app/logic/disclaimer_texts.h"
#include "app/win32/resource.h"
#include "app/win32/simple_dialog.h"
#include "convert/wide_string_win32.h"

namespace orvane {

namespace {

struct DisclaimerStart {
    HINSTANCE hInstance;
    HWND hOwner;
};

// Static controls break lines at "\n" themselves and wrap what is wider than they are.
void FillInTexts(HWND hDlg) {
    ::SetDlgItemTextW(hDlg, IDC_RESPONSIBILITY, WidenUtf8(ResponsibilityText()).c_str());
    ::SetDlgItemTextW(hDlg, IDC_CAPABILITIES, WidenUtf8(CapabilitiesText()).c_str());
    ::SetDlgItemTextW(hDlg, IDC_CONTACT, WidenUtf8(ContactText()).c_str());
}

DWORD WINAPI DisclaimerThreadProc(LPVOID pParam) {
    const DisclaimerStart start = *static_cast<DisclaimerStart*>(pParam);
    delete static_cast<DisclaimerStart*>(pParam);
    // The main dialog, created on the other thread, is the owner: the modal loop disables it
    // and enables it again at the end.
    RunSimpleDialog(start.hInstance, IDD_DISCLAIMER, start.hOwner, FillInTexts);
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
