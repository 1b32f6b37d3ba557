// The drawing controls on real GDI: the same algorithms that the Qt build tests on its own
// drawing layer, here on the system's memory contexts, bitmaps and bit-block transfers.

#include "controls/cis_bitmap.h"
#include "controls/gradient_progress_ctrl.h"
#include "controls/mem_dc.h"
#include "gdi_canvas.h"

#include <gtest/gtest.h>
#include <memory>

namespace orvane::test {
namespace {

constexpr COLORREF kKey = Rgb(236, 233, 216);
constexpr COLORREF kFace = Rgb(10, 200, 30);

// A 4 x 3 picture: the key colour everywhere but three pixels, one of which differs from the
// key by one in the blue channel only.
void PaintPicture(GdiCanvas& picture) {
    picture.Set(1, 0, Rgb(0, 0, 0));
    picture.Set(2, 1, Rgb(255, 255, 255));
    picture.Set(3, 2, Rgb(236, 233, 217));
}

TEST(GdiTransparentBitmap, LeavesTheKeyColourOutExactlyAndRestoresTheColours) {
    GdiCanvas picture(4, 3, kKey);
    PaintPicture(picture);
    CCISBitmap bitmap;
    // The picture moves into the transparent bitmap: a copy through a transfer.
    bitmap.CreateBitmap(4, 3, 1, 32);
    {
        CDC dcCopy;
        dcCopy.CreateCompatibleDC(nullptr);
        CBitmap* pOld = dcCopy.SelectObject(&bitmap);
        dcCopy.BitBlt(0, 0, 4, 3, &picture.dc, 0, 0, RasterOp::SrcCopy);
        dcCopy.SelectObject(pOld);
    }
    ASSERT_EQ(bitmap.Width(), 4);
    ASSERT_EQ(bitmap.Height(), 3);

    GdiCanvas target(10, 10, kFace);
    target.dc.SetBkColor(Rgb(1, 2, 3));
    target.dc.SetTextColor(Rgb(4, 5, 6));
    bitmap.DrawTransparent(&target.dc, 5, 6, kKey);

    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool bInPicture = x >= 5 && x < 9 && y >= 6 && y < 9;
            const COLORREF crPicture = bInPicture ? picture.At(x - 5, y - 6) : kKey;
            const COLORREF crExpected = crPicture == kKey ? kFace : crPicture;
            EXPECT_EQ(target.At(x, y), crExpected) << "at " << x << "," << y;
        }
    }
    EXPECT_EQ(target.dc.GetBkColor(), Rgb(1, 2, 3));
    EXPECT_EQ(target.dc.GetTextColor(), Rgb(4, 5, 6));
}

TEST(GdiTransparentBitmap, WithoutABitmapDrawsNothing) {
    GdiCanvas target(3, 3, kFace);
    CCISBitmap empty;
    EXPECT_EQ(empty.Width(), 0);
    empty.DrawTransparent(&target.dc, 0, 0, kKey);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(target.At(x, y), kFace);
        }
    }
}

// Drawing lands in the surface in the target's coordinates, reaches the target only when the
// surface goes, and what is never drawn comes out in the target's background colour.
TEST(GdiOffscreenSurface, ComposesOffScreenAndCopiesTheClipBoxOnce) {
    GdiCanvas target(20, 4, Rgb(9, 9, 9));
    target.dc.IntersectClipRect({10, 0, 20, 4});
    target.dc.SetBkColor(Rgb(200, 100, 50));
    {
        CMemDC memDC(&target.dc);
        memDC.FillSolidRect({10, 1, 12, 2}, Rgb(0, 0, 255));
        memDC.FillSolidRect({0, 0, 10, 4}, Rgb(0, 255, 0)); // outside the clip box: lost
        EXPECT_EQ(target.At(10, 1), Rgb(9, 9, 9)) << "drawn through before the end";
    }
    EXPECT_EQ(target.At(10, 1), Rgb(0, 0, 255));
    EXPECT_EQ(target.At(11, 1), Rgb(0, 0, 255));
    EXPECT_EQ(target.At(12, 1), Rgb(200, 100, 50));
    EXPECT_EQ(target.At(19, 3), Rgb(200, 100, 50));
    EXPECT_EQ(target.At(9, 1), Rgb(9, 9, 9));
}

// The bar's window, here a bitmap of the bar's size.
class CBitmapWindow : public IProgressWindow {
public:
    explicit CBitmapWindow(GdiCanvas& canvas, int nWidth, int nHeight)
        : m_canvas(canvas), m_rcClient(0, 0, nWidth, nHeight) {}
    void SendProgressMessage(ProgressMsg, std::uintptr_t, std::intptr_t) override {}
    CRect GetClientRect() const override { return m_rcClient; }
    std::unique_ptr<CDC> GetDC() override {
        auto pDC = std::make_unique<CDC>();
        pDC->CreateCompatibleDC(nullptr);
        pDC->SelectObject(&m_canvas.bitmap);
        return pDC;
    }
    void Invalidate() override {}

private:
    GdiCanvas& m_canvas;
    CRect m_rcClient;
};

// With 2 pixels per band every band shows: band i is Rgb(255 - i, 0, i); half the range fills
// half the bar, the rest is the button face.
TEST(GdiGradientBar, PaintsTheBandsUpToTheFilledWidth) {
    GdiCanvas screen(510, 6, Rgb(255, 255, 255));
    CBitmapWindow window(screen, 510, 6);
    CGradientProgressCtrl bar(window, kFace);
    bar.SetRange(0, 100);
    bar.SetPos(50);
    bar.OnPaint(&screen.dc);

    for (int x = 0; x < 256; ++x) {
        const auto i = static_cast<std::uint8_t>(x / 2);
        ASSERT_EQ(screen.At(x, 3), Rgb(static_cast<std::uint8_t>(255 - i), 0, i)) << x;
    }
    EXPECT_EQ(screen.At(256, 3), kFace);
    EXPECT_EQ(screen.At(509, 0), kFace);

    // Out of range nothing is painted: the picture stays.
    bar.SetPos(101);
    screen.dc.FillSolidRect({0, 0, 510, 6}, Rgb(1, 1, 1));
    bar.OnPaint(&screen.dc);
    EXPECT_EQ(screen.At(0, 0), Rgb(1, 1, 1));
}

} // namespace
} // namespace orvane::test
