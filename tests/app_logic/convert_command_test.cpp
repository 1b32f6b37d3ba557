/*
 * Exercises OnConvert through the shared dialog fixture. Each test writes a conversion table under
 * the program folder, lists source files in the fake list box and runs the command. It then
 * inspects the converted files, the list, the message boxes, the pause and the progress bar. The
 * table maps part D100 of catalog KSTV to KD.100 of catalog KST, so kMatching is rewritten and
 * kNotMatching passes through unchanged. Outputs sit beside their sources, named as the uppercased
 * base name plus "(Converted).SIF".
 */
#include "convert/utf8_path.h"
#include "dialog_fixture.h"

namespace orvane::test {
namespace {

// One line of the table: D100 of catalog KSTV becomes KD.100 of catalog KST.
constexpr const char* kTable = "OldPartNumber,NewPartNumber,NewDescription,Series,Category,Price,"
                               "Width,Depth,Height,Effective,OldCatalog,NewCatalog,Notes\n"
                               "D100,KD.100,Desk 100,,,,,,,,KSTV,KST,renumbered\n";
constexpr const char* kMatching = "SF=front.sif\nPN=D100\nPD=Old desk\nMC=KSTV\nQT=2\n";
constexpr const char* kNotMatching = "PN=Z999\nPD=Chair\nMC=KSTV\n";

class ConvertTest : public DialogTest {
protected:
    // Maps a source's uppercased base name to its output path, e.g. "A" to "A(Converted).SIF" in
    // the test folder.
    std::string Output(const std::string& strUpperName) const {
        return Path(strUpperName + "(Converted).SIF");
    }
};

TEST_F(ConvertTest, ConvertsEveryListedFileAndReportsCompletion) {
    WriteFile("program/DATA.txt", kTable);
    m_list.entries = {WriteFile("a.sif", kMatching), WriteFile("b.sif", kNotMatching),
                      WriteFile("c.Sif", kNotMatching)};

    m_pDlg->OnConvert();

    // The PN, PD and MC lines are replaced from the table, the SF and QT lines are kept, and every
    // line ends in CRLF although the source used LF.
    EXPECT_EQ(ReadBytes(Output("A")), "SF=front.sif\r\nPN=KD.100\r\nPD=Desk 100\r\n"
                                      "MC=KST\r\nQT=2\r\n");
    EXPECT_EQ(ReadBytes(Output("B")), "PN=Z999\r\nPD=Chair\r\nMC=KSTV\r\n");
    // "c.Sif" still produces output "C", so the extension's letter case does not stop conversion.
    EXPECT_TRUE(Exists(Output("C")));
    EXPECT_TRUE(m_list.entries.empty());
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText, "Files Converted");
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "Conversion Complete");
    EXPECT_EQ(m_messageBoxes.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(m_pause.pauses, std::vector<int>{500});

    // Three files give the range 1 to 3 with step 1; each file steps once from the lower bound, so
    // the position ends at 1 + 3 = 4, one past the upper bound.
    EXPECT_EQ(m_progress.nLower, 1);
    EXPECT_EQ(m_progress.nUpper, 3);
    EXPECT_EQ(m_progress.nStep, 1);
    EXPECT_EQ(m_progress.nPos, 4);
    EXPECT_TRUE(m_progress.bShowPercentage);
    EXPECT_TRUE(m_waitPointer.bEverBusy);
    EXPECT_FALSE(m_waitPointer.bBusy);
}

// The file is still written and removed from the list, but the completion message appears only
// when something matched.
TEST_F(ConvertTest, RunWithoutAnyMatchEmptiesTheListWithoutMessage) {
    WriteFile("program/DATA.txt", kTable);
    m_list.entries = {WriteFile("b.sif", kNotMatching)};

    m_pDlg->OnConvert();

    EXPECT_TRUE(Exists(Output("B")));
    EXPECT_TRUE(m_list.entries.empty());
    EXPECT_TRUE(m_messageBoxes.shown.empty());
}

// The error box is shown while all three entries are still listed, and only the failing entry is
// removed afterwards. The first output exists, the third is never written, and no completion pause
// follows.
TEST_F(ConvertTest, UnreadableSecondFileIsReportedRemovedAndEndsTheRun) {
    WriteFile("program/DATA.txt", kTable);
    const std::string strFirst = WriteFile("a.sif", kMatching);
    const std::string strSecond = Path("gone.sif"); // listed, never written
    const std::string strThird = WriteFile("c.sif", kMatching);
    m_list.entries = {strFirst, strSecond, strThird};

    m_pDlg->OnConvert();

    ASSERT_EQ(m_messageBoxes.shown.size(), 1u) << "no completion message after a failure";
    const ShownMessage& box = m_messageBoxes.shown[0];
    EXPECT_EQ(box.strText, "There was an error opening source data file \n" + strSecond);
    EXPECT_EQ(box.strCaption, "File Read Error");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.listAtShow, (Strings{strFirst, strSecond, strThird}));
    EXPECT_EQ(m_list.entries, (Strings{strFirst, strThird}));
    EXPECT_TRUE(Exists(Output("A")));
    EXPECT_FALSE(Exists(Output("C")));
    EXPECT_TRUE(m_pause.pauses.empty());
    EXPECT_FALSE(m_waitPointer.bBusy);
}

