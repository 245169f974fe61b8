#include "ui/untDict.h"

#include "core/AtomicFile.h"
#include "core/DictionaryFile.h"
#include "ui/BusyCursor.h"
#include "ui/DesignSizes.h"
#include "ui/DictionaryModel.h"
#include "ui/TextConversions.h"
#include "ui/UserTexts.h"
#include "ui/WordBoxes.h"
#include "ui/WordListView.h"
#include "ui_untDict.h"

#include <QAbstractItemDelegate>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace zorvane::ui {

TfrmDict::TfrmDict(Prompter& prompter, std::string dictionaryPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      prompter_(prompter), dictionaryPath_(std::move(dictionaryPath)),
      ui_(std::make_unique<::Ui::TfrmDict>()), model_(new DictionaryModel(this)) {
    ui_->setupUi(this);
    const QSize designSize = size(); // as the .ui file gives it
    KeepControlSizes(designSize);
    ui_->lvwDict->setModel(model_);
    ui_->lvwDict->setItemDelegate(new WordDelegate(ui_->lvwDict));
    ui_->edWord->setValidator(new SingleLineValidator(ui_->edWord));
    ui_->lvwDict->header()->resizeSection(0, 200);
    ui_->edWord->installEventFilter(this);
    connect(ui_->btAdd, &QPushButton::clicked, this, &TfrmDict::btAddClick);
    connect(ui_->btRemove, &QPushButton::clicked, this, &TfrmDict::btRemoveClick);
    // A renamed word may move far; keep it in sight.
    connect(model_, &QAbstractItemModel::rowsMoved, this,
            [this] { ui_->lvwDict->scrollTo(ui_->lvwDict->currentIndex()); });
    // Where it will open, so that an error box while the words are read at
    // start-up appears over it rather than in the screen's corner.
    CentreOnScreen(*this);
    FormCreate();
}

TfrmDict::~TfrmDict() = default;

void TfrmDict::KeepControlSizes(QSize designSize) {
    // The caption's width puts the word box where it was drawn.
    KeepDesignSizes(*this, {{"Label1", 32, 0}, {"edWord", 265, 21}});
    KeepButtonSize(*ui_->btAdd, 77, 21);
    KeepButtonSize(*ui_->btRemove, 77, 21);
    KeepDesignSizes(*this, {{"lvwDict", 304, 185}});
    // The count keeps at least a blank's distance from its caption, whatever
    // the font.
    const int captionAndBlank = ui_->Label2->sizeHint().width() +
                                ui_->Label2->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    KeepDesignSize(*ui_->Label2, std::max(76, captionAndBlank), 0);
    FixDialogSize(*this, designSize);
}

void TfrmDict::FormCreate() {
    RunGuarded(prompter_, this, [this] {
        BusyCursor busy;
        fileUnread_ = true; // until the read succeeds
        if (std::optional<WordList> words = LoadWords(dictionaryPath_)) {
            model_->SetWords(std::move(*words));
        }
        fileUnread_ = false;
    });
    ShowWordCount();
}

bool TfrmDict::FormClose() {
    CommitPendingRename();
    if (fileUnread_ && !model_->Edited()) {
        // Writing the empty list would destroy the words that could not be read.
        return true;
    }
    QString failure;
    try {
        SaveDictionary();
    } catch (const std::exception& error) {
        failure = ErrorText(error);
    }
    if (failure.isEmpty()) {
        lastSaveFailed_ = false;
        return true;
    }
    return CloseAfterFailedSave(failure);
}

void TfrmDict::SaveDictionary() {
    MoveUnreadFileAside();
    const BusyCursor busy;
    SaveWords(dictionaryPath_, model_->Words());
}

// The words of a file that could not be read are not in the list, so the file
// is kept under a free name beside it before the list takes its place.
void TfrmDict::MoveUnreadFileAside() {
    if (!fileUnread_) {
        return;
    }
    const std::optional<std::string> keptAs = MoveAsideToFreeName(dictionaryPath_, ".unreadable");
    fileUnread_ = false;
    if (keptAs) {
        prompter_.Information(this, tr("The dictionary file could not be read. It was moved to "
                                       "\"%1\" so that none of its words are lost !")
                                        .arg(QFile::decodeName(keptAs->c_str())));
    }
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

// The user opens the manager to type a word, every time.
void TfrmDict::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui_->edWord->setFocus();
}

void TfrmDict::done(int result) {
    if (FormClose()) {
        QDialog::done(result);
    }
}

bool TfrmDict::eventFilter(QObject* watched, QEvent* event) {
    // edWordKeyPress: Enter adds the word instead of reaching the dialog.
    if (watched == ui_->edWord && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btAddClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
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
