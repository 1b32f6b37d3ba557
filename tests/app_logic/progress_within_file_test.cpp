#include "app/logic/dialog_host.h"
#include "dialog_fixture.h"

#include <algorithm>

namespace orvane::test {
namespace {

// The dialog's host on fakes, for the bar alone.
struct HostOnFakes {
    CFakeListBox list;
    CFakeProgressBar progress;
    CRecordingMessageBoxes messageBoxes;
    CFakeWaitPointer waitPointer;
    CFakePause pause;
    CDialogConversionHost host{list, progress, messageBoxes, waitPointer, pause};
};

// The run's own steps over four files, then reads within the file being converted: the bar
// shows the files done plus the part read of the current one, of all four.
TEST(ProgressWithinFileTest, FillIsFilesDonePlusThePartReadOfAllFiles) {
    struct Case {
        int nFilesBegun;
        std::uint64_t nRead;
        std::uint64_t nTotal;
        double fExpected;
    };
    const Case cases[] = {
        {1, 1, 4, 0.0625},   // a quarter of the first of four files
        {2, 50, 100, 0.375}, // half of the second
        {4, 3, 4, 0.9375},   // most of the last
    };
    for (const Case& c : cases) {
        HostOnFakes fakes;
        fakes.host.SetRange(1, 4);
        fakes.host.SetStep(1);
        for (int i = 0; i < c.nFilesBegun; ++i) {
            fakes.host.StepIt();
        }
        fakes.host.OnFileProgress(c.nRead, c.nTotal);
        ASSERT_EQ(fakes.progress.fractions.size(), 1u) << c.nFilesBegun;
        EXPECT_DOUBLE_EQ(fakes.progress.fractions[0], c.fExpected) << c.nFilesBegun;
        // The run's own position is untouched.
        EXPECT_EQ(fakes.progress.nPos, 1 + c.nFilesBegun);
        EXPECT_EQ(fakes.progress.nUpper, 4);
    }
}

// A file's end, an empty file and a report before the first step leave the bar as the run set
// it; reads that change the fill by less than a thousandth of the bar do not repaint it.
TEST(ProgressWithinFileTest, BoundariesAndTinyAdvancesLeaveTheBarAlone) {
    HostOnFakes fakes;
    fakes.host.OnFileProgress(1, 2); // before the run set a range
    fakes.host.SetRange(1, 2);
    fakes.host.SetStep(1);
    fakes.host.OnFileProgress(1, 2); // before the first file began
    fakes.host.StepIt();
    fakes.host.OnFileProgress(0, 0);         // an empty file
    fakes.host.OnFileProgress(10000, 10000); // the end of a file
    EXPECT_TRUE(fakes.progress.fractions.empty());

    fakes.host.OnFileProgress(5000, 10000);
    fakes.host.OnFileProgress(5001, 10000); // the same thousandth of the bar
    fakes.host.OnFileProgress(5040, 10000);
    EXPECT_EQ(fakes.progress.fractions, (std::vector<double>{0.25, 0.252}));

    // The end of a file whose reading was shown: the file counts as done.
    fakes.host.OnFileProgress(10000, 10000);
    EXPECT_EQ(fakes.progress.fractions.back(), 0.5);
}

// A file of several megabytes, converted through the dialog: the bar fills step by step within
// it, never backwards, ends full, and the run's range and messages stay as they are.
class LargeFileProgressTest : public DialogTest {};

TEST_F(LargeFileProgressTest, LargeFileFillsTheBarWhileItConverts) {
    WriteFile("program/DATA.txt", "OldPartNumber,NewPartNumber,NewDescription,Series,Category,"
                                  "Price,Width,Depth,Height,Effective,OldCatalog,NewCatalog,"
                                  "Notes\nD100,KD.100,Desk 100,,,,,,,,KSTV,KST,renumbered\n");
    std::string strRecords;
    while (strRecords.size() < 5u * 1024 * 1024) {
        strRecords += "PN=D100\nPD=Old desk\nMC=KSTV\n";
    }
    m_list.entries = {WriteFile("big.sif", strRecords)};
    m_pDlg->OnConvert();

    const std::vector<double>& fractions = m_progress.fractions;
    ASSERT_GE(fractions.size(), 3u);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_GT(fractions.front(), 0.0);
    EXPECT_EQ(fractions.back(), 1.0) << "the run's last file leaves the bar full";
    EXPECT_EQ(m_progress.nUpper, 1);
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText, "Files Converted");
}

} // namespace
} // namespace orvane::test
