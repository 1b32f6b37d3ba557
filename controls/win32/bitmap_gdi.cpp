/*
 * Implements CBitmap over a GDI bitmap handle kept in BitmapData. Each creation first deletes any
 * handle the object held, fills a new bitmap black, and reports success by whether a handle now
 * exists. Size and depth queries read the handle's BITMAP description.
 */
#include "controls/bitmap.h"
#include "controls/dc.h"
#include "controls/win32/device_context.h"

namespace orvane {

namespace {

// A null handle yields an all-zero description, so width, height and IsMonochrome come out as 0, 0
// and false.
BITMAP Describe(HBITMAP hBitmap) {
    BITMAP description{};
    if (hBitmap != nullptr) {
        ::GetObjectW(hBitmap, sizeof description, &description);
    }
    return description;
}

// New GDI bitmaps have no defined contents; ours start black, as on every drawing layer.
void FillBlack(HBITMAP hBitmap) {
    HDC hdc = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    const BITMAP description = Describe(hBitmap);
    ::PatBlt(hdc, 0, 0, description.bmWidth, description.bmHeight, BLACKNESS);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
}

} // namespace

CBitmap::CBitmap() : m_pData(std::make_unique<BitmapData>()) {}

CBitmap::~CBitmap() {
    DeleteObject();
}

bool CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    DeleteObject();
    HDC hdc = pDC != nullptr && pDC->m_hDC != nullptr ? pDC->m_hDC->hdc : nullptr;
    // Without a usable context, the bitmap is made compatible with the screen, whose context is
    // borrowed only for this call.
    HDC hScreen = hdc == nullptr ? ::GetDC(nullptr) : nullptr;
    m_pData->hBitmap = ::CreateCompatibleBitmap(hdc != nullptr ? hdc : hScreen, nWidth, nHeight);
    if (hScreen != nullptr) {
        ::ReleaseDC(nullptr, hScreen);
    }
    if (m_pData->hBitmap != nullptr) {
        FillBlack(m_pData->hBitmap);
    }
    return m_pData->hBitmap != nullptr;
}

bool CBitmap::CreateBitmap(int nWidth, int nHeight, unsigned nPlanes, unsigned nBitcount) {
    DeleteObject();
    // Only one plane of 1 or 32 bits is accepted; any other request fails after the old bitmap has
    // already been deleted.
    if (nPlanes != 1 || (nBitcount != 1 && nBitcount != 32)) {
        return false;
    }
    m_pData->hBitmap = ::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, nullptr);
    if (m_pData->hBitmap != nullptr) {
        FillBlack(m_pData->hBitmap);
    }
    return m_pData->hBitmap != nullptr;
}

void CBitmap::DeleteObject() {
    if (m_pData->hBitmap != nullptr) {
        ::DeleteObject(m_pData->hBitmap);
        m_pData->hBitmap = nullptr;
    }
}

bool CBitmap::IsNull() const {
    return m_pData->hBitmap == nullptr;
}

bool CBitmap::IsMonochrome() const {
    const BITMAP description = Describe(m_pData->hBitmap);
    return description.bmPlanes == 1 && description.bmBitsPixel == 1;
}

int CBitmap::BitmapWidth() const {
    return Describe(m_pData->hBitmap).bmWidth;
}

int CBitmap::BitmapHeight() const {
    return Describe(m_pData->hBitmap).bmHeight;
}

// Any bitmap the object held is deleted before it takes over hBitmap.
void AttachBitmap(CBitmap& bitmap, HBITMAP hBitmap) {
    bitmap.DeleteObject();
    bitmap.Data().hBitmap = hBitmap;
}

} // namespace orvane
