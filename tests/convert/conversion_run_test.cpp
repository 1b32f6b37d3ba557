/*
 * Runs RunConversion against an in-memory host and real files in a temporary folder, checking the
 * outputs written, the messages shown, the progress calls and which list entries remain. FakeHost
 * keeps the entries in a vector and records every range, step position, pause and message, so each
 * test compares them after the run returns. The fixture writes a two-row data table under bin/ and
 * small LF-ended sources, so a part number the table knows is replaced together with its
 * manufacturer code. GetOutputPath is checked on its own over a table of source paths.
 */
#include "convert/conversion_run.h"
#include "convert/messages.h"
#include "system_failures.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempDir;

// One recorded ShowMessage call, kept whole so a test can compare text, caption and icon
// separately.
struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon;
};

// A host that keeps its list in memory and records what the run does with it.
class FakeHost : public IConversionHost {
public:
    explicit FakeHost(std::vector<std::string> entries) : list(std::move(entries)) {}

    int GetCount() const override { return static_cast<int>(list.size()); }
    std::string GetText(int n) const override { return list.at(static_cast<std::size_t>(n)); }
    // A negative index is ignored, so a request to remove an entry with no valid index leaves the
    // list as it was.
    void DeleteString(int n) override {
        if (n >= 0) {
            list.erase(list.begin() + n);
        }
    }
    void ResetContent() override { list.clear(); }
    // Each call is recorded and resets pos to the lower bound, so later StepIt positions count
    // from it: with range {1, 3} and step 1, three steps record 2, 3 and 4.
    void SetRange(int nLower, int nUpper) override {
        ranges.emplace_back(nLower, nUpper);
        pos = nLower;
    }
    void SetStep(int n) override { step = n; }
    void StepIt() override {
        pos += step;
        positions.push_back(pos);
    }
    void ShowPercentage() override { bPercentage = true; }
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override {
        messages.push_back({text, caption, icon});
    }
    void SetBusyPointer(bool bBusy) override { bBusyPointer = bBusy; }
    // Recorded instead of waiting, so tests finish at once and can still check the pause the run
    // asks for.
    void Sleep(int n) override { pauses.push_back(n); }

    std::vector<std::string> list;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> positions;
    std::vector<int> pauses;
    std::vector<Message> messages;
    int pos = 0;
    int step = 0;
    bool bPercentage = false;
    bool bBusyPointer = false;
};

// A header, then two rows of thirteen columns: column 1 is the old part number, 2 the new one, 11
// and 12 the old and new manufacturer codes, so D2460L under KSTV becomes KD.2460.L under KST.
const std::string kData = "header\r\n"
                          "D2460L,KD.2460.L,Desk left,,,,,,,,KSTV,KST,\r\n"
                          "R2042,KR.2042,Return,,,,,,,,KSTV,KST,\r\n";

class ConversionRunTest : public ::testing::Test {
protected:
    // Fresh options per test pointing at the table under bin/, which is also why bin counts among
    // the folder's entries in the read-error test.
    RunOptions Options() {
        RunOptions options;
        options.strDataFile = m_dir.Write("bin/DATA.txt", kData);
        return options;
    }
    // Writes a source with LF line ends and the given part number under code KSTV; outputs come
    // back with CR LF, which the expectations below rely on.
    std::string Sif(const std::string& name, const std::string& pn = "D2460L") {
        return m_dir.Write(name, "SF=x\nPN=" + pn + "\nMC=KSTV\n");
    }
    TempDir m_dir;
};

// With no entries the run sets no range, shows no message and pauses nowhere.
TEST_F(ConversionRunTest, EmptyListDoesNothing) {
    FakeHost host({});
    RunConversion(host, Options());
    EXPECT_TRUE(host.ranges.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.pauses.empty());
}

TEST_F(ConversionRunTest, ThreeFilesConvertInListOrder) {
    FakeHost host({Sif("a.sif"), Sif("b.SIF", "UNKNOWN"), Sif("c.Sif", "R2042")});
    const auto summary = RunConversion(host, Options());

    // One range from 1 to the number of entries and one step per file, counting the file whose
    // part number is unknown.
    EXPECT_EQ(host.ranges, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(host.positions, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(host.bPercentage);
    // The single 500 pause belongs to a finished run; the failing runs below record none.
    EXPECT_EQ(host.pauses, std::vector<int>{500});
    EXPECT_FALSE(host.bBusyPointer);
    EXPECT_TRUE(host.list.empty());
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, "Files Converted");
    EXPECT_EQ(host.messages[0].caption, "Conversion Complete");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Information);

    // Each output sits beside its source under the upper-cased name with (Converted).SIF; PN and
    // MC are both replaced and every line end becomes CR LF.
    EXPECT_EQ(ReadBytes(m_dir.File("A(Converted).SIF")), "SF=x\r\nPN=KD.2460.L\r\nMC=KST\r\n");
    // The unknown part number leaves its MC line untouched as well.
    EXPECT_EQ(ReadBytes(m_dir.File("B(Converted).SIF")), "SF=x\r\nPN=UNKNOWN\r\nMC=KSTV\r\n");
    EXPECT_EQ(ReadBytes(m_dir.File("C(Converted).SIF")), "SF=x\r\nPN=KR.2042\r\nMC=KST\r\n");
    EXPECT_EQ(ReadBytes(m_dir.File("a.sif")), "SF=x\nPN=D2460L\nMC=KSTV\n") << "source unchanged";
    EXPECT_EQ(summary.nFiles, 3U);
    EXPECT_TRUE(summary.bCompleted);
}

