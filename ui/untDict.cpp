#include "ui/untDict.h"

#include "core/DictionaryFile.h"
#include "core/DictionaryLock.h"
#include "core/Errors.h"
#include "core/MoveAside.h"
#include "ui/BusyCursor.h"
#include "ui/DesignSizes.h"
#include "ui/DictionaryModel.h"
#include "ui/TextConversions.h"
#include "ui/ToolkitSettings.h"
#include "ui/UserTexts.h"
#include "ui/WordBoxes.h"
#include "ui/WordFileRead.h"
#include "ui/WordListView.h"
#include "ui_untDict.h"

#include <QAbstractItemDelegate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace zorvane::ui {

TfrmDict::TfrmDict(Prompter& prompter, std::optional<std::string> dictionaryPath, QWidget* parent)
    : TfrmDict(prompter, dictionaryPath, ReadStartingDictionary(dictionaryPath), parent) {}

TfrmDict::TfrmDict(Prompter& prompter, std::optional<std::string> dictionaryPath,
                   StartingDictionary&& start, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      prompter_(prompter), dictionaryPath_(std::move(dictionaryPath)),
      ui_(std::make_unique<::Ui::TfrmDict>()), model_(new DictionaryModel(this)),
      importRead_(new WordFileRead(*this)) {
    ui_->setupUi(this);
    const QSize designSize = size(); // as the .ui file gives it
    KeepControlSizes(designSize);
    ui_->lvwDict->setModel(model_);
    ui_->lvwDict->setItemDelegate(new WordDelegate(prompter_, *this, ui_->lvwDict));
    ui_->edWord->setValidator(new SingleLineValidator(ui_->edWord));
    ui_->lvwDict->header()->resizeSection(0, 200);
    ui_->edWord->installEventFilter(this);
    ConnectGuarded(ui_->btAdd, &QPushButton::clicked, this, prompter_, &TfrmDict::btAddClick);
    ConnectGuarded(ui_->btRemove, &QPushButton::clicked, this, prompter_, &TfrmDict::btRemoveClick);
    ConnectGuarded(ui_->btImport, &QPushButton::clicked, this, prompter_, &TfrmDict::btImportClick);
    ConnectGuarded(model_, &QAbstractItemModel::rowsMoved, this, prompter_,
                   &TfrmDict::KeepCurrentRowInSight);
    // Where it will open, so that an error box while the words are read at
    // start-up appears over it rather than in the screen's corner.
    CentreOnScreen(*this);
    RefitOnFontChange(*this, [this, designSize] {
        KeepControlSizes(designSize);
        CentreOnScreen(*this);
    });
    FormCreate(std::move(start));
}

TfrmDict::~TfrmDict() = default;

void TfrmDict::SetProgressDelay(int milliseconds) {
    importRead_->SetProgressDelay(milliseconds);
}

const WordList& TfrmDict::Words() const {
    return model_->Words();
}

const WordTally& TfrmDict::Tally() const {
    return model_->Tally();
}

void TfrmDict::KeepControlSizes(QSize designSize) {
    // The caption's width puts the word box where it was drawn.
    KeepDesignSizes(*this, {{"Label1", 32, 0}, {"edWord", 265, 21}});
    // A large font would bring the caption up against the box: a blank's air.
    KeepDesignSizeWithAir(*ui_->Label1, ui_->Label1->minimumWidth(), 0, 1);
    KeepButtonSize(*ui_->btAdd, 77, 21);
    KeepButtonSize(*ui_->btRemove, 77, 21);
    KeepButtonSize(*ui_->btImport, 77, 21);
    KeepDesignSizes(*this, {{"lvwDict", 304, 185}});
    // The count keeps at least a blank's distance from its caption, whatever
    // the font.
    const int captionAndBlank = ui_->Label2->sizeHint().width() +
                                ui_->Label2->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    KeepDesignSize(*ui_->Label2, std::max(76, captionAndBlank), 0);
    FixDialogSize(*this, designSize);
}

void TfrmDict::TakeStartingDictionary(StartingDictionary&& start) {
    FormCreate(std::move(start));
}

void TfrmDict::DictionaryLoadCancelled() {
    fileRead_ = FileRead::Cancelled;
    const std::initializer_list<QWidget*> editing = {ui_->edWord, ui_->btAdd, ui_->btRemove,
                                                     ui_->btImport};
    for (QWidget* control : editing) {
        control->setEnabled(false);
    }
}

void TfrmDict::FormCreate(StartingDictionary&& start) {
    if (!dictionaryPath_) {
        return; // the main window says there is no place for a dictionary
    }
    RunGuarded(prompter_, this, [&] {
        BusyCursor busy;
        fileRead_ = FileRead::Not; // until the read succeeds
        if (start.Read()) {
            DictionaryRead& read = *start.read;
            model_->SetWords(std::move(read.parsed.words));
            fileStamp_ = read.stamp;
            fileRead_ = read.parsed.whole ? FileRead::Whole : FileRead::Partly;
            return;
        }
        fileRead_ = FileRead::Whole;
    });
    ShowWordCount();
}

bool TfrmDict::FormClose() {
    fileHoldsTheWords_ = false;
    if (fileRead_ == FileRead::Cancelled) {
        return true; // the list never held the file's words
    }
    CommitPendingRename();
    if (fileRead_ != FileRead::Whole && !model_->Edited()) {
        // Writing the list would destroy the words that could not be read.
        return true;
    }
    QString failure;
    if (!dictionaryPath_) {
        if (model_->Edits().empty()) {
            return true;
        }
        failure = tr("There is no home folder for this user, so the dictionary cannot be saved !");
    } else {
        try {
            SaveDictionary(*dictionaryPath_);
        } catch (const std::exception& error) {
            failure = ErrorText(error);
        }
        ShowWhereUnreadFileWent();
    }
    if (failure.isEmpty()) {
        lastSaveFailed_ = false;
        return true;
    }
    return CloseAfterFailedSave(failure);
}

// Under the dictionary's lock from the stamp's reading to the rename, so
// that another copy's save lands either wholly before this one's merge or
// after its rename, never between.
void TfrmDict::SaveDictionary(const std::string& path) {
    const BusyCursor busy;
    const std::optional<DictionaryLock> lock = LockDictionary(path);
    MoveUnreadFileAside(path);
    const bool merged = MergeChangesOnDisk(path);
    SaveWords(path, model_->Words());
    fileHoldsTheWords_ = !merged;
    fileStamp_ = StampOf(path);
    model_->EditsSaved();
    ShowWordCount();
}

// The words of a file that could not be read, or not all of them, are not in
// the list, so the file is kept under a free name beside it before the list
// takes its place.
void TfrmDict::MoveUnreadFileAside(const std::string& path) {
    if (fileRead_ == FileRead::Whole) {
        return;
    }
    const bool partly = fileRead_ == FileRead::Partly;
    const std::optional<std::string> keptAs = MoveAsideToFreeName(path, ".unreadable");
    fileRead_ = FileRead::Whole;
    fileStamp_.reset();
    if (!keptAs) {
        return;
    }
    const QString where = QFile::decodeName(keptAs->c_str());
    unreadFileNotice_ = partly ? tr("Part of the dictionary file could not be read. It was moved "
                                    "to \"%1\" so that none of its words are lost !")
                                     .arg(where)
                               : tr("The dictionary file could not be read. It was moved to "
                                    "\"%1\" so that none of its words are lost !")
                                     .arg(where);
}

// Told once the dictionary's lock is free again: another copy's save must
// not wait for the user to read a box.
void TfrmDict::ShowWhereUnreadFileWent() {
    if (!unreadFileNotice_.isEmpty()) {
        prompter_.Information(this, std::exchange(unreadFileNotice_, QString()));
    }
}

// Another copy of the program, or an editor, has changed the file since the
// list was read: the list becomes the file's words with this manager's edits
// applied, so that no word either side added is lost. A file that has gone
// leaves the list as it is; one that can no longer be read is not replaced,
// and the save fails with the reason.
bool TfrmDict::MergeChangesOnDisk(const std::string& path) {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp || stamp == fileStamp_) {
        return false;
    }
    std::optional<DictionaryRead> onDisk;
    try {
        onDisk = ReadDictionary(path);
    } catch (const FileOpenError& error) {
        if (error.Refusal() != FileRefusal::None) {
            throw FileCreateError(path, error.Refusal(), error.LinkOwner());
        }
        throw FileCreateError(path, error.Reason());
    }
    if (!onDisk) {
        return false;
    }
    if (!onDisk->parsed.whole) {
        fileRead_ = FileRead::Partly;
        MoveUnreadFileAside(path);
    }
    model_->MergeInto(onDisk->parsed.words);
    return true;
}

