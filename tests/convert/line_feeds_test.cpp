#include "block_scan_cases.h"
#include "line_feeds.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orvane
