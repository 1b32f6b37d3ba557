/*
 * Runs the writes of a file on a thread of its own. The constructor puts kBuffersInFlight buffers
 * on the free list and starts the thread; HandOver swaps the caller's full buffer for a free one
 * and queues it. WriteOldest, run by either thread under m_mutex, writes the queue's front with
 * the lock released. m_bWriting keeps those writes one at a time and in order. End sets m_bEnding
 * and joins the thread.
 */
#include "convert/write_behind.h"

#include "convert/helper_thread.h"

#include <utility>

namespace orvane {

CWriteBehind::CWriteBehind(CPlatformFile& file, std::size_t nBufferBytes) : m_file(file) {
    m_queue.reserve(kBuffersInFlight);
    m_free.reserve(kBuffersInFlight);
    for (std::size_t i = 0; i < kBuffersInFlight; ++i) {
        m_free.push_back(std::make_unique_for_overwrite<char[]>(nBufferBytes));
    }
    m_thread = std::thread([this] { WriteQueued(); });
}

CWriteBehind::~CWriteBehind() {
    Stop();
}

void CWriteBehind::HandOver(std::unique_ptr<char[]>& buffer, std::size_t n) {
    std::unique_lock lock(m_mutex);
    // Only waits while every buffer is queued or being written; a stored failure ends the wait so
    // it can be raised.
    while (m_free.empty() && !m_failure) {
        // The writing thread has not begun the oldest buffer: it is written here.
        if (!m_bWriting && !m_queue.empty()) {
            WriteOldest(lock);
            continue;
        }
        m_changed.wait(lock);
    }
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    m_queue.push_back({std::exchange(buffer, std::move(m_free.back())), n});
    m_free.pop_back();
    m_changed.notify_all();
}

void CWriteBehind::Finish() {
    End(false);
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
}

void CWriteBehind::Stop() noexcept {
    End(true);
}

void CWriteBehind::End(bool bDropWaiting) noexcept {
    // After one End the thread is no longer joinable, so Stop in the destructor after Finish does
    // nothing.
    if (!m_thread.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (bDropWaiting) {
            // Dropped buffers go back to the free list without being written.
            for (Pending& pending : m_queue) {
                m_free.push_back(std::move(pending.buffer));
            }
            m_queue.clear();
        }
        m_bEnding = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CWriteBehind::WriteOldest(std::unique_lock<std::mutex>& lock) {
    Pending pending = std::move(m_queue.front());
    m_queue.erase(m_queue.begin());
    // Once a write has failed, later buffers are freed unwritten, so nothing handed over after the
    // failure reaches the file.
    if (!m_failure) {
        m_bWriting = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_file.Write(pending.buffer.get(), pending.nBytes);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        m_bWriting = false;
        m_failure = failure;
    }
    m_free.push_back(std::move(pending.buffer));
    m_changed.notify_all();
}

void CWriteBehind::WriteQueued() {
    MarkHelperThread();
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Waiting for !m_bWriting keeps this thread from starting a write while HandOver is
        // writing in the caller's thread.
        m_changed.wait(lock, [this] { return !m_bWriting && (!m_queue.empty() || m_bEnding); });
        if (m_queue.empty()) {
            return; // ending, and everything handed over is written
        }
        WriteOldest(lock);
    }
}

} // namespace orvane
