/*
 * Lets a test watch or replace single steps of a save. SaveSteps hands out one HookedSteps object,
 * whose overrides look up the shared hooks at every call, so a hook set between two steps already
 * applies to the next. The hooks last as long as the process, so one left set also affects later
 * tests.
 */
#include "tests/support/AtomicWriteHooks.h"

#include "core/AtomicWriteSteps.h"

namespace zorvane {

namespace {

class HookedSteps final : public AtomicWriteSteps {
public:
    int OpenUnnamed(int folder, const std::string& folderPath) override {
        const auto& hook = AtomicWriteHooksForTesting().openUnnamed;
        // The hook gets only the path; the folder's descriptor goes to the program's own step
        // alone.
        return hook ? hook(folderPath) : AtomicWriteSteps::OpenUnnamed(folder, folderPath);
    }
    int ChangeMode(int fd, mode_t mode) override {
        const auto& hook = AtomicWriteHooksForTesting().changeMode;
        return hook ? hook(fd, mode) : AtomicWriteSteps::ChangeMode(fd, mode);
    }
    void BeforeNaming() override {
        if (const auto& hook = AtomicWriteHooksForTesting().beforeNaming) {
            hook();
        }
    }
    void TemporaryCreated(const std::string& temporary) override {
        if (const auto& hook = AtomicWriteHooksForTesting().temporaryCreated) {
            hook(temporary);
        }
    }
    void BeforeRename(const std::string& temporary) override {
        if (const auto& hook = AtomicWriteHooksForTesting().beforeRename) {
            hook(temporary);
        }
    }
    void FolderFlushed(const std::string& folder, int flushResult) override {
        // The result is passed on for watching only; the hook returns nothing and cannot change
        // it.
        if (const auto& hook = AtomicWriteHooksForTesting().folderFlushed) {
            hook(folder, flushResult);
        }
    }
};

} // namespace

AtomicWriteHooks& AtomicWriteHooksForTesting() {
    // Built on first use. Access to the hooks takes no lock, so set them while no save is running
    // on another thread.
    static AtomicWriteHooks hooks;
    return hooks;
}

// Takes the place of the program's SaveSteps (core/SaveSteps.cpp) in the
// test programs that link this file.
AtomicWriteSteps& SaveSteps() {
    static HookedSteps steps;
    return steps;
}

} // namespace zorvane
