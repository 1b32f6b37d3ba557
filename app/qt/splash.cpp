#include "app/qt/splash.h"

#include "app/logic/disclaimer_texts.h"
#include "app/logic/texts.h"
#include "app/qt/dialog_units.h"
#include "app/qt/static_text.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace orvane {

namespace {

QLabel* AddText(QWidget* pParent, const QString& strText, const QRect& rect) {
    return AddStaticText(pParent, strText, rect, Qt::AlignLeft, true);
}

} // namespace

CSplash::CSplash(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QString::fromLatin1(texts::kDisclaimerCaption));
    // A title bar without system menu and close box: the only way out is ACCEPT (or Enter, Esc).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ApplyDialogFont(this);

    // The texts scroll in the upper part of the window; ACCEPT keeps the lower part to itself,
    // so that it stays in view on a screen too small for the whole window. At the template's
    // size everything is in view and in the template's places.
    const int nTextsHeight = MapDialogSize(0, kTextsBottom).height();
    auto* pTexts = new QWidget(this); // in the dialog font from the start, as the texts are fitted
    pTexts->setFixedSize(MapDialogSize(300, kTextsBottom));
    // Texts in their places of the template, overlapping where it has them overlap.
    m_pResponsibility = AddText(pTexts, QString::fromStdString(ResponsibilityText()),
                                MapDialogRect(7, 6, 278, 150));
    m_pCapabilities = AddText(pTexts, QString::fromStdString(CapabilitiesText()),
                              MapDialogRect(7, 140, 289, 225));
    m_pContact =
        AddText(pTexts, QString::fromStdString(ContactText()), MapDialogRect(7, 355, 289, 40));
    // The acknowledgement needs a third line in the dialog font; the room above ACCEPT takes it.
    AddText(pTexts, QString::fromLatin1(texts::kAcknowledgement), MapDialogRect(49, 380, 201, 19));

    m_pScroll = new QScrollArea;
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setFocusPolicy(Qt::NoFocus); // ACCEPT stays the only tab stop
    m_pScroll->setWidget(pTexts);

    auto* pButtonRow = new QWidget;
    pButtonRow->setFixedHeight(MapDialogSize(0, 450).height() - nTextsHeight);
    m_pAccept = new QPushButton(QString::fromLatin1(texts::kAccept), pButtonRow);
    m_pAccept->setGeometry(MapDialogRect(126, 420, 50, 14).translated(0, -nTextsHeight));
    m_pAccept->setDefault(true);
    m_pAccept->setFocus();
    connect(m_pAccept, &QPushButton::clicked, this, &QDialog::accept);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pScroll, 1);
    pLayout->addWidget(pButtonRow);
    resize(MapDialogSize(300, 450));

    m_frameTimer.setInterval(20);
    connect(&m_frameTimer, &QTimer::timeout, this, &CSplash::CheckFrame);
}

QRect FitIntoWorkArea(const QSize& size, const QPoint& centre, const QRect& workArea,
                      const QMargins& frame, int nScrollBarWidth) {
    const QSize room(workArea.width() - frame.left() - frame.right(),
                     workArea.height() - frame.top() - frame.bottom());
    QSize fitted = size;
    if (fitted.height() > room.height()) {
        // The texts scroll: their scroll bar takes a strip beside them.
        fitted.setHeight(room.height());
        fitted.setWidth(fitted.width() + nScrollBarWidth);
    }
    fitted.setWidth(std::min(fitted.width(), room.width()));

    QRect rc(QPoint(0, 0), fitted);
    rc.moveCenter(centre);
    // Into the work area, frame included, where the centring put it past an edge.
    const int nLeft = std::clamp(rc.left(), workArea.left() + frame.left(),
                                 workArea.right() - frame.right() - rc.width() + 1);
    const int nTop = std::clamp(rc.top(), workArea.top() + frame.top(),
                                workArea.bottom() - frame.bottom() - rc.height() + 1);
    rc.moveTo(nLeft, nTop);
    return rc;
}

namespace {

// The window manager's frame around a window; empty until the window manager has framed it.
QMargins FrameOf(const QWidget& window) {
    const QRect rcFrame = window.frameGeometry();
    const QRect rcClient = window.geometry();
    return QMargins(rcClient.left() - rcFrame.left(), rcClient.top() - rcFrame.top(),
                    rcFrame.right() - rcClient.right(), rcFrame.bottom() - rcClient.bottom());
}

} // namespace

void CSplash::FitToScreen(const QWidget* pOwner) {
    m_pOwner = pOwner;
    const QScreen* pScreen = pOwner ? pOwner->screen() : screen();
    // The disclaimer's own frame once it has one; before, the owner's, which is of the same kind.
    QMargins frame = FrameOf(*this);
    if (frame.isNull() && pOwner && pOwner->isVisible()) {
        frame = FrameOf(*pOwner);
    }
    const QPoint centre = pOwner && pOwner->isVisible() ? pOwner->geometry().center()
                                                        : pScreen->availableGeometry().center();
    setGeometry(FitIntoWorkArea(MapDialogSize(300, 450), centre, pScreen->availableGeometry(),
                                frame, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

// The window manager frames a new window a moment after it is shown; once the frame is known,
// the window is fitted again, frame included.
void CSplash::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    m_nFrameChecks = 0;
    m_frameTimer.start();
}

void CSplash::CheckFrame() {
    constexpr int kMaxChecks = 50; // a second
    if (!FrameOf(*this).isNull()) {
        m_frameTimer.stop();
        FitToScreen(m_pOwner);
    } else if (++m_nFrameChecks >= kMaxChecks) {
        m_frameTimer.stop(); // no window manager, or one without frames
    }
}

void ShowDisclaimer(QWidget* pOwner) {
    // Queued on pOwner: if pOwner goes away first, the disclaimer is never made.
    QTimer::singleShot(0, pOwner, [pOwner] {
        auto* pSplash = new CSplash(pOwner);
        pSplash->setAttribute(Qt::WA_DeleteOnClose);
        pSplash->setWindowModality(Qt::WindowModal);
        // The owner takes the keyboard back when the disclaimer closes; not every window
        // manager hands the focus to the owner of a closed window by itself.
        QObject::connect(pSplash, &QDialog::finished, pOwner,
                         [pOwner] { pOwner->activateWindow(); });
        pSplash->FitToScreen(pOwner);
        pSplash->show();
    });
}

} // namespace orvane
