#pragma once

#include "controls/bitmap.h"
#include "controls/gradient_progress_ctrl.h"
#include "controls/rect.h"

#include <QImage>
#include <QWidget>

namespace orvane {

// The last message the control underneath received. The program never reads it back; it shows
// what the control was told.
struct ProgressMessage {
    ProgressMsg msg{};
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// The gradient bar as a Qt widget: the widget is the window, CGradientProgressCtrl paints it.
//
// The widget keeps a picture of its client area (Screen()): painting draws into that picture,
// and the paint event shows it in one copy. A paint that draws nothing leaves the previous
// picture on the screen; until the first one, the picture shows the parent's background.
//
// In a dialog: keep it as a member, give it the dialog as parent, SetBorder(true) for the
// frame, and place it with setGeometry (the frame adds one pixel on each side to the client
// area). Progress calls repaint it at once, through repaint() rather than update(): a
// conversion run drives the bar while the event loop waits, so a queued paint would arrive only
// after the run.
class CQtGradientProgressCtrl : public QWidget,
                                private IProgressWindow,
                                public CGradientProgressCtrl {
    Q_OBJECT

public:
    explicit CQtGradientProgressCtrl(QWidget* pParent = nullptr);
    ~CQtGradientProgressCtrl() override;

    // A one-pixel frame around the client area, as the dialog's bar has.
    void SetBorder(bool bBorder);
    CRect GetClientRect() const override;

    using CGradientProgressCtrl::OnPaint;
    // Paints the bar into its picture of the client area, as the paint event does.
    void OnPaint();

    // What the bar shows, one pixel per client pixel.
    const QImage& Screen();
    const ProgressMessage& LastMessage() const { return m_lastMessage; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void SendProgressMessage(ProgressMsg msg, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::unique_ptr<CDC> GetDC() override;
    void Invalidate() override;

    // The picture of the client area, grown or shrunk to the client size; new parts show the
    // parent's background.
    CBitmap& ScreenBitmap();

    bool m_bBorder = false;
    CBitmap m_bmpScreen;
    ProgressMessage m_lastMessage;
};

} // namespace orvane
