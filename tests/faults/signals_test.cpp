// Signals sent to a real orvane-convert while it writes, and temporary files that a killed run
// left behind.
#include "fault_fixture.h"

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <utime.h>

namespace orvane::test {
namespace {

class SignalsTest : public FaultTest {
protected:
    // A source that takes the program a while, so that a signal lands while it writes.
    std::string BigSource() {
        const auto path = Job("big.sif");
        std::ofstream file(path, std::ios::binary);
        const std::string record = "PN=D2460L\nMC=KSTV\nPD=a description of some length\n";
        std::string block;
        for (int k = 0; k < 10000; ++k) {
            block += record;
        }
        for (int k = 0; k < 200; ++k) { // about 100 MB
            file << block;
        }
        return path;
    }

    // The temporary files in job/.
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> temps;
        for (const auto& name : JobFiles()) {
            if (name.starts_with(".orvane-")) {
                temps.push_back(name);
            }
        }
        return temps;
    }

    // Waits until the program has created its temporary file.
    bool WaitForTempFile(CProgram& program) const {
        for (int k = 0; k < 20000; ++k) {
            if (!TempFiles().empty()) {
                return true;
            }
            if (::waitpid(program.Pid(), nullptr, WNOHANG) != 0) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return false;
    }
};

TEST_F(SignalsTest, InterruptedRunRemovesItsTemporaryFileAndEndsByTheSignal) {
    const auto source = BigSource();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        CProgram program({"--data", m_table, source}, Out(), Err());
        ASSERT_TRUE(WaitForTempFile(program)) << ReadBytes(Err());
        program.Signal(signal);
        const int status = program.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal << ", status " << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(JobFiles(), std::vector<std::string>{"big.sif"}) << "signal " << signal;
    }
}

// A shell reports an interrupted program with 128 + the signal: 130 for SIGINT.
TEST_F(SignalsTest, ShellSeesStatus130AfterAnInterrupt) {
    const auto source = BigSource();
    // The program runs in the shell's foreground, as typed at a prompt.
    auto shell = CProgram::Command(
        {"/bin/sh", "-c", "\"$@\"; exit $?", "sh", ORVANE_CONVERT, "--data", m_table, source},
        Out(), Err());
    ASSERT_TRUE(WaitForTempFile(shell)) << ReadBytes(Err());
    const std::string children = "/proc/" + std::to_string(shell.Pid()) + "/task/" +
                                 std::to_string(shell.Pid()) + "/children";
    const pid_t pid = std::stoi(ReadBytes(children));
    ::kill(pid, SIGINT);
    EXPECT_EQ(ExitCode(shell.Wait()), 130);
    EXPECT_EQ(JobFiles(), std::vector<std::string>{"big.sif"});
}

// A run that was killed outright (or lost its power) could not clean up: the next run that
// writes to the folder removes what it left, but never a file that a running conversion holds.
TEST_F(SignalsTest, StaleTemporaryFilesAreRemovedByTheNextRun) {
    const auto source = BigSource();
    {
        CProgram program({"--data", m_table, source}, Out(), Err());
        ASSERT_TRUE(WaitForTempFile(program));
        program.Signal(SIGKILL);
        program.Wait();
    }
    const auto left = TempFiles();
    ASSERT_EQ(left.size(), 1U);
    const auto held = m_dir.Write("job/.orvane-held0000.tmp", "being written");
    const auto young = m_dir.Write("job/.orvane-young000.tmp", "just created");
    const auto foreign = m_dir.Write("job/.orvane-other.tmp", "not a name of ours");
    const utimbuf twoMinutesAgo{::time(nullptr) - 120, ::time(nullptr) - 120};
    for (const auto& path : {Job(left[0]), held, foreign}) {
        ::utime(path.c_str(), &twoMinutesAgo);
    }
    const int holder = ::open(held.c_str(), O_RDWR);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    const auto small = m_dir.Write("job/small.sif", kOrder);
    EXPECT_EQ(Run({small}), 0) << m_err;
    EXPECT_FALSE(Exists(Job(left[0]))) << "the killed run's file is removed";
    EXPECT_TRUE(Exists(held)) << "a held file is somebody's work";
    EXPECT_TRUE(Exists(young)) << "a young one may not be locked yet";
    EXPECT_TRUE(Exists(foreign)) << "not a name this program makes";
    ::close(holder);
}

} // namespace
} // namespace orvane::test