// The first failure is reported and the words stay on screen, so the user can
// correct the cause. A failure again asks whether to give up the changes.
bool TfrmDict::CloseAfterFailedSave(const QString& failure) {
    if (!lastSaveFailed_) {
        lastSaveFailed_ = true;
        prompter_.Error(this, failure);
        return false;
    }
    if (!prompter_.Question(this,
                            tr("%1\n\nClose the dictionary manager without saving the dictionary ?")
                                .arg(failure))) {
        return false;
    }
    lastSaveFailed_ = false;
    return true;
}

// The user opens the manager to type a word, every time; the words shown are
// the file's, also when another copy has saved since this one read it.
void TfrmDict::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui_->edWord->setFocus();
    if (event->spontaneous()) {
        return;
    }
    if (fileRead_ == FileRead::Cancelled) {
        prompter_.Information(this, DictionaryNotLoadedText());
        return;
    }
    RunGuarded(prompter_, this, [this] { ReadChangesOnDisk(); });
}

// Between two openings the list holds nothing unsaved unless the user closed
// without saving; merging keeps even that. A file that could not be read has
// been reported already, and its next save moves it aside.
void TfrmDict::ReadChangesOnDisk() {
    if (!dictionaryPath_ || fileRead_ != FileRead::Whole) {
        return;
    }
    const std::optional<FileStamp> stamp = StampOf(*dictionaryPath_);
    if (!stamp || stamp == fileStamp_) {
        return;
    }
    const BusyCursor busy;
    const std::optional<DictionaryRead> read = ReadDictionary(*dictionaryPath_);
    if (!read) {
        return;
    }
    model_->MergeInto(read->parsed.words);
    fileStamp_ = read->stamp;
    fileRead_ = read->parsed.whole ? FileRead::Whole : FileRead::Partly;
    ShowWordCount();
}

