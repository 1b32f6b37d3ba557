#pragma once

#include <functional>
#include <windows.h>

namespace orvane {

// Sees a window's messages before the window does (a subclass of the window). The handler
// returns true for a message it has answered, with the answer in result; the window gets the
// others. The hook lasts as long as this object, which must not outlive the window.
class CWindowHook {
public:
    using Handler = std::function<bool(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    CWindowHook(HWND hWnd, Handler handler);
    ~CWindowHook();
    CWindowHook(const CWindowHook&) = delete;
    CWindowHook& operator=(const CWindowHook&) = delete;

private:
    static LRESULT CALLBACK HookProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR nId, DWORD_PTR pThis);

    HWND m_hWnd;
    Handler m_handler;
};

// A handler that takes one key for itself: the dialog manager leaves it to the window instead
// of using it to move around the dialog or press the default button, and onKey runs when it is
// pressed. The window's own use of the key is left out.
CWindowHook::Handler KeyHandler(UINT nVirtualKey, std::function<void()> onKey);

} // namespace orvane
