#pragma once

#include <functional>
#include <windows.h>

namespace orvane {

// Centres a dialog over its owner while the owner is visible, else on the screen's work area,
// as the dialog class library does for a template placed at (0, 0).
void CentreOnOwner(HWND hDlg);

// Runs the dialog template nTemplate modally, owned by hOwner (which it disables meanwhile),
// until OK, Enter, Cancel or Esc ends it: a dialog with nothing to do but be read. onInit
// fills in its controls; the dialog is then centred and the focus given to its first tab stop.
INT_PTR RunSimpleDialog(HINSTANCE hInstance, int nTemplate, HWND hOwner,
                        const std::function<void(HWND)>& onInit = {});

} // namespace orvane