void TfrmDict::done(int result) {
    // An import still reading ends cancelled: its words come to nothing.
    importRead_->Cancel();
    bool closing = false;
    RunGuarded(prompter_, this, [&] { closing = FormClose(); });
    if (closing) {
        QDialog::done(result);
    }
}

bool TfrmDict::eventFilter(QObject* watched, QEvent* event) {
    // edWordKeyPress: Enter adds the word instead of reaching the dialog.
    if (watched == ui_->edWord && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded(prompter_, this, [this] { btAddClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A renamed word may move far; keep it in sight.
void TfrmDict::KeepCurrentRowInSight() {
    ui_->lvwDict->scrollTo(ui_->lvwDict->currentIndex());
}

void TfrmDict::btAddClick() {
    const AddWordOutcome outcome = model_->Add(ToUtf8(ui_->edWord->text()));
    if (outcome.result != AddWordResult::Added) {
        prompter_.Warning(this, AddWordWarning(outcome.result));
        return;
    }
    ui_->edWord->clear();
    ui_->edWord->setFocus();
    ShowWordCount();
}

void TfrmDict::btRemoveClick() {
    const std::optional<int> selected = SelectedRow();
    if (!selected) {
        return;
    }
    if (const std::optional<int> next = model_->Remove(*selected)) {
        SelectRow(*next);
    }
    ShowWordCount();
}

// Choosing a file to read only: Qt's widget dialog, which records nothing
// (the desktop's would add the file to the recent files), opens no file for
// writing and offers no renaming or deleting.
QFileDialog& TfrmDict::ImportDialog() {
    if (dlgImport_ != nullptr) {
        return *dlgImport_;
    }
    KeepToolkitSettingsOffDisk();
    dlgImport_ = new QFileDialog(this);
    dlgImport_->setObjectName(QStringLiteral("dlgImport"));
    dlgImport_->setWindowTitle(tr("Import Words"));
    dlgImport_->setAcceptMode(QFileDialog::AcceptOpen);
    dlgImport_->setFileMode(QFileDialog::ExistingFile);
    // Word lists such as the system's own have no suffix: every file first.
    dlgImport_->setNameFilters({tr("All files (*)"), tr("Text Document (*.txt)")});
    dlgImport_->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    dlgImport_->setSizeGripEnabled(true);
    // Where the system keeps its word lists, when it has them.
    if (const QString systemLists = QStringLiteral("/usr/share/dict");
        QFileInfo(systemLists).isDir()) {
        dlgImport_->setDirectory(systemLists);
    }
    return *dlgImport_;
}

// The file is read and parsed on a worker; the words join the list here, on
// the window's thread, only when the read was not cancelled.
void TfrmDict::btImportClick() {
    if (importRead_->Running()) {
        return;
    }
    const QString fileName = prompter_.RunFileDialog(ImportDialog());
    if (fileName.isEmpty()) {
        return;
    }
    SetImportRunning(true);
    importRead_->Start(
        [path = QFile::encodeName(fileName).toStdString()](
            const ReadSteps& steps) -> std::optional<DictionaryRead> {
            return DictionaryRead{ReadWordLines(path, steps), std::nullopt};
        },
        tr("Import Words"), tr("Reading the words of %1…").arg(QFileInfo(fileName).fileName()),
        [this](WordsRead& read) {
            SetImportRunning(false);
            RunGuarded(prompter_, this, [&] { ImportEnded(read); });
        });
}

void TfrmDict::ImportEnded(WordsRead& read) {
    if (read.cancelled) {
        return;
    }
    if (read.failure) {
        std::rethrow_exception(read.failure);
    }
    const ParsedWords& lines = read.read->parsed;
    DictionaryModel::ImportCounts counts;
    {
        const BusyCursor busy;
        counts = model_->Import(lines.words);
    }
    ShowWordCount();
    QString summary =
        tr("Words added: %1\nWords skipped: %2").arg(counts.added).arg(counts.skipped);
    if (!lines.whole) {
        // A NUL or text that is not UTF-16 in a UTF-16 file ends the reading.
        summary += QLatin1Char('\n') + tr("The file could not be read to its end. Only the "
                                          "words before that point were imported.");
    }
    prompter_.Information(this, summary);
}

// One import at a time. Adding, removing and renaming meanwhile are safe: the
// words join the list as it is when the read ends.
void TfrmDict::SetImportRunning(bool running) {
    ui_->btImport->setEnabled(!running);
}

void TfrmDict::ShowWordCount() {
    ui_->lblWords->setText(QString::number(model_->rowCount()));
}

void TfrmDict::SelectRow(int row) {
    const QModelIndex index = model_->index(row);
    ui_->lvwDict->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    ui_->lvwDict->scrollTo(index);
}

std::optional<int> TfrmDict::SelectedRow() const {
    const QModelIndexList rows = ui_->lvwDict->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return rows.constFirst().row();
}

// Closing the dialog leaves an open rename field, which keeps its text.
void TfrmDict::CommitPendingRename() {
    QAbstractItemView* view = ui_->lvwDict;
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (editor == nullptr) {
        return;
    }
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace zorvane::ui
