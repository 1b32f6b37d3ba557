/*
 * Runs the main dialog's convert command on files written into the fixture's temporary folder.
 * Each test writes a conversion table, usually at program/DATA.txt beside the program, lists
 * source files, and calls OnConvert. It then checks the converted files, the entries left in the
 * list, and the message boxes the recording fake saw. It also checks the pause and wait-pointer
 * fakes and the progress bar. DialogTest supplies the dialog, the file helpers and the fakes;
 * ConvertTest adds only naming and reading of outputs.
 */
#include "controls/gradient_progress_ctrl.h"
#include "dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>

namespace orvane::test {
namespace {

// One line of the table: D100 of catalog KSTV becomes KD.100 of catalog KST.
constexpr const char* kTable = "OldPartNumber,NewPartNumber,NewDescription,Series,Category,Price,"
                               "Width,Depth,Height,Effective,OldCatalog,NewCatalog,Notes\n"
                               "D100,KD.100,Desk 100,,,,,,,,KSTV,KST,renumbered\n";
// Every key=value line of this record is read: PN=D100 with MC=KSTV matches the table's row, so
// PN, PD and MC are rewritten, while SF and QT pass through unchanged.
constexpr const char* kMatching = "SF=front.sif\nPN=D100\nPD=Old desk\nMC=KSTV\nQT=2\n";
// Z999 has no row in the table, so this record comes out unchanged apart from its line endings.
constexpr const char* kNotMatching = "PN=Z999\nPD=Chair\nMC=KSTV\n";

class ConvertTest : public DialogTest {
protected:
    // Expects the output beside the sources: the source's base name upper-cased plus
    // "(Converted).SIF". Callers pass the upper-cased name themselves, e.g. "A" for a.sif.
    QString Output(const QString& strUpperName) const {
        return Path(strUpperName + QStringLiteral("(Converted).SIF"));
    }
    // Yields an empty array when the file cannot be opened, so a missing output fails the content
    // comparison instead of stopping the test.
    static QByteArray Read(const QString& strPath) {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Three files, only the first with a match; c.Sif shows that a mixed-case extension still yields
// an output.
TEST_F(ConvertTest, ConvertsEveryListedFileAndReportsCompletion) {
    WriteFile(QStringLiteral("program/DATA.txt"), kTable);
    m_pDlg->m_listFiles->addItems({WriteFile(QStringLiteral("a.sif"), kMatching),
                                   WriteFile(QStringLiteral("b.sif"), kNotMatching),
                                   WriteFile(QStringLiteral("c.Sif"), kNotMatching)});

    m_pDlg->OnConvert();

    // Output lines end in CRLF, and the new part number, description and catalog all come from the
    // table's D100 row.
    EXPECT_EQ(Read(Output("A")), QByteArray("SF=front.sif\r\nPN=KD.100\r\nPD=Desk 100\r\n"
                                            "MC=KST\r\nQT=2\r\n"));
    EXPECT_EQ(Read(Output("B")), QByteArray("PN=Z999\r\nPD=Chair\r\nMC=KSTV\r\n"));
    EXPECT_TRUE(QFile::exists(Output("C")));
    EXPECT_TRUE(ListEntries().isEmpty());
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText, QStringLiteral("Files Converted"));
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, QStringLiteral("Conversion Complete"));
    EXPECT_EQ(m_messageBoxes.shown[0].icon, MessageIcon::Information);
    // One 500 pause after the run finishes.
    EXPECT_EQ(m_pause.pauses, std::vector<int>{500});

