/*
 * Tests the dialog logic's start-up state, Reset, and how the data-file choice follows the combo
 * box. All of it runs on the shared fixture, whose SetUp has already called OnInitDialog once.
 */
#include "dialog_fixture.h"

namespace orvane::test {
namespace {

using MainDialogLogicTest = DialogTest;

TEST_F(MainDialogLogicTest, StartsWithTheDefaultTableCheckedBoxAndTheDisclaimer) {
    EXPECT_EQ(m_combo.items, Strings{"Data.txt"});
    EXPECT_EQ(m_combo.strEdit, "Data.txt");
    EXPECT_TRUE(m_pDlg->m_strDataFile.empty());
    EXPECT_TRUE(m_check.bChecked);
    EXPECT_TRUE(m_list.entries.empty());
    EXPECT_EQ(m_nDisclaimers, 1);

    m_pDlg->OnInitDialog(); // a second call, as a second show would make, adds nothing
    // A repeated call neither duplicates the combo item nor shows the disclaimer again.
    EXPECT_EQ(m_combo.items.size(), 1u);
    EXPECT_EQ(m_nDisclaimers, 1);
}

TEST_F(MainDialogLogicTest, ResetEmptiesTheListsAndZeroesTheBarOnly) {
    m_list.entries = {"/jobs/a.sif", "/jobs/b.sif"};
    m_pDlg->m_arrNewFiles = {"/jobs/b.sif"};
    m_pDlg->m_strLastFolder = "/jobs";
    m_progress.SetRange(1, 2);
    m_progress.SetPos(3);
    m_combo.strEdit = "/tables/other.txt";
    m_check.bChecked = false;

    // Reset touches only the lists and the bar. The bar is zeroed with one repaint, while the last
    // folder, the data-file text and the check box keep the values set above.
    m_pDlg->OnReset();

    EXPECT_TRUE(m_list.entries.empty());
    EXPECT_TRUE(m_pDlg->m_arrNewFiles.empty());
    EXPECT_EQ(m_progress.nPos, 0);
    EXPECT_EQ(m_progress.nRepaints, 1);
    EXPECT_EQ(m_pDlg->m_strLastFolder, "/jobs");
    EXPECT_EQ(m_combo.strEdit, "/tables/other.txt");
    EXPECT_FALSE(m_check.bChecked);
    EXPECT_TRUE(m_messageBoxes.shown.empty());

    m_pDlg->OnReset(); // on an empty list too: no message
    EXPECT_TRUE(m_list.entries.empty());
    EXPECT_TRUE(m_messageBoxes.shown.empty());
}

TEST_F(MainDialogLogicTest, DataFileFollowsTheSelectionAndTheTextOnClose) {
    // Index 0 takes the combo's first item, "Data.txt".
    m_pDlg->OnSelChangeDataFile(0);
    EXPECT_EQ(m_pDlg->m_strDataFile, "Data.txt");

    m_combo.strEdit = "/tables/other.txt";
    EXPECT_EQ(m_pDlg->m_strDataFile, "Data.txt") << "typing alone changes nothing";
    m_pDlg->OnSelChangeDataFile(-1);
    EXPECT_EQ(m_pDlg->m_strDataFile, "Data.txt") << "no selection changes nothing";
    // Closing reads the edit field's current text, so typed text is committed here even without a
    // selection change.
    m_pDlg->OnClose();
    EXPECT_EQ(m_pDlg->m_strDataFile, "/tables/other.txt");

    m_combo.strEdit = "/tables/third.txt"; // then Enter in the edit field
    m_pDlg->OnDataFileEntered();
    EXPECT_EQ(m_pDlg->m_strDataFile, "/tables/third.txt");
}

} // namespace
} // namespace orvane::test
