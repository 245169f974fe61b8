#pragma once
// Everything modal a window may ask of the user, and the guard that turns a
// failed command into the application's error box. Windows reach modal boxes
// only through a Prompter, so tests can answer them without a human.

#include "ui/UserTexts.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <exception>
#include <utility>

class QFileDialog;
class QWidget;

namespace zorvane::ui {

class Prompter {
public:
    virtual ~Prompter() = default;
    // Caption "Zorvane", warning icon, one OK button.
    virtual void Warning(QWidget* parent, const QString& text) = 0;
    // The application's error box: caption "Zorvane", critical icon, OK.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Caption "Zorvane", information icon, one OK button.
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // Caption "Zorvane", question icon, Yes and No; true for Yes.
    virtual bool Question(QWidget* parent, const QString& text) = 0;
    // Runs a prepared file dialog; the chosen file, or empty when cancelled.
    virtual QString RunFileDialog(QFileDialog& dialog) = 0;
};

// The real boxes and dialogs.
class DesktopPrompter final : public Prompter {
    Q_DECLARE_TR_FUNCTIONS(DesktopPrompter)

public:
    void Warning(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void Information(QWidget* parent, const QString& text) override;
    bool Question(QWidget* parent, const QString& text) override;
    QString RunFileDialog(QFileDialog& dialog) override;
};

// Runs handler; any std::exception leaving it is shown in the error box and
// the window goes on. Exceptions never reach Qt's event loop. Answers
// whether handler ran to its end.
template <typename Handler>
bool RunGuarded(Prompter& prompter, QWidget* window, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        prompter.Error(window, ErrorText(error));
        return false;
    }
}

// Connects signal to a method of window that runs guarded, with the signal's
// arguments. The one way a window's event handlers are connected.
template <typename Sender, typename Signal, typename Window, typename... Args>
void ConnectGuarded(Sender* sender, Signal signal, Window* window, Prompter& prompter,
                    void (Window::*handler)(Args...)) {
    QObject::connect(sender, signal, window, [window, &prompter, handler](Args... args) {
        RunGuarded(prompter, window, [&] { (window->*handler)(args...); });
    });
}

} // namespace zorvane::ui
