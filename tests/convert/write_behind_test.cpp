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

// A file open for writing, which the writer writes, and its bytes once closed.
class WriteBehind : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_file.Open(m_path, CPlatformFile::Access::Write)) << m_file.LastError();
    }
    std::string Written() {
        m_file.Close();
        return ReadBytes(m_path);
    }

    TempDir m_dir;
    const std::string m_path = m_dir.File("out.txt");
    CPlatformFile m_file;
};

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
// must be free to fill while the others are written. The caller, much faster than the file,
// writes many of the buffers itself, between those of the writing thread.
TEST_F(WriteBehind, BuffersReachTheFileWholeAndInOrder) {
    std::string expected;
    {
        CWriteBehind writer(m_file, kBuffer);
        expected = HandOverMany(
            writer, 200, [](std::size_t k) { return k % 5 == 0 ? kBuffer : k * 131 % kBuffer; });
        writer.Finish();
    }
    EXPECT_TRUE(Written() == expected);
}

// Stopped early, as when a conversion fails: what reached the file is whole buffers, in order.
TEST_F(WriteBehind, StoppedWriterLeavesWholeBuffersInOrder) {
    std::string handedOver;
    {
        CWriteBehind writer(m_file, kBuffer);
        handedOver = HandOverMany(writer, 50, [](std::size_t) { return kBuffer; });
        writer.Stop();
    }
    const std::string written = Written();
    EXPECT_EQ(written.size() % kBuffer, 0U);
    EXPECT_TRUE(handedOver.starts_with(written));
}

// A file that cannot be written: the failure, with the file's path, reaches the caller at a
// later hand-over or at Finish, and again at every hand-over after it.
TEST_F(WriteBehind, FailureReachesTheCallerWithThePath) {
    const auto path = m_dir.Write("in.txt", "read only\n");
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
