/*
 * Shows modal boxes and file dialogs, each call blocking in a nested event loop until the user
 * closes it. The one-button boxes share a helper and differ only in icon.
 */
#include "ui/Prompter.h"

#include <QFileDialog>
#include <QMessageBox>

namespace zorvane::ui {

namespace {

QString Caption() {
    return DesktopPrompter::tr("Zorvane");
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, Caption(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void DesktopPrompter::Warning(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Warning, text);
}

void DesktopPrompter::Error(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, text);
}

void DesktopPrompter::Information(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Information, text);
}

bool DesktopPrompter::Question(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, Caption(), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Enter keeps what the user has; leaving it takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    // Escape or closing the box also gives No, the only button with a rejecting role, so the
    // answer is false.
    return box.exec() == QMessageBox::Yes;
}

QString DesktopPrompter::RunFileDialog(QFileDialog& dialog) {
    // Accepting with nothing selected counts as cancelling, so constFirst never meets an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace zorvane::ui
