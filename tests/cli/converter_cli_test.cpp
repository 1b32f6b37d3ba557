/*
 * Tests the command-line converter end to end. Each test writes a table and source files into a
 * temporary folder, runs the converter through RunCli with captured output and error streams, and
 * checks the exit code, the files written and the text printed. The table is taken from the
 * program's folder, set in m_environment, unless --data names one. A source that cannot be read
 * fails the run but does not stop it. A missing table, an unknown program folder or a refused
 * report path stops the run before any output is written.
 */
#include "cli/converter_cli.h"
#include "run_cli.h"
#include "system_failures.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace orvane::cli {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempDir;

const std::string kData = "header\n"
                          "D2460L,KD.2460.L,Desk,,,,,,,,KSTV,KST,\n"
                          "R2042,KR.2042,Return,,,,,,,,KSTV,KST,\n"
                          "broken line\n";

class ConverterCliTest : public ::testing::Test {
protected:
    // The table goes into bin/, and the program path points into bin/, so the default lookup in
    // the program's folder finds it.
    ConverterCliTest() {
        m_dir.Write("bin/DATA.txt", kData);
        m_environment.strExecutablePath = m_dir.File("bin/orvane-convert");
    }

    int Run(std::vector<std::string> args) {
        return test::RunCli(std::move(args), m_environment, m_out, m_err);
    }

