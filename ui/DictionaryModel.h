#pragma once
// The dictionary manager's words in display order, one row each, with the
// edits the user may make: add, remove, rename in place. The words stay in the
// core's compact list; a row becomes a QString only when the view asks for it.

#include "core/WordEdits.h"
#include "core/WordList.h"

#include <QAbstractListModel>
#include <QCollator>

#include <optional>
#include <string>
#include <string_view>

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

    // Whether the user has added, removed or renamed a word since the load.
    bool Edited() const { return edited_; }

    // Replaces the words, sorted for display; not an edit.
    void SetWords(WordList words);

    // Adds the typed word at its sorted row when the editing rules allow it.
    AddWordOutcome Add(std::string_view typed);

    // Returns the row selected afterwards.
    std::optional<int> Remove(int row);

private:
    bool Less(std::string_view a, std::string_view b) const;
    int SortedRowFor(std::string_view word, std::optional<int> skipped) const;
    void Rename(int row, std::string word);

    QCollator collator_;
    WordList words_;
    bool edited_ = false;
};

} // namespace zorvane::ui