    int nLower = 0;
    int nUpper = 0;
    // The range runs from 1 to the number of listed files, here 3, and the position ends one past
    // the top, at 4, once every file is done.
    m_pDlg->m_progress->GetRange(nLower, nUpper);
    EXPECT_EQ(nLower, 1);
    EXPECT_EQ(nUpper, 3);
    EXPECT_EQ(m_pDlg->m_progress->GetPos(), 4);
    EXPECT_TRUE(m_pDlg->m_progress->m_bShowPercentage);
    // The busy pointer was shown during the run and taken down before OnConvert returned.
    EXPECT_TRUE(m_waitPointer.bEverBusy);
    EXPECT_FALSE(m_waitPointer.bBusy);
}

// The output is still written and the list still emptied, but with no record matched, no "Files
// Converted" box appears.
TEST_F(ConvertTest, RunWithoutAnyMatchEmptiesTheListWithoutMessage) {
    WriteFile(QStringLiteral("program/DATA.txt"), kTable);
    m_pDlg->m_listFiles->addItem(WriteFile(QStringLiteral("b.sif"), kNotMatching));

    m_pDlg->OnConvert();

    EXPECT_TRUE(QFile::exists(Output("B")));
    EXPECT_TRUE(ListEntries().isEmpty());
    EXPECT_TRUE(m_messageBoxes.shown.empty());
}

// gone.sif is never written, so opening it fails. The run stops at the second file: the first file
// is already converted and the third is never reached.
TEST_F(ConvertTest, UnreadableSecondFileIsReportedRemovedAndEndsTheRun) {
    WriteFile(QStringLiteral("program/DATA.txt"), kTable);
    const QString strFirst = WriteFile(QStringLiteral("a.sif"), kMatching);
    const QString strSecond = Path(QStringLiteral("gone.sif")); // listed, then deleted
    const QString strThird = WriteFile(QStringLiteral("c.sif"), kMatching);
    m_pDlg->m_listFiles->addItems({strFirst, strSecond, strThird});

    m_pDlg->OnConvert();

    ASSERT_EQ(m_messageBoxes.shown.size(), 1u) << "no completion message after a failure";
    const ShownMessage& box = m_messageBoxes.shown[0];
    EXPECT_EQ(box.strText,
              QStringLiteral("There was an error opening source data file \n") + strSecond);
    EXPECT_EQ(box.strCaption, QStringLiteral("File Read Error"));
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    // The box appears while all three paths are still listed; only afterwards is the failing one
    // taken out.
    EXPECT_EQ(box.listAtShow, (QStringList{strFirst, strSecond, strThird}));
    EXPECT_EQ(ListEntries(), (QStringList{strFirst, strThird}));
    EXPECT_TRUE(QFile::exists(Output("A")));
    EXPECT_FALSE(QFile::exists(Output("C")));
    // No pause, since the run ended on the error rather than on completion.
    EXPECT_TRUE(m_pause.pauses.empty());
    EXPECT_FALSE(m_waitPointer.bBusy);
}

// No table exists, so the run fails before any source is read: the box names the table's full
// path, the list is untouched and no output is made.
TEST_F(ConvertTest, MissingDataFileIsReportedAndChangesNothing) {
    const QString strSource = WriteFile(QStringLiteral("a.sif"), kMatching);
    m_pDlg->m_listFiles->addItem(strSource);

    m_pDlg->OnConvert();

    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText,
              QStringLiteral("There was an error opening data conversion file \n") +
                  Path(QStringLiteral("program/DATA.txt")));
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, QStringLiteral("File Read Error"));
    EXPECT_EQ(ListEntries(), QStringList{strSource});
    EXPECT_FALSE(QFile::exists(Output("A")));
    EXPECT_FALSE(m_waitPointer.bBusy);
}

// Starting the progress at 7 shows that an empty list makes OnConvert return before it resets the
// bar or turns percentages on.
TEST_F(ConvertTest, EmptyListDoesNothing) {
    m_pDlg->m_progress->SetPos(7);

    m_pDlg->OnConvert();

    EXPECT_TRUE(m_messageBoxes.shown.empty());
    EXPECT_TRUE(m_pause.pauses.empty());
    EXPECT_EQ(m_pDlg->m_progress->GetPos(), 7);
    EXPECT_FALSE(m_pDlg->m_progress->m_bShowPercentage);
}

