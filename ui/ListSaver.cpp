#include "ui/ListSaver.h"

#include "core/ListExport.h"
#include "ui/BusyCursor.h"
#include "ui/Prompter.h"
#include "ui/ToolkitSettings.h"
#include "ui/UserTexts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace zorvane::ui {

namespace {

// Whether anything has the name, a link included, even one that leads nowhere
// or into a folder the user cannot look into.
bool NameTaken(const QString& file) {
    const QFileInfo info(file);
    return info.exists() || info.isSymLink();
}

// The save dialog only accepts a file name inside a folder that exists, and
// asks before a name that is taken is replaced. The toolkit's own question
// is off: it looks through links, so it misses a link that leads nowhere or
// that it may not follow, and takes the name for a new file.
class ListSaveDialog final : public QFileDialog {
public:
    ListSaveDialog(Prompter& prompter, QWidget* parent)
        : QFileDialog(parent), prompter_(prompter) {}

    void accept() override {
        // A name typed without a suffix takes the suffix of the type chosen.
        setDefaultSuffix(selectedNameFilter() == nameFilters().value(1) ? QStringLiteral("csv")
                                                                        : QStringLiteral("txt"));
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !Acceptable(files.constFirst())) {
            return;
        }
        QFileDialog::accept();
    }

private:
    bool Acceptable(const QString& file) {
        const QFileInfo info(file);
        const QString folder = info.absolutePath();
        if (!QFileInfo(folder).isDir()) {
            prompter_.Warning(this, ListSaver::tr("%1\nDirectory not found.\nPlease verify the "
                                                  "correct directory name was given.")
                                        .arg(QDir::toNativeSeparators(folder)));
            return false;
        }
        // A folder's name opens the folder in the dialog instead.
        if (NameTaken(file) && !info.isDir()) {
            return prompter_.Question(
                this, ListSaver::tr("%1 already exists.\nDo you want to replace it?")
                          .arg(info.fileName()));
        }
        return true;
    }

    Prompter& prompter_;
};

} // namespace

ListSaver::ListSaver(Prompter& prompter, QWidget& window)
    : QObject(&window), prompter_(prompter), window_(window) {
    PrepareDialog();
    connect(&save_, &QFutureWatcher<std::exception_ptr>::finished, this, &ListSaver::End);
}

ListSaver::~ListSaver() {
    save_.waitForFinished();
}

bool ListSaver::Running() const {
    return saveCursor_ != nullptr;
}

void ListSaver::PrepareDialog() {
    KeepToolkitSettingsOffDisk(); // the dialog would record where lists were saved
    dlgSave_ = new ListSaveDialog(prompter_, &window_);
    dlgSave_->setObjectName(QStringLiteral("dlgSave"));
    dlgSave_->setAcceptMode(QFileDialog::AcceptSave);
    dlgSave_->setFileMode(QFileDialog::AnyFile);
    dlgSave_->setWindowTitle(tr("Save As"));
    // The text file stays the first type and the default.
    dlgSave_->setNameFilters({tr("Text Document (*.txt)"), tr("CSV file (*.csv)")});
    dlgSave_->setDefaultSuffix(QStringLiteral("txt"));
    dlgSave_->setOption(QFileDialog::DontConfirmOverwrite, true); // the dialog asks itself
    // The desktop's own dialog would add the list to the user's recent files
    // and keep its own settings, and would skip the checks above: Qt's widget
    // dialog records nothing.
    dlgSave_->setOption(QFileDialog::DontUseNativeDialog, true);
    dlgSave_->setSizeGripEnabled(true);
}

void ListSaver::AskAndSave(const PasswordBlock& rows) {
    if (Running() || rows.empty()) {
        return;
    }
    const QString fileName = prompter_.RunFileDialog(*dlgSave_);
    if (fileName.isEmpty()) {
        return;
    }
    // A name ending in .csv is a CSV file whichever type the dialog showed.
    const bool csv = dlgSave_->selectedNameFilter() == dlgSave_->nameFilters().value(1) ||
                     fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    Save(fileName, rows, csv ? ListFormat::Csv : ListFormat::Text);
}

// The file is built from a copy of the rows, so whatever the user does with
// the list meanwhile cannot reach it.
void ListSaver::Save(const QString& fileName, const PasswordBlock& rows, ListFormat format) {
    saveCursor_ = std::make_unique<BusyCursor>();
    savingRows_ = rows.size();
    savingName_ = QFileInfo(fileName).fileName();
    emit RunningChanged(true);
    // Nothing may leave the worker: its failure comes back as a value and is
    // thrown again on this thread, where the window's guard words it.
    save_.setFuture(QtConcurrent::run([path = QFile::encodeName(fileName).toStdString(),
                                       snapshot = PasswordBlock(rows), // wiped when it goes
                                       format]() -> std::exception_ptr {
        try {
            if (format == ListFormat::Csv) {
                SavePasswordCsvFile(path, snapshot);
            } else {
                SavePasswordListFile(path, snapshot);
            }
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    }));
}

void ListSaver::End() {
    saveCursor_.reset();
    emit RunningChanged(false);
    const bool saved = RunGuarded(prompter_, &window_, [this] {
        if (const std::exception_ptr failure = save_.result()) {
            std::rethrow_exception(failure);
        }
    });
    if (saved) {
        emit Saved(savingRows_, savingName_);
    }
    emit Finished();
}

} // namespace zorvane::ui