// Without a table nothing is converted or removed; the reported path is the program folder joined
// with "DATA.txt" by the platform's separator.
TEST_F(ConvertTest, MissingDataFileIsReportedAndChangesNothing) {
    const std::string strSource = WriteFile("a.sif", kMatching);
    m_list.entries = {strSource};

    m_pDlg->OnConvert();

    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText,
              "There was an error opening data conversion file \n" +
                  Utf8String(Utf8Path(Path("program")) / "DATA.txt"));
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "File Read Error");
    EXPECT_EQ(m_list.entries, Strings{strSource});
    EXPECT_FALSE(Exists(Output("A")));
    EXPECT_FALSE(m_waitPointer.bBusy);
}

TEST_F(ConvertTest, EmptyListDoesNothing) {
    // A sentinel position shows that an empty list leaves the bar untouched.
    m_progress.nPos = 7;

    m_pDlg->OnConvert();

    EXPECT_TRUE(m_messageBoxes.shown.empty());
    EXPECT_TRUE(m_pause.pauses.empty());
    EXPECT_EQ(m_progress.nPos, 7);
    EXPECT_FALSE(m_progress.bShowPercentage);
}

// The data-file box: "Data.txt" is the table beside the program whatever the letter case of its
// file name; anything else typed there is the path of another table.
TEST_F(ConvertTest, ReadsTheTableTheDataFileBoxNames) {
    struct Case {
        const char* pszTableFile; // where the table is written
        const char* pszChoice;    // the box's text; nullptr: the table's full path
    };
    const Case cases[] = {
        {"program/DATA.txt", "Data.txt"},
        {"program/data.TXT", "Data.txt"},
        {"program/DATA.txt", "DATA.TXT"},
        {"program/special.csv", "special.csv"}, // relative: from the program's folder
        {"tables/other.txt", nullptr},
    };
    for (const Case& c : cases) {
        const std::string strTable = WriteFile(c.pszTableFile, kTable);
        m_combo.strEdit = c.pszChoice ? c.pszChoice : strTable;
        m_list.entries = {WriteFile("a.sif", kMatching)};
        // Cleared per case so the single-message assertion sees only this run.
        m_messageBoxes.shown.clear();

        m_pDlg->OnConvert();

        ASSERT_EQ(m_messageBoxes.shown.size(), 1u) << c.pszTableFile;
        EXPECT_EQ(m_messageBoxes.shown[0].strText, "Files Converted") << c.pszTableFile;
        // Removing the table and the output keeps a later case from finding an earlier case's
        // file. For example, the "data.TXT" case must find that file and not the "DATA.txt" left
        // by the first case.
        std::filesystem::remove(Utf8Path(strTable));
        std::filesystem::remove(Utf8Path(Output("A")));
    }
}

// A record without a catalog code takes the code of the record before it only while
// "Keep Manufacturer" is checked.
TEST_F(ConvertTest, KeepManufacturerSteersTheCatalogCodeCarriedOver) {
    WriteFile("program/DATA.txt", kTable);
    for (const bool bKeep : {true, false}) {
        m_check.bChecked = bKeep;
        m_list.entries = {WriteFile("keep.sif", "PN=X1\nMC=KSTV\nPN=D100\nPD=Old desk\n")};

        m_pDlg->OnConvert();

        const std::string output = ReadBytes(Output("KEEP"));
        // The second record has no MC line. Only with the box checked does it inherit KSTV from
        // the record before it, match the table and become KD.100.
        EXPECT_EQ(output.find("PN=KD.100\r\n") != std::string::npos, bKeep) << output;
    }
}

// A file whose every item has its MC= line first: warned of by default, converted by its items
// with the context menu's choice.
TEST_F(ConvertTest, McFirstFileIsWarnedOfOrConvertedByItsItems) {
    WriteFile("program/DATA.txt", kTable);
    constexpr const char* kMcFirst = "MC=KSTV\nPN=D100\nPD=Old desk\nQT=2\n";
    const std::string strSource = WriteFile("m.sif", kMcFirst);

    m_list.entries = {strSource};
    // By default the file is not converted by its items but reported with a warning whose text
    // names the file.
    m_pDlg->OnConvert();
    ASSERT_FALSE(m_messageBoxes.shown.empty());
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "Catalog Codes Before Part Numbers");
    EXPECT_NE(m_messageBoxes.shown[0].strText.find(strSource), std::string::npos);
    EXPECT_EQ(m_messageBoxes.shown[0].icon, MessageIcon::Exclamation);

    m_messageBoxes.shown.clear();
    // Setting the member directly stands in for the context menu's choice; the same file then
    // converts, with MC rewritten in place ahead of its part.
    m_pDlg->m_bMcFirst = true;
    m_list.entries = {strSource};
    m_pDlg->OnConvert();
    EXPECT_EQ(ReadBytes(Output("M")), "MC=KST\r\nPN=KD.100\r\nPD=Desk 100\r\nQT=2\r\n");
    ASSERT_EQ(m_messageBoxes.shown.size(), 1U);
    EXPECT_EQ(m_messageBoxes.shown[0].strText, "Files Converted");
}

} // namespace
} // namespace orvane::test
