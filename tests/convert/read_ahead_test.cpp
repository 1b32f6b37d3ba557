#include "convert/read_ahead.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <string>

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

// Takes of every size, smaller and larger than a chunk, from offsets inside a chunk, over many
// more chunks than are read ahead: the bytes come whole and in order, then the end, again and
// again.
TEST(ReadAhead, TakesGiveTheFileFromTheOffsetOnThenTheEnd) {
    TempDir dir;
    const std::string bytes = Bytes(kChunk * CReadAhead::kChunks * 5 + 123);
    const auto path = dir.Write("in.txt", bytes);
    CPlatformFile file;
    ASSERT_TRUE(file.Open(path, CPlatformFile::Access::Read));
    for (const std::size_t from : {std::size_t{0}, std::size_t{1000}, bytes.size()}) {
        SCOPED_TRACE(from);
        CReadAhead reader(file, from, kChunk);
        std::string taken;
        char into[3 * kChunk];
        for (std::size_t k = 1;; k += 97) {
            EXPECT_EQ(reader.Next(), from + taken.size());
            const std::size_t n = reader.Take(into, k % sizeof into);
            if (n == 0 && k % sizeof into != 0) {
                break;
            }
            taken.append(into, n);
        }
        EXPECT_TRUE(taken == bytes.substr(from));
        EXPECT_EQ(reader.Take(into, sizeof into), 0U) << "the end stays the end";
    }
}

// A file that cannot be read: the failure, with the file's path, reaches the reader.
TEST(ReadAhead, FailureReachesTheReaderWithThePath) {
    TempDir dir;
    const auto path = dir.Write("out.txt", Bytes(3 * kChunk));
    CPlatformFile file;
    ASSERT_TRUE(file.Open(path, CPlatformFile::Access::Write));
    CReadAhead reader(file, 0, kChunk);
    char into[kChunk];
    try {
        reader.Take(into, sizeof into);
        FAIL() << "reading a file opened to write must fail";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_FALSE(e.Reason().empty());
    }
    EXPECT_THROW(reader.Take(into, sizeof into), CFileException) << "and again at every take";
}

} // namespace
} // namespace orvane
