#include "ui/Prompter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace zorvane::ui {

namespace {

const QString kCaption = QStringLiteral("Zorvane");

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kCaption, text, QMessageBox::Ok, parent);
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
