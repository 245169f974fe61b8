#pragma once
// The main window's Options page: what narrows the characters of a password
// (look-alikes, typed exclusions, the special set), how many dictionary words
// a password carries and what joins them, and whether the result list colours
// digits and specials. At its defaults every run is exactly as without it.

#include <QObject>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvane {
struct PasswordOptions;
}

namespace zorvane::ui {

class UpDown;

class OptionsPage final : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QCheckBox& cbNoLookAlikes;
        QLineEdit& edExclude;
        QLineEdit& edSpecials;
        QLabel& lblSpecialsHint;
        QLineEdit& edWords;
        UpDown& UpDown3;
        QLineEdit& edSeparator;
        QCheckBox& cbColour;
        QPushButton& btnReset;
    };

    OptionsPage(const Controls& controls, QObject* parent);

    // Sets the page's fields of options from the controls; ConvertError when
    // the word count box holds no number.
    void ApplyTo(PasswordOptions& options) const;
    bool ColoursClasses() const;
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

    Controls controls_;
};

} // namespace zorvane::ui
