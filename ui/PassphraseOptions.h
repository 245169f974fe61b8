#pragma once
// The General page's Passphrase preset, which sets the Options page's
// passphrase choices for six built-in words in one click, and the Length
// box's part beside them: with words only it plays none, and says so. The
// choices themselves read and reset through OptionControls().

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zorvane::ui {

class UpDown;

class PassphraseOptions final : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QComboBox& cboWordSource;
        QCheckBox& cbWordsOnly;
        QPushButton& btnPassphrase;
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

    // Whether the words come from the built-in list, which is never empty.
    bool DrawsBuiltInWords() const;
    // Built-in list, words only, six words, Use Dictionary; then Quantity
    // takes the focus with its number selected, so typing a count and Enter
    // make the list.
    void ApplyPreset();

private:
    void ShowWhetherLengthCounts();

    Controls controls_;
    QString lengthToolTip_;
    QString lengthDescription_;
};

} // namespace zorvane::ui
