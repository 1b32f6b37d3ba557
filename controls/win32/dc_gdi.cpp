/*
 * Implements CDC over a heap DeviceContext that wraps an HDC. Memory contexts made by
 * CreateCompatibleDC own their HDC. Paint and client contexts borrow theirs from BeginPaint or
 * GetDC and hand it back in their destructors, after DeleteDC has put the original bitmap back.
 * Each drawing method does nothing, and returns a neutral value, when no context exists.
 * SelectObject saves the context's own bitmap at the first real swap, so that selecting nullptr or
 * deleting the context restores it.
 */
#include "controls/bitmap.h"
#include "controls/dc.h"
#include "controls/win32/device_context.h"
#include "convert/wide_string_win32.h"

namespace orvane {

namespace {

// Wraps hdc without owning it; a caller that created the HDC sets bOwnsDc itself.
DeviceContext* Borrow(HDC hdc) {
    auto* pContext = new DeviceContext;
    pContext->hdc = hdc;
    return pContext;
}

} // namespace

bool CDC::CreateCompatibleDC(CDC* pDC) {
    // An earlier context is released first, so calling this again replaces it.
    DeleteDC();
    HDC hdc =
        ::CreateCompatibleDC(pDC != nullptr && pDC->m_hDC != nullptr ? pDC->m_hDC->hdc : nullptr);
    if (hdc == nullptr) {
        return false;
    }
    m_hDC = Borrow(hdc);
    m_hDC->bOwnsDc = true;
    return true;
}

void CDC::DeleteDC() {
    if (m_hDC == nullptr) {
        return;
    }
    // The original bitmap goes back in before deletion, because GDI will not delete a bitmap that
    // is still selected into a context.
    if (m_hDC->hOriginalBitmap != nullptr) {
        ::SelectObject(m_hDC->hdc, m_hDC->hOriginalBitmap);
    }
    if (m_hDC->bOwnsDc) {
        ::DeleteDC(m_hDC->hdc);
    }
    delete m_hDC;
    m_hDC = nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (m_hDC == nullptr) {
        return nullptr;
    }
    // nullptr asks for the context's own bitmap; if that was never saved, no GDI call is made and
    // only pBitmap is cleared.
    HGDIOBJ hSelect = pBitmap != nullptr ? pBitmap->Data().hBitmap : m_hDC->hOriginalBitmap;
    if (hSelect != nullptr) {
        const HGDIOBJ hOld = ::SelectObject(m_hDC->hdc, hSelect);
        // Only the first swap returns the context's own bitmap; later swaps would return one of
        // ours.
        if (m_hDC->hOriginalBitmap == nullptr) {
            m_hDC->hOriginalBitmap = hOld;
        }
    }
    // The result is our previously selected CBitmap, not the GDI handle, so it is nullptr at the
    // first selection.
    CBitmap* pOld = m_hDC->pBitmap;
    m_hDC->pBitmap = pBitmap;
    return pOld;
}

CBitmap* CDC::GetCurrentBitmap() const {
    return m_hDC != nullptr ? m_hDC->pBitmap : nullptr;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    POINT ptOld{};
    if (m_hDC != nullptr) {
        ::SetWindowOrgEx(m_hDC->hdc, x, y, &ptOld);
    }
    return {ptOld.x, ptOld.y};
}

CPoint CDC::GetWindowOrg() const {
    POINT pt{};
    if (m_hDC != nullptr) {
        ::GetWindowOrgEx(m_hDC->hdc, &pt);
    }
    return {pt.x, pt.y};
}

void CDC::GetClipBox(CRect* pRect) const {
    RECT rc{};
    if (m_hDC != nullptr) {
        ::GetClipBox(m_hDC->hdc, &rc);
    }
    *pRect = CRect(rc.left, rc.top, rc.right, rc.bottom);
}

void CDC::IntersectClipRect(const CRect& rc) {
    if (m_hDC != nullptr) {
        ::IntersectClipRect(m_hDC->hdc, rc.left, rc.top, rc.right, rc.bottom);
    }
}

COLORREF CDC::SetBkColor(COLORREF crColour) {
    return m_hDC != nullptr ? ::SetBkColor(m_hDC->hdc, crColour) : 0;
}

COLORREF CDC::GetBkColor() const {
    return m_hDC != nullptr ? ::GetBkColor(m_hDC->hdc) : 0;
}

COLORREF CDC::SetTextColor(COLORREF crColour) {
    return m_hDC != nullptr ? ::SetTextColor(m_hDC->hdc, crColour) : 0;
}

COLORREF CDC::GetTextColor() const {
    return m_hDC != nullptr ? ::GetTextColor(m_hDC->hdc) : 0;
}

BkMode CDC::SetBkMode(BkMode mode) {
    if (m_hDC == nullptr) {
        return BkMode::Opaque;
    }
    const int nOld = ::SetBkMode(m_hDC->hdc, mode == BkMode::Transparent ? TRANSPARENT : OPAQUE);
    return nOld == TRANSPARENT ? BkMode::Transparent : BkMode::Opaque;
}

BkMode CDC::GetBkMode() const {
    return m_hDC != nullptr && ::GetBkMode(m_hDC->hdc) == TRANSPARENT ? BkMode::Transparent
                                                                      : BkMode::Opaque;
}

void CDC::FillSolidRect(const CRect& rc, COLORREF crColour) {
    if (m_hDC == nullptr) {
        return;
    }
    // A brush of its own, so that the context's background colour stays as it was.
    HBRUSH hBrush = ::CreateSolidBrush(crColour);
    const RECT rect{rc.left, rc.top, rc.right, rc.bottom};
    ::FillRect(m_hDC->hdc, &rect, hBrush);
    ::DeleteObject(hBrush);
}

bool CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 RasterOp rop) {
    if (m_hDC == nullptr || pSrcDC == nullptr || pSrcDC->m_hDC == nullptr) {
        return false;
    }
    return ::BitBlt(m_hDC->hdc, x, y, nWidth, nHeight, pSrcDC->m_hDC->hdc, xSrc, ySrc,
                    static_cast<DWORD>(rop)) != FALSE;
}

int CDC::DrawTextInRect(const std::string& strText, const CRect& rc, unsigned nFormat) {
    if (m_hDC == nullptr) {
        return 0;
    }
    std::wstring text = WidenUtf8(strText);
    RECT rect{rc.left, rc.top, rc.right, rc.bottom};
    // Word wrapping is added unless the caller asked for a single line.
    const UINT nFlags = (nFormat & kTextSingleLine) != 0 ? nFormat : nFormat | DT_WORDBREAK;
    return ::DrawTextW(m_hDC->hdc, text.data(), static_cast<int>(text.size()), &rect, nFlags);
}

CPaintDC::CPaintDC(HWND hWnd) : m_hWnd(hWnd) {
    // The borrowed context is not owned, so the destructor's DeleteDC only restores the bitmap and
    // frees the wrapper before EndPaint.
    m_hDC = Borrow(::BeginPaint(hWnd, &m_paint));
}

CPaintDC::~CPaintDC() {
    DeleteDC();
    ::EndPaint(m_hWnd, &m_paint);
}

CClientDC::CClientDC(HWND hWnd) : m_hWnd(hWnd) {
    m_hDC = Borrow(::GetDC(hWnd));
}

CClientDC::~CClientDC() {
    // The handle is read first because DeleteDC frees the wrapper that holds it.
    HDC hdc = m_hDC->hdc;
    DeleteDC();
    ::ReleaseDC(m_hWnd, hdc);
}

} // namespace orvane
