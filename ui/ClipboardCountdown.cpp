/*
 * Runs a count of seconds on a one-second timer and empties the clipboard at its end. The text
 * shown is derived from secondsLeft_ and cleared_ alone, so each change to them that alters it is
 * followed by Changed.
 */
#include "ui/ClipboardCountdown.h"

#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zorvane::ui {

ClipboardCountdown::ClipboardCountdown(QObject* parent) : QObject(parent), timer_(this) {
    setObjectName(QStringLiteral("clipboardCountdown"));
    timer_.setObjectName(QStringLiteral("clipboardTimer"));
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &ClipboardCountdown::Tick);
    if (const QClipboard* clipboard = QGuiApplication::clipboard(); clipboard != nullptr) {
        connect(clipboard, &QClipboard::dataChanged, this, &ClipboardCountdown::ClipboardChanged);
    }
}

void ClipboardCountdown::Start(int seconds) {
    secondsLeft_ = seconds;
    cleared_ = false;
    timer_.start();
    emit Changed(false);
}

void ClipboardCountdown::Stop() {
    timer_.stop();
    // Taken before the reset, so that stopping when no text was shown emits nothing.
    const bool shown = secondsLeft_ > 0 || cleared_;
    secondsLeft_ = 0;
    cleared_ = false;
    if (shown) {
        emit Changed(false);
    }
}

QString ClipboardCountdown::Text() const {
    if (secondsLeft_ > 0) {
        return tr("Clipboard clears in %1 s").arg(secondsLeft_);
    }
    return cleared_ ? tr("Clipboard cleared") : QString();
}

void ClipboardCountdown::Tick() {
    if (secondsLeft_ <= 0) {
        return;
    }
    // After Start(2) the first tick shows 1 s and the second goes on to clear.
    if (--secondsLeft_ > 0) {
        emit Changed(false);
        return;
    }
    timer_.stop();
    // The user's own copy since is never emptied: only the passwords placed.
    cleared_ = SecretStillOnClipboard();
    // cleared_ had to be read first, as the secret is gone after this. The count is already 0, so
    // the change signal this causes does not reach Stop, which would reset cleared_.
    ClearSecretFromClipboard();
    emit Changed(cleared_);
}

// Another copy, the user's or another program's, ends the count: there is
// nothing of ours left to clear.
void ClipboardCountdown::ClipboardChanged() {
    if (Running() && !SecretStillOnClipboard()) {
        Stop();
    }
}

} // namespace zorvane::ui
