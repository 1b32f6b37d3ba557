#pragma once

#include "app/logic/dialog_controls.h"
#include "app/logic/platform.h"
#include "app/logic/private_profile.h"
#include "convert/run_report.h"

#include <functional>
#include <string>
#include <vector>

namespace orvane {

// The main dialog's controls, as the front end has made them.
struct DlgControls {
    IListBox& listFiles;
    IComboBox& comboDataFile;
    ICheckBox& checkKeepManufacturer;
    IProgressBar& progress;
    IReportLink* pReportLink = nullptr; // where the dialog points to the last run's report
};

// Everything the main dialog takes from outside: the platform services, the preferences and
// the folder of the program. The program wires up the real ones; tests
// pass fakes and temporary folders.
struct DlgServices {
    IMessageBoxes& messageBoxes;
    IOpenFileDialog& openFileDialog;
    IWaitPointer& waitPointer;
    IPause& pause;
    IPrivateProfile& preferences;               // holds the preferred folder of the file selection
    std::string strProgramFolder;               // where the default conversion table lies (UTF-8)
    ISaveFileDialog* pSaveFileDialog = nullptr; // for "Save Report..."; none: no saving
    IBackgroundRunner* pBackground = nullptr;   // runs conversions off the UI thread; none: on it
};

// What the main dialog does, whatever toolkit shows it: picking SIF files, converting them
// against the chosen conversion table while the bar shows the progress, resetting the list,
// and the data-file box. Each front end calls these handlers from its own controls'
// notifications.
class COrvaneDlgLogic {
public:
    // showDisclaimer brings up the disclaimer over the dialog; may be empty.
    COrvaneDlgLogic(const DlgControls& controls, const DlgServices& services,
                    std::function<void()> showDisclaimer);

    // Fills in the controls and brings up the disclaimer; does anything only the first time.
    void OnInitDialog();

    // Adds the files the user picks to the list: see the definition.
    void OnSelectFiles();
    // Files and folders dropped on the list (full paths, UTF-8): added as Select Files adds
    // them; a folder adds the SIF files directly inside it.
    void OnDropFiles(const std::vector<std::string>& dropped);
    // The Delete key on the list: removes the selected entries.
    void OnDeleteSelected();
    // Converts the listed files against the table the data-file box names.
    void OnConvert();
    // Empties the list and the staging array and sets the bar back to 0.
    void OnReset();
    // The user picked entry nIndex of the data-file box's list.
    void OnSelChangeDataFile(int nIndex);
    // Enter in the data-file box's edit field: the typed table is taken, as Close would take
    // it, and the dialog stays open. A front end routes that Enter here instead of to the
    // default button.
    void OnDataFileEntered();
    // The dialog ends through Close: it keeps the data-file box's text.
    void OnClose();
    // The report of the last run, in a message with its details and "Save Report...": what the
    // report link does. Nothing before the first run.
    void OnShowReport();
    // Asks where to save the last run's report and writes it there as CSV.
    void OnSaveReport();

    // What the last run did; empty before the first run.
    const CRunReport& LastReport() const { return m_lastReport; }

    // The data file that a conversion reads: the one the data-file box names now.
    std::string CurrentDataFile() const;

    // Folder of the files accepted by the latest selection; the open-file dialog starts there
    // when the preferences name no folder.
    std::string m_strLastFolder;

    // Files whose every item has its MC= line before its PN= line are converted by their items
    // (the context menu's choice "MC= Before PN=").
    bool m_bMcFirst = false;
    // The latest selection's accepted paths, newest first.
    std::vector<std::string> m_arrNewFiles;
    // The data-file box's selection, and its text once the dialog ended through Close.
    std::string m_strDataFile;

private:
    void AddChosenFiles(const std::vector<std::string>& chosen);
    void SetReportLink(const std::string& strText);

    DlgControls m_controls;
    DlgServices m_services;
    std::function<void()> m_showDisclaimer;
    bool m_bInitialised = false;
    CRunReport m_lastReport;
};

} // namespace orvane
