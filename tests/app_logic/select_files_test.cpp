/*
 * Tests the dialog's file-selection handler against scripted open-file answers. Each test seeds
 * the fake list, the staged m_arrNewFiles and the remembered folder, then calls OnSelectFiles. It
 * checks the list, the staged files, the folder, the warning boxes and the request the dialog
 * sent. Chosen files that are already listed each get their own warning before any new file is
 * added, and the new files are appended in reverse order of selection. A cancelled dialog only
 * resets the progress bar.
 */
#include "dialog_fixture.h"

#include <filesystem>

namespace orvane::test {
namespace {

using SelectFilesTest = DialogTest;

// Builds the whole duplicate warning, so the tests compare complete texts: the path sits between
// the two fixed parts, and the second part starts on a new line.
std::string DuplicateText(const std::string& strPath) {
    return "The selected file " + strPath + "\nhas already been added.";
}

// With old.sif listed and a, b, c chosen, the list ends old, c, b, a: the new files go after the
// listed ones in reverse order, and m_arrNewFiles holds just those three in the same order. The
// folder is remembered without its trailing separator.
TEST_F(SelectFilesTest, AppendsTheChosenFilesAfterTheListedOnesLastChosenFirst) {
    m_list.entries = {"/jobs/old.sif"};
    m_openFileDialog.answers.push_back(Strings{"/jobs/a.sif", "/jobs/b.sif", "/jobs/c.sif"});

    m_pDlg->OnSelectFiles();

    EXPECT_EQ(m_list.entries,
              (Strings{"/jobs/old.sif", "/jobs/c.sif", "/jobs/b.sif", "/jobs/a.sif"}));
    EXPECT_EQ(m_pDlg->m_arrNewFiles, (Strings{"/jobs/c.sif", "/jobs/b.sif", "/jobs/a.sif"}));
    EXPECT_EQ(m_pDlg->m_strLastFolder, "/jobs");
    EXPECT_TRUE(m_messageBoxes.shown.empty());

    // Exactly one request is made, and it must allow multiple selection and offer the SIF filter
    // before the all-files filter.
    ASSERT_EQ(m_openFileDialog.requests.size(), 1u);
    const OpenFileRequest& request = m_openFileDialog.requests.front();
    EXPECT_EQ(request.strTitle, "Open SIF");
    EXPECT_TRUE(request.bMultiSelect);
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"Nexavo files (*.Sif)", "*.sif"},
                                                        {"All files (*.*)", "*.*"}}));
}

// The Windows dialog returns backslashes: the remembered folder is cut at the last one.
TEST_F(SelectFilesTest, RemembersTheFolderOfWindowsPathsToo) {
    // The folder name with a space is kept whole; only the last backslash and the file name after
    // it are cut.
    m_openFileDialog.answers.push_back(Strings{"C:\\Jobs\\Week 7\\a.sif"});

    m_pDlg->OnSelectFiles();

    EXPECT_EQ(m_pDlg->m_strLastFolder, "C:\\Jobs\\Week 7");
}

// Two listed files are chosen again, interleaved with two new ones. The warnings follow selection
// order, and listAtShow records the list as each box appeared. Both must still equal the original
// two entries, which proves every warning comes before any file is added. The new files then
// follow in reverse order, new2 before new1.
TEST_F(SelectFilesTest, WarnsOncePerListedFileBeforeAnyNewFileIsListed) {
    m_list.entries = {"/jobs/x.sif", "/jobs/y.sif"};
    m_openFileDialog.answers.push_back(
        Strings{"/jobs/new1.sif", "/jobs/x.sif", "/jobs/new2.sif", "/jobs/y.sif"});

    m_pDlg->OnSelectFiles();

    ASSERT_EQ(m_messageBoxes.shown.size(), 2u);
    const Strings listedBefore{"/jobs/x.sif", "/jobs/y.sif"};
    const std::string expected[] = {DuplicateText("/jobs/x.sif"), DuplicateText("/jobs/y.sif")};
    for (std::size_t i = 0; i < 2; ++i) {
        const ShownMessage& box = m_messageBoxes.shown[i];
        EXPECT_EQ(box.strText, expected[i]);
        EXPECT_EQ(box.strCaption, "Duplicate Found");
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.listAtShow, listedBefore) << "a new file was listed before warning " << i;
    }
    EXPECT_EQ(m_list.entries,
              (Strings{"/jobs/x.sif", "/jobs/y.sif", "/jobs/new2.sif", "/jobs/new1.sif"}));
}

// When every chosen file is already listed, the warnings follow selection order (y before x),
// nothing is staged, and m_strLastFolder keeps "/earlier". The folder is only taken from a
// selection that added a file.
TEST_F(SelectFilesTest, SelectionOfListedFilesOnlyWarnsForEachAndAddsNothing) {
    m_list.entries = {"/jobs/x.sif", "/jobs/y.sif"};
    m_pDlg->m_strLastFolder = "/earlier";
    m_openFileDialog.answers.push_back(Strings{"/jobs/y.sif", "/jobs/x.sif"});

    m_pDlg->OnSelectFiles();

    ASSERT_EQ(m_messageBoxes.shown.size(), 2u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText, DuplicateText("/jobs/y.sif"));
    EXPECT_EQ(m_messageBoxes.shown[1].strText, DuplicateText("/jobs/x.sif"));
    EXPECT_EQ(m_list.entries, (Strings{"/jobs/x.sif", "/jobs/y.sif"}));
    EXPECT_TRUE(m_pDlg->m_arrNewFiles.empty());
    EXPECT_EQ(m_pDlg->m_strLastFolder, "/earlier");
}

