// The command line's work on folders (--recursive), its dry run, its table check, and how it
// tells of catalog-code-first files and of part numbers under other keys.
#include "cli/converter_cli.h"
#include "run_cli.h"
#include "temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orvane::cli {
namespace {

namespace fs = std::filesystem;
using test::Exists;
using test::ReadBytes;
using test::TempDir;

// Each row has its own old and new catalog code, so a test can tell which code a part number was
// looked up with.
const std::string kData = "header\n"
                          "D2460L,KD.2460.L,Desk,,,,,,,,KSTV,KST,\n"
                          "TK2,KS.TASK.2,Chair,,,,,,,,KSTS,KSS,\n";

class CliShapesTest : public ::testing::Test {
protected:
    // The program path points into bin/, where m_table is written, so the default table is found
    // there.
    CliShapesTest() { m_environment.strExecutablePath = m_dir.File("bin/orvane-convert"); }

    int Run(std::vector<std::string> args) {
        return test::RunCli(std::move(args), m_environment, m_out, m_err);
    }

    // Every file under the test's folder, relative to it, sorted.
    std::vector<std::string> Files() const {
        // Proves that a dry run or a table check adds no file. Generic, sorted paths keep the
        // comparison independent of directory iteration order.
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir.Path())) {
            if (entry.is_regular_file()) {
                files.push_back(fs::relative(entry.path(), m_dir.Path()).generic_string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    std::size_t Find(const std::string& text) const { return m_out.str().find(text); }
    // A file of the temporary folder as the program prints it, with the system's separators.
    std::string Printed(const std::string& name) const {
        // make_preferred swaps the separators for the system's own, so the expected text matches
        // paths found by walking a folder.
        return std::filesystem::path(m_dir.File(name)).make_preferred().string();
    }

    TempDir m_dir;
    // Members are initialized in declaration order, so m_dir exists before m_table is written into
    // it.
    std::string m_table = m_dir.Write("bin/DATA.txt", kData);
    CliEnvironment m_environment;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(CliShapesTest, RecursiveConvertsEverySifFileUnderTheFoldersInSortedOrder) {
    const std::string item = "PN=D2460L\nMC=KSTV\n";
    m_dir.Write("jobs/b.SIF", item);
    m_dir.Write("jobs/Z.sif", item);
    m_dir.Write("jobs/sub/c.Sif", item);
    m_dir.Write("jobs/old(Converted).SIF", item);
    m_dir.Write("jobs/older(CONVERTED).sif", item);
    m_dir.Write("jobs/notes.txt", item);
    m_dir.Write("more/d.sif", item);

    // Extensions match in any letter case and subfolders are walked. Files already named
    // "(Converted)" in any case are skipped, and notes.txt is skipped, which leaves four files: Z,
    // b, c and d.
    EXPECT_EQ(Run({"--recursive", m_dir.File("jobs"), m_dir.File("more")}), kExitOk) << m_err.str();
    // Byte order: upper-case letters before lower-case ones; the given folders in turn.
    const std::size_t z = Find(Printed("jobs/Z.sif") + " -> ");
    // Comparing positions in the output proves the order in which the files were processed.
    const std::size_t b = Find(Printed("jobs/b.SIF") + " -> ");
    const std::size_t c = Find(Printed("jobs/sub/c.Sif") + " -> ");
    const std::size_t d = Find(Printed("more/d.sif") + " -> ");
    ASSERT_NE(d, std::string::npos) << m_out.str();
    EXPECT_TRUE(z < b && b < c && c < d) << m_out.str();
    EXPECT_NE(Find("4 of 4 file(s) converted"), std::string::npos) << m_out.str();
    EXPECT_EQ(ReadBytes(m_dir.File("jobs/sub/C(Converted).SIF")), "PN=KD.2460.L\r\nMC=KST\r\n");
    // Skipped files must not gain a second "(Converted)" suffix.
    EXPECT_FALSE(Exists(m_dir.File("jobs/OLD(CONVERTED)(Converted).SIF")));
    EXPECT_FALSE(Exists(m_dir.File("jobs/OLDER(CONVERTED)(Converted).SIF")));
}

TEST_F(CliShapesTest, RecursiveTellsOfAFolderItCannotReadAndConvertsTheRest) {
    m_dir.Write("jobs/a.sif", "PN=D2460L\nMC=KSTV\n");
    // The missing folder makes the exit kExitFailed, but the folder after it is still converted.
    EXPECT_EQ(Run({"--recursive", m_dir.File("missing"), m_dir.File("jobs")}), kExitFailed);
    EXPECT_NE(m_err.str().find(m_dir.File("missing")), std::string::npos) << m_err.str();
    EXPECT_TRUE(Exists(m_dir.File("jobs/A(Converted).SIF")));
}

TEST_F(CliShapesTest, DryRunWritesNothingButTheReport) {
    m_dir.Write("jobs/a.sif", "PN=D2460L\nMC=KSTV\nPN=X\n");
    m_dir.Write("jobs/bad name.txt.sif.bak", "PN=D2460L\n");
    // A name with .sif inside but another ending is present too. The unchanged file list shows the
    // dry run wrote nothing for any file.
    const auto before = Files();
    EXPECT_EQ(Run({"--dry-run", "--recursive", m_dir.File("jobs")}), kExitOk) << m_err.str();
    EXPECT_EQ(Files(), before);
    EXPECT_NE(
        Find(Printed("jobs/A(Converted).SIF") + " (not written): 2 records, 1 would be converted"),
        std::string::npos)
        << m_out.str();
    EXPECT_NE(Find("nothing was written"), std::string::npos);

    const auto report = m_dir.File("review.csv");
    // -n gives the same dry run; only the report is added, and it marks the match as "would be
    // converted".
    EXPECT_EQ(Run({"-n", "--report", report, m_dir.File("jobs/a.sif")}), kExitOk);
    auto after = before;
    after.push_back("review.csv");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(Files(), after);
    EXPECT_NE(ReadBytes(report).find(",1,D2460L,KSTV,KD.2460.L,KST,would be converted\r\n"),
              std::string::npos)
        << ReadBytes(report);
}

TEST_F(CliShapesTest, McFirstFileIsWarnedOfByDefaultAndConvertedByItsItemsOnRequest) {
    const auto source = m_dir.Write("a.sif", "MC=KSTV\nPN=D2460L\nQT=1\nMC=KSTS\nPN=TK2\n");
    EXPECT_EQ(Run({source}), kExitOk);
    EXPECT_NE(m_err.str().find("Catalog Codes Before Part Numbers"), std::string::npos);
    EXPECT_NE(m_err.str().find(source), std::string::npos) << m_err.str();
    EXPECT_NE(m_err.str().find("line 2"), std::string::npos) << m_err.str();
    // By the usual rule D2460L is looked up with KSTS, and TK2 with the code kept from it.
    EXPECT_EQ(ReadBytes(m_dir.File("A(Converted).SIF")),
              "MC=KSTV\r\nPN=D2460L\r\nQT=1\r\nMC=KSTS\r\nPN=KS.TASK.2\r\n");

    // With --mc-first each MC line applies to the PN after it, so both codes and both numbers are
    // rewritten and nothing is warned of.
    EXPECT_EQ(Run({"--mc-first", source}), kExitOk);
    EXPECT_EQ(m_err.str(), "");
    EXPECT_EQ(ReadBytes(m_dir.File("A(Converted).SIF")),
              "MC=KST\r\nPN=KD.2460.L\r\nQT=1\r\nMC=KSS\r\nPN=KS.TASK.2\r\n");
}

TEST_F(CliShapesTest, PartNumbersUnderOtherKeysAreWarnedOfWithFileLineAndKey) {
    const auto source =
        m_dir.Write("a.sif", "TPN=D2460L\nPN=D2460L\nMC=KSTV\nITP=D2460L\nITP=TK2\nPN=X\n");
    const auto report = m_dir.File("r.csv");
    EXPECT_EQ(Run({"--quiet", "--report", report, source}), kExitOk);
    EXPECT_NE(m_err.str().find(source + ":1: warning: TPN=D2460L "), std::string::npos)
        << m_err.str();
    EXPECT_NE(m_err.str().find(source + ":4: warning: ITP=D2460L "), std::string::npos);
    EXPECT_EQ(m_err.str().find("ITP=TK2"), std::string::npos) << "TK2 was not converted here";
    EXPECT_NE(ReadBytes(report).find(source + ",4,D2460L,,,,warning: ITP=D2460L holds"),
              std::string::npos)
        << ReadBytes(report);
    EXPECT_NE(ReadBytes(m_dir.File("A(Converted).SIF")).find("ITP=D2460L\r\n"), std::string::npos);
}

TEST_F(CliShapesTest, CheckTableListsWhatTheMaintainerShouldSee) {
    // The default table has two data rows and two products, and no problems are found.
    EXPECT_EQ(Run({"--check-table"}), kExitOk) << m_err.str();
    EXPECT_NE(Find(m_table + ": 2 data row(s), 2 product(s)"), std::string::npos) << m_out.str();
    EXPECT_NE(Find("no problems found"), std::string::npos);

    const auto table =
        m_dir.Write("t.txt", kData + "broken\n" + "D2460L,TK2,Desk,,,,,,,,KSTV,KST,\n\nlost\n");
    EXPECT_EQ(Run({"--check-table", "--data", table}), kExitFailed);
    for (const std::string& line :
         {table + ":4: not a data line: 0 separating comma(s)",
          table + ":5: duplicate key PN=D2460L MC=KSTV on lines 2, 5; line 5 wins",
          table + ":5: new part number TK2 is the old part number of line 3",
          table + ":6: the table ends at this empty line; lines 7-7 (1 line(s)) are ignored",
          table + ": problems found"}) {
        EXPECT_NE(Find(line), std::string::npos) << line << "\n" << m_out.str();
    }
    // The table check writes no file of its own.
    EXPECT_EQ(Files(), (std::vector<std::string>{"bin/DATA.txt", "t.txt"}));
}

TEST_F(CliShapesTest, CheckTableFailsOnAMissingTableAndTakesNoSources) {
    EXPECT_EQ(Run({"--check-table", "--data", m_dir.File("none.txt")}), kExitFailed);
    EXPECT_NE(m_err.str().find(m_dir.File("none.txt")), std::string::npos);
    // A source file given with --check-table, and --recursive given without a folder, are both
    // usage errors.
    EXPECT_EQ(Run({"--check-table", "a.sif"}), kExitUsage);
    EXPECT_EQ(Run({"--recursive"}), kExitUsage);
}

} // namespace
} // namespace orvane::cli
