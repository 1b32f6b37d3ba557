/*
 * Gives the window tests ways to wait and to send real input. WaitUntil pumps Qt events until a
 * condition holds. PressKeys and TypeText run xdotool as a child process so that the X server
 * delivers real key events, then process events. IsActiveOnScreen requires that both Qt and the X
 * server agree on which window has the focus.
 */
#include "x11_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace orvane::test {

bool WaitUntil(const std::function<bool()>& bCondition, int nTimeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!bCondition()) {
        // The timeout is checked only after a failed check, so a condition that already holds
        // returns true even with a zero timeout.
        if (timer.elapsed() > nTimeoutMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

namespace {

void RunXdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // A failed ASSERT here only returns from this helper; the fatal failure is recorded, but the
    // calling test goes on.
    ASSERT_TRUE(xdotool.waitForFinished(5000)) << "xdotool did not finish";
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    // Let the events arrive before the test looks at their effect.
    QApplication::processEvents();
}

} // namespace

void PressKeys(const QStringList& keys) {
    RunXdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
               keys);
}

void TypeText(const QString& strText) {
    RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), strText});
}

bool IsActiveOnScreen(const QWidget* pWidget) {
    if (!pWidget->window()->isActiveWindow() || QApplication::activeWindow() != pWidget->window()) {
        return false;
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!xdotool.waitForFinished(5000)) {
        return false;
    }
    // If xdotool's output is not a number, it parses as 0, which no real window id equals, so the
    // result is false.
    return xdotool.readAllStandardOutput().trimmed().toULongLong() ==
           static_cast<qulonglong>(pWidget->window()->winId());
}

} // namespace orvane::test
