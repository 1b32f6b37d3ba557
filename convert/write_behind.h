#pragma once

#include "convert/platform_file.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

// Writes a file on a thread of its own, a full buffer at a time, while the caller fills the
// next one: the system's copy of the bytes into the file then runs beside the conversion
// instead of inside it. Buffers are written in the order they were handed over, one at a time:
// a hand-over that finds every buffer in flight and the oldest not yet begun writes it in the
// caller's thread, as the writing thread may be waiting for a processor behind other work. The
// first failure ends the writing; it is raised in the caller's thread at the next hand-over or at
// Finish, and nothing handed over after it reaches the file.
//
// The caller must leave the file alone until Finish or Stop returns.
class CWriteBehind {
public:
    // Buffers in flight beside the caller's own: one being written, one waiting.
    static constexpr std::size_t kBuffersInFlight = 2;

    CWriteBehind(CPlatformFile& file, std::size_t nBufferBytes);
    ~CWriteBehind(); // Stop()
    CWriteBehind(const CWriteBehind&) = delete;
    CWriteBehind& operator=(const CWriteBehind&) = delete;

    // Queues the first n bytes of buffer to be written and puts an empty buffer of the same
    // size in its place; when all are in flight, it writes the oldest or waits for its write.
    // Raises an earlier write's failure, leaving buffer as it was.
    void HandOver(std::unique_ptr<char[]>& buffer, std::size_t n);
    // Waits until every buffer handed over is written and ends the thread. Raises the first
    // failure.
    void Finish();
    // Drops the buffers still waiting, waits for a write under way and ends the thread.
    void Stop() noexcept;

private:
    struct Pending {
        std::unique_ptr<char[]> buffer;
        std::size_t nBytes = 0;
    };

    void WriteQueued();
    // Writes the oldest buffer queued, with the lock released meanwhile, and frees it.
    void WriteOldest(std::unique_lock<std::mutex>& lock);
    void End(bool bDropWaiting) noexcept;

    CPlatformFile& m_file;
    std::mutex m_mutex;
    std::condition_variable m_changed; // a buffer was queued, written or freed, or the end came
    std::vector<Pending> m_queue;      // oldest first
    std::vector<std::unique_ptr<char[]>> m_free;
    bool m_bWriting = false; // a write is under way, in either thread
    bool m_bEnding = false;
    std::exception_ptr m_failure;
    std::thread m_thread; // last: it starts once everything above is ready
};

} // namespace orvane
