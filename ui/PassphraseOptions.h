#pragma once
// The passphrase choices: the Options page's block (where the words come
// from, words only, capitals, a digit) and the General page's Passphrase
// preset, which sets them all for six built-in words in one click. With
// words only the Length box plays no part, and says so.

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zorvane {
struct PasswordOptions;
}

namespace zorvane::ui {

class UpDown;

class PassphraseOptions final : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QComboBox& cboWordSource;
        QCheckBox& cbWordsOnly;
        QCheckBox& cbCapitalise;
        QCheckBox& cbWordDigit;
        QPushButton& btnPassphrase;
        QPushButton& btnReset;
        // What the preset sets or the block governs elsewhere in the window.
        QCheckBox& cbDict;
        QLineEdit& edQty;
        QLineEdit& edLen;
        UpDown& lengthArrows;
        UpDown& wordsArrows;
    };

    // The positions of the Words from list.
    static constexpr int kMyDictionary = 0;
    static constexpr int kBuiltInList = 1;

    PassphraseOptions(const Controls& controls, QObject* parent);

    // Sets the passphrase fields of options from the controls.
    void ApplyTo(PasswordOptions& options) const;
    // Whether the words come from the built-in list, which is never empty.
    bool DrawsBuiltInWords() const;
    // Every control of the block back to its default.
    void Reset();
    // Built-in list, words only, six words, Use Dictionary; then Quantity
    // takes the focus with its number selected, so typing a count and Enter
    // make the list.
    void ApplyPreset();

signals:
    // A choice that changes the passwords, or their strength, has changed.
    void Changed();

private:
    void ShowWhetherLengthCounts();

    Controls controls_;
    QString lengthToolTip_;
    QString lengthDescription_;
};

} // namespace zorvane::ui
