#pragma once

#include "controls/colorref.h"
#include "controls/rect.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class CDC;

// Messages of the platform's progress-bar control, with the platform's values.
enum class ProgressMsg : unsigned {
    SetRange = 0x0401, // lParam: lower bound low word, upper high word
    SetPos = 0x0402,   // wParam: position
    SetStep = 0x0404,  // wParam: step
    StepIt = 0x0405,
};

// The window that a gradient bar paints: the platform's progress-bar control underneath,
// which each front end provides (a Qt widget, a subclassed msctls_progress32).
class IProgressWindow {
public:
    virtual ~IProgressWindow() = default;
    // Tells the control underneath of a change; it redraws at once after a change of range or
    // position.
    virtual void SendProgressMessage(ProgressMsg msg, std::uintptr_t wParam,
                                     std::intptr_t lParam) = 0;
    // The client area: (0, 0) to (width, height).
    virtual CRect GetClientRect() const = 0;
    // A drawing context on the client area for drawing outside a paint.
    virtual std::unique_ptr<CDC> GetDC() = 0;
    // Asks for a paint of the whole client area.
    virtual void Invalidate() = 0;
};

// The conversion progress bar: a red-to-blue gradient up to the filled width, the button-face
// colour beyond it, and optionally the percentage in white, centred on the bar. It keeps its
// own range, step and position, tells the control underneath of every change, and paints the
// whole bar itself, composed off screen (CMemDC) and copied in one piece, so it never flickers.
class CGradientProgressCtrl {
public:
    // crBackground is the button-face colour, read once when the bar is made.
    CGradientProgressCtrl(IProgressWindow& window, COLORREF crBackground);
    virtual ~CGradientProgressCtrl();
    CGradientProgressCtrl(const CGradientProgressCtrl&) = delete;
    CGradientProgressCtrl& operator=(const CGradientProgressCtrl&) = delete;

    // Sets the range; the position goes to the lower bound. The control underneath is told
    // only the low 16 bits of each bound.
    void SetRange(int nLower, int nUpper);
    void SetPos(int nPos);
    void SetStep(int nStep);
    // Adds the step to the position, without a limit and without wrapping to the lower bound.
    void StepIt();
    // Paints the bar once for the current position, even outside the range, asks for a
    // repaint and sets the position to 0. The repaint at 0 draws nothing, so the bar keeps
    // the picture painted here.
    void ResetAndRepaint();

    // Fills fFraction (0 to 1) of the bar, whatever the position, and shows it at once; the
    // percentage follows it. The next change of range or position ends it. For the progress
    // within one step: the step's own position stays as it was.
    void ShowFraction(double fFraction);

    int GetPos() const { return m_nPos; }
    void GetRange(int& nLower, int& nUpper) const;

    // Paints the bar for the current position onto pDC, the paint context of the client area,
    // if the position is above the lower bound and not above the upper one; otherwise draws
    // nothing, so the window keeps what it showed.
    void OnPaint(CDC* pDC);
    // Erase requests are answered without drawing, so the bar is never cleared between paints.
    bool OnEraseBkgnd(CDC* pDC);

private:
    void PaintBar(CDC* pDC, const CRect& rcClient, int nFilledWidth,
                  const std::string& strPercentage);
    void PaintGradient(CDC* pDC, const CRect& rcClient, int nFilledWidth);

    IProgressWindow& m_window;
    int m_nLower;
    int m_nUpper;
    int m_nStep;
    int m_nPos;
    double m_fFraction; // below 0: the position decides the fill
    const COLORREF m_crStart;
    const COLORREF m_crEnd;
    const COLORREF m_crBackground;
    const COLORREF m_crText;

public:
    // Draw the percentage text. The conversion run switches it on; nothing switches it off.
    bool m_bShowPercentage;
};

} // namespace orvane
