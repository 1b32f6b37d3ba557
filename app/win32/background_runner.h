#pragma once

#include "app/logic/platform.h"

#include <windows.h>

namespace orvane {

// Runs a conversion on a thread of its own while the user-interface thread goes on with its
// message loop: the windows keep painting, and the calls that the run hands to Invoke are sent
// to a message-only window of the user-interface thread, which carries them out one at a time,
// in order, while the run waits. Input to the owner window (the main dialog) and its controls
// is dropped meanwhile, as while a command runs on the user-interface thread: its commands
// stay disabled until the run ends. Message boxes of the run take input as usual.
class CWin32BackgroundRunner : public IBackgroundRunner {
public:
    void SetOwner(HWND hOwner) { m_hOwner = hOwner; }
    void RunInBackground(const std::function<void()>& work) override;
    void Invoke(const std::function<void()>& call) override;

private:
    bool IsInputForOwner(const MSG& msg) const;

    HWND m_hOwner = nullptr;
    HWND m_hInvoker = nullptr; // while a run goes on
    DWORD m_nUiThread = 0;
};

} // namespace orvane
