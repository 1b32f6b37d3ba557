#include "convert/read_ahead.h"

#include "convert/helper_thread.h"

#include <utility>

namespace orvane {

CReadAhead::CReadAhead(CPlatformFile& file, std::uint64_t from, const ChunkShape& shape)
    : m_file(file), m_shape(shape), m_nNext(from) {
    m_ready.reserve(kChunks);
    m_free.reserve(kChunks + 1);
    for (std::size_t i = 0; i < kChunks; ++i) {
        m_free.push_back(m_shape.NewBuffer());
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

std::size_t CReadAhead::Take(std::unique_ptr<char[]>& buffer) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_ready.empty() || m_failure; });
    if (m_ready.empty()) {
        std::rethrow_exception(m_failure);
    }
    Chunk& chunk = m_ready.front();
    const std::size_t n = chunk.nBytes;
    if (n == 0) {
        return 0; // the end stays in place: every later take finds it too
    }
    buffer = std::move(chunk.bytes);
    m_ready.erase(m_ready.begin());
    m_nNext += n;
    return n;
}

void CReadAhead::GiveBack(std::unique_ptr<char[]> buffer) {
    {
        const std::lock_guard lock(m_mutex);
        m_free.push_back(std::move(buffer));
        if (m_free.size() != kRefillAt) {
            return;
        }
    }
    m_changed.notify_all(); // the reading thread may wait for just this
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
            n = m_file.ReadAt(from, bytes.get() + m_shape.nFront, m_shape.nChunk);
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
