/*
 * Holds each CBitmap's pixels in a QImage, either 1 bit per pixel with a two-entry colour table or
 * 32-bit RGB; a null image means no bitmap. The size and format queries read that image, and
 * loaded pictures always arrive as 32-bit colour.
 */
#include "controls/bitmap.h"
#include "controls/dc.h"
#include "controls/qt/device_context.h"

#include <QColor>

namespace orvane {

namespace {

QImage MakeMonochrome(int nWidth, int nHeight) {
    QImage image(nWidth, nHeight, QImage::Format_Mono);
    // Index 1 is white so that a set bit reads as white, as monochrome transfers expect.
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Index 0, so a new monochrome bitmap starts all black.
    image.fill(0);
    return image;
}

QImage MakeColour(int nWidth, int nHeight) {
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

CBitmap::CBitmap() : m_pData(std::make_unique<BitmapData>()) {}

CBitmap::~CBitmap() = default;

bool CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    // Monochrome only when pDC has a monochrome bitmap selected; a null pDC, or one with no bitmap
    // selected, gives a colour bitmap.
    const CBitmap* pSelected = pDC != nullptr ? pDC->GetCurrentBitmap() : nullptr;
    const bool bMonochrome = pSelected != nullptr && pSelected->IsMonochrome();
    m_pData->image = bMonochrome ? MakeMonochrome(nWidth, nHeight) : MakeColour(nWidth, nHeight);
    return !m_pData->image.isNull();
}

bool CBitmap::CreateBitmap(int nWidth, int nHeight, unsigned nPlanes, unsigned nBitcount) {
    // Any other layout leaves the bitmap empty and returns false.
    if (nPlanes != 1 || (nBitcount != 1 && nBitcount != 32)) {
        m_pData->image = QImage();
        return false;
    }
    m_pData->image = nBitcount == 1 ? MakeMonochrome(nWidth, nHeight) : MakeColour(nWidth, nHeight);
    return !m_pData->image.isNull();
}

void CBitmap::DeleteObject() {
    m_pData->image = QImage();
}

bool CBitmap::IsNull() const {
    return m_pData->image.isNull();
}

bool CBitmap::IsMonochrome() const {
    return m_pData->image.format() == QImage::Format_Mono;
}

int CBitmap::BitmapWidth() const {
    return m_pData->image.width();
}

int CBitmap::BitmapHeight() const {
    return m_pData->image.height();
}

bool AttachImage(CBitmap& bitmap, const QImage& image) {
    // Converting to 32-bit RGB lets BitBlt and FillSolidRect read every scan line as QRgb values;
    // a picture that failed to load stays null and gives false.
    ImageOf(bitmap) = image.convertToFormat(QImage::Format_RGB32);
    return !bitmap.IsNull();
}

bool LoadImageFile(CBitmap& bitmap, const QString& strPath) {
    return AttachImage(bitmap, QImage(strPath));
}

} // namespace orvane
