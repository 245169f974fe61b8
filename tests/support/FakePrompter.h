#pragma once
// Answers the windows' modal boxes in tests and records what they showed.

#include "ui/Prompter.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <new>

namespace zorvane::test {

class FakePrompter final : public ui::Prompter {
public:
    void Warning(QWidget*, const QString& text) override {
        if (warningsToFail > 0) {
            --warningsToFail;
            throw std::bad_alloc(); // as a box that cannot be made
        }
        warnings.append(text);
    }
    void Error(QWidget*, const QString& text) override { errors.append(text); }
    void Information(QWidget*, const QString& text) override { informations.append(text); }
    bool Question(QWidget*, const QString& text) override {
        questions.append(text);
        return answerYes;
    }
    QString RunFileDialog(QFileDialog& dialog) override {
        ++fileDialogsShown;
        lastDialogFilter = dialog.nameFilters().join(QStringLiteral(";;"));
        lastDialogSuffix = dialog.defaultSuffix();
        if (runDialogs && !fileToChoose.isEmpty()) {
            return ChooseInTheDialog(dialog);
        }
        return fileToChoose;
    }

    QStringList warnings;
    QStringList errors;
    QStringList informations;
    QStringList questions;
    bool answerYes = false; // the answer to every question
    int warningsToFail = 0; // the next warnings fail instead of showing
    // Runs the real dialog and chooses fileToChoose in it, as a user would.
    bool runDialogs = false;
    int fileDialogsShown = 0;
    QString fileToChoose; // empty: the user cancels
    QString lastDialogFilter;
    QString lastDialogSuffix;
    // Whether the desktop's own dialog stood in for the real one last run.
    bool lastDialogNative = false;

private:
    QString ChooseInTheDialog(QFileDialog& dialog) {
        QTimer::singleShot(0, &dialog, [this, &dialog, file = fileToChoose] {
            // The toolkit hides its own widgets while a desktop dialog shows.
            lastDialogNative = dialog.testAttribute(Qt::WA_DontShowOnScreen);
            dialog.selectFile(file);
            static_cast<QDialog&>(dialog).accept(); // as the Save button does
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace zorvane::test
