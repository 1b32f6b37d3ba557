/*
 * Shows real message boxes on the display and checks their layout. Each box comes from
 * CreateMessageBox and is shown, and WaitUntil runs until its window is exposed before anything is
 * measured. The first test checks that each box is at least CaptionWidth of its caption wide and
 * that the label with the message uses the family ApplyDialogFont gives, at 11 pixels. The second
 * test adds a report with AddReport, opens the details and compares their text with DetailsText.
 */
#include "app/qt/dialog_units.h"
#include "app/qt/qt_platform.h"
#include "convert/run_report.h"
#include "x11_session.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// On screen, a message box is wide enough for its caption and writes in the dialogs' font.
TEST(MessageBoxWindowTest, WideEnoughForTheCaptionInTheDialogFont) {
    // This widget only serves to learn the family ApplyDialogFont resolves to; QFontInfo reports
    // the font actually matched, not the one requested.
    QWidget dialog;
    ApplyDialogFont(&dialog);
    const QString strDialogFamily = QFontInfo(dialog.font()).family();
    // Two cases are checked: a one-line message and a two-line message.
    const struct {
        const char* pszText;
        const char* pszCaption;
        MessageIcon icon;
    } boxes[] = {
        {"Files Converted", "Conversion Complete", MessageIcon::Information},
        {"The selected file /a.sif\nhas already been added.", "Duplicate Found",
         MessageIcon::Exclamation},
    };
    for (const auto& box : boxes) {
        std::unique_ptr<QMessageBox> pBox =
            CreateMessageBox(nullptr, box.pszText, box.pszCaption, box.icon);
        pBox->show();
        ASSERT_TRUE(
            WaitUntil([&] { return pBox->isVisible() && pBox->windowHandle()->isExposed(); }));
        EXPECT_GE(pBox->width(), CaptionWidth(QString::fromLatin1(box.pszCaption)))
            << box.pszCaption;
        // Only the label whose text equals the message is checked; if no label matches, this case
        // makes no font assertion.
        for (const QLabel* pLabel : pBox->findChildren<QLabel*>()) {
            if (pLabel->text() == QLatin1String(box.pszText)) {
                EXPECT_EQ(QFontInfo(pLabel->font()).family(), strDialogFamily);
                EXPECT_EQ(QFontInfo(pLabel->font()).pixelSize(), 11);
            }
        }
        pBox->close();
    }
}

// The completion message with its details open: the report's text in full, and Save Report
// beside OK. With ORVANE_SCREENSHOTS set to a folder, the screen is saved there.
TEST(MessageBoxWindowTest, CompletionMessageOpensItsDetails) {
    CRunReport report;
    report.AddRecord({"/jobs/harbor-dental.sif", 4, "D2460L", "KSTV", "KD.2460.L", "KST", true});
    report.AddRecord({"/jobs/harbor-dental.sif", 11, "T3072", "KSTV", "KT.3072", "KST", true});
    report.AddRecord({"/jobs/harbor-dental.sif", 17, "CUSTOM-7", "KSTV", "", "", false});
    report.AddFile({"/jobs/harbor-dental.sif",
                    "/jobs/HARBOR-DENTAL(Converted).SIF",
                    FileOutcome::Converted,
                    "",
                    {3, 2}});
    std::unique_ptr<QMessageBox> pBox = CreateMessageBox(
        nullptr, "Files Converted", "Conversion Complete", MessageIcon::Information);
    // AddReport returns the button it adds, so the test can tell it apart from the other
    // action-role button below.
    QAbstractButton* pSave = AddReport(*pBox, report.DetailsText());
    pBox->show();
    ASSERT_TRUE(WaitUntil([&] { return pBox->windowHandle()->isExposed(); }));
    EXPECT_EQ(pSave->text(), QStringLiteral("Save Report..."));

    // The loop keeps the last action-role button that is not pSave; that button is taken to be the
    // one that opens the details.
    QAbstractButton* pShowDetails = nullptr;
    for (QAbstractButton* pButton : pBox->buttons()) {
        if (pBox->buttonRole(pButton) == QMessageBox::ActionRole && pButton != pSave) {
            pShowDetails = pButton;
        }
    }
    ASSERT_NE(pShowDetails, nullptr) << "no button opens the details";
    pShowDetails->click();
    QTextEdit* pDetails = pBox->findChild<QTextEdit*>();
    ASSERT_NE(pDetails, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return pDetails->isVisible(); }));
    EXPECT_EQ(pDetails->toPlainText().toStdString(), report.DetailsText());
    // The fixed pause lets the window manager finish laying out the box, which grows once the
    // details are open.
    QTest::qWait(300); // the window manager settles the larger box

    if (const QString strFolder = qEnvironmentVariable("ORVANE_SCREENSHOTS");
        !strFolder.isEmpty()) {
        // grabWindow(0) captures the whole screen, not just this box.
        pBox->screen()->grabWindow(0).save(strFolder + QStringLiteral("/completion-details.png"));
    }
    pBox->close();
}

} // namespace
} // namespace orvane::test
