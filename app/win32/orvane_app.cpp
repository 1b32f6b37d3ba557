/*
 * Builds the platform services, hands them to the main dialog and runs that dialog modally until
 * it closes.
 */
#include "app/win32/orvane_app.h"

#include "app/win32/orvane_dlg.h"
#include "convert/module_path.h"
#include "convert/utf8_path.h"

namespace orvane {

namespace {

// Where the design package keeps its preferences.
constexpr const char* kPreferencesFile = "c:\\winnt\\Nexwin4.ini";

std::string ProgramFolder() {
    return Utf8String(Utf8Path(GetExecutablePath()).parent_path());
}

} // namespace

COrvaneApp::COrvaneApp(HINSTANCE hInstance)
    : m_hInstance(hInstance), m_preferences(kPreferencesFile) {}

bool COrvaneApp::InitInstance() {
    // ProgramFolder is the running executable's folder; the save dialog and the background runner
    // go in by pointer.
    const DlgServices services{m_messageBoxes, m_openFileDialog, m_waitPointer,     m_pause,
                               m_preferences,  ProgramFolder(),  &m_saveFileDialog, &m_background};
    // The callback runs at the start of the dialog's WM_INITDIALOG, the first moment its HWND
    // exists, so the services that show windows or drop input get the dialog as their owner before
    // the logic uses them.
    COrvaneDlg dlg(m_hInstance, services, [this](HWND hDlg) {
        m_messageBoxes.SetOwner(hDlg);
        m_openFileDialog.SetOwner(hDlg);
        m_saveFileDialog.SetOwner(hDlg);
        m_background.SetOwner(hDlg);
    });
    dlg.DoModal();
    return false;
}

} // namespace orvane
