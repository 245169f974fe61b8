#include "ui/untDict.h"

#include "core/Dictionary.h"
#include "ui_untDict.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QCollatorSortKey>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

namespace zorvane::ui {

namespace {

QString ToQString(const std::string& word) {
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

std::string ToWord(const QString& text) {
    return text.toUtf8().toStdString();
}

using KeyedRow = std::pair<QCollatorSortKey, std::size_t>;

bool KeyLess(const KeyedRow& a, const KeyedRow& b) {
    return a.first.compare(b.first) < 0;
}

// Collation keys of words[first, last), sorted. Each worker makes its own
// collator, so no collator is shared between threads.
std::vector<KeyedRow> SortedKeys(const WordList& words, std::size_t first, std::size_t last,
                                 const QLocale& locale) {
    const QCollator collator(locale);
    std::vector<KeyedRow> keys;
    keys.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) {
        keys.emplace_back(collator.sortKey(ToQString(words[i])), i);
    }
    std::sort(keys.begin(), keys.end(), KeyLess);
    return keys;
}

// The words in key order: slices keyed and sorted on all cores, then merged.
void SortByKeys(WordList& words, const QLocale& locale) {
    constexpr std::size_t kLeastSlice = 50000;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t slices = std::clamp<std::size_t>(words.size() / kLeastSlice, 1, cores);
    std::vector<std::vector<KeyedRow>> sorted(slices);
    {
        std::vector<std::jthread> workers;
        for (std::size_t slice = 0; slice < slices; ++slice) {
            workers.emplace_back([&, slice] {
                sorted[slice] = SortedKeys(words, words.size() * slice / slices,
                                           words.size() * (slice + 1) / slices, locale);
            });
        }
    }
    std::vector<KeyedRow> merged = std::move(sorted.front());
    for (std::size_t slice = 1; slice < slices; ++slice) {
        std::vector<KeyedRow> next;
        next.reserve(merged.size() + sorted[slice].size());
        std::merge(merged.begin(), merged.end(), sorted[slice].begin(), sorted[slice].end(),
                   std::back_inserter(next), KeyLess);
        merged = std::move(next);
        sorted[slice] = {};
    }
    WordList ordered;
    ordered.reserve(words.size());
    for (const KeyedRow& row : merged) {
        ordered.push_back(std::move(words[row.second]));
    }
    words = std::move(ordered);
}

// Sorts words for display. A file this dialog wrote is already in order, so
// the common load is one pass; any other is sorted through collation keys,
// which are far cheaper to compare than the words themselves.
void SortForDisplay(WordList& words, const QCollator& collator) {
    const auto less = [&collator](const std::string& a, const std::string& b) {
        return collator.compare(ToQString(a), ToQString(b)) < 0;
    };
    if (!std::is_sorted(words.begin(), words.end(), less)) {
        SortByKeys(words, collator.locale());
    }
}

// Some styles give every captioned button at least 80 pixels, which would
// widen the dialog; the caption only needs its own width and the margins.
void KeepButtonSize(QPushButton& button, int width, int height) {
    const QStyle* style = button.style();
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    button.setMinimumSize(std::max(width, caption + margins),
                          std::max(height, button.minimumSizeHint().height()));
}

// The word boxes are single lines, yet a paste can bring line breaks or a NUL.
// In the dictionary file either would cut the word, or the rest of the file,
// so each becomes a blank.
class SingleLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        for (QChar& character : input) {
            if (character == u'\r' || character == u'\n' || character == u'\0') {
                character = u' ';
            }
        }
        return Acceptable;
    }
};

// Renames in place through a word box like edWord.
class WordDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            box->setValidator(new SingleLineValidator(box));
        }
        return editor;
    }
};

} // namespace

QCollator DictionaryCollator() {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return QCollator(locale);
}

// The words in display order, one row each. The dialog's only data.
class DictionaryModel final : public QAbstractListModel {
public:
    explicit DictionaryModel(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(words_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
            return {};
        }
        return ToQString(words_[static_cast<std::size_t>(index.row())]);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            return QStringLiteral("Word");
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
    }

