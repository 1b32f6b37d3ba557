#include "app/qt/orvane_dlg.h"
#include "app/qt/qt_platform.h"
#include "fakes.h"
#include "temp_dir.h"
#include "x11_session.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// A long conversion on the real dialog: the event loop keeps turning (timers fire, the window
// paints), the dialog takes no input until the run ends, and the run's result is as always.
TEST(BackgroundRunWindowTest, DialogStaysResponsiveButTakesNoCommandsDuringTheRun) {
    TempDir dir;
    dir.Write("program/DATA.txt", "header\nD100,KD.100,Desk 100,,,,,,,,KSTV,KST,x\n");
    std::string strLarge;
    for (int i = 0; i < 300000; ++i) {
        strLarge += "PN=D100\nPD=Old desk\nMC=KSTV\nQT=1\n";
    }
    const std::string strSource = dir.Write("large.sif", strLarge);

    CRecordingMessageBoxes messageBoxes;
    CScriptedOpenFileDialog openFileDialog;
    CFakeWaitPointer waitPointer;
    CFakePause pause;
    CIniFile preferences{dir.File("Nexwin4.ini")};
    CQtBackgroundRunner runner;
    COrvaneDlg dlg(DlgServices{messageBoxes, openFileDialog, waitPointer, pause, preferences,
                               dir.File("program"), nullptr, &runner},
                   nullptr);
    runner.SetOwner(&dlg);
    dlg.show();
    ASSERT_TRUE(WaitUntil([&] { return dlg.windowHandle() && dlg.windowHandle()->isExposed(); }));
    dlg.m_listFiles->addItem(QString::fromStdString(strSource));

    int nTicks = 0;
    bool bEscapeSent = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++nTicks;
        if (runner.IsRunning() && !bEscapeSent) {
            // Esc would end the dialog; during the run it must not reach it.
            bEscapeSent = true;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dlg, &escape);
        }
    });
    ticker.start(10);
    dlg.Logic().OnConvert();
    ticker.stop();

    EXPECT_TRUE(bEscapeSent) << "the run was over before the event loop turned";
    EXPECT_GT(nTicks, 3);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0) << "Esc ended the dialog during the run";
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_EQ(messageBoxes.shown[0].strText, "Files Converted");
    EXPECT_EQ(messageBoxes.nOffThreadCalls, 0);
    EXPECT_EQ(dlg.m_listFiles->count(), 0);
    EXPECT_EQ(dlg.Logic().LastReport().Files().at(0).counts.nConverted, 300000u);
}

} // namespace
} // namespace orvane::test
