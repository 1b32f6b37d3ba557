/*
 * Keeps the bar's range, step and position, sends each change on to the window underneath as a
 * progress message, and paints the bar from that state. OnPaint and ResetAndRepaint both paint
 * through PaintGradient, which composes the bands and the background in a CMemDC that copies
 * itself onto the target when it goes out of scope. PaintBar then writes the percentage straight
 * onto that copy. A fraction from ShowFraction decides the fill until SetRange, SetPos or StepIt
 * sets it back to -1.
 */
#include "controls/gradient_progress_ctrl.h"

#include "controls/brush.h"
#include "controls/dc.h"
#include "controls/mem_dc.h"
#include "controls/progress_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvane {

namespace {

// Packs both bounds into one value, lower in bits 0 to 15 and upper in bits 16 to 31, each cut to
// 16 bits: the range 1 to 8 gives 0x00080001, and a lower bound of -1 becomes 0xFFFF.
std::intptr_t RangeParam(int nLower, int nUpper) {
    const auto nLow = static_cast<std::uint32_t>(nLower) & 0xFFFFu;
    const auto nHigh = static_cast<std::uint32_t>(nUpper) & 0xFFFFu;
    return static_cast<std::intptr_t>(nLow | (nHigh << 16));
}

} // namespace

CGradientProgressCtrl::CGradientProgressCtrl(IProgressWindow& window, COLORREF crBackground)
    : m_window(window), m_nLower(0), m_nUpper(100), m_nStep(10), m_nPos(0), m_fFraction(-1.0),
      m_crStart(Rgb(255, 0, 0)), m_crEnd(Rgb(0, 0, 255)), m_crBackground(crBackground),
      m_crText(Rgb(255, 255, 255)), m_bShowPercentage(false) {}

CGradientProgressCtrl::~CGradientProgressCtrl() = default;

void CGradientProgressCtrl::SetRange(int nLower, int nUpper) {
    m_nUpper = nUpper;
    m_nLower = nLower;
    m_nPos = nLower;
    m_fFraction = -1.0;
    m_window.SendProgressMessage(ProgressMsg::SetRange, 0, RangeParam(nLower, nUpper));
}

void CGradientProgressCtrl::SetPos(int nPos) {
    m_nPos = nPos;
    m_fFraction = -1.0;
    m_window.SendProgressMessage(ProgressMsg::SetPos, static_cast<std::uintptr_t>(nPos), 0);
}

void CGradientProgressCtrl::SetStep(int nStep) {
    m_nStep = nStep;
    m_window.SendProgressMessage(ProgressMsg::SetStep, static_cast<std::uintptr_t>(nStep), 0);
}

void CGradientProgressCtrl::StepIt() {
    // Two's-complement addition: past the int range the position wraps instead of being
    // undefined.
    m_nPos = static_cast<int>(static_cast<unsigned>(m_nPos) + static_cast<unsigned>(m_nStep));
    m_fFraction = -1.0;
    m_window.SendProgressMessage(ProgressMsg::StepIt, 0, 0);
}

void CGradientProgressCtrl::ResetAndRepaint() {
    {
        // The inner block releases this context before the repaint is asked for and before SetPos
        // sends its message.
        const std::unique_ptr<CDC> pDC = m_window.GetDC();
        const CRect rcClient = m_window.GetClientRect();
        if (pDC) {
            // There is no range check here, unlike OnPaint, so a position past the upper bound is
            // painted too.
            PaintGradient(pDC.get(), rcClient, FilledWidth(m_nPos, m_nUpper, rcClient.right));
        }
    }
    m_window.Invalidate();
    SetPos(0);
}

void CGradientProgressCtrl::ShowFraction(double fFraction) {
    m_fFraction = std::clamp(fFraction, 0.0, 1.0);
    m_window.Invalidate();
}

void CGradientProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    nLower = m_nLower;
    nUpper = m_nUpper;
}

