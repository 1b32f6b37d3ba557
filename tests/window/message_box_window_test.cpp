#include "app/qt/dialog_units.h"
#include "app/qt/qt_platform.h"
#include "x11_session.h"

#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// On screen, a message box is wide enough for its caption and writes in the dialogs' font.
TEST(MessageBoxWindowTest, WideEnoughForTheCaptionInTheDialogFont) {
    QWidget dialog;
    ApplyDialogFont(&dialog);
    const QString strDialogFamily = QFontInfo(dialog.font()).family();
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
        for (const QLabel* pLabel : pBox->findChildren<QLabel*>()) {
            if (pLabel->text() == QLatin1String(box.pszText)) {
                EXPECT_EQ(QFontInfo(pLabel->font()).family(), strDialogFamily);
                EXPECT_EQ(QFontInfo(pLabel->font()).pixelSize(), 11);
            }
        }
        pBox->close();
    }
}

} // namespace
} // namespace orvane::test
