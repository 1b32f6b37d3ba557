/*
 * Runs a background thread that fills a small pool of buffers with consecutive chunks of a file,
 * while Take hands chunks to the caller in file order and GiveBack returns buffers to the pool.
 * Both threads share the queue, the pool and the flags under one mutex. m_bReading lets one read
 * run at a time, so whichever thread reads next goes on from m_nReadFrom. The end of the file or a
 * failure is recorded once, stops the background thread, and is reported by every later Take.
 */
#include "convert/read_ahead.h"

#include "convert/helper_thread.h"

#include <utility>

namespace orvane {

CReadAhead::CReadAhead(CPlatformFile& file, std::uint64_t from, const ChunkShape& shape)
    : m_file(file), m_shape(shape), m_nNext(from), m_nReadFrom(from) {
    m_ready.reserve(kChunks);
    m_free.reserve(kChunks + 1);
    for (std::size_t i = 0; i < kChunks; ++i) {
        m_free.push_back(m_shape.NewBuffer());
    }
    // Started only once the buffers exist, since ReadChunks looks at m_free straight away.
    m_thread = std::thread([this] { ReadChunks(); });
}

CReadAhead::~CReadAhead() {
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_changed.notify_all();
    // The join waits for any read under way to finish; m_bStopping makes Done() true for both
    // waits in ReadChunks.
    m_thread.join();
}

std::size_t CReadAhead::Take(std::unique_ptr<char[]>& buffer) {
    std::unique_lock lock(m_mutex);
    while (m_ready.empty() && !m_failure && !m_bEnded) {
        if (m_bReading || m_free.empty()) {
            m_changed.wait(lock);
            continue;
        }
        // Nobody reads the next chunk yet: it is read here.
        if (Chunk chunk = ReadNext(lock); chunk.nBytes > 0) {
            // Returned at once, not queued: m_ready is empty here, so this chunk is the next in
            // order.
            buffer = std::move(chunk.bytes);
            m_nNext += chunk.nBytes;
            return chunk.nBytes;
        }
    }
    if (m_ready.empty()) {
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
        return 0; // the end stays in place: every later take finds it too
    }
    Chunk& chunk = m_ready.front();
    const std::size_t n = chunk.nBytes;
    buffer = std::move(chunk.bytes);
    m_ready.erase(m_ready.begin());
    m_nNext += n;
    return n;
}

void CReadAhead::GiveBack(std::unique_ptr<char[]> buffer) {
    {
        const std::lock_guard lock(m_mutex);
        m_free.push_back(std::move(buffer));
        // Only the give-back that brings the pool to exactly kRefillAt notifies, which matches the
        // reading thread's wait.
        if (m_free.size() != kRefillAt) {
            return;
        }
    }
    m_changed.notify_all(); // the reading thread may wait for just this
}

CReadAhead::Chunk CReadAhead::ReadNext(std::unique_lock<std::mutex>& lock) {
    Chunk chunk{std::move(m_free.back()), 0};
    m_free.pop_back();
    m_bReading = true;
    const std::uint64_t from = m_nReadFrom;
    // Unlocked so that Take can hand out ready chunks during the read, while m_bReading keeps a
    // second read from starting.
    lock.unlock();
    std::exception_ptr failure;
    try {
        chunk.nBytes = m_file.ReadAt(from, chunk.bytes.get() + m_shape.nFront, m_shape.nChunk);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    m_bReading = false;
    // For example, a read of 65536 bytes from 0 moves the next read to 65536; a failed read adds
    // 0.
    m_nReadFrom = from + chunk.nBytes;
    if (failure) {
        m_failure = failure;
    } else if (chunk.nBytes == 0) {
        m_bEnded = true;
    }
    if (chunk.nBytes == 0) {
        m_free.push_back(std::move(chunk.bytes));
    }
    m_changed.notify_all();
    return chunk;
}

void CReadAhead::ReadChunks() {
    MarkHelperThread();
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_free.empty()) {
            m_changed.wait(lock, [this] { return m_free.size() >= kRefillAt || Done(); });
        }
        // The caller may be reading in Take, and waiting for it here keeps the chunks in sequence.
        m_changed.wait(lock, [this] { return !m_bReading || Done(); });
        if (Done()) {
            return;
        }
        if (m_free.empty()) {
            continue; // the caller read into the last free buffer meanwhile
        }
        Chunk chunk = ReadNext(lock);
        if (chunk.nBytes == 0) {
            return;
        }
        m_ready.push_back(std::move(chunk));
    }
}

} // namespace orvane
