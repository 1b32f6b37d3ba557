// Pipes and devices in the places of sources, table and output; the copy's permissions; what
// reaches the disk before the rename.
#include "fault_fixture.h"

#include <sys/stat.h>

namespace orvane::test {
namespace {

using NonRegularFilesTest = FaultTest;

constexpr const char* kNotRegular = "it is not a regular file";

// A pipe used to block the program for ever, and /dev/zero to grow without end.
TEST_F(NonRegularFilesTest, PipesAndDevicesAreRefusedAtOnce) {
    const auto fifo = Job("pipe.sif");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto source = m_dir.Write("job/a.sif", kOrder);
    const auto zero = Job("zero.sif");
    std::filesystem::create_symlink("/dev/zero", zero);

    for (const auto& bad : {fifo, zero}) {
        EXPECT_EQ(Run({bad, source}), 1) << bad << " (the run went on or hung)";
        EXPECT_NE(m_err.find(bad), std::string::npos) << m_err;
        EXPECT_NE(m_err.find(kNotRegular), std::string::npos) << m_err;
        EXPECT_EQ(ReadBytes(Job("A(Converted).SIF")), kConverted);
    }

    m_table = fifo;
    EXPECT_EQ(Run({source}), 1) << "a pipe as the table";
    EXPECT_NE(m_err.find(kNotRegular), std::string::npos) << m_err;
}

TEST_F(NonRegularFilesTest, PipeAtTheOutputNameIsRefused) {
    const auto source = m_dir.Write("job/a.sif", kOrder);
    const auto output = Job("A(Converted).SIF");
    ASSERT_EQ(::mkfifo(output.c_str(), 0644), 0);
    EXPECT_EQ(Run({source}), 1) << "hung or replaced the pipe";
    EXPECT_NE(m_err.find(kNotRegular), std::string::npos) << m_err;
    struct stat info {};
    ASSERT_EQ(::stat(output.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The copy has the source's permissions, never more than a new file would get.
TEST_F(NonRegularFilesTest, CopyGetsNoPermissionTheSourceLacks) {
    const auto source = m_dir.Write("job/a.sif", kOrder);
    const auto mode = [](const std::string& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    };
    struct Case {
        mode_t source, umask, copy;
    };
    for (const Case c : {Case{0600, 022, 0600}, Case{0640, 022, 0640}, Case{0644, 022, 0644},
                         Case{0666, 022, 0644}, Case{0644, 077, 0600}}) {
        ::chmod(source.c_str(), c.source);
        EXPECT_EQ(Run({source}, [&] { ::umask(c.umask); }), 0) << m_err;
        EXPECT_EQ(mode(Job("A(Converted).SIF")), c.copy)
            << std::oct << "source " << c.source << ", umask " << c.umask;
    }
}

// The copy is on the disk before its name is, and the name after the rename.
TEST_F(NonRegularFilesTest, CopyIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    if (!Exists("/usr/bin/strace")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const auto source = m_dir.Write("job/a.sif", kOrder);
    // The leak checker of a sanitized build cannot work under a tracer: it is switched off.
    auto program =
        CProgram::Command({"/usr/bin/strace", "-f", "-E", "ASAN_OPTIONS=detect_leaks=0", "-e",
                           "trace=fsync,rename,openat", "-o", m_dir.File("logs/trace"),
                           ORVANE_CONVERT, "--data", m_table, source},
                          Out(), Err());
    ASSERT_EQ(ExitCode(program.Wait()), 0) << ReadBytes(Err());
    const std::string trace = ReadBytes(m_dir.File("logs/trace"));
    // The temporary file is the one opened with O_EXCL; its descriptor is synced, then renamed.
    const auto created = trace.find("O_EXCL");
    ASSERT_NE(created, std::string::npos) << trace;
    const auto fdStart = trace.find("= ", created) + 2;
    const std::string fd = trace.substr(fdStart, trace.find('\n', fdStart) - fdStart);
    const auto synced = trace.find("fsync(" + fd + ")", created);
    const auto renamed = trace.find("rename(", created);
    ASSERT_NE(synced, std::string::npos) << trace;
    ASSERT_NE(renamed, std::string::npos) << trace;
    EXPECT_LT(synced, renamed) << trace;
    const auto folderOpened = trace.find("O_DIRECTORY", renamed);
    ASSERT_NE(folderOpened, std::string::npos) << trace;
    EXPECT_NE(trace.find("fsync(", folderOpened), std::string::npos) << trace;
}

} // namespace
} // namespace orvane::test
