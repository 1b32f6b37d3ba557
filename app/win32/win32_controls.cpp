#include "app/win32/win32_controls.h"

#include "convert/wide_string_win32.h"

#include <string>

namespace orvane {

int CWin32ListBox::GetCount() const {
    return static_cast<int>(::SendMessageW(m_hList, LB_GETCOUNT, 0, 0));
}

std::string CWin32ListBox::GetText(int nIndex) const {
    const LRESULT nLength = ::SendMessageW(m_hList, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0);
    if (nLength == LB_ERR) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(nLength) + 1, L'\0');
    const LRESULT nCopied = ::SendMessageW(m_hList, LB_GETTEXT, static_cast<WPARAM>(nIndex),
                                           reinterpret_cast<LPARAM>(text.data()));
    text.resize(nCopied == LB_ERR ? 0 : static_cast<std::size_t>(nCopied));
    return NarrowToUtf8(text);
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

void CWin32ComboBox::AddString(const std::string& strText) {
    const std::wstring text = WidenUtf8(strText);
    ::SendMessageW(m_hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CWin32ComboBox::SetCurSel(int nIndex) {
    ::SendMessageW(m_hCombo, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
}

std::string CWin32ComboBox::GetLBText(int nIndex) const {
    const LRESULT nLength =
        ::SendMessageW(m_hCombo, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex), 0);
    if (nLength == CB_ERR) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(nLength) + 1, L'\0');
    const LRESULT nCopied = ::SendMessageW(m_hCombo, CB_GETLBTEXT, static_cast<WPARAM>(nIndex),
                                           reinterpret_cast<LPARAM>(text.data()));
    text.resize(nCopied == CB_ERR ? 0 : static_cast<std::size_t>(nCopied));
    return NarrowToUtf8(text);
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

std::string WindowTextOf(HWND hWnd) {
    const int nLength = ::GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<std::size_t>(nLength) + 1, L'\0');
    const int nCopied = ::GetWindowTextW(hWnd, text.data(), nLength + 1);
    text.resize(static_cast<std::size_t>(nCopied));
    return NarrowToUtf8(text);
}

} // namespace orvane
