// Bit-block transfers: the three raster operations, the colour/monochrome conversions and the
// placement of source and target rectangles.

#include "canvas.h"
#include "controls/dc.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::Canvas;

// One row of the parameterised raster test: the name printed for the case, the operation, and the
// colour the 1x1 target must hold afterwards.
struct RasterCase {
    const char* szName;
    RasterOp rop;
    COLORREF crExpected; // for source 0x55F00F onto target 0xFF3333
};
// gtest calls this overload to print a parameter in failure output, so a failing case shows its
// name.
void PrintTo(const RasterCase& c, std::ostream* pOut) {
    *pOut << c.szName;
}

class RasterOperation : public ::testing::TestWithParam<RasterCase> {};

// Per channel, Invert is XOR (0x0F^0x33=0x3C, 0xF0^0x33=0xC3, 0x55^0xFF=0xAA) and And is AND
// (0x03, 0x30, 0x55).
TEST_P(RasterOperation, CombinesColourPixelsBitwise) {
    Canvas source(1, 1, Rgb(0x0F, 0xF0, 0x55));
    Canvas target(1, 1, Rgb(0x33, 0x33, 0xFF));
    ASSERT_TRUE(target.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, GetParam().rop));
    EXPECT_EQ(target.At(0, 0), GetParam().crExpected);
    // Under Invert the alpha bytes of two opaque pixels would XOR to 0, so this fails if an
    // operation also reaches the alpha byte.
    EXPECT_EQ(qAlpha(ImageOf(target.bitmap).pixel(0, 0)), 255) << "pictures stay opaque";
}

// The lambda names each instance after szName, so test names end in /Copy, /Invert and /And.
INSTANTIATE_TEST_SUITE_P(
    DrawingContext, RasterOperation,
    ::testing::Values(RasterCase{"Copy", RasterOp::SrcCopy, Rgb(0x0F, 0xF0, 0x55)},
                      RasterCase{"Invert", RasterOp::SrcInvert, Rgb(0x3C, 0xC3, 0xAA)},
                      RasterCase{"And", RasterOp::SrcAnd, Rgb(0x03, 0x30, 0x55)}),
    [](const auto& row) { return std::string(row.param.szName); });

TEST(BitBlt, RejectsOtherRasterOperations) {
    Canvas source(1, 1, Rgb(1, 2, 3));
    Canvas target(1, 1, Rgb(4, 5, 6));
    // BitBlt must return false for any operation outside the three supported ones, and the next
    // check requires the target pixel to be left untouched.
    EXPECT_FALSE(target.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0,
                                  static_cast<RasterOp>(0x00EE0086) /* SRCPAINT */));
    EXPECT_EQ(target.At(0, 0), Rgb(4, 5, 6));
}

// Colour into monochrome: exactly the source's background colour becomes 1.
TEST(BitBlt, ColourToMonochromeMarksTheSourceBackgroundColour) {
    // Pixels 1 to 3 each differ from the key by one step in a single channel, so only the exact
    // matches, pixels 0 and 5, may become 1.
    constexpr COLORREF kKey = Rgb(236, 233, 216);
    const COLORREF aPixels[] = {
        kKey, Rgb(237, 233, 216), Rgb(236, 232, 216), Rgb(236, 233, 217), Rgb(0, 0, 0), kKey};
    constexpr int kCount = static_cast<int>(std::size(aPixels));
    Canvas source(kCount, 1, 0);
    for (int x = 0; x < kCount; ++x) {
        source.Set(x, 0, aPixels[x]);
    }
    // The source's background colour, not the target's, decides which colour maps to 1.
    source.dc.SetBkColor(kKey);
    // The last argument makes a one-bit mask, read back bit by bit through BitAt.
    Canvas mask(kCount, 1, Rgb(0, 0, 0), 1);

    mask.dc.BitBlt(0, 0, kCount, 1, &source.dc, 0, 0, RasterOp::SrcCopy);

    for (int x = 0; x < kCount; ++x) {
        EXPECT_EQ(mask.BitAt(x, 0), aPixels[x] == kKey ? 1 : 0) << "pixel " << x;
    }
}