// Duplicates are found by exact string comparison, so a path that differs only in letter case is
// added without a warning.
TEST_F(SelectFilesTest, SamePathInAnotherLetterCaseIsNotADuplicate) {
    m_list.entries = {"/Jobs/Order.SIF"};
    m_openFileDialog.answers.push_back(Strings{"/jobs/order.sif"});

    m_pDlg->OnSelectFiles();

    EXPECT_TRUE(m_messageBoxes.shown.empty());
    EXPECT_EQ(m_list.entries, (Strings{"/Jobs/Order.SIF", "/jobs/order.sif"}));
}

// A nullopt answer stands for Cancel. The list, the staged files and the folder stay as set, but
// the progress position drops from 3 to 0 and the bar is repainted once.
TEST_F(SelectFilesTest, CancelChangesNothingButTheProgressPosition) {
    m_list.entries = {"/jobs/x.sif"};
    m_pDlg->m_arrNewFiles = {"/jobs/x.sif"};
    m_pDlg->m_strLastFolder = "/jobs";
    m_progress.SetRange(1, 3);
    m_progress.SetPos(3);
    m_openFileDialog.answers.push_back(std::nullopt);

    m_pDlg->OnSelectFiles();

    EXPECT_EQ(m_openFileDialog.requests.size(), 1u);
    EXPECT_EQ(m_progress.nPos, 0);
    EXPECT_EQ(m_progress.nRepaints, 1);
    EXPECT_EQ(m_list.entries, Strings{"/jobs/x.sif"});
    EXPECT_EQ(m_pDlg->m_arrNewFiles, Strings{"/jobs/x.sif"});
    EXPECT_EQ(m_pDlg->m_strLastFolder, "/jobs");
    EXPECT_TRUE(m_messageBoxes.shown.empty());
}

// m_arrNewFiles is replaced by each selection, not extended: after the second one it holds only c
// and b, while the list keeps a from the first.
TEST_F(SelectFilesTest, EachSelectionStagesOnlyItsOwnFiles) {
    m_openFileDialog.answers.push_back(Strings{"/jobs/a.sif"});
    m_openFileDialog.answers.push_back(Strings{"/other/b.sif", "/other/c.sif"});

    m_pDlg->OnSelectFiles();
    m_pDlg->OnSelectFiles();

    EXPECT_EQ(m_list.entries, (Strings{"/jobs/a.sif", "/other/c.sif", "/other/b.sif"}));
    EXPECT_EQ(m_pDlg->m_arrNewFiles, (Strings{"/other/c.sif", "/other/b.sif"}));
    EXPECT_EQ(m_pDlg->m_strLastFolder, "/other");
}

// The dialog starts in the preferred folder; without one, in the folder of the last selection.
TEST_F(SelectFilesTest, StartsInThePreferredFolderElseInTheLastOne) {
    struct Case {
        const char* pszIni; // nullptr: no preferences file
        const char* pszLastFolder;
        const char* pszExpected;
    };
    // The cases cover these: without a preferences file or a last folder the start folder is
    // empty. The section and key match in any letter case, with spaces and CRLF ends around them
    // and the value trimmed. A key under another section is ignored. A preferred folder wins over
    // the last one.
    const Case cases[] = {
        {nullptr, "", ""},
        {nullptr, "/jobs", "/jobs"},
        {"[User Preferences]\nFiles Directory=/sif/files\n", "/jobs", "/sif/files"},
        {"[user preferences]\r\n  files directory =  /sif/files  \r\n", "", "/sif/files"},
        {"[Other]\nFiles Directory=/wrong\n", "/jobs", "/jobs"},
    };
    for (const Case& c : cases) {
        // The preferences file is removed before each case, so a file written for an earlier case
        // cannot reach a case that expects none.
        std::filesystem::remove(m_dir.Path() / "Nexwin4.ini");
        if (c.pszIni) {
            WriteFile("Nexwin4.ini", c.pszIni);
        }
        m_pDlg->m_strLastFolder = c.pszLastFolder;
        // Clearing the requests lets each case check only its own, single request.
        m_openFileDialog.requests.clear();
        m_pDlg->OnSelectFiles(); // cancelled: the script has no answers
        ASSERT_EQ(m_openFileDialog.requests.size(), 1u);
        EXPECT_EQ(m_openFileDialog.requests.front().strStartFolder, c.pszExpected)
            << (c.pszIni ? c.pszIni : "no INI file") << ", last folder " << c.pszLastFolder;
    }
}

} // namespace
} // namespace orvane::test
