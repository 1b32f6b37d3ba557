/*
 * Hosts the gradient bar in a Qt widget by answering the bar's window requests against an
 * off-screen picture. GetDC and OnPaint both hand the bar a context on ScreenBitmap, which is
 * resized to the contents rectangle before each use. paintEvent paints into that picture first and
 * then copies it onto the widget, inside the optional one-pixel frame. Progress messages are only
 * recorded; SetRange, SetPos and StepIt also call repaint(), so the paint has finished before
 * SendProgressMessage returns.
 */
#include "controls/qt/qt_gradient_progress_ctrl.h"

#include "controls/dc.h"
#include "controls/qt/device_context.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace orvane {

namespace {

// A drawing context on the bar's picture of its client area, as fresh as a paint context:
// white background, black text, opaque text boxes.
class CScreenDC : public CDC {
public:
    // The bitmap is taken by reference and only selected, so it must outlive this context.
    explicit CScreenDC(CBitmap& bmpScreen) {
        CreateCompatibleDC(nullptr);
        SelectObject(&bmpScreen);
    }
    ~CScreenDC() override { SelectObject(nullptr); }
    CScreenDC(const CScreenDC&) = delete;
    CScreenDC& operator=(const CScreenDC&) = delete;
};

// With no parent, the application palette gives the colour, so a bar made before it has a parent
// still gets a palette colour.
COLORREF ButtonFace(const QWidget* pParent) {
    const QPalette palette = pParent ? pParent->palette() : QApplication::palette();
    return FromQRgb(palette.color(QPalette::Active, QPalette::Button).rgb());
}

} // namespace

CQtGradientProgressCtrl::CQtGradientProgressCtrl(QWidget* pParent)
    : QWidget(pParent), CGradientProgressCtrl(*this, ButtonFace(pParent)) {
    // The paint event covers the whole widget itself; Qt must not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

CQtGradientProgressCtrl::~CQtGradientProgressCtrl() = default;

// The margin shrinks contentsRect, and with it GetClientRect and the picture, by one pixel on each
// side, and paintEvent draws the frame in that margin; for example, a 102×14 widget with a border
// gets a 100×12 client area.
void CQtGradientProgressCtrl::SetBorder(bool bBorder) {
    m_bBorder = bBorder;
    const int nMargin = bBorder ? 1 : 0;
    setContentsMargins(nMargin, nMargin, nMargin, nMargin);
}

CRect CQtGradientProgressCtrl::GetClientRect() const {
    const QRect rcContents = contentsRect();
    // The origin is 0,0 because the picture is addressed from its own corner; max keeps the size
    // from going negative when the margins are wider than the widget.
    return {0, 0, std::max(rcContents.width(), 0), std::max(rcContents.height(), 0)};
}

void CQtGradientProgressCtrl::OnPaint() {
    CScreenDC dc(ScreenBitmap());
    OnPaint(&dc);
}

const QImage& CQtGradientProgressCtrl::Screen() {
    return ImageOf(ScreenBitmap());
}

// OnPaint runs first, so the picture is current and sized to contentsRect before it is copied.
void CQtGradientProgressCtrl::paintEvent(QPaintEvent* /*pEvent*/) {
    OnPaint();
    QPainter painter(this);
    if (m_bBorder) {
        painter.setPen(palette().color(QPalette::WindowText));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle, so shrinking it
        // by one keeps the frame's right and bottom lines inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.drawImage(contentsRect().topLeft(), ImageOf(m_bmpScreen));
}

void CQtGradientProgressCtrl::SendProgressMessage(ProgressMsg msg, std::uintptr_t wParam,
                                                  std::intptr_t lParam) {
    // Every message is stored, SetStep included.
    m_lastMessage = {msg, wParam, lParam};
    if (msg == ProgressMsg::SetRange || msg == ProgressMsg::SetPos || msg == ProgressMsg::StepIt) {
        repaint();
    }
}

// The caller owns the context; what it draws reaches the screen only at the next paintEvent, which
// Invalidate schedules with update().
std::unique_ptr<CDC> CQtGradientProgressCtrl::GetDC() {
    return std::make_unique<CScreenDC>(ScreenBitmap());
}

void CQtGradientProgressCtrl::Invalidate() {
    update();
}

CBitmap& CQtGradientProgressCtrl::ScreenBitmap() {
    const CRect rcClient = GetClientRect();
    const QSize size(rcClient.Width(), rcClient.Height());
    // The picture is rebuilt only when its size differs from the client size. The old picture is
    // copied to the top left of the new one, so a widened bar keeps its drawn part and shows
    // background colour on the right, and a narrowed bar is cropped. A zero-size area gives a null
    // image, which is attached as it is.
    if (ImageOf(m_bmpScreen).size() != size) {
        QImage screen(size, QImage::Format_RGB32);
        if (!screen.isNull()) {
            screen.fill(palette().color(backgroundRole()));
            if (!m_bmpScreen.IsNull()) {
                QPainter(&screen).drawImage(0, 0, ImageOf(m_bmpScreen));
            }
        }
        AttachImage(m_bmpScreen, screen);
    }
    return m_bmpScreen;
}

} // namespace orvane
