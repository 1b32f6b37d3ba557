#pragma once

#include "controls/bitmap.h"
#include "controls/colorref.h"
#include "controls/dc.h"
#include "controls/rect.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <optional>

namespace orvane {

// Our drawing layer on Qt's raster images: a bitmap is a QImage (32 bits per pixel, of which 24
// carry the colour, or 1 bit per pixel), a drawing context the state below.

struct BitmapData {
    QImage image;
};

struct DeviceContext {
    CBitmap* pBitmap = nullptr;
    CPoint ptWindowOrg;          // the logical point that lands on pixel (0, 0)
    std::optional<CRect> rcClip; // in pixels; none means the whole bitmap
    COLORREF crBk = Rgb(255, 255, 255);
    COLORREF crText = Rgb(0, 0, 0);
    BkMode bkMode = BkMode::Opaque;
    QFont font; // the application's font
};

// Qt keeps colours as 0xAARRGGBB; pictures are opaque, so alpha is always full.
constexpr QRgb ToQRgb(COLORREF cr) {
    return qRgb(RedOf(cr), GreenOf(cr), BlueOf(cr));
}
constexpr COLORREF FromQRgb(QRgb rgb) {
    return Rgb(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
               static_cast<std::uint8_t>(qBlue(rgb)));
}

inline QRect ToQRect(const CRect& rc) {
    return {rc.left, rc.top, rc.Width(), rc.Height()};
}
inline CRect FromQRect(const QRect& rc) {
    return {rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()};
}

// The pixels of dc's bitmap that drawing can reach; empty without a bitmap.
CRect DeviceClip(const CDC& dc);
// A logical rectangle of dc in pixels of its bitmap.
CRect ToDevice(const CDC& dc, const CRect& rc);

// The picture a bitmap holds.
inline QImage& ImageOf(CBitmap& bitmap) {
    return bitmap.Data().image;
}
inline const QImage& ImageOf(const CBitmap& bitmap) {
    return bitmap.Data().image;
}

// Takes over a loaded picture as a colour bitmap.
bool AttachImage(CBitmap& bitmap, const QImage& image);
// Loads a picture from a file or a Qt resource path (":/...").
bool LoadImageFile(CBitmap& bitmap, const QString& strPath);

} // namespace orvane
