#include "cli/interrupt_cleanup.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

// A signal handler may only make async-signal-safe calls and touch lock-free atomics: the paths
// are stored before they are needed, in slots of fixed size, and the handler only unlinks them.
namespace orvane::cli {

namespace {

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};

struct Slot {
    std::atomic<bool> bUsed{false};
    char path[4096] = {};
};
static_assert(std::atomic<bool>::is_always_lock_free);

// An output and the report can be open at once; a few more slots cost nothing.
std::array<Slot, 4> g_slots;
std::array<struct sigaction, kSignals.size()> g_previous{};

extern "C" void OnInterrupt(int signal) {
    for (auto& slot : g_slots) {
        if (slot.bUsed.load()) {
            ::unlink(slot.path);
        }
    }
    // The handler was installed for one call (SA_RESETHAND): the signal's own action ends the
    // program once the handler returns.
    ::raise(signal);
}

} // namespace

CInterruptCleanup::CInterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        sigaddset(&action.sa_mask, signal); // one handler at a time
    }
    for (std::size_t k = 0; k < kSignals.size(); ++k) {
        ::sigaction(kSignals[k], nullptr, &g_previous[k]);
        // A signal ignored by whoever started us (nohup) stays ignored.
        if (g_previous[k].sa_handler != SIG_IGN) {
            ::sigaction(kSignals[k], &action, nullptr);
        }
    }
}

CInterruptCleanup::~CInterruptCleanup() {
    for (std::size_t k = 0; k < kSignals.size(); ++k) {
        ::sigaction(kSignals[k], &g_previous[k], nullptr);
    }
}

void CInterruptCleanup::TempFileCreated(const std::string& path) noexcept {
    for (auto& slot : g_slots) {
        if (!slot.bUsed.load() && path.size() < sizeof slot.path) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.bUsed.store(true); // only now may the handler see it
            return;
        }
    }
}

void CInterruptCleanup::TempFileGone(const std::string& path) noexcept {
    for (auto& slot : g_slots) {
        if (slot.bUsed.load() && path == slot.path) {
            slot.bUsed.store(false);
            return;
        }
    }
}

} // namespace orvane::cli
