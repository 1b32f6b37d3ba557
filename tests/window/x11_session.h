#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace orvane::test {

// Handles events until bCondition holds or nTimeoutMs have passed; returns whether it holds.
bool WaitUntil(const std::function<bool()>& bCondition, int nTimeoutMs = 5000);

// Real key presses from the X server's test extension, as a keyboard makes them: they go to
// the window that has the focus, through the window manager's focus rules. keys as xdotool
// names them ("Return", "space", "Delete", "ctrl+a").
void PressKeys(const QStringList& keys);
// Types text into the window that has the focus.
void TypeText(const QString& strText);

// Whether pWidget's top-level window is the active window, for Qt and for the X server (which
// sends key presses to the window with the input focus).
bool IsActiveOnScreen(const QWidget* pWidget);

} // namespace orvane::test
