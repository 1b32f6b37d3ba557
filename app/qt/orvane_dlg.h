#pragma once

#include "app/logic/orvane_dlg_logic.h"
#include "app/qt/qt_controls.h"
#include "controls/qt/qt_gradient_progress_ctrl.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace orvane {

// The main dialog on Qt: the template's controls, wired to the dialog's logic
// (COrvaneDlgLogic), which does everything the commands do.
class COrvaneDlg : public QDialog {
    Q_OBJECT
public:
    // showDisclaimer brings up the disclaimer over the dialog once it is up; may be empty.
    COrvaneDlg(const DlgServices& services, std::function<void(QWidget*)> showDisclaimer,
               QWidget* pParent = nullptr);
    ~COrvaneDlg() override;

    // Fills in the controls and brings up the disclaimer; runs once, when the dialog is first
    // shown.
    void OnInitDialog();
    void OnAbout();

    // Close keeps the data-file box's text, as the dialog does when it ends through Close.
    void accept() override;

    // The menu that carries the About item; Qt offers no way to extend the window menu.
    QMenu* CreateContextMenu();

    COrvaneDlgLogic& Logic() { return *m_pLogic; }

    QCheckBox* m_checkKeepManufacturer = nullptr;
    QComboBox* m_comboDataFile = nullptr;
    CQtGradientProgressCtrl* m_progress = nullptr;
    // The source files, one full path per entry, in the order they were added.
    QListWidget* m_listFiles = nullptr;
    // Shows where the last run's report is, once there was a run.
    QLabel* m_linkReport = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    void CreateControls();
    bool FilterListDrop(QEvent* pEvent);

    std::function<void(QWidget*)> m_showDisclaimer;
    std::unique_ptr<CQtListBox> m_pListAdapter;
    std::unique_ptr<CQtComboBox> m_pComboAdapter;
    std::unique_ptr<CQtCheckBox> m_pCheckAdapter;
    std::unique_ptr<CQtReportLink> m_pReportLinkAdapter;
    std::unique_ptr<CProgressBarOf<CQtGradientProgressCtrl>> m_pProgressAdapter;
    std::unique_ptr<COrvaneDlgLogic> m_pLogic;
};

} // namespace orvane
