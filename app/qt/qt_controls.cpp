/*
 * Adapters that let the dialog's logic read and change the Qt list, combo box, check box and
 * report label through its interfaces, converting text between std::string and QString.
 */
#include "app/qt/qt_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace orvane {

int CQtListBox::GetCount() const {
    return m_list.count();
}

std::string CQtListBox::GetText(int nIndex) const {
    const QListWidgetItem* pItem = m_list.item(nIndex);
    // An index out of range gives no item, so the text comes back empty.
    return pItem ? pItem->text().toStdString() : std::string();
}

void CQtListBox::AddString(const std::string& strText) {
    m_list.addItem(QString::fromStdString(strText));
}

void CQtListBox::DeleteString(int nIndex) {
    // takeItem removes the row and hands its item over, so it is deleted here.
    delete m_list.takeItem(nIndex);
}

void CQtListBox::ResetContent() {
    m_list.clear();
}

void CQtComboBox::AddString(const std::string& strText) {
    m_combo.addItem(QString::fromStdString(strText));
}

void CQtComboBox::SetCurSel(int nIndex) {
    // The box's signals are held back while the logic sets the selection.
    const QSignalBlocker noNotification(m_combo);
    m_combo.setCurrentIndex(nIndex);
}

std::string CQtComboBox::GetLBText(int nIndex) const {
    return m_combo.itemText(nIndex).toStdString();
}

std::string CQtComboBox::GetEditText() const {
    return m_combo.currentText().toStdString();
}

bool CQtCheckBox::GetCheck() const {
    return m_check.isChecked();
}

void CQtCheckBox::SetCheck(bool bChecked) {
    m_check.setChecked(bChecked);
}

std::vector<int> CQtListBox::GetSelectedIndices() const {
    std::vector<int> selected;
    // Rows follow the order selectedItems gives; nothing sorts them here.
    for (const QListWidgetItem* pItem : m_list.selectedItems()) {
        selected.push_back(m_list.row(pItem));
    }
    return selected;
}

void CQtReportLink::SetText(const std::string& strText) {
    const QString strEscaped = QString::fromStdString(strText).toHtmlEscaped();
    // The text is HTML-escaped first, so a path with < or & shows as written; an empty text hides
    // the label.
    m_label.setText(QStringLiteral("<a href=\"report\">%1</a>").arg(strEscaped));
    m_label.setVisible(!strText.empty());
}

} // namespace orvane
