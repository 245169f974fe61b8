#include "ui/DictionaryModel.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <utility>

#include "ui/LocaleSort.h"
#include "ui/TextConversions.h"

namespace zorvane::ui {

DictionaryModel::DictionaryModel(QObject* parent)
    : QAbstractListModel(parent), collator_(DictionaryCollator()), caseless_(collator_) {
    caseless_.setCaseSensitivity(Qt::CaseInsensitive);
    caselessFoldsAscii_ = FoldsAsciiCase(caseless_);
}

int DictionaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(words_.size());
}

QVariant DictionaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const std::string_view word = words_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::EditRole:
        return ToQString(word);
    case Qt::DisplayRole:
        // Shown by their codes, hidden characters can neither vanish nor turn
        // the word around.
        return HasHiddenCharacters(word) ? ToQString(WithHiddenCharactersShown(word))
                                         : ToQString(word);
    case Qt::DecorationRole:
        if (HasHiddenCharacters(word)) {
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return {};
    case Qt::ToolTipRole:
        if (HasHiddenCharacters(word)) {
            return tr("This word holds characters that cannot be seen, so it is never put into a "
                      "password");
        }
        return {};
    default:
        return {};
    }
}

QVariant DictionaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return tr("Word");
    }
    return {};
}

Qt::ItemFlags DictionaryModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

bool DictionaryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    Rename(index.row(), ToUtf8(value.toString()));
    return true;
}

void DictionaryModel::MergeInto(const WordList& onDisk) {
    SetWords(MergeWordEdits(edits_, onDisk));
}

void DictionaryModel::SetWords(WordList words) {
    // Sorted and measured before the reset begins: a sort that fails leaves
    // the rows as they were.
    WordTally tally = SortedAndMeasured(words);
    beginResetModel();
    words_ = std::move(words);
    tally_ = std::move(tally);
    endResetModel();
}

// A file the manager wrote is in order already, and its figures are then
// counted in one pass with equal words side by side. That pass runs on a
// second core while this one checks the order, both only reading the words;
// it is given up once the order proves otherwise and has ended before
// anything here changes the words.
WordTally DictionaryModel::SortedAndMeasured(WordList& words) const {
    std::atomic<bool> notGrouped = false;
    std::future<std::optional<WordTally>> tallyIfGrouped = std::async(
        std::launch::async, [&] { return WordTally::OfGroupedWords(words, notGrouped); });
    std::optional<bool> inOrder; // InDisplayOrder's answer
    try {
        inOrder = InDisplayOrder(words, collator_);
    } catch (...) {
        notGrouped = true;
        tallyIfGrouped.wait();
        throw;
    }
    notGrouped = inOrder != true;
    std::optional<WordTally> grouped = tallyIfGrouped.get();
    if (grouped && inOrder == true) {
        return std::move(*grouped);
    }
    const bool equalWordsTogether = inOrder ? *inOrder : SortOutOfOrder(words, collator_);
    return WordTally(words, equalWordsTogether);
}

AddWordOutcome DictionaryModel::Add(std::string_view typed) {
    AddWordOutcome outcome = CheckNewWord(
        words_, typed, [this](std::string_view candidate) { return HoldsIgnoringCase(candidate); });
    if (outcome.result != AddWordResult::Added) {
        return outcome;
    }
    edited_ = true;
    // Not there even ignoring case, so not one copy of it is.
    edits_.Record(outcome.word, 0, +1);
    const int row = SortedRowFor(outcome.word, std::nullopt);
    beginInsertRows({}, row, row);
    words_.insert(static_cast<std::size_t>(row), outcome.word);
    tally_.Added(outcome.word, 0);
    endInsertRows();
    return outcome;
}

DictionaryModel::ImportCounts DictionaryModel::Import(const WordList& lines) {
    WordImport import = NewWordsFrom(words_, lines);
    const ImportCounts counts{import.added.size(), import.skipped};
    if (import.added.empty()) {
        return counts;
    }
    // Joined before anything changes: a sort that fails leaves the list and
    // its edits as they were.
    WordList joined = SortedIn(import.added);
    edits_.RecordAdded(import.added);
    for (const std::string_view word : import.added) {
        tally_.Added(word, 0); // not there before, even ignoring case
    }
    edited_ = true;
    beginResetModel();
    words_ = std::move(joined);
    endResetModel();
    return counts;
}

// The list is in order already: only the new words are sorted, and each
// finds its place from the previous one's, so a large dictionary is neither
// sorted again nor compared word by word.
WordList DictionaryModel::SortedIn(WordList& added) const {
    SortForDisplay(added, collator_);
    WordList joined;
    joined.reserve(words_.size() + added.size() + kEditRoomWords,
                   words_.ByteCount() + added.ByteCount() + kEditRoomBytes);
    std::size_t from = 0;
    for (const std::string_view word : added) {
        const std::size_t place = PlaceFrom(word, from);
        for (; from < place; ++from) {
            joined.push_back(words_[from]);
        }
        joined.push_back(word);
    }
    for (; from < words_.size(); ++from) {
        joined.push_back(words_[from]);
    }
    return joined;
}

