/*
 * Places a plain-text label at its template rectangle and then enlarges it until the text fits in
 * the label's own font. AddStaticText sets the format, wrapping and top alignment before the
 * geometry, so that NeededRect measures with the same flags and contents rectangle the label lays
 * out with; GrowToText only ever enlarges the rectangle.
 */
#include "app/qt/static_text.h"

#include <QFontMetrics>
#include <QLabel>

namespace orvane {

namespace {

// The rectangle the text needs in the label's font, laid out as the label lays it out.
QRect NeededRect(const QLabel& label) {
    // Alignment and word wrap become boundingRect's flags, so a wrapping text breaks its lines at
    // the contents rectangle's width.
    const int nFlags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label.font()).boundingRect(label.contentsRect(), nFlags, label.text());
}

void GrowToText(QLabel& label) {
    const QRect rcNeeded = NeededRect(label);
    QRect rc = label.geometry();
    if (label.wordWrap()) {
        // A wrapping text keeps its width and only gets taller, never shorter than the template.
        rc.setHeight(std::max(rc.height(), rcNeeded.height()));
    } else if (rcNeeded.width() > rc.width()) {
        const int nExtra = rcNeeded.width() - rc.width();
        if (label.alignment() & Qt::AlignRight) {
            rc.setLeft(rc.left() - nExtra);
        } else if (label.alignment() & Qt::AlignHCenter) {
            // The extra width is split between both sides, the odd pixel going right: 5 extra
            // moves the left edge 2 left and the right edge 3 right.
            rc.adjust(-nExtra / 2, 0, nExtra - nExtra / 2, 0);
        } else {
            rc.setRight(rc.right() + nExtra);
        }
    }
    label.setGeometry(rc);
}

} // namespace

QLabel* AddStaticText(QWidget* pParent, const QString& strText, const QRect& rect,
                      Qt::Alignment alignment, bool bWrap) {
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(bWrap);
    pLabel->setAlignment(alignment | Qt::AlignTop);
    pLabel->setGeometry(rect);
    GrowToText(*pLabel);
    return pLabel;
}

} // namespace orvane
