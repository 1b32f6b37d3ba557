#include "convert/read_ahead.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using test::TempDir;

constexpr std::size_t kChunk = 4096;

std::string Bytes(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    }
    return bytes;
}

constexpr ChunkShape kShape{16, kChunk, 8};

// Chunks over many more than there are buffers, taken and held a while before they are given
// back, as a reader's window holds them: the bytes come whole and in order from the offset on,
// each chunk after its buffer's front room, then the end, again and again.
TEST(ReadAhead, ChunksGiveTheFileFromTheOffsetOnThenTheEnd) {
    TempDir dir;
    const std::string bytes = Bytes(kChunk * CReadAhead::kChunks * 5 + 123);
    const auto path = dir.Write("in.txt", bytes);
    CPlatformFile file;
    ASSERT_TRUE(file.Open(path, CPlatformFile::Access::Read));
    for (const std::size_t from : {std::size_t{0}, std::size_t{1000}, bytes.size()}) {
        SCOPED_TRACE(from);
        CReadAhead reader(file, from, kShape);
        std::string taken;
        std::vector<std::unique_ptr<char[]>> held;
        for (;;) {
            EXPECT_EQ(reader.Next(), from + taken.size());
            std::unique_ptr<char[]> buffer;
            const std::size_t n = reader.Take(buffer);
            if (n == 0) {
                EXPECT_EQ(buffer, nullptr);
                break;
            }
            taken.append(buffer.get() + kShape.nFront, n);
            held.push_back(std::move(buffer));
            if (held.size() == 3) {
                reader.GiveBack(std::move(held.front()));
                held.erase(held.begin());
            }
        }
        EXPECT_TRUE(taken == bytes.substr(from));
        std::unique_ptr<char[]> buffer;
        EXPECT_EQ(reader.Take(buffer), 0U) << "the end stays the end";
    }
}

// A reader that holds every chunk the reading thread read, and then gives back one buffer at a
// time, fewer than that thread waits for, reads the chunks itself: they follow on from the
// thread's, whole and in order, up to the end.
TEST(ReadAhead, ChunksTheThreadHasNotBegunAreReadByTheReader) {
    TempDir dir;
    const std::string bytes = Bytes(kChunk * CReadAhead::kChunks * 3 + 77);
    const auto path = dir.Write("in.txt", bytes);
    CPlatformFile file;
    ASSERT_TRUE(file.Open(path, CPlatformFile::Access::Read));
    CReadAhead reader(file, 0, kShape);
    std::string taken;
    std::vector<std::unique_ptr<char[]>> held;
    const auto take = [&] {
        std::unique_ptr<char[]> buffer;
        const std::size_t n = reader.Take(buffer);
        if (n > 0) {
            taken.append(buffer.get() + kShape.nFront, n);
            held.push_back(std::move(buffer));
        }
        return n;
    };
    for (std::size_t i = 0; i < CReadAhead::kChunks; ++i) {
        ASSERT_EQ(take(), kChunk);
    }
    static_assert(CReadAhead::kRefillAt > 1);
    do {
        reader.GiveBack(std::move(held.front()));
        held.erase(held.begin());
    } while (take() > 0);
    EXPECT_TRUE(taken == bytes);
    EXPECT_EQ(reader.Next(), bytes.size());
    std::unique_ptr<char[]> buffer;
    EXPECT_EQ(reader.Take(buffer), 0U) << "the end stays the end";
}

// A file that cannot be read: the failure, with the file's path, reaches the reader.
TEST(ReadAhead, FailureReachesTheReaderWithThePath) {
    TempDir dir;
    const auto path = dir.Write("out.txt", Bytes(3 * kChunk));
    CPlatformFile file;
    ASSERT_TRUE(file.Open(path, CPlatformFile::Access::Write));
    CReadAhead reader(file, 0, kShape);
    std::unique_ptr<char[]> buffer;
    try {
        reader.Take(buffer);
        FAIL() << "reading a file opened to write must fail";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_FALSE(e.Reason().empty());
    }
    EXPECT_THROW(reader.Take(buffer), CFileException) << "and again at every take";
}

} // namespace
} // namespace orvane
