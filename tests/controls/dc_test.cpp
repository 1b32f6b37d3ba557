// The drawing context: logical coordinates, clipping, attributes, fills and text.

#include "canvas.h"
#include "controls/brush.h"
#include "controls/dc.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::Canvas;

// Two colours that differ in every channel, so a fill or text pixel cannot be mistaken for the
// paper.
constexpr COLORREF kPaper = Rgb(10, 20, 30);
constexpr COLORREF kInk = Rgb(200, 100, 50);

TEST(DrawingContext, FreshContextHasThePlatformDefaults) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(dc.GetBkColor(), Rgb(255, 255, 255));
    EXPECT_EQ(dc.GetTextColor(), Rgb(0, 0, 0));
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
    EXPECT_EQ(dc.GetCurrentBitmap(), nullptr);
    // Starts non-empty so the check shows GetClipBox overwrote it rather than leaving it alone.
    CRect rcClip{1, 1, 2, 2};
    dc.GetClipBox(&rcClip);
    EXPECT_TRUE(rcClip.IsRectEmpty()) << "nothing to draw on without a bitmap";
}

TEST(DrawingContext, SettersReturnThePreviousValue) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetBkColor(kPaper);
    // Each setter hands back the value it replaced, so a caller can keep it and set it back later.
    EXPECT_EQ(dc.SetBkColor(kInk), kPaper);
    dc.SetTextColor(kInk);
    EXPECT_EQ(dc.SetTextColor(kPaper), kInk);
    EXPECT_EQ(dc.SetBkMode(BkMode::Transparent), BkMode::Opaque);
    EXPECT_EQ(dc.SetBkMode(BkMode::Opaque), BkMode::Transparent);
    dc.SetWindowOrg(3, 4);
    EXPECT_EQ(dc.SetWindowOrg(0, 0), (CPoint{3, 4}));
}

TEST(DrawingContext, SelectObjectReturnsTheBitmapItReplaces) {
    CBitmap first;
    CBitmap second;
    first.CreateBitmap(2, 2, 1, 32);
    second.CreateBitmap(2, 2, 1, 32);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(dc.SelectObject(&first), nullptr);
    EXPECT_EQ(dc.SelectObject(&second), &first);
    // Selecting nullptr detaches the current bitmap and returns it, the same call Canvas's
    // destructor makes.
    EXPECT_EQ(dc.SelectObject(nullptr), &second);
}

TEST(DrawingContext, WindowOriginMapsLogicalPointsOntoPixels) {
    Canvas canvas(10, 10, kPaper);
    // Logical (100, 50) now lands on pixel (0, 0), so the fill {100, 50, 102, 51} covers only
    // pixels (0, 0) and (1, 0).
    canvas.dc.SetWindowOrg(100, 50);
    canvas.dc.FillSolidRect({100, 50, 102, 51}, kInk);

    EXPECT_EQ(canvas.At(0, 0), kInk);
    EXPECT_EQ(canvas.At(1, 0), kInk);
    EXPECT_EQ(canvas.At(2, 0), kPaper);
    EXPECT_EQ(canvas.At(0, 1), kPaper);
    CRect rcClip;
    canvas.dc.GetClipBox(&rcClip);
    // The clip box is reported in logical units: the 10 x 10 bitmap shifted by the origin.
    EXPECT_EQ(rcClip, CRect(100, 50, 110, 60));
}

TEST(DrawingContext, DrawingStaysInsideTheClipRectangle) {
    Canvas canvas(10, 4, kPaper);
    canvas.dc.IntersectClipRect({3, 0, 6, 4});
    canvas.dc.IntersectClipRect({4, 1, 20, 20}); // narrows further, never widens
    canvas.dc.FillSolidRect({-5, -5, 50, 50}, kInk);

    CRect rcClip;
    canvas.dc.GetClipBox(&rcClip);
    // {3, 0, 6, 4} intersected with {4, 1, 20, 20} is {4, 1, 6, 4}, and the oversized fill is cut
    // down to it.
    EXPECT_EQ(rcClip, CRect(4, 1, 6, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool bInside = x >= 4 && x < 6 && y >= 1;
            EXPECT_EQ(canvas.At(x, y), bInside ? kInk : kPaper) << "at " << x << "," << y;
        }
    }
}

TEST(DrawingContext, FillRectNeedsACreatedBrush) {
    Canvas canvas(4, 4, kPaper);
    CBrush brush;
    // A brush that was never created paints nothing.
    canvas.dc.FillRect({0, 0, 4, 4}, &brush);
    EXPECT_EQ(canvas.At(1, 1), kPaper);

    brush.CreateSolidBrush(kInk);
    // {1, 1, 3, 3} covers pixels 1 and 2 in each direction.
    canvas.dc.FillRect({1, 1, 3, 3}, &brush);
    EXPECT_EQ(canvas.At(1, 1), kInk);
    EXPECT_EQ(canvas.At(2, 2), kInk);
    EXPECT_EQ(canvas.At(3, 3), kPaper) << "right and bottom edges are exclusive";
}

// Centred text moves by half of any change of its rectangle: widening the rectangle by 20 and
// heightening it by 10 moves the text by exactly (10, 5).
TEST(DrawingContext, DrawTextCentresOnTheRectangle) {
    constexpr unsigned kCentred = kTextCenter | kTextVCenter | kTextSingleLine;
    Canvas small(80, 20, kPaper);
    Canvas large(100, 30, kPaper);
    for (Canvas* pCanvas : {&small, &large}) {
        pCanvas->dc.SetTextColor(kInk);
        pCanvas->dc.SetBkMode(BkMode::Transparent);
    }
    ASSERT_GT(small.dc.DrawTextInRect("67%", {0, 0, 80, 20}, kCentred), 0);
    large.dc.DrawTextInRect("67%", {0, 0, 100, 30}, kCentred);

    // Comparing against a blank canvas keeps the next check from passing on two empty pictures.
    ASSERT_NE(ImageOf(small.bitmap), ImageOf(Canvas(80, 20, kPaper).bitmap)) << "no text drawn";
    // Centring shifts the text by (100 - 80) / 2 = 10 and (30 - 20) / 2 = 5, so the large canvas
    // cropped there must equal the small one pixel for pixel.
    EXPECT_EQ(ImageOf(large.bitmap).copy(10, 5, 80, 20), ImageOf(small.bitmap));
}

// In BkMode::Transparent mode the text lands on what is there; in BkMode::Opaque mode on a box of
// the background colour.
TEST(DrawingContext, DrawTextBoxFollowsTheBackgroundMode) {
    // A fresh canvas each round keeps the first mode's pixels from counting for the second.
    for (const BkMode nMode : {BkMode::Transparent, BkMode::Opaque}) {
        Canvas canvas(80, 20, kPaper);
        canvas.dc.SetTextColor(Rgb(255, 255, 255));
        canvas.dc.SetBkColor(kInk);
        canvas.dc.SetBkMode(nMode);
        canvas.dc.DrawTextInRect("13%", {0, 0, 80, 20},
                                 kTextCenter | kTextVCenter | kTextSingleLine);

        bool bText = false;
        bool bBox = false;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 80; ++x) {
                // White can only come from the text and kInk only from the background box, since
                // the paper is neither.
                bText = bText || canvas.At(x, y) == Rgb(255, 255, 255);
                bBox = bBox || canvas.At(x, y) == kInk;
            }
        }
        EXPECT_TRUE(bText) << "mode " << static_cast<int>(nMode);
        EXPECT_EQ(bBox, nMode == BkMode::Opaque) << "mode " << static_cast<int>(nMode);
    }
}

} // namespace
} // namespace orvane
