#pragma once

#include "app/logic/dialog_controls.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QLabel;

namespace orvane {

// The Qt widgets of the main dialog as the dialog's logic sees them. Paths cross between the
// widgets (Qt text) and the logic (UTF-8) unchanged in meaning.

class CQtListBox : public IListBox {
public:
    explicit CQtListBox(QListWidget& list) : m_list(list) {}
    int GetCount() const override;
    std::string GetText(int nIndex) const override;
    void AddString(const std::string& strText) override;
    void DeleteString(int nIndex) override;
    void ResetContent() override;
    std::vector<int> GetSelectedIndices() const override;

private:
    QListWidget& m_list;
};

class CQtComboBox : public IComboBox {
public:
    explicit CQtComboBox(QComboBox& combo) : m_combo(combo) {}
    void AddString(const std::string& strText) override;
    void SetCurSel(int nIndex) override;
    std::string GetLBText(int nIndex) const override;
    std::string GetEditText() const override;

private:
    QComboBox& m_combo;
};

class CQtCheckBox : public ICheckBox {
public:
    explicit CQtCheckBox(QCheckBox& check) : m_check(check) {}
    bool GetCheck() const override;
    void SetCheck(bool bChecked) override;

private:
    QCheckBox& m_check;
};

// A label that shows its text as a link; hidden while the text is empty.
class CQtReportLink : public IReportLink {
public:
    explicit CQtReportLink(QLabel& label) : m_label(label) {}
    void SetText(const std::string& strText) override;

private:
    QLabel& m_label;
};

} // namespace orvane
