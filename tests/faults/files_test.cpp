// Files destroyed or failures reported as success: the report, changed sources, two sources
// with one output, standard streams, unexpected errors, long names, hostile bytes.
#include "convert/conversion_run.h"
#include "convert/messages.h"
#include "fault_fixture.h"

#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace orvane::test {
namespace {

using FilesTest = FaultTest;

TEST_F(FilesTest, ReportNamingASourceOrTheTableIsRefusedAndNothingIsTouched) {
    const auto source = m_dir.Write("job/s.sif", kOrder);
    for (const auto& report : {source, Job("./s.sif"), m_table, Job("S(Converted).SIF")}) {
        EXPECT_EQ(Run({"--report", report, source}), 2) << report;
        EXPECT_NE(m_err.find("the report would replace"), std::string::npos) << m_err;
        EXPECT_EQ(ReadBytes(source), kOrder);
        EXPECT_EQ(ReadBytes(m_table), kTable);
        EXPECT_EQ(JobFiles(), std::vector<std::string>{"s.sif"});
    }
}

TEST_F(FilesTest, TwoSourcesWithOneOutputName) {
    const auto lower = m_dir.Write("job/a.sif", kOrder);
    const auto upper = m_dir.Write("job/A.sif", "PN=R2042\nMC=KSTV\n");
    EXPECT_EQ(Run({lower, upper}), 1);
    EXPECT_EQ(ReadBytes(Job("A(Converted).SIF")), kConverted) << "the first copy stays";
    EXPECT_NE(m_err.find("was written in this run already"), std::string::npos) << m_err;
    EXPECT_NE(m_out.find("1 of 2 file(s) converted, 1 failed"), std::string::npos) << m_out;
}

TEST_F(FilesTest, StandardOutputOnAFullDeviceFailsTheRun) {
    const auto source = m_dir.Write("job/a.sif", kOrder);
    EXPECT_EQ(Run({"--report", "-", source}, {}, "/dev/full"), 1);
    EXPECT_NE(m_err.find("cannot write to standard output (No space left on device)"),
              std::string::npos)
        << m_err;
    EXPECT_EQ(Run({source}, {}, "/dev/full"), 1);
}

// A line far larger than the memory the process may have is converted all the same: no line
// is ever held whole. (A file that fails on running out of memory regardless is failed alone;
// the run's tests inject that.)
TEST_F(FilesTest, LineLargerThanTheMemoryLimitIsConverted) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    const auto big = Job("big.sif");
    {
        std::ofstream(big).close();
        std::filesystem::resize_file(big, 256 << 20); // sparse: zeros, no line end
    }
    const auto next = m_dir.Write("job/next.sif", kOrder);
    const int status = Run({big, next}, [] {
        const rlimit limit{192 << 20, 192 << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_EQ(status, 0) << m_err;
    EXPECT_EQ(ReadBytes(Job("NEXT(Converted).SIF")), kConverted);
    EXPECT_EQ(std::filesystem::file_size(Job("BIG(Converted).SIF")), (256U << 20) + 2U);
}

// Output names up to the longest a file system allows are used, although the temporary name
// is made beside them.
TEST_F(FilesTest, LongestOutputNamesAreWritten) {
    for (const std::size_t nOutput : {248U, 255U}) {
        const std::string stem(nOutput - 15, 'x'); // "(Converted).SIF" takes 15
        const auto source = m_dir.Write("job/" + stem + ".sif", kOrder);
        EXPECT_EQ(Run({source}), 0) << m_err;
        EXPECT_EQ(ReadBytes(Job(std::string(nOutput - 15, 'X') + "(Converted).SIF")), kConverted);
    }
    const auto tooLong = m_dir.Write("job/" + std::string(241, 'y') + ".sif", kOrder);
    EXPECT_EQ(Run({tooLong}), 1);
    EXPECT_NE(m_err.find("File name too long"), std::string::npos) << m_err;
}

TEST_F(FilesTest, VerboseOutputCarriesNoControlBytesFromTheFiles) {
    const auto table = m_dir.Write("bin/evil.txt", "h\nA\x1b]2;x\x07,N\x1b[2J,d,,,,,,,,M,M,\n");
    const auto source = m_dir.Write("job/e.sif", "PN=A\x1b]2;x\x07\nMC=M\n");
    m_table = table;
    EXPECT_EQ(Run({"--verbose", source}), 0) << m_err;
    EXPECT_NE(m_out.find("PN=A\\x1B]2;x\\x07 MC=M  ->  PN=N\\x1B[2J"), std::string::npos) << m_out;
    EXPECT_EQ(m_out.find('\x1b'), std::string::npos);
}

TEST_F(FilesTest, NameWithoutSifSaysWhatTheRuleIs) {
    const auto source = m_dir.Write("job/order.txt", kOrder);
    EXPECT_EQ(Run({source}), 1);
    EXPECT_NE(m_err.find("the file name contains no \".SIF\""), std::string::npos) << m_err;
    EXPECT_EQ(ReadBytes(source), kOrder);
}

// Without /proc the program cannot tell where it lies, so it cannot find the table beside it.
TEST_F(FilesTest, ProgramWithoutProcSaysSoInsteadOfUsingTheCurrentFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "hiding /proc needs a mount namespace of our own";
    }
    const auto source = m_dir.Write("job/a.sif", kOrder);
    m_dir.Write("job/DATA.txt", kTable); // a table in the current folder must not be taken
    CProgram program({source}, Out(), Err(), [&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0 ||
            ::chdir((m_dir.Path() / "job").c_str()) != 0) {
            ::_exit(99);
        }
    });
    const int status = ExitCode(program.Wait());
    if (status == 99) {
        GTEST_SKIP() << "no mount namespace here";
    }
    EXPECT_EQ(status, 1);
    EXPECT_NE(ReadBytes(Err()).find("cannot find the folder of this program"), std::string::npos);
    EXPECT_FALSE(Exists(Job("A(Converted).SIF")));
}

// ---- Sources that change while they are converted (in-process: the change comes exactly
// between two records). -------------------------------------------------------------------

class CommandLineHost : public IConversionHost {
public:
    explicit CommandLineHost(std::vector<std::string> sources) : m_list(std::move(sources)) {}
    int GetCount() const override { return static_cast<int>(m_list.size()); }
    std::string GetText(int n) const override { return m_list.at(static_cast<std::size_t>(n)); }
    void DeleteString(int) override {}
    void ResetContent() override { m_list.clear(); }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void StepIt() override {}
    void ShowPercentage() override {}
    void ShowMessage(const std::string& text, const std::string&, MessageIcon) override {
        messages.push_back(text);
    }
    void SetBusyPointer(bool) override {}
    void Sleep(int) override {}
    void OnFileDone(const FileResult& result) override { results.push_back(result); }

