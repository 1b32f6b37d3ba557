#pragma once

#include "convert/platform_file.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

// Reads a file from an offset on, a chunk at a time, on a thread of its own, a few chunks ahead
// of the reader: the system's copy of the bytes out of the file then runs beside the
// conversion instead of inside it. A failed read is raised in the reader's thread when the
// reader comes to it.
class CReadAhead {
public:
    // Chunks read but not yet taken, at most.
    static constexpr std::size_t kChunks = 8;
    // Once every chunk is read, the reading thread waits until this many are taken again: it
    // then reads them in a row, and is woken once for them instead of once for each.
    static constexpr std::size_t kRefillAt = kChunks / 2;

    CReadAhead(CPlatformFile& file, std::uint64_t from, std::size_t nChunkBytes);
    ~CReadAhead(); // stops reading
    CReadAhead(const CReadAhead&) = delete;
    CReadAhead& operator=(const CReadAhead&) = delete;

    // The offset from which Take goes on.
    std::uint64_t Next() const { return m_nNext; }
    // Copies up to size bytes from Next() on into into, waiting for them to be read; returns
    // how many, 0 at the end of the file. Raises the failure of the read that should have
    // brought them.
    std::size_t Take(char* into, std::size_t size);

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t nBytes = 0; // 0: the end of the file
    };

    void ReadChunks(std::uint64_t from);

    CPlatformFile& m_file;
    const std::size_t m_nChunkBytes;
    std::uint64_t m_nNext;
    std::size_t m_nTaken = 0; // of the oldest ready chunk

    std::mutex m_mutex;
    std::condition_variable m_changed; // a chunk was read or taken, or the reading stopped
    std::vector<Chunk> m_ready;        // oldest first
    std::vector<std::unique_ptr<char[]>> m_free;
    std::exception_ptr m_failure;
    bool m_bStopping = false;
    std::thread m_thread; // last: it starts once everything above is ready
};

} // namespace orvane
