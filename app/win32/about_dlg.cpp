#include "app/win32/about_dlg.h"

#include "app/win32/resource.h"
#include "app/win32/simple_dialog.h"

namespace orvane {

void ShowAboutBox(HINSTANCE hInstance, HWND hOwner) {
    RunSimpleDialog(hInstance, IDD_ABOUTBOX, hOwner);
}

} // namespace orvane
