#pragma once

#include "app/logic/platform.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orvane::test {

// A background runner as a toolkit has one: the work runs on a thread of its own while the
// calling thread, standing for the user-interface thread, carries out the calls handed to
// Invoke, one at a time.
class CThreadedRunner : public IBackgroundRunner {
public:
    void RunInBackground(const std::function<void()>& work) override {
        bool bDone = false;
        std::thread worker([&] {
            work();
            std::lock_guard lock(m_mutex);
            bDone = true;
            m_wake.notify_all();
        });
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return bDone || !m_calls.empty(); });
            if (m_calls.empty()) {
                break;
            }
            Call* pCall = m_calls.front();
            m_calls.pop_front();
            lock.unlock();
            pCall->call();
            lock.lock();
            pCall->bDone = true;
            m_wake.notify_all();
        }
        lock.unlock();
        worker.join();
        ++nRuns;
    }

    void Invoke(const std::function<void()>& call) override {
        Call pending{call, false};
        std::unique_lock lock(m_mutex);
        m_calls.push_back(&pending);
        m_wake.notify_all();
        m_wake.wait(lock, [&] { return pending.bDone; });
    }

    int nRuns = 0;

private:
    struct Call {
        const std::function<void()>& call;
        bool bDone;
    };
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Call*> m_calls;
};

} // namespace orvane::test
