#include "block_scan_cases.h"
#include "line_feeds.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Every vector unit that this processor offers scans blocks alike, not only the best, which the
// conversion uses: a program may run on a processor with fewer.
TEST(LineFeedsX86, EveryVectorUnitOfThisProcessorAgreesWithTheBytesOneByOne) {
    struct Unit {
        VectorUnit unit;
        BlockBytes (*scan)(const char*, const LineMarks&);
    };
    const Unit units[] = {{VectorUnit::Sse2, ScanBlock64Sse2},
                          {VectorUnit::Avx2, ScanBlock64Avx2},
                          {VectorUnit::Avx512, ScanBlock64Avx512}};
    EXPECT_TRUE(HasVectorUnit(g_bestVectorUnit));
    for (const Unit& unit : units) {
        if (!HasVectorUnit(unit.unit)) {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(unit.unit));
        for (const LineMarks& marks : test::kMarkCases) {
            for (const std::string& block : test::RandomBlocks(5000)) {
                const BlockBytes want = test::ScanByteByByte(block, marks);
                const BlockBytes got = unit.scan(block.data(), marks);
                ASSERT_EQ(got.lineFeeds, want.lineFeeds);
                ASSERT_EQ(got.returns, want.returns);
                ASSERT_EQ(got.marked, want.marked);
            }
        }
    }
}

} // namespace
} // namespace orvane
