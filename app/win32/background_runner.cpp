#include "app/win32/background_runner.h"

#include <thread>

namespace orvane {

namespace {

// wParam: a std::function<void()>* to call. Sent, so the sender waits until it has run.
constexpr UINT kInvokeMessage = WM_APP + 1;
// Posted when the run's work has ended.
constexpr UINT kDoneMessage = WM_APP + 2;
constexpr const wchar_t* kInvokerClass = L"OrvaneRunInvoker";

LRESULT CALLBACK InvokerProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == kInvokeMessage) {
        (*reinterpret_cast<const std::function<void()>*>(wParam))();
        return 0;
    }
    return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

HWND CreateInvoker() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = InvokerProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kInvokerClass;
    ::RegisterClassExW(&wc); // fails harmlessly once the class exists
    return ::CreateWindowExW(0, kInvokerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             wc.hInstance, nullptr);
}

bool IsInput(UINT nMsg) {
    return (nMsg >= WM_KEYFIRST && nMsg <= WM_KEYLAST) ||
           (nMsg >= WM_MOUSEFIRST && nMsg <= WM_MOUSELAST) ||
           (nMsg >= WM_NCMOUSEMOVE && nMsg <= WM_NCXBUTTONDBLCLK);
}

} // namespace

void CWin32BackgroundRunner::RunInBackground(const std::function<void()>& work) {
    m_nUiThread = ::GetCurrentThreadId();
    m_hInvoker = CreateInvoker();
    if (m_hInvoker == nullptr) {
        work(); // no way to hand calls over: the run stays on this thread
        return;
    }
    HWND hInvoker = m_hInvoker;
    std::thread worker([&work, hInvoker] {
        work();
        ::PostMessageW(hInvoker, kDoneMessage, 0, 0);
    });
    // The loop ends when the work has posted its end; a quit request waits for that too and is
    // passed on afterwards.
    bool bQuit = false;
    int nQuitCode = 0;
    MSG msg{};
    for (;;) {
        const BOOL nGot = ::GetMessageW(&msg, nullptr, 0, 0);
        if (nGot == 0) {
            bQuit = true;
            nQuitCode = static_cast<int>(msg.wParam);
            continue;
        }
        if (nGot < 0) {
            continue;
        }
        if (msg.hwnd == m_hInvoker && msg.message == kDoneMessage) {
            break;
        }
        if (IsInputForOwner(msg)) {
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    worker.join();
    ::DestroyWindow(m_hInvoker);
    m_hInvoker = nullptr;
    if (bQuit) {
        ::PostQuitMessage(nQuitCode);
    }
}

void CWin32BackgroundRunner::Invoke(const std::function<void()>& call) {
    if (m_hInvoker == nullptr || ::GetCurrentThreadId() == m_nUiThread) {
        call();
        return;
    }
    ::SendMessageW(m_hInvoker, kInvokeMessage, reinterpret_cast<WPARAM>(&call), 0);
}

bool CWin32BackgroundRunner::IsInputForOwner(const MSG& msg) const {
    return m_hOwner != nullptr && IsInput(msg.message) &&
           (msg.hwnd == m_hOwner || ::IsChild(m_hOwner, msg.hwnd));
}

} // namespace orvane
