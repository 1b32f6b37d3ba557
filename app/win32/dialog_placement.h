#pragma once

#include <windows.h>

namespace orvane {

// Centres a dialog over its owner while the owner is visible, else on the screen's work area,
// as the dialog class library does for a template placed at (0, 0).
void CentreOnOwner(HWND hDlg);

} // namespace orvane
