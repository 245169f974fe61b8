#include "ui/PassphraseOptions.h"

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace zorvane::ui {

// The list's positions are WordSource's values, as OptionControls() reads them.
static_assert(PassphraseOptions::kMyDictionary == static_cast<int>(WordSource::Dictionary));
static_assert(PassphraseOptions::kBuiltInList == static_cast<int>(WordSource::BuiltIn));

PassphraseOptions::PassphraseOptions(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls), lengthToolTip_(controls.edLen.toolTip()),
      lengthDescription_(controls.edLen.accessibleDescription()) {
    for (QCheckBox* choice : {&controls_.cbWordsOnly, &controls_.cbDict}) {
        connect(choice, &QCheckBox::toggled, this, &PassphraseOptions::ShowWhetherLengthCounts);
    }
    connect(&controls_.btnPassphrase, &QPushButton::clicked, this, &PassphraseOptions::ApplyPreset);
}

bool PassphraseOptions::DrawsBuiltInWords() const {
    return controls_.cboWordSource.currentIndex() == kBuiltInList;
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
