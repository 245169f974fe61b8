#include "ui/untAbout.h"

#include "ui/BuildSettings.h"
#include "ui/DesignSizes.h"
#include "ui/Launches.h"
#include "ui_untAbout.h"

namespace zorvane::ui {

QString VersionText() {
    return QStringLiteral("Version %1.%2").arg(build::kVersionMajor).arg(build::kVersionMinor);
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<::Ui::TfrmAbout>()) {
    ui_->setupUi(this);
    ApplyDesign();
    ui_->Label2->setText(VersionText());
    ui_->btnOK->setFocus();
    connect(ui_->btnOK, &QPushButton::clicked, this, &TfrmAbout::btnTryClick);
    connect(ui_->btnVisit, &QPushButton::clicked, this, &TfrmAbout::btnVisitClick);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::ApplyDesign() {
    const QSize designSize = size(); // as the .ui file gives it
    const QString arial = QStringLiteral("Arial");
    QFont title = DesignFont(arial, 12);
    title.setBold(true);
    ui_->Label3->setFont(title);
    QFont version = DesignFont(arial, 8);
    version.setBold(true);
    ui_->Label2->setFont(version);
    ui_->Label11->setFont(DesignFont(arial, 8));
    const QFont buttons = DesignFont(QStringLiteral("Verdana"), 8);
    for (QPushButton* button : {ui_->btnVisit, ui_->btnOK, ui_->btnCredits}) {
        button->setFont(buttons);
    }
    KeepDesignSizes(*this, {{"btnVisit", 110, 23}, {"btnOK", 81, 23}});
    FixDialogSize(*this, designSize);
}

void TfrmAbout::btnTryClick() {
    accept();
}

void TfrmAbout::btnVisitClick() {
    VisitWebsite();
    accept();
}

} // namespace zorvane::ui
