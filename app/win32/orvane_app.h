#pragma once

#include "app/win32/background_runner.h"
#include "app/win32/win32_platform.h"

#include <windows.h>

namespace orvane {

// The application: shows the main dialog and ends when it closes. It owns the platform
// services that the dialog uses.
class COrvaneApp {
public:
    explicit COrvaneApp(HINSTANCE hInstance);

    // Runs the main dialog to its end. Always false: there is nothing to run after it.
    bool InitInstance();

private:
    HINSTANCE m_hInstance;
    CWin32MessageBoxes m_messageBoxes;
    CWin32OpenFileDialog m_openFileDialog;
    CWin32SaveFileDialog m_saveFileDialog;
    CWin32BackgroundRunner m_background;
    CWin32WaitPointer m_waitPointer;
    CWin32Pause m_pause;
    CWin32PrivateProfile m_preferences;
};

} // namespace orvane
