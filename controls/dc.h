#pragma once

#include "controls/brush.h"
#include "controls/colorref.h"
#include "controls/rect.h"

#include <cstdint>
#include <string>

namespace orvane {

class CBitmap;

// Raster operations of CDC::BitBlt, applied bitwise to the pixel values (s source, d target);
// the values are the platform's.
enum class RasterOp : std::uint32_t {
    SrcCopy = 0x00CC0020,   // d = s
    SrcInvert = 0x00660046, // d = d XOR s
    SrcAnd = 0x008800C6,    // d = d AND s
};

// Background modes: whether text is drawn on a box of the background colour.
enum class BkMode { Transparent = 1, Opaque = 2 };

// Text layout flags of CDC::DrawTextInRect, with the platform's values.
inline constexpr unsigned kTextCenter = 0x01;
inline constexpr unsigned kTextVCenter = 0x04; // only together with kTextSingleLine
inline constexpr unsigned kTextSingleLine = 0x20;

// The state behind a drawing context, as the platform's drawing layer keeps it.
struct DeviceContext;
using DcHandle = DeviceContext*;

// A drawing context: draws into the bitmap selected into it (or onto a window), in logical
// coordinates that the window origin shifts onto pixels, limited to its clip rectangle. It owns
// its context (m_hDC) and deletes it when destroyed; whoever borrows another context's handle
// sets m_hDC back to null before that.
//
// Everything drawn goes through these operations, which each platform implements on its own
// drawing layer (qt/dc_qt.cpp, win32/dc_gdi.cpp); the drawing controls are written once over
// them.
class CDC {
public:
    CDC() = default;
    virtual ~CDC() { DeleteDC(); }
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    DcHandle m_hDC = nullptr;
    // Set for a context that prints: such a target is drawn on directly, never off screen.
    bool m_bPrinting = false;

    // A fresh memory context compatible with pDC (or with the screen, for nullptr): no bitmap,
    // white background, black text, origin (0, 0), no clip.
    bool CreateCompatibleDC(CDC* pDC);
    void DeleteDC();

    // Selects a bitmap (or, with nullptr, the context's own empty one) and returns the one it
    // replaces.
    CBitmap* SelectObject(CBitmap* pBitmap);
    CBitmap* GetCurrentBitmap() const;

    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const;

    // The part of the surface that drawing can reach, in logical coordinates.
    void GetClipBox(CRect* pRect) const;
    // Narrows drawing to the given logical rectangle.
    void IntersectClipRect(const CRect& rc);

    COLORREF SetBkColor(COLORREF crColour);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF crColour);
    COLORREF GetTextColor() const;
    BkMode SetBkMode(BkMode mode);
    BkMode GetBkMode() const;

    void FillSolidRect(const CRect& rc, COLORREF crColour);
    void FillRect(const CRect& rc, const CBrush* pBrush) {
        if (pBrush != nullptr && pBrush->IsCreated()) {
            FillSolidRect(rc, pBrush->Colour());
        }
    }
    // Copies nWidth x nHeight pixels from pSrcDC at (xSrc, ySrc) to (x, y), combining them with
    // rop. Between colour and monochrome the pixels convert as the platform does: a colour
    // pixel becomes 1 when it equals the source's background colour and 0 otherwise; a 1
    // becomes the target's background colour, a 0 its text colour.
    bool BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                RasterOp rop);
    // Draws UTF-8 text in the text colour into rc (kTextCenter, kTextVCenter with
    // kTextSingleLine; left and top otherwise), on a box of the background colour in opaque
    // mode. Returns the height of the text, 0 when nothing could be drawn.
    int DrawTextInRect(const std::string& strText, const CRect& rc, unsigned nFormat);
};

} // namespace orvane
