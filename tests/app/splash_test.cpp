#include "app/logic/disclaimer_texts.h"
#include "app/qt/splash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

QStringList LabelTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* pLabel : widget.findChildren<QLabel*>()) {
        texts.append(pLabel->text());
    }
    return texts;
}

TEST(SplashTest, ShowsTheThreeBlocksTheAcknowledgementAndAccept) {
    CSplash splash;
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("DISCLAIMER"));
    EXPECT_EQ(LabelTexts(splash),
              (QStringList{QString::fromStdString(ResponsibilityText()),
                           QString::fromStdString(CapabilitiesText()),
                           QString::fromStdString(ContactText()),
                           QStringLiteral("By clicking ACCEPT, you are acknowledging that you have "
                                          "read, understand, and agree to the afore mentioned "
                                          "disclaimer.")}));

    const QList<QPushButton*> buttons = splash.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("ACCEPT"));
    EXPECT_TRUE(buttons.front()->isDefault());
}

// No close box and no window menu: the title bar carries the caption only.
TEST(SplashTest, HasNoCloseBox) {
    CSplash splash;
    const Qt::WindowFlags flags = splash.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
}

// The middle dot and the right single quotation mark reach the screen as such.
TEST(SplashTest, ShowsTheWindows1252CharactersDecoded) {
    CSplash splash;
    const QStringList texts = LabelTexts(splash);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.front().contains(QStringLiteral("\u00B7All converted")));
    EXPECT_TRUE(texts.front().contains(QStringLiteral("DVD\u2019s")));
}

// Shown over the main dialog, the disclaimer keeps it from input until ACCEPT, Enter or Esc
// closes it; then it is gone.
TEST(SplashTest, ShownWindowModalOverItsOwnerUntilClosed) {
    const struct {
        const char* pszHow;
        int nKey; // 0: click ACCEPT
    } closers[] = {{"ACCEPT", 0}, {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape}};
    for (const auto& closer : closers) {
        QWidget owner;
        owner.show();
        ShowDisclaimer(&owner);
        QApplication::processEvents();

        QPointer<CSplash> pSplash = owner.findChild<CSplash*>();
        ASSERT_TRUE(pSplash) << closer.pszHow;
        EXPECT_TRUE(pSplash->isVisible());
        EXPECT_EQ(pSplash->windowModality(), Qt::WindowModal);
        EXPECT_EQ(QApplication::activeModalWidget(), pSplash.data());

        if (closer.nKey == 0) {
            pSplash->findChild<QPushButton*>()->click();
        } else {
            QKeyEvent press(QEvent::KeyPress, closer.nKey, Qt::NoModifier);
            QApplication::sendEvent(
                pSplash->focusWidget() ? pSplash->focusWidget() : pSplash.data(), &press);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(pSplash) << closer.pszHow << " left the disclaimer open";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Where the work area takes the window with its frame, it keeps the template's size, centred on
// its owner; else it is as tall as the work area allows, wider by the scroll bar, and moved
// into the work area.
TEST(SplashTest, FitsIntoTheWorkArea) {
    const QSize templateSize(450, 731);
    const QMargins frame(1, 24, 1, 1);
    EXPECT_EQ(FitIntoWorkArea(templateSize, QPoint(960, 540), QRect(0, 0, 1920, 1040), frame, 15),
              QRect(QPoint(736, 175), templateSize));
    EXPECT_EQ(FitIntoWorkArea(templateSize, QPoint(640, 360), QRect(0, 0, 1280, 720), frame, 15),
              QRect(408, 24, 465, 695));
    // A taskbar along the bottom and an owner near it: the window moves up, clear of the bar.
    EXPECT_EQ(FitIntoWorkArea(templateSize, QPoint(500, 900), QRect(0, 0, 1280, 984), frame, 15),
              QRect(276, 252, 450, 731));
    // Narrower than the window too: as wide as the work area.
    EXPECT_EQ(
        FitIntoWorkArea(templateSize, QPoint(200, 300), QRect(0, 0, 400, 600), frame, 15).size(),
        QSize(398, 575));
}

} // namespace
} // namespace orvane::test
