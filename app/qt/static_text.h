#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace orvane {

// A static text of a dialog template: plain text at its template rectangle, aligned to the top.
// A wrapping text breaks its lines at the rectangle's width.
//
// The templates were measured for the platform's own dialog font; a text that needs more room
// in the font at hand gets it rather than being cut: a single line grows in width (away from
// the side it is aligned to), a wrapping text grows downwards.
QLabel* AddStaticText(QWidget* pParent, const QString& strText, const QRect& rect,
                      Qt::Alignment alignment = Qt::AlignLeft, bool bWrap = false);

} // namespace orvane