    // A rename in place: the text as typed, then the row moves to its sorted place.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) {
            return false;
        }
        Rename(index.row(), ToWord(value.toString()));
        return true;
    }

    const WordList& Words() const { return words_; }

    // Whether the user has added, removed or renamed a word since the load.
    bool Edited() const { return edited_; }

    void SetWords(WordList words) {
        beginResetModel();
        words_ = std::move(words);
        SortForDisplay(words_, collator_);
        endResetModel();
    }

    AddWordOutcome Add(std::string_view typed) {
        // The core decides whether the word may be added and appends it; the
        // row is then inserted at its sorted place instead.
        AddWordOutcome outcome = AddWord(words_, typed);
        if (outcome.result != AddWordResult::Added) {
            return outcome;
        }
        words_.pop_back();
        edited_ = true;
        const int row = SortedRowFor(outcome.word, std::nullopt);
        beginInsertRows({}, row, row);
        words_.insert(words_.begin() + row, outcome.word);
        endInsertRows();
        return outcome;
    }

    // Returns the row selected afterwards.
    std::optional<int> Remove(int row) {
        edited_ = true;
        beginRemoveRows({}, row, row);
        const std::optional<std::size_t> next = RemoveWord(words_, static_cast<std::size_t>(row));
        endRemoveRows();
        if (!next) {
            return std::nullopt;
        }
        return static_cast<int>(*next);
    }

private:
    bool Less(const std::string& a, const std::string& b) const {
        return collator_.compare(ToQString(a), ToQString(b)) < 0;
    }

    // Where word goes among the words, leaving out the row skipped (the one
    // being renamed): after every word that does not sort after it.
    int SortedRowFor(const std::string& word, std::optional<int> skipped) const {
        const int count = rowCount() - (skipped ? 1 : 0);
        const auto wordAt = [&](int i) -> const std::string& {
            const bool pastSkipped = skipped && i >= *skipped;
            return words_[static_cast<std::size_t>(pastSkipped ? i + 1 : i)];
        };
        int low = 0;
        int high = count;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (Less(word, wordAt(middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

    void Rename(int row, std::string word) {
        edited_ = true;
        const int target = SortedRowFor(word, row);
        const auto at = [this](int i) { return words_.begin() + i; };
        if (target != row) {
            // Qt counts the destination before the row has left its place.
            beginMoveRows({}, row, row, {}, target < row ? target : target + 1);
        }
        words_[static_cast<std::size_t>(row)] = std::move(word);
        if (target < row) {
            std::rotate(at(target), at(row), at(row + 1));
        } else if (target > row) {
            std::rotate(at(row), at(row + 1), at(target + 1));
        }
        if (target != row) {
            endMoveRows();
        }
        emit dataChanged(index(target), index(target));
    }

    QCollator collator_ = DictionaryCollator();
    WordList words_;
    bool edited_ = false;
};

TfrmDict::TfrmDict(Prompter& prompter, std::string dictionaryPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      prompter_(prompter), dictionaryPath_(std::move(dictionaryPath)),
      ui_(std::make_unique<::Ui::TfrmDict>()), model_(new DictionaryModel(this)) {
    ui_->setupUi(this);
    setFont(DesignFont(QStringLiteral("Tahoma"), 8));
    KeepControlSizes();
    ui_->lvwDict->setModel(model_);
    ui_->lvwDict->setItemDelegate(new WordDelegate(ui_->lvwDict));
    ui_->edWord->setValidator(new SingleLineValidator(ui_->edWord));
    QHeaderView* header = ui_->lvwDict->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->resizeSection(0, 200);
    ui_->edWord->installEventFilter(this);
    connect(ui_->btAdd, &QPushButton::clicked, this, &TfrmDict::btAddClick);
    connect(ui_->btRemove, &QPushButton::clicked, this, &TfrmDict::btRemoveClick);
    // A renamed word may move far; keep it in sight.
    connect(model_, &QAbstractItemModel::rowsMoved, this,
            [this] { ui_->lvwDict->scrollTo(ui_->lvwDict->currentIndex()); });
    FormCreate();
}

TfrmDict::~TfrmDict() = default;

void TfrmDict::KeepControlSizes() {
    // The caption's width puts the word box where it was drawn.
    KeepDesignSize(*ui_->Label1, 32, 0);
    KeepDesignSize(*ui_->edWord, 265, 21);
    KeepButtonSize(*ui_->btAdd, 77, 21);
    KeepButtonSize(*ui_->btRemove, 77, 21);
    KeepDesignSize(*ui_->lvwDict, 304, 185);
    KeepDesignSize(*ui_->Label2, 76, 0);
    setFixedSize(QSize(394, 246).expandedTo(minimumSizeHint()));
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
    bool saved = false;
    RunGuarded(prompter_, this, [this, &saved] {
        BusyCursor busy;
        SaveWords(dictionaryPath_, model_->Words());
        saved = true;
        fileUnread_ = false;
    });
    return saved;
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
    const AddWordOutcome outcome = model_->Add(ToWord(ui_->edWord->text()));
    if (outcome.result != AddWordResult::Added) {
        prompter_.Warning(this, QString::fromUtf8(AddWordMessage(outcome.result)));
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
    QTreeView* view = ui_->lvwDict;
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (editor == nullptr) {
        return;
    }
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace zorvane::ui
