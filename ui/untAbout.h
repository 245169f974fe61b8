#pragma once
// The About box: the product's name, version and copyright, and a way to the
// product website.

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}

namespace zorvane::ui {

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The title fonts follow the desktop's font; its controls keep their least sizes.
    void ApplyDesign(QSize designSize);
    void btnTryClick();
    void btnVisitClick();

    std::unique_ptr<::Ui::TfrmAbout> ui_;
};

// "Version 1.0" from the project's version.
QString VersionText();

} // namespace zorvane::ui
