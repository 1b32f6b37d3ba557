#pragma once

#include <windows.h>

namespace orvane {

// The disclaimer (template 132), shown at every start: what the converter does and does not
// do, acknowledged with ACCEPT. It runs modally on a thread of its own, owned by the main
// dialog, which stays disabled, but keeps painting, until ACCEPT, Enter or Esc closes it. The
// thread is started and forgotten; if it cannot be started, the program goes on without it.
void StartDisclaimerThread(HINSTANCE hInstance, HWND hMainDlg);

} // namespace orvane
