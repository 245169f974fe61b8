/*
 * Tests for a display in two stages: DisplayNamed looks only at whether a setting exists, and the
 * message handler deals with one that then fails to open. WatchDisplayConnection must run before
 * EndDisplayWatch, which puts back the handler that the first call saved.
 */
#include "app/DisplayCheck.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace zorvane::app {

namespace {

// A variable set to an empty string counts as unset.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

const char* ValueOf(const char* name) {
    return IsSet(name) ? std::getenv(name) : "(unset)";
}

QtMessageHandler defaultMessageHandler = nullptr;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "zorvane: a graphical display is needed; the one set could not be opened "
                     "(DISPLAY=%s WAYLAND_DISPLAY=%s QT_QPA_PLATFORM=%s)\n",
                     ValueOf("DISPLAY"), ValueOf("WAYLAND_DISPLAY"), ValueOf("QT_QPA_PLATFORM"));
        // Qt aborts once the handler of a fatal message returns, so the process ends here, without
        // running destructors or exit handlers.
        std::_Exit(EXIT_FAILURE);
    }
    if (defaultMessageHandler != nullptr) {
        defaultMessageHandler(type, context, message);
    }
}

} // namespace

bool DisplayNamed(bool platformGiven) {
    if (platformGiven || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) {
        return true;
    }
    std::fputs("zorvane: a graphical display is needed; none is available (DISPLAY and "
               "WAYLAND_DISPLAY are not set)\n",
               stderr);
    return false;
}

void WatchDisplayConnection() {
    defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
}

void EndDisplayWatch() {
    qInstallMessageHandler(defaultMessageHandler);
}

} // namespace zorvane::app