// The data-file box: "Data.txt" is the table beside the program whatever the letter case of its
// file name; anything else typed there is the path of another table.
TEST_F(ConvertTest, ReadsTheTableTheDataFileBoxNames) {
    struct Case {
        const char* pszTableFile; // where the table is written
        const char* pszChoice;    // the box's text; nullptr: the table's full path
    };
    // The first three cases find the default table with letter case differing in the box, on disk,
    // or both; the last two name other tables, relative and absolute.
    const Case cases[] = {
        {"program/DATA.txt", "Data.txt"},
        {"program/data.TXT", "Data.txt"},
        {"program/DATA.txt", "DATA.TXT"},
        {"program/special.csv", "special.csv"}, // relative: from the program's folder
        {"tables/other.txt", nullptr},
    };
    // The tables folder is made up front so the last case can write into it.
    QDir(m_dir.path()).mkdir(QStringLiteral("tables"));
    for (const Case& c : cases) {
        const QString strTable = WriteFile(QString::fromUtf8(c.pszTableFile), kTable);
        m_pDlg->m_comboDataFile->setEditText(c.pszChoice ? QString::fromUtf8(c.pszChoice)
                                                         : strTable);
        m_pDlg->m_listFiles->addItem(WriteFile(QStringLiteral("a.sif"), kMatching));
        // Cleared each pass so each case asserts on its own single box.
        m_messageBoxes.shown.clear();

        m_pDlg->OnConvert();

        ASSERT_EQ(m_messageBoxes.shown.size(), 1u) << c.pszTableFile;
        EXPECT_EQ(m_messageBoxes.shown[0].strText, QStringLiteral("Files Converted"))
            << c.pszTableFile;
        // Removing the table matters: if case one's DATA.txt stayed, case two would pass by
        // reading it instead of data.TXT.
        QFile::remove(strTable);
        QFile::remove(Output("A"));
    }
}

// A record without a catalog code takes the code of the record before it only while
// "Keep Manufacturer" is checked.
TEST_F(ConvertTest, KeepManufacturerSteersTheCatalogCodeCarriedOver) {
    WriteFile(QStringLiteral("program/DATA.txt"), kTable);
    // The first record carries MC=KSTV and the second has none. Checked, D100 inherits KSTV and
    // matches the row whose old catalog is KSTV, giving KD.100. Unchecked, it has no catalog and
    // stays unmatched.
    for (const bool bKeep : {true, false}) {
        m_pDlg->m_checkKeepManufacturer->setChecked(bKeep);
        m_pDlg->m_listFiles->addItem(
            WriteFile(QStringLiteral("keep.sif"), "PN=X1\nMC=KSTV\nPN=D100\nPD=Old desk\n"));

        m_pDlg->OnConvert();

        // keep.sif is rewritten on each pass, and the output read back is that pass's.
        const QByteArray output = Read(Output("KEEP"));
        EXPECT_EQ(output.contains("PN=KD.100\r\n"), bKeep) << output.constData();
    }
}

// A file whose every item has its MC= line first: warned of by default, converted by its items
// with the context menu's choice.
TEST_F(ConvertTest, McFirstFileIsWarnedOfOrConvertedByItsItems) {
    WriteFile(QStringLiteral("program/DATA.txt"), kTable);
    // The MC= line opens the item, before its PN= line.
    constexpr const char* kMcFirst = "MC=KSTV\nPN=D100\nPD=Old desk\nQT=2\n";
    const QString strSource = WriteFile(QStringLiteral("m.sif"), kMcFirst);

    m_pDlg->m_listFiles->addItem(strSource);
    m_pDlg->OnConvert();
    ASSERT_FALSE(m_messageBoxes.shown.empty());
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption,
              QStringLiteral("Catalog Codes Before Part Numbers"));
    EXPECT_TRUE(m_messageBoxes.shown[0].strText.contains(strSource));
    EXPECT_EQ(m_messageBoxes.shown[0].icon, MessageIcon::Exclamation);

    m_messageBoxes.shown.clear();
    // With m_bMcFirst set, the MC= line heading the item is paired with the PN= that follows it,
    // so the item matches the table.
    m_pDlg->m_bMcFirst = true;
    m_pDlg->m_listFiles->addItem(strSource);
    m_pDlg->OnConvert();
    // The catalog line keeps its first position and is rewritten with the new code, as are the
    // part number and description.
    EXPECT_EQ(Read(Output("M")), QByteArray("MC=KST\r\nPN=KD.100\r\nPD=Desk 100\r\nQT=2\r\n"));
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText, QStringLiteral("Files Converted"));
}

} // namespace
} // namespace orvane::test
