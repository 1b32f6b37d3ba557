/*
 * Shared fixture that builds COrvaneDlgLogic on fake controls and services inside a per-test
 * temporary folder and initialises it, so each test starts from the dialog's shown state. Tests
 * reach the fakes through the protected members and create files with Path and WriteFile.
 */
#pragma once

#include "app/logic/orvane_dlg_logic.h"
#include "fakes.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane::test {

// The main dialog's logic on fake controls and services, initialised. The program's folder and
// the preferences file live in a temporary folder of the test's own.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created up front so tests can write tables into it and the dialog is given an existing
        // program folder.
        std::filesystem::create_directories(m_dir.Path() / "program");
        m_pDlg = std::make_unique<COrvaneDlgLogic>(
            DlgControls{m_list, m_combo, m_check, m_progress, &m_reportLink},
            DlgServices{m_messageBoxes, m_openFileDialog, m_waitPointer, m_pause, m_preferences,
                        m_dir.File("program"), &m_saveFileDialog},
            [this] { ++m_nDisclaimers; });
        m_pDlg->OnInitDialog();
        m_messageBoxes.listSnapshot = [this] { return m_list.entries; };
    }

    std::string Path(const std::string& strName) const { return m_dir.File(strName); }
    std::string WriteFile(const std::string& strName, const std::string& contents) const {
        return m_dir.Write(strName, contents);
    }

    TempDir m_dir;
    CFakeListBox m_list;
    CFakeComboBox m_combo;
    CFakeCheckBox m_check;
    CFakeProgressBar m_progress;
    CFakeReportLink m_reportLink;
    CScriptedSaveFileDialog m_saveFileDialog;
    CRecordingMessageBoxes m_messageBoxes;
    CScriptedOpenFileDialog m_openFileDialog;
    CFakeWaitPointer m_waitPointer;
    CFakePause m_pause;
    // Declared after m_dir, so m_dir already exists when this initialiser calls m_dir.File.
    CIniFile m_preferences{m_dir.File("Nexwin4.ini")};
    int m_nDisclaimers = 0;
    // Declared last, so the dialog is destroyed before the fakes it was given.
    std::unique_ptr<COrvaneDlgLogic> m_pDlg;
};

} // namespace orvane::test
