#pragma once

#include <functional>
#include <windows.h>

namespace orvane {

// The disclaimer (template 132), shown at every start: what the converter does and does not
// do, acknowledged with ACCEPT. It runs modally on a thread of its own, owned by the main
// dialog, which stays disabled, but keeps painting, until ACCEPT, Enter or Esc closes it. The
// thread is started and forgotten; if it cannot be started, the program goes on without it.
// onClosed runs on the disclaimer's thread once it has closed.
// Where the work area is lower than the template, the disclaimer fits into it: its texts
// scroll in one box and ACCEPT stays in view.
void StartDisclaimerThread(HINSTANCE hInstance, HWND hMainDlg, std::function<void()> onClosed);

} // namespace orvane
