/*
 * Registers the compiled-in pictures and opens the preferences file, then bundles the app's
 * platform services for the main dialog, makes that dialog their owner, and runs it modally.
 */
#include "app/qt/orvane_app.h"

#include "app/qt/orvane_dlg.h"
#include "app/qt/resources.h"
#include "app/qt/splash.h"
#include "app/qt/wine_paths.h"

#include <QCoreApplication>

namespace orvane {

COrvaneApp::COrvaneApp() : m_preferences(DefaultPreferencesFile()) {
    InitResources();
}

bool COrvaneApp::InitInstance() {
    const DlgServices services{
        m_messageBoxes,    m_openFileDialog, m_waitPointer,
        m_pause,           m_preferences,    QCoreApplication::applicationDirPath().toStdString(),
        &m_saveFileDialog, &m_background};
    COrvaneDlg dlg(services, ShowDisclaimer);
    // The dialog must exist before it can own the services, so their owners are set only after it
    // is built and before exec shows it.
    m_messageBoxes.SetOwner(&dlg);
    m_openFileDialog.SetOwner(&dlg);
    m_saveFileDialog.SetOwner(&dlg);
    m_background.SetOwner(&dlg);
    dlg.exec();
    return false;
}

} // namespace orvane
