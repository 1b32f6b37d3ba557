#pragma once

#include "app/logic/dialog_controls.h"

#include <string>
#include <windows.h>

namespace orvane {

// The controls of the main dialog's template as the dialog's logic sees them: wide messages to
// the control windows, UTF-8 on the logic's side.

class CWin32ListBox : public IListBox {
public:
    explicit CWin32ListBox(HWND hList) : m_hList(hList) {}
    int GetCount() const override;
    std::string GetText(int nIndex) const override;
    // Inserted at the end, not sorted in: the list keeps the order the entries were added in.
    void AddString(const std::string& strText) override;
    void DeleteString(int nIndex) override;
    void ResetContent() override;
    // The selected entry of a single-selection list, or those of a multiple-selection one.
    std::vector<int> GetSelectedIndices() const override;

private:
    HWND m_hList;
};

class CWin32ComboBox : public IComboBox {
public:
    explicit CWin32ComboBox(HWND hCombo) : m_hCombo(hCombo) {}
    void AddString(const std::string& strText) override;
    void SetCurSel(int nIndex) override;
    std::string GetLBText(int nIndex) const override;
    std::string GetEditText() const override;

private:
    HWND m_hCombo;
};

class CWin32CheckBox : public ICheckBox {
public:
    explicit CWin32CheckBox(HWND hCheck) : m_hCheck(hCheck) {}
    bool GetCheck() const override;
    void SetCheck(bool bChecked) override;

private:
    HWND m_hCheck;
};

// The report link: a static text (with SS_NOTIFY, so that it tells of clicks) that shows while
// it has a text.
class CWin32ReportLink : public IReportLink {
public:
    explicit CWin32ReportLink(HWND hStatic) : m_hStatic(hStatic) {}
    void SetText(const std::string& strText) override;

private:
    HWND m_hStatic;
};

// The text of a window, in UTF-8.
std::string WindowTextOf(HWND hWnd);

// Makes a static text control as tall as its text needs at its width, in its font, where it is
// lower; returns by how much it grew (0 if it did not).
int GrowToFitText(HWND hStatic);

// A UTF-8 text for an edit control, which ends lines at "\r\n" only.
std::wstring WidenWithCrLf(const std::string& strText);

} // namespace orvane
