#include "ui/untAbout.h"

#include "ui/BuildSettings.h"
#include "ui/DesignSizes.h"
#include "ui/Launches.h"
#include "ui_untAbout.h"

namespace zorvane::ui {

QString VersionText() {
    return TfrmAbout::tr("Version %1.%2").arg(build::kVersionMajor).arg(build::kVersionMinor);
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<::Ui::TfrmAbout>()) {
    ui_->setupUi(this);
    const QSize designSize = size(); // as the .ui file gives it
    ApplyDesign(designSize);
    RefitOnFontChange(*this, [this, designSize] { ApplyDesign(designSize); });
    ui_->Label2->setText(VersionText());
    // Screen readers read a dialog's short labels as captions of its controls
    // and skip them when the dialog opens; named with the product, the version
    // line is long enough to be read with the rest of the box.
    ui_->Label2->setAccessibleName(
        QStringLiteral("%1 %2").arg(ui_->Label3->text(), ui_->Label2->text()));
    connect(ui_->btnOK, &QPushButton::clicked, this, &TfrmAbout::btnTryClick);
    connect(ui_->btnVisit, &QPushButton::clicked, this, &TfrmAbout::btnVisitClick);
}

TfrmAbout::~TfrmAbout() = default;

// Every time, not only the first: after "Visit Website" the focus would stay
// there and Enter would open the browser again.
void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui_->btnOK->setDefault(true);
    ui_->btnOK->setFocus();
}

void TfrmAbout::ApplyDesign(QSize designSize) {
    QFont title = DesktopFont(12);
    title.setBold(true);
    ui_->Label3->setFont(title);
    QFont version = DesktopFont(8);
    version.setBold(true);
    ui_->Label2->setFont(version);
    KeepDesignSizes(*this, {{"btnVisit", 110, 23}, {"btnOK", 81, 23}});
    FixDialogSize(*this, designSize);
    CentreOnScreen(*this);
}

void TfrmAbout::btnTryClick() {
    accept();
}

void TfrmAbout::btnVisitClick() {
    VisitWebsite();
    accept();
}

} // namespace zorvane::ui
