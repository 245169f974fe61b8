#pragma once
// The thin layer between the windows and the desktop: message boxes, the
// application's error box, the busy cursor, the clipboard and launches of
// outside programs. Windows reach modal boxes only through a Prompter, so
// tests can answer them without a human.

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

class QFileDialog;
class QFont;
class QWidget;

namespace zorvane::ui {

// Everything modal a window may ask of the user.
class Prompter {
public:
    virtual ~Prompter() = default;
    // Caption "Zorvane", warning icon, one OK button.
    virtual void Warning(QWidget* parent, const QString& text) = 0;
    // The application's error box: caption "Zorvane", critical icon, OK.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Runs a prepared file dialog; the chosen file, or empty when cancelled.
    virtual QString RunFileDialog(QFileDialog& dialog) = 0;
};

// The real boxes and dialogs.
class DesktopPrompter final : public Prompter {
public:
    void Warning(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    QString RunFileDialog(QFileDialog& dialog) override;
};

// Runs an event handler; any std::exception leaving it is shown in the error
// box and the window goes on. Exceptions never reach Qt's event loop.
template <typename Handler>
void RunGuarded(Prompter& prompter, QWidget* parent, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        prompter.Error(parent, QString::fromUtf8(error.what()));
    }
}

// The busy cursor for as long as the guard lives, restored on every path.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The font a window was drawn with: family where it is installed, otherwise
// the desktop's font, at pointSize.
QFont DesignFont(const QString& family, int pointSize);

// Gives a control at least the size it was drawn with (0: no least size),
// more where its current font needs it, so a wider font never clips it.
void KeepDesignSize(QWidget& control, int width, int height);

// The clipboard could not be used.
class ClipboardError : public std::runtime_error {
public:
    ClipboardError() : std::runtime_error("Cannot open clipboard") {}
};

// Replaces the clipboard with UTF-8 plain text, marked as a secret so that
// clipboard managers keep it out of their history.
void PlaceSecretOnClipboard(const std::string& utf8Text);

// Starts program detached with args, never through a shell. The result is
// ignored: a missing program reports nothing.
void LaunchDetached(const QString& program, const QStringList& args);

// Opens url with the desktop's handler (xdg-open).
void OpenUrl(const QString& url);

// Runs work on a worker thread while this thread goes on handling window
// messages, so the windows stay responsive. Returns once work has ended and
// rethrows what it threw. work must not touch widgets.
void RunInBackground(const std::function<void()>& work);

} // namespace zorvane::ui
