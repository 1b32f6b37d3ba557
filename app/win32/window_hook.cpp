/*
 * Subclasses a window for as long as a CWindowHook lives, offering each message to a handler that
 * can answer it or pass it on to the window's own procedure, and builds handlers that take a
 * single key. The hook's address is the subclass data, so the object must not move while hooked.
 */
#include "app/win32/window_hook.h"

#include <commctrl.h>

namespace orvane {

CWindowHook::CWindowHook(HWND hWnd, Handler handler) : m_hWnd(hWnd), m_handler(std::move(handler)) {
    ::SetWindowSubclass(m_hWnd, HookProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

CWindowHook::~CWindowHook() {
    ::RemoveWindowSubclass(m_hWnd, HookProc, 0);
}

LRESULT CALLBACK CWindowHook::HookProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR /*nId*/, DWORD_PTR pThis) {
    LRESULT result = 0;
    // A handler returning true has answered with result; otherwise the message goes on unchanged.
    if (reinterpret_cast<CWindowHook*>(pThis)->m_handler(nMsg, wParam, lParam, result)) {
        return result;
    }
    return ::DefSubclassProc(hWnd, nMsg, wParam, lParam);
}

CWindowHook::Handler KeyHandler(UINT nVirtualKey, std::function<void()> onKey) {
    return [nVirtualKey, onKey = std::move(onKey)](UINT nMsg, WPARAM wParam, LPARAM lParam,
                                                   LRESULT& result) {
        switch (nMsg) {
        case WM_GETDLGCODE: {
            // Asked with the key's message: the window wants it, so the dialog manager lets it
            // through.
            const auto* pMsg = reinterpret_cast<const MSG*>(lParam);
            if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == nVirtualKey) {
                result = DLGC_WANTALLKEYS;
                return true;
            }
            return false;
        }
        case WM_KEYDOWN:
            if (wParam == nVirtualKey) {
                onKey();
                return true;
            }
            return false;
        case WM_CHAR:
            // The character of Enter (and of the other keys taken) would only beep.
            return nVirtualKey == VK_RETURN && wParam == L'\r';
        default:
            return false;
        }
    };
}

} // namespace orvane
