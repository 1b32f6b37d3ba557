/*
 * Connects the gradient bar to a dialog's existing progress control by subclassing it, with this
 * object as the reference data. The control keeps its range and position through SendMessageW,
 * while SubclassProc sends WM_PAINT and WM_ERASEBKGND to the bar and removes the subclass at
 * WM_NCDESTROY. Direct drawing goes through a client context, and Invalidate queues a repaint
 * without erasing.
 */
#include "controls/win32/win32_gradient_progress_ctrl.h"

#include "controls/win32/device_context.h"

#include <commctrl.h>

namespace orvane {

namespace {

constexpr UINT_PTR kSubclassId = 1;

} // namespace

CWin32GradientProgressCtrl::CWin32GradientProgressCtrl()
    : CGradientProgressCtrl(*this, static_cast<COLORREF>(::GetSysColor(COLOR_BTNFACE))) {}

CWin32GradientProgressCtrl::~CWin32GradientProgressCtrl() {
    if (m_hWnd != nullptr) {
        ::RemoveWindowSubclass(m_hWnd, SubclassProc, kSubclassId);
    }
}

bool CWin32GradientProgressCtrl::SubclassDlgItem(HWND hDlg, int nId) {
    m_hWnd = ::GetDlgItem(hDlg, nId);
    // Returns false when the item is missing or subclassing fails; m_hWnd keeps the item's handle
    // even when subclassing fails.
    return m_hWnd != nullptr && ::SetWindowSubclass(m_hWnd, SubclassProc, kSubclassId,
                                                    reinterpret_cast<DWORD_PTR>(this)) != FALSE;
}

CRect CWin32GradientProgressCtrl::GetClientRect() const {
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    return {rc.left, rc.top, rc.right, rc.bottom};
}

void CWin32GradientProgressCtrl::SendProgressMessage(ProgressMsg msg, std::uintptr_t wParam,
                                                     std::intptr_t lParam) {
    ::SendMessageW(m_hWnd, static_cast<UINT>(msg), wParam, lParam);
    // The run drives the bar while the dialog's message loop waits: paint now, not later.
    if (msg != ProgressMsg::SetStep) {
        ::UpdateWindow(m_hWnd);
    }
}

std::unique_ptr<CDC> CWin32GradientProgressCtrl::GetDC() {
    return std::make_unique<CClientDC>(m_hWnd);
}

void CWin32GradientProgressCtrl::Invalidate() {
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

LRESULT CALLBACK CWin32GradientProgressCtrl::SubclassProc(HWND hWnd, UINT nMsg, WPARAM wParam,
                                                          LPARAM lParam, UINT_PTR /*nId*/,
                                                          DWORD_PTR pThis) {
    auto* pCtrl = reinterpret_cast<CWin32GradientProgressCtrl*>(pThis);
    switch (nMsg) {
    case WM_PAINT: {
        CPaintDC dc(hWnd);
        pCtrl->OnPaint(&dc);
        return 0;
    }
    case WM_ERASEBKGND:
        // A nonzero result tells Windows the background is done, and the message is not passed on,
        // so DefSubclassProc never clears the control.
        return pCtrl->OnEraseBkgnd(nullptr) ? 1 : 0;
    case WM_NCDESTROY:
        ::RemoveWindowSubclass(hWnd, SubclassProc, kSubclassId);
        // Cleared so that the destructor does not try to remove a subclass from a window that is
        // gone.
        pCtrl->m_hWnd = nullptr;
        break;
    default:
        break;
    }
    return ::DefSubclassProc(hWnd, nMsg, wParam, lParam);
}

} // namespace orvane
