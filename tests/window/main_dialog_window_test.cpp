#include "app/qt/orvane_dlg.h"
#include "app/qt/splash.h"
#include "fakes.h"
#include "temp_dir.h"
#include "x11_session.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// The main dialog on screen with the real disclaimer, on fake services; keys come from the X
// server as a keyboard's would.
class MainDialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pDlg = std::make_unique<COrvaneDlg>(DlgServices{m_messageBoxes, m_openFileDialog,
                                                          m_waitPointer, m_pause, m_preferences,
                                                          m_dir.File("program")},
                                              ShowDisclaimer);
        m_pDlg->show();
    }

    QPushButton* Button(const char* pszText) const {
        for (QPushButton* pButton : m_pDlg->findChildren<QPushButton*>()) {
            if (pButton->text() == QLatin1String(pszText)) {
                return pButton;
            }
        }
        return nullptr;
    }

    // Waits for the disclaimer to come up and be the active window, then closes it with Enter.
    void AcceptDisclaimer() {
        QPointer<CSplash> pSplash;
        ASSERT_TRUE(WaitUntil([&] {
            pSplash = m_pDlg->findChild<CSplash*>();
            return pSplash && IsActiveOnScreen(pSplash);
        })) << "the disclaimer did not become the active window";
        PressKeys({QStringLiteral("Return")});
        ASSERT_TRUE(WaitUntil([&] { return pSplash.isNull() || !pSplash->isVisible(); }));
        ASSERT_TRUE(WaitUntil([&] { return IsActiveOnScreen(m_pDlg.get()); }))
            << "the main dialog did not become active again";
    }

    TempDir m_dir;
    CRecordingMessageBoxes m_messageBoxes;
    CScriptedOpenFileDialog m_openFileDialog;
    CFakeWaitPointer m_waitPointer;
    CFakePause m_pause;
    CIniFile m_preferences{m_dir.File("Nexwin4.ini")};
    std::unique_ptr<COrvaneDlg> m_pDlg;
};

// On a 1280 x 720 screen the disclaimer's 731 pixels do not fit: the window fits into the work
// area, frame and all, its texts scroll, and ACCEPT is in full view.
TEST_F(MainDialogWindowTest, DisclaimerFitsASmallScreenWithAcceptInView) {
    QPointer<CSplash> pSplash;
    ASSERT_TRUE(WaitUntil([&] {
        pSplash = m_pDlg->findChild<CSplash*>();
        return pSplash && IsActiveOnScreen(pSplash);
    }));
    const QRect rcWorkArea = pSplash->screen()->availableGeometry();
    ASSERT_LT(rcWorkArea.height(), 731 + 20) << "the test needs a screen too small for it";
    // The window manager frames the window a moment after it shows; then it settles.
    EXPECT_TRUE(WaitUntil([&] { return rcWorkArea.contains(pSplash->frameGeometry()); }, 2000))
        << pSplash->frameGeometry().y() << " + " << pSplash->frameGeometry().height();
    const QRect rcAccept(pSplash->m_pAccept->mapToGlobal(QPoint(0, 0)), pSplash->m_pAccept->size());
    EXPECT_TRUE(pSplash->geometry().contains(rcAccept));
    EXPECT_TRUE(pSplash->m_pAccept->isVisible());
    EXPECT_TRUE(pSplash->m_pScroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(pSplash->m_pScroll->horizontalScrollBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), pSplash->m_pAccept);

    PressKeys({QStringLiteral("Return")});
    EXPECT_TRUE(WaitUntil([&] { return pSplash.isNull() || !pSplash->isVisible(); }));
}

// After the disclaimer the keyboard is on Select Files: Space picks files instead of ending the
// program, and so does Enter, once more.
TEST_F(MainDialogWindowTest, FocusIsOnSelectFilesAfterTheDisclaimer) {
    AcceptDisclaimer();
    EXPECT_EQ(QApplication::focusWidget(), Button("&Select Files"));

    PressKeys({QStringLiteral("space")});
    ASSERT_TRUE(WaitUntil([&] { return m_openFileDialog.requests.size() == 1; }));
    PressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(WaitUntil([&] { return m_openFileDialog.requests.size() == 2; }));
    EXPECT_TRUE(m_pDlg->isVisible());
    EXPECT_EQ(m_pDlg->result(), 0) << "the dialog ended";
}

// Enter in the data-file box's edit field takes the typed table and leaves the dialog open;
// elsewhere Enter still presses Close, the default button.
TEST_F(MainDialogWindowTest, EnterInTheDataFileFieldTakesTheTypedTable) {
    AcceptDisclaimer();
    m_pDlg->m_comboDataFile->lineEdit()->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return m_pDlg->m_comboDataFile->lineEdit()->hasFocus(); }));
    PressKeys({QStringLiteral("ctrl+a")});
    TypeText(QStringLiteral("/tables/other.txt"));
    PressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(WaitUntil([&] { return m_pDlg->Logic().m_strDataFile == "/tables/other.txt"; }));
    EXPECT_TRUE(m_pDlg->isVisible());
    EXPECT_EQ(m_pDlg->result(), 0) << "the dialog ended";
    EXPECT_EQ(m_pDlg->m_comboDataFile->count(), 1) << "typing names a table, it adds no entry";

    m_pDlg->m_listFiles->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return m_pDlg->m_listFiles->hasFocus(); }));
    PressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(WaitUntil([&] { return !m_pDlg->isVisible(); }));
    EXPECT_EQ(m_pDlg->result(), QDialog::Accepted);
}

// Two files dropped on the list are listed, the last first, as Select Files lists them; Delete
// on the list removes the selected one. With ORVANE_SCREENSHOTS set to a folder, the screen
// after the drop is saved there.
TEST_F(MainDialogWindowTest, DroppedFilesAreListedAndDeleteRemovesTheSelected) {
    AcceptDisclaimer();
    const std::string strA = m_dir.Write("jobs/harbor-dental.sif", "PN=D2460L\n");
    const std::string strB = m_dir.Write("jobs/lakeside-clinic.sif", "PN=T3072\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(strA)),
                  QUrl::fromLocalFile(QString::fromStdString(strB))});
    QWidget* pViewport = m_pDlg->m_listFiles->viewport();
    const QPoint where = pViewport->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_EQ(m_pDlg->m_listFiles->count(), 2);
    EXPECT_EQ(m_pDlg->m_listFiles->item(0)->text().toStdString(), strB);
    EXPECT_EQ(m_pDlg->m_listFiles->item(1)->text().toStdString(), strA);
    if (const QString strFolder = qEnvironmentVariable("ORVANE_SCREENSHOTS");
        !strFolder.isEmpty()) {
        QTest::qWait(200);
        m_pDlg->screen()->grabWindow(0).save(strFolder + QStringLiteral("/dialog-after-drop.png"));
    }

    m_pDlg->m_listFiles->setFocus();
    m_pDlg->m_listFiles->setCurrentRow(0);
    ASSERT_TRUE(WaitUntil([&] { return m_pDlg->m_listFiles->hasFocus(); }));
    PressKeys({QStringLiteral("Delete")});
    ASSERT_TRUE(WaitUntil([&] { return m_pDlg->m_listFiles->count() == 1; }));
    EXPECT_EQ(m_pDlg->m_listFiles->item(0)->text().toStdString(), strA);
}

} // namespace
} // namespace orvane::test
