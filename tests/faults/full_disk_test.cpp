// A full disk, on a small file system of its own (root only, as in CI) and through a write
// layer that fails (a file size limit, for everyone).
#include "fault_fixture.h"

#include <sys/mount.h>
#include <sys/resource.h>

namespace orvane::test {
namespace {

// A tmpfs of 128 KiB mounted on job/ for the test.
class FullDiskTest : public FaultTest {
protected:
    void SetUp() override {
        const auto job = m_dir.Path() / "job";
        if (::geteuid() != 0 || ::mount("orvane-test", job.c_str(), "tmpfs", 0, "size=128k") != 0) {
            GTEST_SKIP() << "mounting a small file system needs root";
        }
        m_bMounted = true;
    }
    void TearDown() override {
        if (m_bMounted) {
            ::umount2((m_dir.Path() / "job").c_str(), MNT_DETACH);
        }
    }
    bool m_bMounted = false;
};

std::string OrderOf(std::size_t nBytes) {
    std::string order;
    while (order.size() < nBytes) {
        order += kOrder;
    }
    return order;
}

TEST_F(FullDiskTest, CopyThatDoesNotFitFailsAndTheEarlierCopyStays) {
    const auto source = m_dir.Write("job/a.sif", OrderOf(70 * 1024));
    const auto output = m_dir.Write("job/A(Converted).SIF", "earlier\r\n");
    const auto small = m_dir.Write("job/b.sif", kOrder);
    EXPECT_EQ(Run({source, small}), 1);
    EXPECT_NE(m_err.find(output), std::string::npos) << m_err;
    EXPECT_NE(m_err.find("No space left on device"), std::string::npos) << m_err;
    EXPECT_EQ(ReadBytes(output), "earlier\r\n");
    EXPECT_EQ(ReadBytes(Job("B(Converted).SIF")), kConverted) << "the run went on";
    EXPECT_EQ(JobFiles(),
              (std::vector<std::string>{"A(Converted).SIF", "B(Converted).SIF", "a.sif", "b.sif"}))
        << "no temporary file is left";
}

TEST_F(FullDiskTest, ReportThatDoesNotFitFailsTheRunAndTheEarlierReportStays) {
    std::string sources;
    const auto report = m_dir.Write("job/report.csv", "earlier");
    std::vector<std::string> args = {"--report", report};
    for (int k = 0; k < 3; ++k) {
        args.push_back(m_dir.Write("job/" + std::to_string(k) + ".sif", OrderOf(16 * 1024)));
    }
    EXPECT_EQ(Run(args), 1);
    EXPECT_NE(m_err.find("cannot write the report " + report + ": No space left on device"),
              std::string::npos)
        << m_err;
    EXPECT_EQ(ReadBytes(report), "earlier");
}

// Without root: a file size limit makes every write beyond it fail, as a full disk does; a
// copy of a few buffers fails at its end, a long one while it is written behind.
TEST_F(FaultTest, WriteLayerThatFailsFailsTheFileAndKeepsTheEarlierCopy) {
    for (const std::size_t nBytes : {std::size_t{200} << 10, std::size_t{6} << 20}) {
        SCOPED_TRACE(nBytes);
        const auto source = m_dir.Write("job/a.sif", OrderOf(nBytes));
        const auto output = m_dir.Write("job/A(Converted).SIF", "earlier\r\n");
        const rlimit limit{nBytes / 2, RLIM_INFINITY};
        EXPECT_EQ(Run({source},
                      [limit] {
                          std::signal(SIGXFSZ, SIG_IGN);
                          ::setrlimit(RLIMIT_FSIZE, &limit);
                      }),
                  1);
        EXPECT_NE(m_err.find(output), std::string::npos) << m_err;
        EXPECT_NE(m_err.find("File too large"), std::string::npos) << m_err;
        EXPECT_EQ(ReadBytes(output), "earlier\r\n");
        EXPECT_EQ(JobFiles(), (std::vector<std::string>{"A(Converted).SIF", "a.sif"}));
    }
}

} // namespace
} // namespace orvane::test
