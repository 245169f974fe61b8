#pragma once
// Saving the result list to a text file: the Save As dialog, then the file
// written on a worker thread through a QFutureWatcher while the window stays
// responsive. No nested event loop: the window disables what would conflict
// while RunningChanged says a save runs.

#include "core/PasswordBlock.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace zorvane::ui {

class BusyCursor;
class Prompter;

class ListSaver final : public QObject {
    Q_OBJECT

public:
    // The dialog belongs to window, which also owns this saver.
    ListSaver(Prompter& prompter, QWidget& window);
    // Waits for a save still writing, so no file is left half made.
    ~ListSaver() override;

    bool Running() const;
    // Asks for a file name and starts writing rows there. Nothing happens when
    // a save runs already, there are no rows, or the user cancels.
    void AskAndSave(const PasswordBlock& rows);

signals:
    // Emitted as a save starts, and as it ends before its error is shown.
    void RunningChanged(bool running);
    // A list file has been written, or its error shown.
    void Finished();
    // The list file has been written whole: rows passwords, in the file named.
    void Saved(std::size_t rows, const QString& fileName);

private:
    void PrepareDialog();
    enum class ListFormat { Text, Csv };
    void Save(const QString& fileName, const PasswordBlock& rows, ListFormat format);
    void End();

    Prompter& prompter_;
    QWidget& window_;
    QFileDialog* dlgSave_ = nullptr; // owned by the window
    // The save being written: its failure, null on success.
    QFutureWatcher<std::exception_ptr> save_;
    std::unique_ptr<BusyCursor> saveCursor_;
    // What the save being written holds, for the word that it is done.
    std::size_t savingRows_ = 0;
    QString savingName_;
};

} // namespace zorvane::ui
