/*
 * Adapts the main dialog's list box, combo box, check box and report link to the logic's control
 * interfaces by sending wide-character messages to their windows and converting text between
 * UTF-16 and UTF-8 at that boundary. Each adapter holds only the window handle it was built with,
 * so that window must outlive it. Two free helpers also serve the disclaimer: GrowToFitText
 * measures a static text with DrawTextW and lengthens the control, and WidenWithCrLf prepares text
 * for a multiline edit control.
 */
#include "app/win32/win32_controls.h"

#include "convert/wide_string_win32.h"

#include <string>

namespace orvane {

namespace {

// The text of entry nIndex of a list box or combo box: its length with nLengthMsg, then the
// text with nTextMsg. Both controls answer -1 (LB_ERR, CB_ERR) for an index they do not have.
std::string ItemText(HWND hControl, UINT nLengthMsg, UINT nTextMsg, int nIndex) {
    const LRESULT nLength = ::SendMessageW(hControl, nLengthMsg, static_cast<WPARAM>(nIndex), 0);
    if (nLength < 0) {
        return {};
    }
    // One extra character for the NUL the control writes after the text; a length of 5 gives a
    // buffer of 6.
    std::wstring text(static_cast<std::size_t>(nLength) + 1, L'\0');
    const LRESULT nCopied = ::SendMessageW(hControl, nTextMsg, static_cast<WPARAM>(nIndex),
                                           reinterpret_cast<LPARAM>(text.data()));
    // Cut to the characters copied, dropping the NUL; an error answer (-1) gives an empty string.
    text.resize(nCopied < 0 ? 0 : static_cast<std::size_t>(nCopied));
    return NarrowToUtf8(text);
}

} // namespace

int CWin32ListBox::GetCount() const {
    return static_cast<int>(::SendMessageW(m_hList, LB_GETCOUNT, 0, 0));
}

std::string CWin32ListBox::GetText(int nIndex) const {
    return ItemText(m_hList, LB_GETTEXTLEN, LB_GETTEXT, nIndex);
}

void CWin32ListBox::AddString(const std::string& strText) {
    const std::wstring text = WidenUtf8(strText);
    ::SendMessageW(m_hList, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(text.c_str()));
}

void CWin32ListBox::DeleteString(int nIndex) {
    ::SendMessageW(m_hList, LB_DELETESTRING, static_cast<WPARAM>(nIndex), 0);
}

void CWin32ListBox::ResetContent() {
    ::SendMessageW(m_hList, LB_RESETCONTENT, 0, 0);
}

std::vector<int> CWin32ListBox::GetSelectedIndices() const {
    const auto nStyle = static_cast<DWORD>(::GetWindowLongPtrW(m_hList, GWL_STYLE));
    // Only multiple-selection lists answer LB_GETSELCOUNT and LB_GETSELITEMS, so the style decides
    // which messages are sent.
    if ((nStyle & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) == 0) {
        const auto nSelected = static_cast<int>(::SendMessageW(m_hList, LB_GETCURSEL, 0, 0));
        // No selection answers LB_ERR, which becomes an empty vector rather than {-1}.
        return nSelected == LB_ERR ? std::vector<int>() : std::vector<int>{nSelected};
    }
    const auto nCount = static_cast<int>(::SendMessageW(m_hList, LB_GETSELCOUNT, 0, 0));
    if (nCount <= 0) {
        return {};
    }
    std::vector<int> selected(static_cast<std::size_t>(nCount));
    // LB_GETSELITEMS writes at most selected.size() indices and returns how many it wrote; the
    // vector is cut to that count.
    const auto nGot = static_cast<int>(::SendMessageW(m_hList, LB_GETSELITEMS, selected.size(),
                                                      reinterpret_cast<LPARAM>(selected.data())));
    selected.resize(nGot < 0 ? 0 : static_cast<std::size_t>(nGot));
    return selected;
}

void CWin32ComboBox::AddString(const std::string& strText) {
    const std::wstring text = WidenUtf8(strText);
    ::SendMessageW(m_hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CWin32ComboBox::SetCurSel(int nIndex) {
    ::SendMessageW(m_hCombo, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
}

std::string CWin32ComboBox::GetLBText(int nIndex) const {
    return ItemText(m_hCombo, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex);
}

std::string CWin32ComboBox::GetEditText() const {
    return WindowTextOf(m_hCombo);
}

bool CWin32CheckBox::GetCheck() const {
    return ::SendMessageW(m_hCheck, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CWin32CheckBox::SetCheck(bool bChecked) {
    ::SendMessageW(m_hCheck, BM_SETCHECK, bChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CWin32ReportLink::SetText(const std::string& strText) {
    ::SetWindowTextW(m_hStatic, WidenUtf8(strText).c_str());
    ::ShowWindow(m_hStatic, strText.empty() ? SW_HIDE : SW_SHOW);
}

std::string WindowTextOf(HWND hWnd) {
    const int nLength = ::GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<std::size_t>(nLength) + 1, L'\0');
    // GetWindowTextW takes the buffer size with the NUL and returns the count without it: a
    // 4-character title uses a 5-character buffer and is resized to 4.
    const int nCopied = ::GetWindowTextW(hWnd, text.data(), nLength + 1);
    text.resize(static_cast<std::size_t>(nCopied));
    return NarrowToUtf8(text);
}

int GrowToFitText(HWND hStatic) {
    RECT rcText{};
    ::GetWindowRect(hStatic, &rcText);
    ::MapWindowPoints(nullptr, ::GetParent(hStatic), reinterpret_cast<POINT*>(&rcText), 2);
    const int nWidth = rcText.right - rcText.left;
    const int nHeight = rcText.bottom - rcText.top;
    const auto nLength = static_cast<std::size_t>(::GetWindowTextLengthW(hStatic));
    std::wstring text(nLength + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(hStatic, text.data(), static_cast<int>(text.size()))));

    // DT_CALCRECT with DT_WORDBREAK keeps this width and sets bottom to the height the wrapped
    // text needs, measured in the control's own font, selected into its DC; the old font goes back
    // before the DC is released.
    RECT rcNeeded{0, 0, nWidth, 0};
    HDC hdc = ::GetDC(hStatic);
    const HGDIOBJ hOldFont =
        ::SelectObject(hdc, reinterpret_cast<HFONT>(::SendMessageW(hStatic, WM_GETFONT, 0, 0)));
    ::DrawTextW(hdc, text.c_str(), -1, &rcNeeded, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(hdc, hOldFont);
    ::ReleaseDC(hStatic, hdc);
    // Never shrinks. A 26-pixel control whose text needs 39 pixels is set to 39 and the call
    // returns 13.
    if (rcNeeded.bottom <= nHeight) {
        return 0;
    }
    ::SetWindowPos(hStatic, nullptr, 0, 0, nWidth, rcNeeded.bottom,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return rcNeeded.bottom - nHeight;
}

std::wstring WidenWithCrLf(const std::string& strText) {
    std::wstring result;
    for (const wchar_t c : WidenUtf8(strText)) {
        // Each LF gets a CR in front of it: "a\nb" becomes "a\r\nb".
        if (c == L'\n') {
            result += L'\r';
        }
        result += c;
    }
    return result;
}

} // namespace orvane