// The completion message needs at least one match; without one the copy is still written and the
// entry still removed.
TEST_F(ConversionRunTest, RunWithoutAnyMatchWritesCopiesWithoutMessage) {
    FakeHost host({Sif("a.sif", "NONE")});
    RunConversion(host, Options());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.list.empty());
    EXPECT_EQ(ReadBytes(m_dir.File("A(Converted).SIF")), "SF=x\r\nPN=NONE\r\nMC=KSTV\r\n");
}

// In the default stopping mode a is converted, b's failure is reported and only b is removed, and
// c is neither written nor removed.
TEST_F(ConversionRunTest, UnreadableSourceEndsTheRunAndRemovesExactlyItsEntry) {
    const auto missing = m_dir.File("b.sif");
    FakeHost host({Sif("a.sif"), missing, Sif("c.sif")});
    RunConversion(host, Options());

    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, "There was an error opening source data file \n" + missing);
    EXPECT_EQ(host.messages[0].caption, "File Read Error");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(host.list, (std::vector<std::string>{m_dir.File("a.sif"), m_dir.File("c.sif")}));
    EXPECT_TRUE(Exists(m_dir.File("A(Converted).SIF")));
    EXPECT_FALSE(Exists(m_dir.File("C(Converted).SIF")));
    EXPECT_TRUE(host.pauses.empty());
    EXPECT_FALSE(host.bBusyPointer);
}

TEST_F(ConversionRunTest, FailedEntryIsRemovedEvenWhenALaterEntryLooksLikeIt) {
    // A later entry begins with the failed path in another letter case.
    const auto missing = m_dir.File("m.sif");
    const auto lookalike = m_dir.Write("M.SIF.copy.sif", "PN=X\n");
    FakeHost host({missing, lookalike});
    RunConversion(host, Options());
    // The lookalike is never reached, because the run stops at the first entry, and it stays in
    // the list.
    EXPECT_EQ(host.list, std::vector<std::string>{lookalike});
}

// With the table unreadable the run stops before any source: the entry stays and no output is
// made.
TEST_F(ConversionRunTest, MissingDataFileChangesNothing) {
    const auto source = Sif("a.sif");
    FakeHost host({source});
    RunOptions options = Options();
    options.strDataFile = m_dir.File("bin/nothere/DATA.txt");
    RunConversion(host, options);

    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text,
              "There was an error opening data conversion file \n" + options.strDataFile);
    EXPECT_EQ(host.messages[0].caption, "File Read Error");
    EXPECT_EQ(host.list, std::vector<std::string>{source});
    EXPECT_FALSE(Exists(m_dir.File("A(Converted).SIF")));
}

// Holding the old output open for reading makes opening it for writing fail; the message names the
// output, a's entry is dropped, b is left unconverted in the list, and the old content survives.
TEST_F(ConversionRunTest, OutputHeldByAnotherProgramIsReportedAndKept) {
    const auto held = m_dir.Write("A(Converted).SIF", "earlier\r\n");
    CTextFile holder;
    ASSERT_TRUE(holder.Open(held, CTextFile::Mode::Read));
    FakeHost host({Sif("a.sif"), Sif("b.sif")});
    RunConversion(host, Options());

    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, "There was an error opening file \n" + held +
                                         "\nIt may in use by another application.\nTry closing "
                                         "the file and then select it again.");
    EXPECT_EQ(host.list, std::vector<std::string>{m_dir.File("b.sif")});
    holder.Close();
    EXPECT_EQ(ReadBytes(held), "earlier\r\n");
}

