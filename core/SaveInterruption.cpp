#include "core/SaveInterruption.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace zorvane {

namespace {

constexpr std::array<int, 3> kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// One place per save that may run at once (the window saves the list on a
// worker thread while the dictionary may be saved on the main one). The
// handler reads them, so they are plain memory behind an atomic state.
enum SlotState : int { kFree, kClaimed, kRecorded };
struct Slot {
    std::atomic<int> state{kFree};
    int folder = -1;
    std::array<char, 64> name{};
};
std::array<Slot, 8> slots;
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the state");

std::array<struct sigaction, kEndingSignals.size()> previousActions{};

std::size_t IndexOf(int signalNumber) {
    std::size_t index = 0;
    while (index + 1 < kEndingSignals.size() && kEndingSignals[index] != signalNumber) {
        ++index;
    }
    return index;
}

// Async-signal-safe: unlinkat on descriptors held open, nothing else.
void RemoveRecordedFiles() {
    for (Slot& slot : slots) {
        if (slot.state.load() == kRecorded) {
            ::unlinkat(slot.folder, slot.name.data(), 0);
        }
    }
}

// Removes the temporary files, then lets the signal do what it did before:
// the previous handler runs, or the default ends the program as it would have.
extern "C" void OnEndingSignal(int signalNumber, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    RemoveRecordedFiles();
    const struct sigaction& before = previousActions[IndexOf(signalNumber)];
    if ((before.sa_flags & SA_SIGINFO) != 0) {
        before.sa_sigaction(signalNumber, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signalNumber);
    } else {
        // Held back while this handler runs, the signal arrives again as it returns.
        ::sigaction(signalNumber, &before, nullptr);
        ::raise(signalNumber);
    }
    errno = savedErrno;
}

// A signal the program ignores stays ignored: nothing ends the save then.
void InstallHandlers() {
    for (std::size_t index = 0; index < kEndingSignals.size(); ++index) {
        struct sigaction& before = previousActions[index];
        if (::sigaction(kEndingSignals[index], nullptr, &before) != 0 ||
            ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_IGN)) {
            continue;
        }
        struct sigaction action {};
        action.sa_sigaction = OnEndingSignal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int other : kEndingSignals) {
            sigaddset(&action.sa_mask, other);
        }
        ::sigaction(kEndingSignals[index], &action, nullptr);
    }
}

} // namespace

InterruptedSaveCleanup::InterruptedSaveCleanup() {
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        int expected = kFree;
        if (slots[index].state.compare_exchange_strong(expected, kClaimed)) {
            slot_ = static_cast<int>(index);
            return;
        }
    }
}

InterruptedSaveCleanup::~InterruptedSaveCleanup() {
    if (slot_ >= 0) {
        slots[static_cast<std::size_t>(slot_)].state.store(kFree);
    }
}

void InterruptedSaveCleanup::Record(int folder, const std::string& name) {
    if (slot_ < 0) {
        return;
    }
    Slot& slot = slots[static_cast<std::size_t>(slot_)];
    if (name.size() >= slot.name.size()) {
        return;
    }
    slot.folder = folder;
    std::memcpy(slot.name.data(), name.c_str(), name.size() + 1);
    slot.state.store(kRecorded);
}

void InterruptedSaveCleanup::Forget() {
    if (slot_ >= 0) {
        slots[static_cast<std::size_t>(slot_)].state.store(kClaimed);
    }
}

SignalsHeldBack::SignalsHeldBack() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signalNumber : kEndingSignals) {
        sigaddset(&held, signalNumber);
    }
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeldBack::~SignalsHeldBack() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace zorvane
