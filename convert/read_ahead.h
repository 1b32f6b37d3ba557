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

// The shape of the buffers that a file is read ahead into: room for bytes kept from before a
// chunk, the chunk, and room after it.
struct ChunkShape {
    std::size_t nFront = 0;
    std::size_t nChunk = 0;
    std::size_t nBack = 0;

    std::size_t Bytes() const { return nFront + nChunk + nBack; }
    std::unique_ptr<char[]> NewBuffer() const {
        return std::make_unique_for_overwrite<char[]>(Bytes());
    }
};

// Reads a file from an offset on, a chunk at a time, on a thread of its own, a few chunks ahead
// of the reader: the system's copy of the bytes out of the file then runs beside the
// conversion instead of inside it. The reader takes each chunk in the buffer it was read into,
// and gives back a buffer of the same shape for a later chunk: the bytes are not copied again.
// A chunk that the reading thread has not begun when the reader asks for it is read in the
// reader's thread: the reading thread may be waiting for a processor behind other work, and the
// read takes less time than that wait. One read runs at a time, so the chunks follow each other.
// A failed read is raised in the reader's thread when the reader comes to it.
class CReadAhead {
public:
    // Chunks read but not yet taken, at most.
    static constexpr std::size_t kChunks = 8;
    // Once every buffer is read into, the reading thread waits until this many are given back:
    // it then reads them in a row, and is woken once for them instead of once for each.
    static constexpr std::size_t kRefillAt = kChunks / 2;

    CReadAhead(CPlatformFile& file, std::uint64_t from, const ChunkShape& shape);
    ~CReadAhead(); // stops reading
    CReadAhead(const CReadAhead&) = delete;
    CReadAhead& operator=(const CReadAhead&) = delete;

    // The offset from which Take goes on.
    std::uint64_t Next() const { return m_nNext; }
    // Hands over the chunk at Next() in the buffer it was read into, waiting for it or reading
    // it: its bytes from shape.nFront on. Returns their number, 0 at the end of the file (buffer
    // is then left as it was). Raises the failure of the read that should have brought them.
    // A caller that holds every buffer of the shape would wait for ever.
    std::size_t Take(std::unique_ptr<char[]>& buffer);
    // A buffer of the shape, taken earlier or not, to read a later chunk into.
    void GiveBack(std::unique_ptr<char[]> buffer);

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t nBytes = 0;
    };

    void ReadChunks();
    // Reads the chunk at m_nReadFrom into a free buffer, with the lock released meanwhile. A
    // chunk of 0 bytes, its buffer free again, at the end of the file or on a failure, which
    // every later take then finds.
    Chunk ReadNext(std::unique_lock<std::mutex>& lock);
    bool Done() const { return m_bStopping || m_bEnded || m_failure; }

    CPlatformFile& m_file;
    const ChunkShape m_shape;
    std::uint64_t m_nNext;

    std::mutex m_mutex;
    std::condition_variable m_changed; // a chunk was read or taken, or the reading stopped
    std::vector<Chunk> m_ready;        // oldest first
    std::vector<std::unique_ptr<char[]>> m_free;
    std::exception_ptr m_failure;
    std::uint64_t m_nReadFrom; // where the next read starts
    bool m_bReading = false;   // a read is under way, in either thread
    bool m_bEnded = false;     // a read found the end of the file
    bool m_bStopping = false;
    std::thread m_thread; // last: it starts once everything above is ready
};

} // namespace orvane