TEST_F(ConversionRunTest, ReadErrorIsReportedAndLeavesTheEarlierOutputIntact) {
    const auto source = m_dir.File("broken.sif");
    if (!test::MakeUnreadableFile(source)) {
        GTEST_SKIP() << "this system has no way to make a file that fails to read";
    }
    // This older output of the same name must come through the failure unchanged.
    const auto earlier = m_dir.Write("BROKEN(Converted).SIF", "earlier\r\n");
    FakeHost host({source, Sif("b.sif")});
    const auto summary = RunConversion(host, Options());

    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, messages::ReadWriteError(source, test::ReadErrorReason()));
    EXPECT_EQ(host.messages[0].caption, "File Error");
    EXPECT_EQ(ReadBytes(earlier), "earlier\r\n");
    EXPECT_FALSE(Exists(m_dir.File("B(Converted).SIF"))) << "the run ends at the failure";
    // Both entries stay here, unlike a source that cannot be opened, whose entry is removed.
    EXPECT_EQ(host.list.size(), 2U);
    EXPECT_EQ(summary.nFailed, 1U);
    std::size_t nFiles = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
        ++nFiles;
    }
    EXPECT_EQ(nFiles, 4U) << "bin, the two sources and the earlier output; no temporary file";
}

// A name without .sif gets no output path, so the run reports an output-open error under the
// upper-cased name, drops the entry and leaves the source as it was.
TEST_F(ConversionRunTest, SourceNameWithoutSifIsRefusedAndNeverWritten) {
    const auto source = m_dir.Write("order.txt", "PN=D2460L\nMC=KSTV\n");
    FakeHost host({source});
    RunConversion(host, Options());

    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, messages::OutputOpenError(m_dir.File("ORDER.TXT")));
    EXPECT_TRUE(host.list.empty());
    EXPECT_EQ(ReadBytes(source), "PN=D2460L\nMC=KSTV\n");
}

// Only the file name is changed; the folder's own .sif stays lower case and in place.
TEST_F(ConversionRunTest, FolderNamedLikeASifFileKeepsItsName) {
    const auto source = m_dir.Write("old.sif.d/job.sif", "PN=R2042\nMC=KSTV\n");
    FakeHost host({source});
    RunConversion(host, Options());
    EXPECT_TRUE(host.list.empty());
    EXPECT_EQ(ReadBytes(m_dir.File("old.sif.d/JOB(Converted).SIF")), "PN=KR.2042\r\nMC=KST\r\n");
}

// With bStopAtFirstFailure off the run goes past the missing file: two files converted, one
// failure counted, and c is written.
TEST_F(ConversionRunTest, CommandLineModeGoesOnAfterAFailure) {
    FakeHost host({Sif("a.sif"), m_dir.File("missing.sif"), Sif("c.sif")});
    RunOptions options = Options();
    options.bStopAtFirstFailure = false;
    const auto summary = RunConversion(host, options);
    EXPECT_EQ(summary.nFiles, 2U);
    EXPECT_EQ(summary.nFailed, 1U);
    EXPECT_TRUE(Exists(m_dir.File("C(Converted).SIF")));
}

// With the option set, R2042 on the third line becomes KR.2042 while the MC line before it keeps
// KSTV; without it nothing changes. Each pass rewrites the same output.
TEST_F(ConversionRunTest, KeepManufacturerOptionReachesTheConverter) {
    const auto source = m_dir.Write("a.sif", "PN=X\nMC=KSTV\nPN=R2042\n");
    for (const bool bKeep : {true, false}) {
        FakeHost host({source});
        RunOptions options = Options();
        options.bKeepManufacturer = bKeep;
        RunConversion(host, options);
        EXPECT_EQ(ReadBytes(m_dir.File("A(Converted).SIF")),
                  bKeep ? "PN=X\r\nMC=KSTV\r\nPN=KR.2042\r\n" : "PN=X\r\nMC=KSTV\r\nPN=R2042\r\n");
    }
}

struct OutputPathCase {
    std::string source;
    std::string output;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OutputPathCase& c, std::ostream* os) {
    *os << c.source;
}

class OutputPathCases : public ::testing::TestWithParam<OutputPathCase> {};

// Only ASCII letters of the file name are upper-cased (ü stays), each .SIF in it gets (Converted)
// in front, as x.sif.sif shows, and a name with no .sif, or with .sif only in a folder, gives an
// empty path.
TEST_P(OutputPathCases, UpperCasesOnlyTheFileName) {
    EXPECT_EQ(GetOutputPath(GetParam().source), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputPathCases,
    ::testing::Values(OutputPathCase{"/jobs/Order 7.sif", "/jobs/ORDER 7(Converted).SIF"},
                      OutputPathCase{"/Jobs/old.sif.d/a.Sif", "/Jobs/old.sif.d/A(Converted).SIF"},
                      OutputPathCase{"/j/x.sif.sif", "/j/X(Converted).SIF(Converted).SIF"},
                      OutputPathCase{"/j/Bürostuhl.sif", "/j/BüROSTUHL(Converted).SIF"},
                      OutputPathCase{"relative.SIF", "RELATIVE(Converted).SIF"},
                      OutputPathCase{"/j/order.txt", ""}, OutputPathCase{"/j.sif/order", ""}));

} // namespace
} // namespace orvane