// Where word goes among the words from index from on: after every word that
// does not sort after it. Steps of doubling length, then halving, so a near
// place costs a few comparisons.
std::size_t DictionaryModel::PlaceFrom(std::string_view word, std::size_t from) const {
    const QString text = ToQString(word);
    const auto sortsAfterWord = [&](std::size_t i) {
        return collator_.compare(text, ToQString(words_[i])) < 0;
    };
    const std::size_t count = words_.size();
    std::size_t low = from; // no word in [from, low) sorts after word
    std::size_t high = from;
    for (std::size_t step = 1; high < count && !sortsAfterWord(high); step *= 2) {
        low = high + 1;
        high = from + step;
    }
    high = std::min(high, count);
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (sortsAfterWord(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::optional<int> DictionaryModel::Remove(int row) {
    edited_ = true;
    const std::string_view word = words_[static_cast<std::size_t>(row)];
    const std::size_t copies = CopiesOf(word);
    edits_.Record(word, copies, -1);
    tally_.Removed(word, copies);
    beginRemoveRows({}, row, row);
    const std::optional<std::size_t> next = RemoveWord(words_, static_cast<std::size_t>(row));
    endRemoveRows();
    if (!next) {
        return std::nullopt;
    }
    return static_cast<int>(*next);
}

// The rows are in collator_'s order, and so in caseless_'s, which tells
// fewer words apart: the words either finds equal to word stand together.
std::pair<std::size_t, std::size_t> DictionaryModel::RowsEqualTo(const QCollator& collator,
                                                                 std::string_view word) const {
    const QString wanted = ToQString(word);
    const auto before = [&](std::string_view row) {
        return collator.compare(ToQString(row), wanted) < 0;
    };
    const auto after = [&](std::string_view row) {
        return collator.compare(wanted, ToQString(row)) < 0;
    };
    std::size_t low = 0;
    std::size_t high = words_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (before(words_[middle])) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::size_t last = low;
    high = words_.size();
    while (last < high) {
        const std::size_t middle = last + (high - last) / 2;
        if (after(words_[middle])) {
            high = middle;
        } else {
            last = middle + 1;
        }
    }
    return {low, last};
}

std::size_t DictionaryModel::CopiesOf(std::string_view word) const {
    const auto [first, last] = RowsEqualTo(collator_, word);
    std::size_t copies = 0;
    for (std::size_t row = first; row < last; ++row) {
        copies += static_cast<std::size_t>(words_[row] == word);
    }
    return copies;
}

// Only the rows the caseless order puts beside the word need a look; a
// locale whose order parts what ASCII case folding joins (the Turkish
// dotless i) leaves a look at every word.
bool DictionaryModel::HoldsIgnoringCase(std::string_view candidate) const {
    if (!caselessFoldsAscii_) {
        return HoldsIgnoringAsciiCase(words_, candidate);
    }
    const auto [first, last] = RowsEqualTo(caseless_, candidate);
    return HoldsIgnoringAsciiCase(words_, candidate, first, last);
}

bool DictionaryModel::Less(std::string_view a, std::string_view b) const {
    return collator_.compare(ToQString(a), ToQString(b)) < 0;
}

// Where word goes among the words, leaving out the row skipped (the one
// being renamed): after every word that does not sort after it.
int DictionaryModel::SortedRowFor(std::string_view word, std::optional<int> skipped) const {
    const int count = rowCount() - (skipped ? 1 : 0);
    const auto wordAt = [&](int i) {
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

void DictionaryModel::Rename(int row, std::string word) {
    edited_ = true;
    const std::string_view old = words_[static_cast<std::size_t>(row)];
    const std::size_t oldCopies = CopiesOf(old);
    const std::size_t newCopies = CopiesOf(word);
    edits_.Record(old, oldCopies, -1);
    edits_.Record(word, newCopies, +1);
    tally_.Removed(old, oldCopies);
    tally_.Added(word, old == word ? newCopies - 1 : newCopies);
    const int target = SortedRowFor(word, row);
    if (target != row) {
        // Qt counts the destination before the row has left its place.
        beginMoveRows({}, row, row, {}, target < row ? target : target + 1);
    }
    // The target counts the rows without the renamed one, as they stand once it has left.
    words_.erase(static_cast<std::size_t>(row));
    words_.insert(static_cast<std::size_t>(target), word);
    if (target != row) {
        endMoveRows();
    }
    emit dataChanged(index(target), index(target));
}

} // namespace zorvane::ui
