#include "ui/Prompter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zorvane::ui {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    const QString caption = QCoreApplication::translate("zorvane::ui::Prompter", "Zorvane");
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void DesktopPrompter::Warning(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Warning, text);
}

void DesktopPrompter::Error(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, text);
}

QString DesktopPrompter::RunFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace zorvane::ui
