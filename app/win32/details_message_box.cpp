/*
 * Shows a modal message box with an icon, a text, three buttons and a details field, handing a
 * DetailsBox to the dialog through DialogBoxParamW's lParam. DetailsBoxProc keeps that pointer in
 * DWLP_USER from WM_INITDIALOG on and reads it back for each later command; the box lives on
 * ShowDetailsMessageBox's stack for the dialog's whole run. OnInit first fits the window to the
 * text, then takes the resulting height as the open height and derives the closed one from it, so
 * the details toggle only switches between these two heights.
 */
#include "app/win32/details_message_box.h"

#include "app/logic/texts.h"
#include "app/win32/resource.h"
#include "app/win32/simple_dialog.h"
#include "app/win32/win32_controls.h"
#include "convert/wide_string_win32.h"

namespace orvane {

namespace {

struct DetailsBox {
    std::wstring text;
    std::wstring caption;
    MessageIcon icon;
    std::wstring details;
    // Whether the details are shown; the toggle button flips it.
    bool bOpen = false;
    int nClosedHeight = 0; // of the window, with the details closed
    int nOpenHeight = 0;
};

// GetWindowRect gives screen coordinates; mapping both corner points turns them into the dialog's
// client coordinates.
RECT ClientRectOf(HWND hDlg, int nId) {
    RECT rc{};
    HWND hControl = ::GetDlgItem(hDlg, nId);
    ::GetWindowRect(hControl, &rc);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

void MoveDown(HWND hDlg, int nId, int nBy) {
    const RECT rc = ClientRectOf(hDlg, nId);
    ::SetWindowPos(::GetDlgItem(hDlg, nId), nullptr, rc.left, rc.top + nBy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int WindowHeight(HWND hDlg) {
    RECT rc{};
    ::GetWindowRect(hDlg, &rc);
    return rc.bottom - rc.top;
}

void SetWindowHeight(HWND hDlg, int nHeight) {
    RECT rc{};
    ::GetWindowRect(hDlg, &rc);
    ::SetWindowPos(hDlg, nullptr, 0, 0, rc.right - rc.left, nHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The text's static control gets as tall as the text needs at its width; what lies below it
// moves down by as much.
void FitText(HWND hDlg) {
    // GrowToFitText returns by how many pixels the text control grew; zero or less leaves the
    // layout as it is.
    const int nGrow = GrowToFitText(::GetDlgItem(hDlg, IDC_MESSAGE_TEXT));
    if (nGrow <= 0) {
        return;
    }
    // These controls lie below the text; each moves down by the growth and the window grows by as
    // much, so the details area keeps its height.
    for (const int nId : {IDOK, IDC_SAVE_REPORT, IDC_DETAILS_TOGGLE, IDC_DETAILS}) {
        MoveDown(hDlg, nId, nGrow);
    }
    SetWindowHeight(hDlg, WindowHeight(hDlg) + nGrow);
}

void ShowDetails(HWND hDlg, DetailsBox& box, bool bOpen) {
    box.bOpen = bOpen;
    ::ShowWindow(::GetDlgItem(hDlg, IDC_DETAILS), bOpen ? SW_SHOW : SW_HIDE);
    ::SetDlgItemTextW(hDlg, IDC_DETAILS_TOGGLE,
                      WidenUtf8(bOpen ? texts::kHideDetails : texts::kShowDetails).c_str());
    SetWindowHeight(hDlg, bOpen ? box.nOpenHeight : box.nClosedHeight);
}

void OnInit(HWND hDlg, DetailsBox& box) {
    ::SetWindowTextW(hDlg, box.caption.c_str());
    ::SetDlgItemTextW(hDlg, IDC_MESSAGE_TEXT, box.text.c_str());
    ::SetDlgItemTextW(hDlg, IDC_DETAILS, box.details.c_str());
    const bool bInformation = box.icon == MessageIcon::Information;
    ::SendDlgItemMessageW(hDlg, IDC_MESSAGE_ICON, STM_SETICON,
                          reinterpret_cast<WPARAM>(::LoadIconW(
                              nullptr, bInformation ? IDI_INFORMATION : IDI_EXCLAMATION)),
                          0);
    FitText(hDlg);

    // Closed, the window ends a margin below the buttons, where the details area begins.
    RECT rcMargin{0, 0, 0, 7};
    ::MapDialogRect(hDlg, &rcMargin);
    const RECT rcDetails = ClientRectOf(hDlg, IDC_DETAILS);
    RECT rcClient{};
    ::GetClientRect(hDlg, &rcClient);
    box.nOpenHeight = WindowHeight(hDlg);
    // Cuts off everything from the details' top to the client bottom and adds back half the
    // margin: a 300-pixel window with client bottom 270, details top 200 and a margin of 12 pixels
    // closes to 300 - 70 + 6 = 236.
    box.nClosedHeight = box.nOpenHeight - (rcClient.bottom - rcDetails.top) + rcMargin.bottom / 2;
    // Also sets the toggle's label to the closed state before the window is shown.
    ShowDetails(hDlg, box, false);
    CentreOnOwner(hDlg);
    ::MessageBeep(bInformation ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}

INT_PTR CALLBACK DetailsBoxProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_INITDIALOG) {
        ::SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        OnInit(hDlg, *reinterpret_cast<DetailsBox*>(lParam));
        return TRUE; // the focus goes to OK, the first tab stop
    }
    // A message arriving before WM_INITDIALOG has stored the pointer finds none and is left to the
    // dialog manager.
    auto* pBox = reinterpret_cast<DetailsBox*>(::GetWindowLongPtrW(hDlg, DWLP_USER));
    if (nMsg != WM_COMMAND || pBox == nullptr) {
        return FALSE;
    }
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL:
    // Save Report ends the dialog too; its id comes back as the result for the caller to act on.
    case IDC_SAVE_REPORT:
        ::EndDialog(hDlg, LOWORD(wParam));
        return TRUE;
    case IDC_DETAILS_TOGGLE:
        ShowDetails(hDlg, *pBox, !pBox->bOpen);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

MessageChoice ShowDetailsMessageBox(HINSTANCE hInstance, HWND hOwner, const std::string& strText,
                                    const std::string& strCaption, MessageIcon icon,
                                    const std::string& strDetails) {
    DetailsBox box{WidenWithCrLf(strText), WidenUtf8(strCaption), icon, WidenWithCrLf(strDetails)};
    const INT_PTR nResult =
        ::DialogBoxParamW(hInstance, MAKEINTRESOURCEW(IDD_MESSAGE_DETAILS), hOwner, DetailsBoxProc,
                          reinterpret_cast<LPARAM>(&box));
    // Any result other than Save Report, the -1 of a failed DialogBoxParamW included, counts as
    // OK.
    return nResult == IDC_SAVE_REPORT ? MessageChoice::SaveReport : MessageChoice::Ok;
}

} // namespace orvane
