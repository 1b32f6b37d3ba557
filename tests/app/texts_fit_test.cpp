#include "app/qt/about_dlg.h"
#include "app/qt/dialog_units.h"
#include "app/qt/orvane_dlg.h"
#include "app/qt/splash.h"
#include "fakes.h"
#include "temp_dir.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// The templates are laid out for a font of 6 × 13 pixel base units: the average width of the
// letters A to Z and a to z, rounded as the platform rounds it, and the line height.
TEST(DialogFontTest, HasTheMetricsTheTemplatesAreLaidOutFor) {
    QWidget dialog;
    ApplyDialogFont(&dialog);
    const QFontMetrics metrics(dialog.font());
    const int nLetters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ((nLetters / 26 + 1) / 2, kBaseUnitX)
        << QFontInfo(dialog.font()).family().toStdString();
    EXPECT_EQ(metrics.height(), kBaseUnitY) << QFontInfo(dialog.font()).family().toStdString();
}

// Every static text of a dialog lies inside its control, in the font the control draws with.
void ExpectTextsFit(const QWidget& dialog) {
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    std::vector<std::pair<QRect, QString>> inked; // where each text's characters land
    for (const QLabel* pLabel : labels) {
        if (pLabel->text().isEmpty()) {
            continue; // the About box's icon
        }
        const QRect rcText = pLabel->contentsRect();
        const int nFlags =
            static_cast<int>(pLabel->alignment()) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect rcNeeded =
            QFontMetrics(pLabel->font()).boundingRect(rcText, nFlags, pLabel->text());
        EXPECT_TRUE(rcText.contains(rcNeeded))
            << dialog.windowTitle().toStdString() << ": \"" << pLabel->text().left(40).toStdString()
            << "\" needs " << rcNeeded.width() << " x " << rcNeeded.height() << " at ("
            << rcNeeded.x() << ", " << rcNeeded.y() << "), has " << rcText.width() << " x "
            << rcText.height();
        QString strInked = pLabel->text();
        while (!strInked.isEmpty() && strInked.back().isSpace()) {
            strInked.chop(1); // a closing blank line may run into the next text's rectangle
        }
        const QRect rcInked = QFontMetrics(pLabel->font())
                                  .boundingRect(rcText, nFlags, strInked)
                                  .translated(pLabel->mapTo(&dialog, QPoint(0, 0)));
        for (const auto& [rcOther, strOther] : inked) {
            EXPECT_FALSE(rcInked.intersects(rcOther))
                << "\"" << pLabel->text().left(40).toStdString() << "\" runs into \""
                << strOther.left(40).toStdString() << "\"";
        }
        inked.emplace_back(rcInked, pLabel->text());
        // Nor does the control reach past the dialog's face.
        EXPECT_TRUE(pLabel->parentWidget()->rect().contains(pLabel->geometry()))
            << pLabel->text().left(40).toStdString() << " at " << pLabel->geometry().x() << ","
            << pLabel->geometry().y() << " " << pLabel->geometry().width() << "x"
            << pLabel->geometry().height() << " in " << pLabel->parentWidget()->width() << "x"
            << pLabel->parentWidget()->height();
    }
}

TEST(TextsFitTest, MainDialog) {
    TempDir dir;
    CRecordingMessageBoxes messageBoxes;
    CScriptedOpenFileDialog openFileDialog;
    CFakeWaitPointer waitPointer;
    CFakePause pause;
    CIniFile preferences{dir.File("Nexwin4.ini")};
    COrvaneDlg dlg(DlgServices{messageBoxes, openFileDialog, waitPointer, pause, preferences,
                               dir.File("program")},
                   nullptr);
    ExpectTextsFit(dlg);
}

TEST(TextsFitTest, AboutBox) {
    CAboutDlg about;
    ExpectTextsFit(about);
}

TEST(TextsFitTest, Disclaimer) {
    CSplash splash;
    ExpectTextsFit(splash);
}

} // namespace
} // namespace orvane::test
