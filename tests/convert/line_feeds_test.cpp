#include "block_scan_cases.h"
#include "line_feeds.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace orvane {
namespace {

// The scan this build uses, whatever the processor, finds what the bytes one by one show.
TEST(LineFeeds, BlockScanAgreesWithTheBytesOneByOne) {
    test::ExpectScansAlike(ScanBlocks);
    const std::string blocks = test::RandomBlocks(100);
    for (std::size_t at = 0; at < blocks.size(); at += 64) {
        ASSERT_EQ(LineFeedsIn64(blocks.data() + at),
                  test::ScanByteByByte(blocks.substr(at, 64), {}).lineFeeds);
    }
}

// Every length up to 64 and every place: the bits found are the bytes one by one, and no byte
// after the n asked for counts (a table's lines are read so, one after the other).
TEST(LineFeeds, BytesEqualFindsTheBytesOfTheLengthAskedFor) {
    const std::string blocks = test::RandomBlocks(4);
    for (std::size_t at = 0; at < 64; at += 7) {
        for (std::size_t n = 0; n <= 64; ++n) {
            std::uint64_t want = 0;
            for (std::size_t k = 0; k < n; ++k) {
                want |= std::uint64_t{blocks[at + k] == 'P'} << k;
            }
            ASSERT_EQ(BytesEqual(blocks.data() + at, n, 'P'), want) << at << " " << n;
        }
    }
}

// Both ways of counting bits, the one this build uses and the one without the processor's own
// instruction, count every bit of every word.
TEST(LineFeeds, BitsAreCountedOneByOneAlike) {
    std::mt19937_64 random(64);
    std::vector<std::uint64_t> words = {0, ~std::uint64_t{0}, std::uint64_t{1} << 63, 1};
    for (int n = 0; n < 1000; ++n) {
        words.push_back(random() & random()); // fewer bits, as a block's bits mostly have
        words.push_back(random());
    }
    for (const std::uint64_t word : words) {
        int want = 0;
        for (int k = 0; k < 64; ++k) {
            want += static_cast<int>(word >> k & 1);
        }
        ASSERT_EQ(CountBits(word), want) << word;
        ASSERT_EQ(CountBitsPortably(word), want) << word;
    }
}

} // namespace
} // namespace orvane