    TempDir m_dir;
    CliEnvironment m_environment;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(ConverterCliTest, ConvertsWithTheTableBesideTheProgram) {
    const auto source = m_dir.Write("job/a.sif", "PN=D2460L\nMC=KSTV\nPN=X\n");
    EXPECT_EQ(Run({source}), kExitOk);
    // The output is named from the upper-cased source name with "(Converted)" before the
    // upper-cased extension, in the source's folder. Every line ends in CRLF, and the unmatched
    // PN=X is copied unchanged.
    EXPECT_EQ(ReadBytes(m_dir.File("job/A(Converted).SIF")), "PN=KD.2460.L\r\nMC=KST\r\nPN=X\r\n");
    EXPECT_NE(m_out.str().find(source + " -> " + m_dir.File("job/A(Converted).SIF") +
                               ": 2 records, 1 converted"),
              std::string::npos)
        << m_out.str();
    EXPECT_NE(m_err.str().find("DATA.txt:4: warning"), std::string::npos) << m_err.str();
}

TEST_F(ConverterCliTest, GoesOnAfterAFailedSourceAndExitsWithOne) {
    const auto a = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\n");
    const auto c = m_dir.Write("c.sif", "PN=R2042\nMC=KSTV\n");
    // The missing file in the middle makes the exit kExitFailed, yet c.sif after it is still
    // converted and the summary counts 2 of 3.
    EXPECT_EQ(Run({a, m_dir.File("missing.sif"), c}), kExitFailed);
    EXPECT_TRUE(Exists(m_dir.File("C(Converted).SIF")));
    EXPECT_NE(m_err.str().find("There was an error opening source data file"), std::string::npos);
    EXPECT_NE(m_err.str().find(m_dir.File("missing.sif")), std::string::npos);
    EXPECT_NE(m_err.str().find(test::NoSuchFileReason()), std::string::npos);
    EXPECT_NE(m_out.str().find("2 of 3 file(s) converted, 1 failed"), std::string::npos);
}

TEST_F(ConverterCliTest, MissingTableStopsBeforeAnythingIsWritten) {
    const auto source = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\n");
    // A --data table that cannot be read fails the run before a.sif is converted.
    EXPECT_EQ(Run({"--data", m_dir.File("none.txt"), source}), kExitFailed);
    EXPECT_FALSE(Exists(m_dir.File("A(Converted).SIF")));
    EXPECT_NE(m_err.str().find(m_dir.File("none.txt")), std::string::npos);
}

TEST_F(ConverterCliTest, ReportHasARowPerRecordAndTheWarningsLast) {
    const auto source = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\nPN=R2042\n");
    const auto report = m_dir.File("report.csv");
    // Report rows end in CRLF: a header, one row per record with the line of its PN, then the
    // table's warnings with the table path and line. R2042 has no MC line after it here and is
    // reported not converted with empty code columns.
    EXPECT_EQ(Run({"--no-keep-manufacturer", "--report", report, source}), kExitOk);
    EXPECT_EQ(ReadBytes(report),
              "Source,Line,Old Part Number,Old Manufacturer Code,New Part Number,"
              "New Manufacturer Code,Status\r\n" +
                  source + ",1,D2460L,KSTV,KD.2460.L,KST,converted\r\n" + source +
                  ",3,R2042,,,,not converted\r\n" + m_dir.File("bin/DATA.txt") +
                  ",4,,,,,warning: not a data line (the first 255 characters must hold "
                  "exactly twelve commas); it matches nothing\r\n");
}

// No arguments, an unknown option, and --quiet together with --verbose each end in kExitUsage.
TEST_F(ConverterCliTest, UsageErrorsExitWithTwo) {
    EXPECT_EQ(Run({}), kExitUsage);
    EXPECT_EQ(Run({"--no-such-option", "a.sif"}), kExitUsage);
    EXPECT_EQ(Run({"--quiet", "--verbose", "a.sif"}), kExitUsage);
}

TEST_F(ConverterCliTest, HelpAndVersionExitWithZero) {
    EXPECT_EQ(Run({"--help"}), kExitOk);
    EXPECT_NE(m_out.str().find("--no-keep-manufacturer"), std::string::npos);
    EXPECT_EQ(Run({"--version"}), kExitOk);
    EXPECT_NE(m_out.str().find("orvane-convert 1.0"), std::string::npos);
}

TEST_F(ConverterCliTest, QuietPrintsNothingButProblems) {
    const auto source = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\n");
    EXPECT_EQ(Run({"--quiet", source}), kExitOk);
    EXPECT_EQ(m_out.str(), "");
}

// The report is never a source, the table or a converted file of the run, however it is
// spelled: the run is refused before anything is written.
TEST_F(ConverterCliTest, ReportThatWouldReplaceAFileOfTheRunIsRefused) {
    const auto source = m_dir.Write("job/a.sif", "PN=D2460L\nMC=KSTV\n");
    const auto table = m_dir.File("bin/DATA.txt");
    const auto link = m_dir.File("job/link.csv");
    // The hard link names the source file under another name, so a refusal based on spelling alone
    // would miss it.
    std::filesystem::create_hard_link(source, link);
    const auto earlierOutput = m_dir.Write("job/B(Converted).SIF", "earlier\r\n");
    const auto other = m_dir.Write("job/b.sif", "PN=R2042\nMC=KSTV\n");
    // The refused targets are: the source, the source through "..", its hard link, the table, the
    // output this run would create, and the existing output of the other source reached through
    // ".". After each refused run the source and the earlier output are unchanged and no new
    // output exists.
    const std::vector<std::string> reports = {
        source, m_dir.File("job/../job/a.sif"),     link,
        table,  m_dir.File("job/A(Converted).SIF"), m_dir.File("job/./B(Converted).SIF")};
    for (const auto& report : reports) {
        EXPECT_EQ(Run({"--report", report, source, other}), kExitUsage) << report;
        EXPECT_NE(m_err.str().find("the report would replace"), std::string::npos) << m_err.str();
        EXPECT_EQ(ReadBytes(source), "PN=D2460L\nMC=KSTV\n");
        EXPECT_EQ(ReadBytes(earlierOutput), "earlier\r\n");
        EXPECT_FALSE(Exists(m_dir.File("job/A(Converted).SIF")));
    }
    EXPECT_EQ(ReadBytes(table), kData);
}

TEST_F(ConverterCliTest, ReportIsWrittenUnderATemporaryNameAndMovedIntoPlace) {
    const auto source = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\n");
    const auto report = m_dir.Write("report.csv", "earlier");
    EXPECT_EQ(Run({"--report", report, source}), kExitOk);
    EXPECT_EQ(ReadBytes(report).substr(0, 7), "Source,");
    // Four entries remain: bin, the source, its output and the report. A fifth would be a leftover
    // temporary file. The report's earlier content is replaced.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path()),
                            std::filesystem::directory_iterator()),
              4)
        << "bin, the source, its output and the report; no temporary file";
}

