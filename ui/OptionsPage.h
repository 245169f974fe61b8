#pragma once
// The main window's Options page: the generator options of OptionControls()
// (whether a password mixes its classes, what narrows its characters, its
// words and what joins them, the passphrase choices), read, reset and
// followed row by row; and the page's own controls: the special set's hint,
// whether the result list colours digits and specials, and how soon the
// clipboard clears itself after a copy. At its defaults every run is exactly
// as without it.

#include "ui/OptionRows.h"

#include <QObject>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zorvane {
struct PasswordOptions;
}

namespace zorvane::ui {

class UpDown;

class OptionsPage final : public QObject {
    Q_OBJECT

public:
    // The generator options' controls are found in page by the names of
    // OptionControls(); these are the page's own.
    struct Controls {
        QWidget& page;
        QLineEdit& edSpecials;
        QLabel& lblSpecialsHint;
        QCheckBox& cbColour;
        QCheckBox& cbClearClipboard;
        QLineEdit& edClearSeconds;
        UpDown& UpDown4;
        QPushButton& btnReset;
    };

    static constexpr int kClearSecondsDefault = 30;
    static constexpr int kClearSecondsLeast = 5;
    static constexpr int kClearSecondsMost = 600;

    OptionsPage(const Controls& controls, QObject* parent);

    // Sets the page's fields of options from the controls; ConvertError when
    // a number box holds no number.
    void ApplyTo(PasswordOptions& options) const;
    bool ColoursClasses() const;
    // How long a copy stays on the clipboard, within the box's range; none
    // when the clipboard is not to clear itself. NumberBoxError when the box
    // holds no number.
    std::optional<int> ClipboardSeconds() const;
    // Every control back to its default.
    void Reset();

    // Which characters the special set accepts, for the hint and the refusal.
    static QString SpecialsHint();

signals:
    // An option that changes the passwords, or their strength, has changed.
    void Changed();
    void ColoursChanged(bool colours);

private:
    void ShowSpecialsRefused();
    void PrepareClipboardClearing();

    Controls controls_;
    OptionRows optionRows_;
};

} // namespace zorvane::ui
