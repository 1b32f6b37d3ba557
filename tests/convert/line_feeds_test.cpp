#include "block_scan_cases.h"
#include "line_feeds.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The scan this build uses, whatever the processor, finds what the bytes one by one show.
TEST(LineFeeds, BlockScanAgreesWithTheBytesOneByOne) {
    for (const LineMarks& marks : test::kMarkCases) {
        for (const std::string& block : test::RandomBlocks(5000)) {
            const BlockBytes want = test::ScanByteByByte(block, marks);
            const BlockBytes got = ScanBlock64(block.data(), marks);
            ASSERT_EQ(got.lineFeeds, want.lineFeeds);
            ASSERT_EQ(got.returns, want.returns);
            ASSERT_EQ(got.marked, want.marked);
            ASSERT_EQ(LineFeedsIn64(block.data()), want.lineFeeds);
        }
    }
}

} // namespace
} // namespace orvane