    std::vector<std::string> messages;
    std::vector<FileResult> results;

private:
    std::vector<std::string> m_list;
};

TEST_F(FilesTest, SourceChangedDuringItsConversionFailsAndLeavesNoOutput) {
    // A long order, far more than one read takes, so that the change lands before the end is
    // read; and a short one, read whole before its first record is converted.
    std::string order;
    for (int k = 0; k < 40000; ++k) {
        order += "PN=D2460L\nMC=KSTV\nPD=a description of some length\n";
    }
    const std::vector<std::pair<std::string, const char*>> orders = {
        {order, "long"}, {order.substr(0, 200000), "short"}};
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> changes = {
        {"grows", [](const std::string& path) { std::ofstream(path, std::ios::app) << "PN=X\n"; }},
        {"shrinks", [](const std::string& path) { std::filesystem::resize_file(path, 100000); }},
        {"is rewritten in place",
         [](const std::string& path) {
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(-10, std::ios::end);
             file << "0123456789";
         }},
    };
    for (const auto& [what, change] : changes) {
        for (const auto& [bytes, length] : orders) {
            SCOPED_TRACE(std::string(what) + ", " + length);
            const auto source = m_dir.Write("job/c.sif", bytes);
            const auto second = m_dir.Write("job/d.sif", kOrder);
            CommandLineHost host({source, second});
            RunOptions options;
            options.strDataFile = m_table;
            options.bStopAtFirstFailure = false;
            bool bChanged = false;
            options.onRecord = [&](const RecordResult& record) {
                if (!bChanged && record.strSource == source) {
                    bChanged = true;
                    change(source);
                }
            };
            const auto summary = RunConversion(host, options);
            ASSERT_EQ(host.results.size(), 2U);
            EXPECT_EQ(host.results[0].outcome, FileOutcome::ReadWriteFailed);
            EXPECT_EQ(host.results[0].strReason, messages::kReasonSourceChanged);
            EXPECT_EQ(summary.nFailed, 1U);
            EXPECT_EQ(JobFiles(), (std::vector<std::string>{"D(Converted).SIF", "c.sif", "d.sif"}));
            std::filesystem::remove(Job("D(Converted).SIF"));
        }
    }
}

} // namespace
} // namespace orvane::test
