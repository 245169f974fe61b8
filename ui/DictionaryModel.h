#pragma once
// The dictionary manager's words in display order, one row each, with the
// edits the user may make: add, remove, rename in place. The words stay in the
// core's compact list; a row becomes a QString only when the view asks for it.
// A word with hidden characters shows them by their code and is marked.

#include "core/WordEdits.h"
#include "core/WordList.h"
#include "core/WordTally.h"

#include <QAbstractListModel>
#include <QCollator>

#include <cstddef>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zorvane::ui {

class DictionaryModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit DictionaryModel(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A rename in place: the text as typed, then the row moves to its sorted place.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const WordList& Words() const { return words_; }
    // The words' figures, kept up to date through every edit.
    const WordTally& Tally() const { return tally_; }

    // Whether the user has added, removed or renamed a word since the load.
    bool Edited() const { return edited_; }

    // The edits since the words were last read from or written to the file.
    const WordEditLog& Edits() const { return edits_; }
    // The file now holds the words: no edit is pending.
    void EditsSaved() { edits_.clear(); }

    // Replaces the words, sorted for display, and measures them; not an edit.
    void SetWords(WordList words);
    // The file has changed since it was read: the words become onDisk with
    // the pending edits applied, which stay pending until saved.
    void MergeInto(const WordList& onDisk);

    // Adds the typed word at its sorted row when the editing rules allow it.
    AddWordOutcome Add(std::string_view typed);

    struct ImportCounts {
        std::size_t added = 0;
        std::size_t skipped = 0;
    };
    // Adds the words of a file's lines that typing each would add, all in
    // one step: the list is sorted and shown again once.
    ImportCounts Import(const WordList& lines);

    // Returns the row selected afterwards.
    std::optional<int> Remove(int row);

private:
    // Sorts words for display and answers their figures.
    WordTally SortedAndMeasured(WordList& words) const;
    bool Less(std::string_view a, std::string_view b) const;
    // The words with added joined in their places; sorts added.
    WordList SortedIn(WordList& added) const;
    std::size_t PlaceFrom(std::string_view word, std::size_t from) const;
    int SortedRowFor(std::string_view word, std::optional<int> skipped) const;
    void Rename(int row, std::string word);
    // The rows [first, last) that collator finds equal to word.
    std::pair<std::size_t, std::size_t> RowsEqualTo(const QCollator& collator,
                                                    std::string_view word) const;
    // How many rows hold exactly word.
    std::size_t CopiesOf(std::string_view word) const;
    // Whether a row holds candidate, ignoring ASCII case.
    bool HoldsIgnoringCase(std::string_view candidate) const;

    QCollator collator_;
    // The same order blind to letter case: where it folds ASCII case, words
    // that differ only in the case of their letters sort next to each other.
    QCollator caseless_;
    bool caselessFoldsAscii_;
    WordList words_;
    WordTally tally_;
    WordEditLog edits_;
    bool edited_ = false;
};

} // namespace zorvane::ui
