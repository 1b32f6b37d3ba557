/*
 * Implements CDC on the DeviceContext it owns. Without a context, the setters change nothing and
 * the getters give 0 colours, the opaque mode or the origin (0, 0). Each drawing call moves its
 * logical rectangle by the window origin into pixels and cuts it to DeviceClip, so only pixels
 * inside both the selected bitmap and the clip are written.
 */
#include "controls/bitmap.h"
#include "controls/dc.h"
#include "controls/qt/device_context.h"

#include <QPainter>

namespace orvane {

namespace {

// A monochrome surface keeps a colour as white when it is light, as black otherwise.
int MonochromeIndex(COLORREF crColour) {
    const int nSum = RedOf(crColour) + GreenOf(crColour) + BlueOf(crColour);
    // The threshold is an average of 128 per channel: a sum of 685 (236, 233, 216) gives white,
    // 383 (128, 128, 127) black.
    return nSum >= 3 * 128 ? 1 : 0;
}

} // namespace

CRect DeviceClip(const CDC& dc) {
    const DeviceContext* pContext = dc.m_hDC;
    if (pContext == nullptr || pContext->pBitmap == nullptr || pContext->pBitmap->IsNull()) {
        return {};
    }
    const QImage& image = ImageOf(*pContext->pBitmap);
    const CRect rcBitmap{0, 0, image.width(), image.height()};
    // The stored clip is already in pixels, so it only needs cutting to the bitmap's bounds.
    return pContext->rcClip ? pContext->rcClip->Intersect(rcBitmap) : rcBitmap;
}

CRect ToDevice(const CDC& dc, const CRect& rc) {
    const CPoint ptOrg = dc.GetWindowOrg();
    return rc.Offset(-ptOrg.x, -ptOrg.y);
}

bool CDC::CreateCompatibleDC(CDC* /*pDC*/) {
    // pDC is not read: any old context is deleted and a new one starts with DeviceContext's
    // defaults.
    DeleteDC();
    m_hDC = new DeviceContext;
    return true;
}

void CDC::DeleteDC() {
    delete m_hDC;
    m_hDC = nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (m_hDC == nullptr) {
        return nullptr;
    }
    CBitmap* pOld = m_hDC->pBitmap;
    // The context only points at the bitmap; the caller keeps owning both the new and the returned
    // one.
    m_hDC->pBitmap = pBitmap;
    return pOld;
}

CBitmap* CDC::GetCurrentBitmap() const {
    return m_hDC != nullptr ? m_hDC->pBitmap : nullptr;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    if (m_hDC == nullptr) {
        return {};
    }
    const CPoint ptOld = m_hDC->ptWindowOrg;
    m_hDC->ptWindowOrg = CPoint{x, y};
    return ptOld;
}

CPoint CDC::GetWindowOrg() const {
    return m_hDC != nullptr ? m_hDC->ptWindowOrg : CPoint();
}

void CDC::GetClipBox(CRect* pRect) const {
    const CPoint ptOrg = GetWindowOrg();
    // Adds the origin back to get logical coordinates: origin (10, 20) and pixel clip (0, 0, 50,
    // 30) give (10, 20, 60, 50).
    const CRect rcDevice = DeviceClip(*this);
    *pRect = rcDevice.IsRectEmpty() ? CRect{} : rcDevice.Offset(ptOrg.x, ptOrg.y);
}

void CDC::IntersectClipRect(const CRect& rc) {
    if (m_hDC == nullptr) {
        return;
    }
    // Converted with the origin as it is now and stored in pixels, so a later SetWindowOrg does
    // not move the clip.
    const CRect rcDevice = ToDevice(*this, rc);
    m_hDC->rcClip = m_hDC->rcClip ? m_hDC->rcClip->Intersect(rcDevice) : rcDevice;
}

COLORREF CDC::SetBkColor(COLORREF crColour) {
    if (m_hDC == nullptr) {
        return 0;
    }
    const COLORREF crOld = m_hDC->crBk;
    m_hDC->crBk = crColour;
    return crOld;
}

COLORREF CDC::GetBkColor() const {
    return m_hDC != nullptr ? m_hDC->crBk : 0;
}

COLORREF CDC::SetTextColor(COLORREF crColour) {
    if (m_hDC == nullptr) {
        return 0;
    }
    const COLORREF crOld = m_hDC->crText;
    m_hDC->crText = crColour;
    return crOld;
}

COLORREF CDC::GetTextColor() const {
    return m_hDC != nullptr ? m_hDC->crText : 0;
}

BkMode CDC::SetBkMode(BkMode mode) {
    if (m_hDC == nullptr) {
        return BkMode::Opaque;
    }
    const BkMode old = m_hDC->bkMode;
    m_hDC->bkMode = mode;
    return old;
}

BkMode CDC::GetBkMode() const {
    return m_hDC != nullptr ? m_hDC->bkMode : BkMode::Opaque;
}

void CDC::FillSolidRect(const CRect& rc, COLORREF crColour) {
    const CRect rcFill = ToDevice(*this, rc).Intersect(DeviceClip(*this));
    if (rcFill.IsRectEmpty()) {
        return;
    }
    // A non-empty rcFill means a context with a non-null bitmap exists, since DeviceClip is empty
    // otherwise.
    QImage& image = ImageOf(*m_hDC->pBitmap);
    if (image.format() == QImage::Format_Mono) {
        const int nIndex = MonochromeIndex(crColour);
        for (int y = rcFill.top; y < rcFill.bottom; ++y) {
            for (int x = rcFill.left; x < rcFill.right; ++x) {
                image.setPixel(x, y, static_cast<unsigned>(nIndex));
            }
        }
        return;
    }
    const QRgb rgb = ToQRgb(crColour);
    for (int y = rcFill.top; y < rcFill.bottom; ++y) {
        QRgb* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(pLine + rcFill.left, pLine + rcFill.right, rgb);
    }
}

int CDC::DrawTextInRect(const std::string& strUtf8, const CRect& rc, unsigned nFormat) {
    const QString strText = QString::fromStdString(strUtf8);
    const CRect rcClip = DeviceClip(*this);
    // Text is never drawn on monochrome bitmaps; the non-empty clip checked first guarantees a
    // context and a bitmap.
    if (rcClip.IsRectEmpty() || m_hDC->pBitmap->IsMonochrome()) {
        return 0;
    }
    int nFlags = (nFormat & kTextCenter) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    if ((nFormat & kTextSingleLine) != 0) {
        nFlags |= Qt::TextSingleLine;
        nFlags |= (nFormat & kTextVCenter) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
    } else {
        // Without kTextSingleLine the text wraps from the top and kTextVCenter is ignored.
        nFlags |= Qt::AlignTop | Qt::TextWordWrap;
    }

    QPainter painter(&ImageOf(*m_hDC->pBitmap));
    painter.setClipRect(ToQRect(rcClip));
    painter.setFont(m_hDC->font);
    const QRect rcText = ToQRect(ToDevice(*this, rc));
    if (m_hDC->bkMode == BkMode::Opaque) {
        // The opaque box covers only the text's bounding rectangle, not all of rc.
        painter.fillRect(painter.boundingRect(rcText, nFlags, strText),
                         QColor(ToQRgb(m_hDC->crBk)));
    }
    painter.setPen(QColor(ToQRgb(m_hDC->crText)));
    QRect rcDrawn;
    painter.drawText(rcText, nFlags, strText, &rcDrawn);
    return rcDrawn.height();
}

} // namespace orvane
