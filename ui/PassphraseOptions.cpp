#include "ui/PassphraseOptions.h"

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace zorvane::ui {

PassphraseOptions::PassphraseOptions(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls), lengthToolTip_(controls.edLen.toolTip()),
      lengthDescription_(controls.edLen.accessibleDescription()) {
    const auto changed = [this] { emit Changed(); };
    connect(&controls_.cboWordSource, &QComboBox::currentIndexChanged, this, changed);
    for (QCheckBox* choice :
         {&controls_.cbWordsOnly, &controls_.cbCapitalise, &controls_.cbWordDigit}) {
        connect(choice, &QCheckBox::toggled, this, changed);
    }
    for (QCheckBox* choice : {&controls_.cbWordsOnly, &controls_.cbDict}) {
        connect(choice, &QCheckBox::toggled, this, &PassphraseOptions::ShowWhetherLengthCounts);
    }
    connect(&controls_.btnPassphrase, &QPushButton::clicked, this, &PassphraseOptions::ApplyPreset);
    connect(&controls_.btnReset, &QPushButton::clicked, this, &PassphraseOptions::Reset);
}

void PassphraseOptions::ApplyTo(PasswordOptions& options) const {
    options.wordSource = DrawsBuiltInWords() ? WordSource::BuiltIn : WordSource::Dictionary;
    options.wordsOnly = controls_.cbWordsOnly.isChecked();
    options.capitalise = controls_.cbCapitalise.isChecked();
    options.wordDigit = controls_.cbWordDigit.isChecked();
}

bool PassphraseOptions::DrawsBuiltInWords() const {
    return controls_.cboWordSource.currentIndex() == kBuiltInList;
}

void PassphraseOptions::Reset() {
    const PasswordOptions defaults;
    controls_.cboWordSource.setCurrentIndex(
        defaults.wordSource == WordSource::BuiltIn ? kBuiltInList : kMyDictionary);
    controls_.cbWordsOnly.setChecked(defaults.wordsOnly);
    controls_.cbCapitalise.setChecked(defaults.capitalise);
    controls_.cbWordDigit.setChecked(defaults.wordDigit);
}

void PassphraseOptions::ApplyPreset() {
    // The source first: ticking Use Dictionary then finds words to draw.
    controls_.cboWordSource.setCurrentIndex(kBuiltInList);
    controls_.cbWordsOnly.setChecked(true);
    controls_.wordsArrows.SetPosition(kPassphraseWords);
    controls_.cbDict.setChecked(true);
    controls_.edQty.setFocus(Qt::OtherFocusReason);
    controls_.edQty.selectAll();
}

// Words only with Use Dictionary leaves Length out of the password: its box
// and arrows are disabled, and its tool tip and description say why.
void PassphraseOptions::ShowWhetherLengthCounts() {
    const bool counts = !(controls_.cbWordsOnly.isChecked() && controls_.cbDict.isChecked());
    controls_.edLen.setEnabled(counts);
    controls_.lengthArrows.setEnabled(counts);
    const QString notUsed =
        tr("Not used: with Words only ticked on the Options page, each password is its words "
           "alone");
    controls_.edLen.setToolTip(counts ? lengthToolTip_ : notUsed);
    controls_.edLen.setAccessibleDescription(counts ? lengthDescription_ : notUsed);
}

} // namespace zorvane::ui
