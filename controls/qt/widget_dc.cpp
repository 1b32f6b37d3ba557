/*
 * Gives painting code a memory context over an area of a widget, filled with the widget's
 * background colour and shifted by SetWindowOrg so that client coordinates land on the right
 * pixels; the destructor copies the finished picture onto the widget.
 */
#include "controls/qt/widget_dc.h"

#include "controls/qt/device_context.h"

#include <QPainter>
#include <QWidget>

namespace orvane {

CWidgetDC::CWidgetDC(QWidget* pWidget) : CWidgetDC(pWidget, FromQRect(pWidget->rect())) {}

CWidgetDC::CWidgetDC(QWidget* pWidget, const CRect& rcArea) : m_pWidget(pWidget), m_rcArea(rcArea) {
    CreateCompatibleDC(nullptr);
    m_bmpFace.CreateBitmap(rcArea.Width(), rcArea.Height(), 1, 32);
    m_pOldBitmap = SelectObject(&m_bmpFace);
    SetWindowOrg(rcArea.left, rcArea.top);
    FillSolidRect(rcArea, FromQRgb(pWidget->palette().color(pWidget->backgroundRole()).rgb()));
}

CWidgetDC::~CWidgetDC() {
    // The bitmap is taken out of the context before its image is copied.
    SelectObject(m_pOldBitmap);
    if (!m_bmpFace.IsNull()) {
        QPainter painter(m_pWidget);
        painter.drawImage(QPoint(m_rcArea.left, m_rcArea.top), ImageOf(m_bmpFace));
    }
}

} // namespace orvane
