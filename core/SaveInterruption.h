#pragma once
// A save's named temporary file is removed when SIGINT, SIGTERM or SIGHUP
// ends the program while it exists: it holds some or all of the secrets.

#include <signal.h>
#include <string>

namespace zorvane {

// Records the temporary file name in the folder held by folder for the
// signal handlers for as long as it lives; the handlers are installed on
// first use and pass each signal on as it was handled before. The folder
// descriptor must stay open meanwhile.
class InterruptedSaveCleanup {
public:
    InterruptedSaveCleanup();
    ~InterruptedSaveCleanup();
    InterruptedSaveCleanup(const InterruptedSaveCleanup&) = delete;
    InterruptedSaveCleanup& operator=(const InterruptedSaveCleanup&) = delete;

    // From now on a signal removes name. Call with the signals held back
    // (SignalsHeldBack) around the step that creates the name, so that no
    // signal falls between that step and this record.
    void Record(int folder, const std::string& name);
    // The name is gone or belongs to the target now.
    void Forget();

private:
    int slot_ = -1;
};

// Holds SIGINT, SIGTERM and SIGHUP back in the calling thread for its life.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t previous_{};
};

} // namespace zorvane
