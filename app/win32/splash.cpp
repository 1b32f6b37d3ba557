#include "app/win32/splash.h"

#include "app/logic/disclaimer_texts.h"
#include "app/win32/resource.h"
#include "app/win32/simple_dialog.h"
#include "app/win32/win32_controls.h"
#include "convert/wide_string_win32.h"

#include <memory>
#include <string>

namespace orvane {

namespace {

struct DisclaimerStart {
    HINSTANCE hInstance;
    HWND hOwner;
    std::function<void()> onClosed;
};

RECT ClientRectOf(HWND hDlg, HWND hControl) {
    RECT rc{};
    ::GetWindowRect(hControl, &rc);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// A disclaimer taller than the work area gets as tall as the work area: the acknowledgement
// and ACCEPT move up by the difference, and the three texts go into one read-only box with a
// scroll bar in the space left above them.
void FitIntoWorkArea(HWND hDlg) {
    RECT rcWork{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0) || ::IsRectEmpty(&rcWork)) {
        return;
    }
    RECT rcWindow{};
    ::GetWindowRect(hDlg, &rcWindow);
    const int nExcess = (rcWindow.bottom - rcWindow.top) - (rcWork.bottom - rcWork.top);
    if (nExcess <= 0) {
        return;
    }
    ::SetWindowPos(hDlg, nullptr, 0, 0, rcWindow.right - rcWindow.left, rcWork.bottom - rcWork.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const int nId : {IDC_ACKNOWLEDGE, IDOK}) {
        HWND hControl = ::GetDlgItem(hDlg, nId);
        const RECT rc = ClientRectOf(hDlg, hControl);
        ::SetWindowPos(hControl, nullptr, rc.left, rc.top - nExcess, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    RECT rcMargin{7, 6, 0, 0};
    ::MapDialogRect(hDlg, &rcMargin);
    RECT rcClient{};
    ::GetClientRect(hDlg, &rcClient);
    const RECT rcAcknowledge = ClientRectOf(hDlg, ::GetDlgItem(hDlg, IDC_ACKNOWLEDGE));
    for (const int nId : {IDC_RESPONSIBILITY, IDC_CAPABILITIES, IDC_CONTACT}) {
        ::ShowWindow(::GetDlgItem(hDlg, nId), SW_HIDE);
    }
    const std::wstring allTexts =
        WidenWithCrLf(ResponsibilityText() + "\n\n" + CapabilitiesText() + "\n\n" + ContactText());
    HWND hBox = ::CreateWindowExW(
        0, L"EDIT", allTexts.c_str(),
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, rcMargin.left,
        rcMargin.top, rcClient.right - 2 * rcMargin.left, rcAcknowledge.top - 2 * rcMargin.top,
        hDlg, nullptr, reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(hDlg, GWLP_HINSTANCE)),
        nullptr);
    ::SendMessageW(hBox, WM_SETFONT, static_cast<WPARAM>(::SendMessageW(hDlg, WM_GETFONT, 0, 0)),
                   FALSE);
}

// Static controls break lines at "\n" themselves and wrap what is wider than they are.
void FillInTexts(HWND hDlg) {
    ::SetDlgItemTextW(hDlg, IDC_RESPONSIBILITY, WidenUtf8(ResponsibilityText()).c_str());
    ::SetDlgItemTextW(hDlg, IDC_CAPABILITIES, WidenUtf8(CapabilitiesText()).c_str());
    ::SetDlgItemTextW(hDlg, IDC_CONTACT, WidenUtf8(ContactText()).c_str());
    // The acknowledgement wraps to a third line in some fonts; there is room for it above
    // ACCEPT.
    GrowToFitText(::GetDlgItem(hDlg, IDC_ACKNOWLEDGE));
    FitIntoWorkArea(hDlg);
}

DWORD WINAPI DisclaimerThreadProc(LPVOID pParam) {
    const std::unique_ptr<DisclaimerStart> pStart(static_cast<DisclaimerStart*>(pParam));
    // The main dialog, created on the other thread, is the owner: the modal loop disables it
    // and enables it again at the end.
    RunSimpleDialog(pStart->hInstance, IDD_DISCLAIMER, pStart->hOwner, FillInTexts);
    if (pStart->onClosed) {
        pStart->onClosed();
    }
    return 0;
}

} // namespace

void StartDisclaimerThread(HINSTANCE hInstance, HWND hMainDlg, std::function<void()> onClosed) {
    auto* pStart = new DisclaimerStart{hInstance, hMainDlg, std::move(onClosed)};
    HANDLE hThread = ::CreateThread(nullptr, 0, DisclaimerThreadProc, pStart, 0, nullptr);
    if (hThread == nullptr) {
        delete pStart;
        return;
    }
    ::CloseHandle(hThread);
}

} // namespace orvane
