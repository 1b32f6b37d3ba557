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
        void (*scan)(const char*, std::size_t, const LineMarks&, BlockBytes*);
    };
    const Unit units[] = {{VectorUnit::Sse2, ScanBlocksSse2},
                          {VectorUnit::Avx2, ScanBlocksAvx2},
                          {VectorUnit::Avx512, ScanBlocksAvx512}};
    EXPECT_TRUE(HasVectorUnit(g_bestVectorUnit));
    for (const Unit& unit : units) {
        if (HasVectorUnit(unit.unit)) {
            SCOPED_TRACE(static_cast<int>(unit.unit));
            test::ExpectScansAlike(unit.scan);
        }
    }
}

} // namespace
} // namespace orvane
