#include "cli/converter_cli.h"
#include "dialog_fixture.h"

#include <sstream>

namespace orvane::test {
namespace {

// D100 of catalog KSTV becomes KD.100 of KST; line 3 of the table is malformed.
constexpr const char* kTable = "OldPartNumber,NewPartNumber,NewDescription,Series,Category,Price,"
                               "Width,Depth,Height,Effective,OldCatalog,NewCatalog,Notes\n"
                               "D100,KD.100,Desk 100,,,,,,,,KSTV,KST,renumbered\n"
                               "not a data line\n";
// a.sif: one record converted and one not; b.sif: nothing to convert.
constexpr const char* kMixed = "SF=front.sif\nPN=D100\nPD=Old desk\nMC=KSTV\nPN=Z999\nPD=Chair\n";
constexpr const char* kNoMatch = "PN=Z999\nPD=Chair\nMC=KSTV\n";

class ReportTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WriteFile("program/DATA.txt", kTable);
        m_strA = WriteFile("a.sif", kMixed);
        m_strB = WriteFile("b.sif", kNoMatch);
    }
    std::string m_strA;
    std::string m_strB;
};

// The completion message carries the report: per file the counts, the part numbers converted
// (old to new, with the catalog codes) and those not converted.
TEST_F(ReportTest, CompletionMessageCarriesTheRunsReport) {
    m_list.entries = {m_strA, m_strB};
    m_pDlg->OnConvert();

    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    const ShownMessage& message = m_messageBoxes.shown[0];
    EXPECT_EQ(message.strText, "Files Converted");
    EXPECT_EQ(message.strCaption, "Conversion Complete");
    EXPECT_EQ(message.strDetails, "Files:\n"
                                  "  " +
                                      m_strA +
                                      ": 1 of 2 record(s) converted\n"
                                      "  " +
                                      m_strB +
                                      ": 0 of 1 record(s) converted\n"
                                      "\nConverted part numbers:\n"
                                      "  " +
                                      m_strA +
                                      ":2: PN=D100 MC=KSTV  ->  PN=KD.100 MC=KST\n"
                                      "\nPart numbers not converted:\n"
                                      "  " +
                                      m_strA +
                                      ":5: PN=Z999 MC=KSTV\n"
                                      "  " +
                                      m_strB + ":1: PN=Z999 MC=KSTV\n");
    EXPECT_EQ(m_reportLink.strText, "Report of the last run...");
}

// "Save Report..." writes exactly the CSV that orvane-convert --report writes for the same run.
TEST_F(ReportTest, SaveReportWritesTheCommandLinesCsv) {
    m_list.entries = {m_strA, m_strB};
    m_messageBoxes.choice = MessageChoice::SaveReport;
    m_saveFileDialog.answer = Path("saved.csv");
    m_pDlg->OnConvert();

    ASSERT_EQ(m_saveFileDialog.requests.size(), 1u);
    EXPECT_EQ(m_saveFileDialog.requests[0].strDefaultPath, Path("Orvane report.csv"));
    const std::string strCliReport = Path("cli.csv");
    const char* argv[] = {"orvane-convert", "--quiet", "--data", "", "--report", "", "", "",
                          nullptr};
    const std::string strData = m_pDlg->CurrentDataFile(); // as the dialog names it
    argv[3] = strData.c_str();
    argv[5] = strCliReport.c_str();
    argv[6] = m_strA.c_str();
    argv[7] = m_strB.c_str();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(cli::RunConverterCli(8, argv, out, err, {}), 0) << err.str();

    const std::string strSaved = ReadBytes(Path("saved.csv"));
    EXPECT_EQ(strSaved, ReadBytes(strCliReport));
    EXPECT_NE(strSaved.find(",converted\r\n"), std::string::npos);
    EXPECT_NE(strSaved.find(",not converted\r\n"), std::string::npos);
    EXPECT_NE(strSaved.find("warning: "), std::string::npos) << "the table's warning";
}

// A run that matched nothing shows no message; its report stays reachable until the next run,
// and the dialog says where.
TEST_F(ReportTest, RunWithoutMatchKeepsItsReportUntilTheNextRun) {
    m_list.entries = {m_strB};
    m_pDlg->OnConvert();
    EXPECT_TRUE(m_messageBoxes.shown.empty());
    EXPECT_EQ(m_reportLink.strText, "Report of the last run...");

    m_pDlg->OnConvert(); // an empty list: no run, the report stays
    m_pDlg->OnShowReport();
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "Conversion Report");
    EXPECT_EQ(m_messageBoxes.shown[0].strText, "Last run: 1 file(s), 0 of 1 record(s) converted.");
    EXPECT_NE(m_messageBoxes.shown[0].strDetails.find("Converted part numbers:\n  (none)\n"),
              std::string::npos);

    m_list.entries = {m_strA};
    m_pDlg->OnConvert();
    ASSERT_EQ(m_pDlg->LastReport().Files().size(), 1u);
    EXPECT_EQ(m_pDlg->LastReport().Files()[0].strSource, m_strA);
}

// A run stopped by a file that cannot be read: its message offers the report so far, and the
// report keeps the failed file with its reason.
TEST_F(ReportTest, RunStoppedByAFailureReportsTheFailedFile) {
    const std::string strMissing = Path("missing.sif");
    m_list.entries = {m_strA, strMissing, m_strB};
    m_pDlg->OnConvert();

    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "File Read Error");
    EXPECT_NE(m_messageBoxes.shown[0].strDetails.find(m_strA + ": 1 of 2 record(s) converted"),
              std::string::npos);

    m_pDlg->OnShowReport();
    ASSERT_EQ(m_messageBoxes.shown.size(), 2u);
    EXPECT_EQ(m_messageBoxes.shown[1].strText,
              "Last run: 2 file(s), 1 of 2 record(s) converted, 1 file(s) failed.");
    EXPECT_NE(
        m_messageBoxes.shown[1].strDetails.find("  " + strMissing + ": not converted, failed ("),
        std::string::npos)
        << m_messageBoxes.shown[1].strDetails;
    EXPECT_EQ(m_messageBoxes.shown[1].strDetails.find(m_strB), std::string::npos)
        << "b.sif was not reached";
}

// A report that cannot be written is reported with its path.
TEST_F(ReportTest, UnwritableReportIsReported) {
    m_list.entries = {m_strB};
    m_pDlg->OnConvert();
    m_saveFileDialog.answer = Path("no-such-folder/report.csv");
    m_pDlg->OnSaveReport();
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "File Write Error");
    EXPECT_EQ(m_messageBoxes.shown[0].strText,
              "There was an error writing the report \n" + Path("no-such-folder/report.csv"));
}

} // namespace
} // namespace orvane::test
