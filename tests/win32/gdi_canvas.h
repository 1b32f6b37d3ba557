#pragma once

#include "controls/bitmap.h"
#include "controls/colorref.h"
#include "controls/dc.h"
#include "controls/win32/device_context.h"

namespace orvane::test {

// A bitmap filled with one colour and a memory context over it, on real GDI: the target of a
// test.
struct GdiCanvas {
    CBitmap bitmap;
    CDC dc;

    GdiCanvas(int nWidth, int nHeight, COLORREF crFill) {
        bitmap.CreateBitmap(nWidth, nHeight, 1, 32);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect({0, 0, nWidth, nHeight}, crFill);
    }
    ~GdiCanvas() { dc.SelectObject(nullptr); }
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    COLORREF At(int x, int y) const {
        return static_cast<COLORREF>(::GetPixel(dc.m_hDC->hdc, x, y));
    }
    void Set(int x, int y, COLORREF cr) { ::SetPixelV(dc.m_hDC->hdc, x, y, cr); }
};

} // namespace orvane::test
