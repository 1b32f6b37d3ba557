#include "app/win32/orvane_app.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, LPWSTR /*pCmdLine*/,
                    int /*nShowCmd*/) {
    // The progress bar's window class comes from the common controls (version 6, as the
    // manifest asks).
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    orvane::COrvaneApp app(hInstance);
    app.InitInstance();
    return 0;
}
