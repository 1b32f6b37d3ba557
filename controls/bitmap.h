#pragma once

#include <memory>

namespace orvane {

class CDC;
// What a bitmap holds on the platform's drawing layer: a picture of our own (qt/) or a GDI
// bitmap (win32/).
struct BitmapData;

// A bitmap that drawing contexts draw into: either colour or monochrome (1 bit per pixel,
// 1 = white, 0 = black). An empty bitmap holds no picture; the picture goes with the object.
class CBitmap {
public:
    CBitmap();
    virtual ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // A bitmap in the format of the one selected into pDC: monochrome when that one is
    // monochrome, colour otherwise (also when pDC holds none).
    bool CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // One plane of 1 bit per pixel gives a monochrome bitmap, one plane of 32 bits a colour
    // one; other layouts are not offered. The pixels start black.
    bool CreateBitmap(int nWidth, int nHeight, unsigned nPlanes, unsigned nBitcount);
    void DeleteObject();

    bool IsNull() const;
    bool IsMonochrome() const;
    // The size in pixels, read from the bitmap itself; 0 by 0 without one.
    int BitmapWidth() const;
    int BitmapHeight() const;

    BitmapData& Data() { return *m_pData; }
    const BitmapData& Data() const { return *m_pData; }

private:
    std::unique_ptr<BitmapData> m_pData;
};

} // namespace orvane