TEST_F(ConverterCliTest, ReportThatCannotBeCreatedNamesTheFileAndTheReason) {
    const auto source = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\n");
    const auto report = m_dir.File("no-such-folder/report.csv");
    // The error names the report path, followed by the system's reason for a missing folder.
    EXPECT_EQ(Run({"--report", report, source}), kExitFailed);
    EXPECT_NE(
        m_err.str().find("cannot write the report " + report + ": " + test::NoSuchFolderReason()),
        std::string::npos)
        << m_err.str();
}

// A stream whose every write fails, as standard output does on a full disk.
class FailingBuffer : public std::streambuf {
protected:
    // overflow returns eof and xsputn reports no characters written, so every write sets the
    // stream's badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(ConverterCliTest, FailingStandardStreamsExitWithOne) {
    const auto source = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\n");
    FailingBuffer failing;
    std::ostream broken(&failing);
    std::vector<const char*> argv = {"orvane-convert", "--report", "-", source.c_str()};
    // The same arguments are run twice, first with the failing stream as output and then as the
    // error stream; both runs return kExitFailed.
    EXPECT_EQ(RunConverterCli(4, argv.data(), broken, m_err, m_environment), kExitFailed);
    EXPECT_NE(m_err.str().find("cannot write to standard output"), std::string::npos);
    EXPECT_EQ(RunConverterCli(4, argv.data(), m_out, broken, m_environment), kExitFailed);
}

TEST_F(ConverterCliTest, UnknownProgramFolderStopsUnlessTheTableIsNamed) {
    const auto source = m_dir.Write("a.sif", "PN=D2460L\nMC=KSTV\n");
    // An empty program path leaves the program folder unknown: without --data nothing is written,
    // and naming the table lets the same run succeed.
    m_environment.strExecutablePath.clear();
    EXPECT_EQ(Run({source}), kExitFailed);
    EXPECT_NE(m_err.str().find("cannot find the folder of this program"), std::string::npos);
    EXPECT_FALSE(Exists(m_dir.File("A(Converted).SIF")));
    EXPECT_EQ(Run({"--data", m_dir.File("bin/DATA.txt"), source}), kExitOk);
}

TEST_F(ConverterCliTest, VerbosePrintsControlBytesEscaped) {
    // The table's old number and code hold escape and control bytes, and a new number holds a C1
    // control in UTF-8. --verbose must print each of them as a \xNN escape, while the other
    // non-ASCII new code is printed as it is.
    const auto table =
        m_dir.Write("t.txt", "h\nA\x1b]0;x\x07,N\xc2\x9b,d,,,,,,,,M\x01,N\xc3\xa9,\n");
    const auto source = m_dir.Write("e.sif", "PN=A\x1b]0;x\x07\nMC=M\x01\n");
    EXPECT_EQ(Run({"--verbose", "--data", table, source}), kExitOk);
    const std::string out = m_out.str();
    EXPECT_NE(out.find("PN=A\\x1B]0;x\\x07 MC=M\\x01  ->  PN=N\\xC2\\x9B MC=N\xc3\xa9"),
              std::string::npos)
        << out;
    // None of the raw control bytes may appear anywhere in the output.
    EXPECT_EQ(out.find_first_of(std::string("\x1b\x07\x01\x9b", 4)), std::string::npos) << out;
}

} // namespace
} // namespace orvane::cli
