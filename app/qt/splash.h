#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QTimer>

class QLabel;
class QPushButton;
class QScrollArea;

namespace orvane {

// The disclaimer shown at every start: what the converter does and does not do, acknowledged
// with ACCEPT. It has no close box; ACCEPT, Enter and Esc close it alike.
class CSplash : public QDialog {
    Q_OBJECT
public:
    explicit CSplash(QWidget* pParent = nullptr);

    // Centres the window on pOwner (on the screen without one) at the template's size, or,
    // where the work area is smaller, as large as it allows, the texts scrolling above ACCEPT.
    void FitToScreen(const QWidget* pOwner);

    QScrollArea* m_pScroll = nullptr;
    QPushButton* m_pAccept = nullptr;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void CheckFrame();

    const QWidget* m_pOwner = nullptr;
    QTimer m_frameTimer;
    int m_nFrameChecks = 0;

    // Where the texts end and ACCEPT's strip begins, in dialog units from the top.
    static constexpr int kTextsBottom = 410;

    QLabel* m_pResponsibility = nullptr;
    QLabel* m_pCapabilities = nullptr;
    QLabel* m_pContact = nullptr;
};

// The window's rectangle (without the window manager's frame) for a window of the given size
// centred on centre: the size where the work area takes it with its frame, else as tall as the
// work area allows and wider by the texts' scroll bar; moved into the work area where needed.
QRect FitIntoWorkArea(const QSize& size, const QPoint& centre, const QRect& workArea,
                      const QMargins& frame, int nScrollBarWidth);

// Opens the disclaimer over pOwner, window-modal: pOwner keeps painting but takes no input until
// the disclaimer closes. Returns at once; the disclaimer deletes itself when closed. Qt widgets
// live on the GUI thread only, so the disclaimer runs in pOwner's event loop rather than on a
// thread of its own; it opens once that loop runs, when pOwner is on screen to centre on.
void ShowDisclaimer(QWidget* pOwner);

} // namespace orvane
