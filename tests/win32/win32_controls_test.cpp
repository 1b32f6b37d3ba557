// The dialog logic on the real controls of the main dialog's template: the adapters carry the
// entries, the data-file box and the check box as the logic expects.

#include "app/logic/orvane_dlg_logic.h"
#include "app/win32/resource.h"
#include "app/win32/win32_controls.h"
#include "fakes.h"
#include "temp_dir.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Handles no message itself: TRUE for WM_INITDIALOG lets the system set the first focus, and FALSE
// for everything else leaves each message to the dialog's default handling.
INT_PTR CALLBACK QuietProc(HWND, UINT nMsg, WPARAM, LPARAM) {
    return nMsg == WM_INITDIALOG ? TRUE : FALSE;
}

// Each test gets a fresh, hidden instance of the main dialog built from its resource template, so
// the adapters wrap real controls with the template's styles.
class Win32ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The template's progress bar is a common control.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&controls);
        // The dialog is modeless with no owner, and its template is loaded from the test
        // executable's own module.
        m_hDlg = ::CreateDialogParamW(::GetModuleHandleW(nullptr),
                                      MAKEINTRESOURCEW(IDD_ORVANE_DIALOG), nullptr, QuietProc, 0);
        if (m_hDlg == nullptr) {
            // When SetUp skips, the test body does not run but TearDown still does, which is why
            // TearDown checks m_hDlg for null.
            GTEST_SKIP() << "no windows can be made here (no display)";
        }
        ::ShowWindow(m_hDlg, SW_HIDE);
    }
    void TearDown() override {
        if (m_hDlg != nullptr) {
            ::DestroyWindow(m_hDlg);
        }
    }
    // Returns null if the template has no control with that id.
    HWND Item(int nId) const { return ::GetDlgItem(m_hDlg, nId); }

    HWND m_hDlg = nullptr;
};

// The list box carries the sorted style; entries still keep the order they were added in.
TEST_F(Win32ControlsTest, ListKeepsTheOrderOfAdditionAndUnicodePaths) {
    CWin32ListBox list(Item(IDC_FILE_LIST));
    // The path is held as UTF-8 bytes; reading it back unchanged shows that the adapter converts
    // it to the control's text and back again.
    const std::string strUnicode = "C:\\Jobs\\B\xC3\xBCro \xE2\x80\x93 Order.sif"; // Büro – Order
    for (const std::string& strPath : Strings{"C:\\Jobs\\z.sif", "C:\\Jobs\\a.sif", strUnicode}) {
        list.AddString(strPath);
    }
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetText(0), "C:\\Jobs\\z.sif");
    EXPECT_EQ(list.GetText(1), "C:\\Jobs\\a.sif");
    EXPECT_EQ(list.GetText(2), strUnicode);
    // An index past the last entry reads as an empty string rather than failing.
    EXPECT_EQ(list.GetText(3), "");
    list.DeleteString(0);
    // Deleting entry 0 moves the later entries up by one.
    EXPECT_EQ(list.GetText(0), "C:\\Jobs\\a.sif");
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(Win32ControlsTest, LogicStartsTheDataFileBoxAndCheckBoxAndReadsWhatIsTyped) {
    CWin32ListBox list(Item(IDC_FILE_LIST));
    CWin32ComboBox combo(Item(IDC_DATA_FILE));
    CWin32CheckBox check(Item(IDC_KEEP_MANUFACTURER));
    CFakeProgressBar progress;
    CRecordingMessageBoxes messageBoxes;
    CScriptedOpenFileDialog openFileDialog;
    CFakeWaitPointer waitPointer;
    CFakePause pause;
    TempDir dir;
    // The preferences file lives in a new temporary folder, so the values checked after
    // OnInitDialog are what the logic sets up from that file.
    CIniFile preferences(dir.File("Nexwin4.ini"));
    COrvaneDlgLogic logic(DlgControls{list, combo, check, progress},
                          DlgServices{messageBoxes, openFileDialog, waitPointer, pause, preferences,
                                      dir.File("program")},
                          {});

    logic.OnInitDialog();

    EXPECT_TRUE(check.GetCheck());
    EXPECT_EQ(combo.GetEditText(), "Data.txt");
    EXPECT_EQ(combo.GetLBText(0), "Data.txt");
    ::SetWindowTextW(Item(IDC_DATA_FILE), L"D:\\Tables\\2011.txt");
    logic.OnClose();
    EXPECT_EQ(logic.m_strDataFile, "D:\\Tables\\2011.txt");
    check.SetCheck(false);
    EXPECT_FALSE(check.GetCheck());
}

} // namespace
} // namespace orvane::test
