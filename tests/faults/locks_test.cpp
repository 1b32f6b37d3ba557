// Locking and sharing between real processes: runs that share a table, and files that other
// programs hold with either kind of lock (flock, and fcntl/lockf record locks).
#include "fault_fixture.h"

#include <fcntl.h>
#include <sys/file.h>

namespace orvane::test {
namespace {

// Six lock kinds: flock shared and exclusive, process-owned fcntl read and write record locks,
// lockf, and a write lock owned by the open file description (F_OFD_SETLK).
enum class Lock { FlockShared, FlockExclusive, RecordRead, RecordWrite, Lockf, OfdWrite };

// Gives the label that the expectations print, so a failing case names its lock; the empty string
// after the switch is returned only for a value outside the enumerators.
const char* Name(Lock lock) {
    switch (lock) {
    case Lock::FlockShared:
        return "flock shared";
    case Lock::FlockExclusive:
        return "flock exclusive";
    case Lock::RecordRead:
        return "fcntl read lock";
    case Lock::RecordWrite:
        return "fcntl write lock";
    case Lock::Lockf:
        return "lockf";
    case Lock::OfdWrite:
        return "open file description write lock";
    }
    return "";
}

// Another process that holds path with a lock of the given kind until it is destroyed.
class CHolder {
public:
    // Forks a child that opens path, tries the lock without waiting, sends 'y' or 'n' down a pipe
    // and then pauses while still holding it. The parent blocks on that byte, so the lock is in
    // place before construction ends. If pipe() fails, no child exists, m_pid stays -1 and Held()
    // is false.
    CHolder(const std::string& path, Lock lock) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            // Write locks from fcntl and lockf need a descriptor opened for writing, so only the
            // two read-style kinds open read-only.
            const bool bWrite = lock != Lock::RecordRead && lock != Lock::FlockShared;
            const int fd = ::open(path.c_str(), bWrite ? O_RDWR : O_RDONLY);
            // Zero-filled, so l_start and l_len are 0, which locks the whole file, however long it
            // grows.
            struct flock region {};
            region.l_type = lock == Lock::RecordRead ? F_RDLCK : F_WRLCK;
            region.l_whence = SEEK_SET;
            bool bLocked = false;
            switch (lock) {
            case Lock::FlockShared:
                bLocked = ::flock(fd, LOCK_SH) == 0;
                break;
            case Lock::FlockExclusive:
                bLocked = ::flock(fd, LOCK_EX) == 0;
                break;
            case Lock::RecordRead:
            case Lock::RecordWrite:
                // F_SETLK fails at once on a conflicting lock instead of waiting, so a held file
                // cannot hang the child.
                bLocked = ::fcntl(fd, F_SETLK, &region) == 0;
                break;
            case Lock::Lockf:
                // With a length of 0, lockf locks from the current offset (0 right after open) to
                // the end of the file; F_TLOCK fails instead of blocking.
                bLocked = ::lockf(fd, F_TLOCK, 0) == 0;
                break;
            case Lock::OfdWrite:
                bLocked = ::fcntl(fd, F_OFD_SETLK, &region) == 0;
                break;
            }
            const char answer = bLocked ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 'n';
        // If the child dies before writing, both write ends are closed, so read returns 0 and
        // Held() stays false rather than blocking.
        m_bHeld = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    // Killing and reaping the child closes its descriptors, which releases the lock.
    ~CHolder() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // Copying is deleted so that only one object kills and reaps each child.
    CHolder(const CHolder&) = delete;
    CHolder& operator=(const CHolder&) = delete;
    bool Held() const { return m_bHeld; }

private:
    pid_t m_pid = -1;
    bool m_bHeld = false;
};

using LocksTest = FaultTest;

// Runs that share the default table used to fail at random with "the file is in use".
TEST_F(LocksTest, ConcurrentRunsShareTheTable) {
    // Six processes started together, over five rounds, make it likely that they open the same
    // table at the same moment.
    constexpr int kRuns = 6;
    for (int round = 0; round < 5; ++round) {
        std::vector<CProgram> programs;
        for (int k = 0; k < kRuns; ++k) {
            const auto source = m_dir.Write("job/" + std::to_string(k) + ".sif", kOrder);
            programs.emplace_back(std::vector<std::string>{"--data", m_table, "--quiet", source},
                                  m_dir.File("logs/out" + std::to_string(k)),
                                  m_dir.File("logs/err" + std::to_string(k)));
        }
        for (int k = 0; k < kRuns; ++k) {
            // Wait gives -1 for a run still going after its timeout; ExitCode then yields -1, so a
            // hang fails here too.
            EXPECT_EQ(ExitCode(programs[static_cast<std::size_t>(k)].Wait()), 0)
                << ReadBytes(m_dir.File("logs/err" + std::to_string(k)));
        }
    }
    EXPECT_EQ(ReadBytes(Job("0(Converted).SIF")), kConverted);
}

// What a reader shares and what keeps it out.
TEST_F(LocksTest, SourceAndTableAreReadBesideReadersButNotBesideWriters) {
    const auto source = m_dir.Write("job/a.sif", kOrder);
    // Shared locks must not stop reading: the source and the table are each tried in turn.
    for (const auto lock : {Lock::FlockShared, Lock::RecordRead}) {
        for (const auto& path : {source, m_table}) {
            CHolder holder(path, lock);
            ASSERT_TRUE(holder.Held()) << Name(lock);
            EXPECT_EQ(Run({source}), 0) << Name(lock) << ' ' << path << ": " << m_err;
        }
    }
    // Each exclusive or write lock must fail the run with status 1 and an error that names the
    // held path.
    for (const auto lock : {Lock::FlockExclusive, Lock::RecordWrite, Lock::Lockf, Lock::OfdWrite}) {
        for (const auto& path : {source, m_table}) {
            CHolder holder(path, lock);
            ASSERT_TRUE(holder.Held()) << Name(lock);
            EXPECT_EQ(Run({source}), 1) << Name(lock) << ' ' << path;
            EXPECT_NE(m_err.find(path), std::string::npos) << m_err;
            EXPECT_NE(m_err.find("the file is in use"), std::string::npos) << Name(lock) << m_err;
        }
    }
}

// An office suite holds the copy it shows with a record lock: the copy is not replaced.
TEST_F(LocksTest, OutputHeldWithEitherKindOfLockIsNotReplaced) {
    const auto source = m_dir.Write("job/a.sif", kOrder);
    const auto output = m_dir.Write("job/A(Converted).SIF", "earlier\r\n");
    for (const auto lock : {Lock::FlockShared, Lock::FlockExclusive, Lock::RecordRead,
                            Lock::RecordWrite, Lock::Lockf, Lock::OfdWrite}) {
        // Each holder lives for one iteration only, so the next lock kind starts on a free file.
        CHolder holder(output, lock);
        ASSERT_TRUE(holder.Held()) << Name(lock);
        EXPECT_EQ(Run({source}), 1) << Name(lock);
        EXPECT_NE(m_err.find("the file is in use"), std::string::npos) << Name(lock) << m_err;
        EXPECT_EQ(ReadBytes(output), "earlier\r\n") << Name(lock);
        EXPECT_EQ(JobFiles(), (std::vector<std::string>{"A(Converted).SIF", "a.sif"}));
    }
    // The last holder was destroyed at the end of the loop, so the output is free again.
    EXPECT_EQ(Run({source}), 0) << "once let go, it is replaced";
    EXPECT_EQ(ReadBytes(output), kConverted);
}

} // namespace
} // namespace orvane::test