// Monochrome into colour: 1 takes the target's background colour, 0 its text colour.
TEST(BitBlt, MonochromeToColourUsesTheTargetColours) {
    Canvas mask(2, 1, Rgb(0, 0, 0), 1);
    ImageOf(mask.bitmap).setPixel(1, 0, 1u);
    mask.dc.SetBkColor(Rgb(9, 9, 9)); // the source's colours play no part
    mask.dc.SetTextColor(Rgb(8, 8, 8));
    Canvas target(2, 1, Rgb(0, 0, 0));
    target.dc.SetBkColor(Rgb(0x12, 0x34, 0x56));
    target.dc.SetTextColor(Rgb(0xAB, 0xCD, 0xEF));

    target.dc.BitBlt(0, 0, 2, 1, &mask.dc, 0, 0, RasterOp::SrcCopy);

    // Pixel 0 holds bit 0 and takes the target's text colour; pixel 1 holds bit 1 and takes its
    // background colour.
    EXPECT_EQ(target.At(0, 0), Rgb(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(target.At(1, 0), Rgb(0x12, 0x34, 0x56));
}

TEST(BitBlt, MonochromeRasterOperationsWorkOnBits) {
    Canvas source(4, 1, Rgb(0, 0, 0), 1);
    Canvas target(4, 1, Rgb(0, 0, 0), 1);
    // source 0011, target 0101
    ImageOf(source.bitmap).setPixel(2, 0, 1u);
    ImageOf(source.bitmap).setPixel(3, 0, 1u);
    ImageOf(target.bitmap).setPixel(1, 0, 1u);
    ImageOf(target.bitmap).setPixel(3, 0, 1u);

    // Bit by bit XOR: 0011 ^ 0101 = 0110, which the four checks read back column by column.
    target.dc.BitBlt(0, 0, 4, 1, &source.dc, 0, 0, RasterOp::SrcInvert);

    EXPECT_EQ(target.BitAt(0, 0), 0);
    EXPECT_EQ(target.BitAt(1, 0), 1);
    EXPECT_EQ(target.BitAt(2, 0), 1);
    EXPECT_EQ(target.BitAt(3, 0), 0);
}

// Source and target points are logical; only pixels inside both bitmaps and the target's clip
// rectangle move.
TEST(BitBlt, PlacesAndClipsTheTransfer) {
    constexpr COLORREF kPaper = Rgb(1, 1, 1);
    Canvas source(3, 3, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            source.Set(x, y,
                       Rgb(static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(y), 7));
        }
    }
    source.dc.SetWindowOrg(-10, 0); // logical (-10, 0) is pixel (0, 0)
    Canvas target(5, 5, kPaper);
    target.dc.SetWindowOrg(100, 100);
    target.dc.IntersectClipRect({100, 100, 104, 105}); // pixel column 4 is off limits

    // 4 x 4 from logical (-9, 1) = source pixel (1, 1), to logical (102, 101) = pixel (2, 1).
    target.dc.BitBlt(102, 101, 4, 4, &source.dc, -9, 1, RasterOp::SrcCopy);

    // The transfer addresses target columns 2 to 5 and rows 1 to 4; column 4 is clipped and the
    // source ends at column and row 2, so only target columns 2-3 and rows 1-2 receive pixels.
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Target pixel (2, 1) takes source pixel (1, 1), a shift of (-1, 0); for example
            // target (3, 2) gets source (2, 2) = Rgb(20, 2, 7).
            const int sx = x - 1;
            const int sy = y;
            const bool bCopied = x >= 2 && x < 4 && y >= 1 && sx < 3 && sy < 3;
            const COLORREF crExpected =
                bCopied ? Rgb(static_cast<std::uint8_t>(10 * sx), static_cast<std::uint8_t>(sy), 7)
                        : kPaper;
            EXPECT_EQ(target.At(x, y), crExpected) << "at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace orvane