void CGradientProgressCtrl::OnPaint(CDC* pDC) {
    const CRect rcClient = m_window.GetClientRect();
    if (m_fFraction >= 0.0) {
        // The fill is a fraction of the client width and the text is in tenths of a percent: 0.5
        // on a 397-pixel bar gives 500 of 1000 and a filled width of 198.
        const auto nPerMille = static_cast<int>(m_fFraction * 1000.0);
        PaintBar(pDC, rcClient, static_cast<int>(m_fFraction * rcClient.right),
                 PercentageText(nPerMille, 1000));
        return;
    }
    // With the range 1 to 8, position 1 shows nothing and position 2 the first fill.
    if (!(m_nLower < m_nPos && m_nPos <= m_nUpper)) {
        return;
    }
    PaintBar(pDC, rcClient, FilledWidth(m_nPos, m_nUpper, rcClient.right),
             PercentageText(m_nPos, m_nUpper));
}

void CGradientProgressCtrl::PaintBar(CDC* pDC, const CRect& rcClient, int nFilledWidth,
                                     const std::string& strPercentage) {
    // The gradient's memory context has already copied itself onto pDC when this returns, so the
    // text lands on top of the bar.
    PaintGradient(pDC, rcClient, nFilledWidth);
    if (m_bShowPercentage) {
        pDC->SetTextColor(m_crText);
        // Transparent mode lets the bands show between the letters; the text colour and mode stay
        // set on pDC afterwards.
        pDC->SetBkMode(BkMode::Transparent);
        pDC->DrawTextInRect(strPercentage, rcClient, kTextCenter | kTextVCenter | kTextSingleLine);
    }
}

bool CGradientProgressCtrl::OnEraseBkgnd(CDC* /*pDC*/) {
    return true;
}

void CGradientProgressCtrl::PaintGradient(CDC* pDC, const CRect& rcClient, int nFilledWidth) {
    // Drawing below goes off screen; the destructor copies it to pDC in one transfer, even after
    // the early return, when the copy is just the fill in pDC's background colour.
    CMemDC memDC(pDC);

    const int nStartR = RedOf(m_crStart);
    const int nStartG = GreenOf(m_crStart);
    const int nStartB = BlueOf(m_crStart);
    const int dR = RedOf(m_crEnd) - nStartR;
    const int dG = GreenOf(m_crEnd) - nStartG;
    const int dB = BlueOf(m_crEnd) - nStartB;
    // One band per unit of the largest channel change: red (255,0,0) to blue (0,0,255) gives 255
    // bands, about 1.557 pixels each on a 397-pixel bar.
    const int nSteps = std::max({std::abs(dR), std::abs(dG), std::abs(dB)});
    if (nSteps == 0) {
        return; // start and end colours are equal: no bands
    }

    // Band width and colour increments in single precision, as the bar has always used them:
    // the band edges and colours follow from their rounding.
    const auto fSteps = static_cast<float>(nSteps);
    const float w = static_cast<float>(rcClient.right) / fSteps;
    const float incR = static_cast<float>(dR) / fSteps;
    const float incG = static_cast<float>(dG) / fSteps;
    const float incB = static_cast<float>(dB) / fSteps;
    // With red falling by 1 per band, band 10 has red 245 and blue 10.
    const auto Channel = [](int nStart, int i, float inc) {
        const double dValue = std::trunc(nStart + i * static_cast<double>(inc));
        return static_cast<std::uint8_t>(std::clamp(dValue, 0.0, 255.0));
    };

    for (int i = 0; i < nSteps; ++i) {
        // Band edges are truncated multiples of the width, so bands are 1 or 2 pixels wide: band 0
        // covers 0 to 1, band 1 covers 1 to 3.
        const auto nLeft = static_cast<int>(i * static_cast<double>(w));
        const auto nRight = static_cast<int>((i + 1) * static_cast<double>(w));
        CBrush brush;
        brush.CreateSolidBrush(
            Rgb(Channel(nStartR, i, incR), Channel(nStartG, i, incG), Channel(nStartB, i, incB)));
        memDC.FillRect(CRect(nLeft, 0, nRight, rcClient.bottom), &brush);
        brush.DeleteObject();

        // The band that crosses the filled width is drawn whole; the rest is background.
        if (nRight > nFilledWidth) {
            // With a filled width of 100 on 397 pixels, band 64 (99 to 101) is the first to end
            // past it, so the background starts at 101.
            CBrush brushBackground;
            brushBackground.CreateSolidBrush(m_crBackground);
            memDC.FillRect(CRect(nRight, 0, rcClient.right, rcClient.bottom), &brushBackground);
            brushBackground.DeleteObject();
            break;
        }
    }
}

} // namespace orvane
