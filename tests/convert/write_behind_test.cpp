#include "convert/write_behind.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane {
namespace {

using test::ReadBytes;
using test::TempDir;

constexpr std::size_t kBuffer = 4096;

// Fills buffer with n bytes that tell which hand-over they belong to, and returns them.
std::string Fill(char* buffer, std::size_t n, std::size_t k) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<char>('a' + (k * 7 + i) % 26);
    }
    bytes.copy(buffer, n);
    return bytes;
}

CPlatformFile OpenToWrite(const std::string& path) {
    CPlatformFile file;
    EXPECT_TRUE(file.Open(path, CPlatformFile::Access::Write)) << file.LastError();
    return file;
}

// Hands over count buffers, the k-th filled with nBytesOf(k) bytes, and returns their bytes.
template <class Sizes>
std::string HandOverMany(CWriteBehind& writer, std::size_t count, Sizes nBytesOf) {
    auto buffer = std::make_unique<char[]>(kBuffer);
    std::string handedOver;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t n = nBytesOf(k);
        handedOver += Fill(buffer.get(), n, k);
        writer.HandOver(buffer, n);
        EXPECT_TRUE(buffer) << "an empty buffer comes back";
    }
    return handedOver;
}

// Many more hand-overs than buffers, of every length from empty to full: each buffer given back
// must be free to fill while the others are written.
TEST(WriteBehind, BuffersReachTheFileWholeAndInOrder) {
    TempDir dir;
    const auto path = dir.File("out.txt");
    CPlatformFile file = OpenToWrite(path);
    std::string expected;
    {
        CWriteBehind writer(file, kBuffer);
        expected = HandOverMany(
            writer, 200, [](std::size_t k) { return k % 5 == 0 ? kBuffer : k * 131 % kBuffer; });
        writer.Finish();
    }
    file.Close();
    EXPECT_TRUE(ReadBytes(path) == expected);
}

// Stopped early, as when a conversion fails: what reached the file is whole buffers, in order.
TEST(WriteBehind, StoppedWriterLeavesWholeBuffersInOrder) {
    TempDir dir;
    const auto path = dir.File("out.txt");
    CPlatformFile file = OpenToWrite(path);
    std::string handedOver;
    {
        CWriteBehind writer(file, kBuffer);
        handedOver = HandOverMany(writer, 50, [](std::size_t) { return kBuffer; });
        writer.Stop();
    }
    file.Close();
    const std::string written = ReadBytes(path);
    EXPECT_EQ(written.size() % kBuffer, 0U);
    EXPECT_TRUE(handedOver.starts_with(written));
}

// A file that cannot be written: the failure, with the file's path, reaches the caller at a
// later hand-over or at Finish, and again at every hand-over after it.
TEST(WriteBehind, FailureReachesTheCallerWithThePath) {
    TempDir dir;
    const auto path = dir.Write("in.txt", "read only\n");
    CPlatformFile file;
    ASSERT_TRUE(file.Open(path, CPlatformFile::Access::Read));
    CWriteBehind writer(file, kBuffer);
    auto buffer = std::make_unique<char[]>(kBuffer);
    try {
        for (std::size_t k = 0; k < 100; ++k) {
            Fill(buffer.get(), kBuffer, k);
            writer.HandOver(buffer, kBuffer);
        }
        writer.Finish();
        FAIL() << "writing a file opened to read must fail";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_FALSE(e.Reason().empty());
    }
    const char* const kept = buffer.get();
    EXPECT_THROW(writer.HandOver(buffer, kBuffer), CFileException);
    EXPECT_EQ(buffer.get(), kept) << "a refused buffer stays with the caller";
    EXPECT_THROW(writer.Finish(), CFileException);
    EXPECT_EQ(ReadBytes(path), "read only\n");
}

} // namespace
} // namespace orvane
