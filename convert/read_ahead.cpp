#include "convert/read_ahead.h"

#include "convert/helper_thread.h"

#include <algorithm>
#include <cstring>

namespace orvane {

CReadAhead::CReadAhead(CPlatformFile& file, std::uint64_t from, std::size_t nChunkBytes)
    : m_file(file), m_nChunkBytes(nChunkBytes), m_nNext(from) {
    m_ready.reserve(kChunks);
    m_free.reserve(kChunks);
    for (std::size_t i = 0; i < kChunks; ++i) {
        m_free.push_back(std::make_unique_for_overwrite<char[]>(nChunkBytes));
    }
    m_thread = std::thread([this, from] { ReadChunks(from); });
}

CReadAhead::~CReadAhead() {
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::size_t CReadAhead::Take(char* into, std::size_t size) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_ready.empty() || m_failure; });
    if (m_ready.empty()) {
        std::rethrow_exception(m_failure);
    }
    const Chunk& chunk = m_ready.front();
    const char* const bytes = chunk.bytes.get();
    const std::size_t n = std::min(size, chunk.nBytes - m_nTaken);
    const bool bEmptied = chunk.nBytes > 0 && m_nTaken + n == chunk.nBytes;
    lock.unlock(); // the reading thread leaves a chunk alone once it is ready
    std::memcpy(into, bytes + m_nTaken, n);
    m_nTaken += n;
    m_nNext += n;
    if (bEmptied) {
        lock.lock();
        m_free.push_back(std::move(m_ready.front().bytes));
        m_ready.erase(m_ready.begin());
        m_nTaken = 0;
        if (m_free.size() == kRefillAt) { // the reading thread may wait for just this
            m_changed.notify_all();
        }
    }
    return n;
}

void CReadAhead::ReadChunks(std::uint64_t from) {
    MarkHelperThread();
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_free.empty()) {
            m_changed.wait(lock, [this] { return m_free.size() >= kRefillAt || m_bStopping; });
        }
        if (m_bStopping) {
            return;
        }
        std::unique_ptr<char[]> bytes = std::move(m_free.back());
        m_free.pop_back();
        lock.unlock();
        std::size_t n = 0;
        try {
            n = m_file.ReadAt(from, bytes.get(), m_nChunkBytes);
        } catch (...) {
            lock.lock();
            m_failure = std::current_exception();
            m_changed.notify_all();
            return;
        }
        from += n;
        lock.lock();
        m_ready.push_back({std::move(bytes), n});
        m_changed.notify_all();
        if (n == 0) {
            return; // the end of the file
        }
    }
}

} // namespace orvane
