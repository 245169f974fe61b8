#pragma once
// Answers the windows' modal boxes in tests and records what they showed.

#include "ui/Prompter.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace zorvane::test {

class FakePrompter final : public ui::Prompter {
public:
    void Warning(QWidget*, const QString& text) override { warnings.append(text); }
    void Error(QWidget*, const QString& text) override { errors.append(text); }
    QString RunFileDialog(QFileDialog& dialog) override {
        ++fileDialogsShown;
        lastDialogFilter = dialog.nameFilters().join(QStringLiteral(";;"));
        lastDialogSuffix = dialog.defaultSuffix();
        return fileToChoose;
    }

    QStringList warnings;
    QStringList errors;
    int fileDialogsShown = 0;
    QString fileToChoose; // empty: the user cancels
    QString lastDialogFilter;
    QString lastDialogSuffix;
};

} // namespace zorvane::test
