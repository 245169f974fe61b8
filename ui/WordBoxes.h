#pragma once
// The dictionary manager's word boxes: the one for a new word and the one
// that renames a word in place.

#include <QStyledItemDelegate>
#include <QValidator>

namespace zorvane::ui {

// The word boxes are single lines, yet a paste can bring line breaks or a NUL.
// In the dictionary file either would cut the word, or the rest of the file,
// so each becomes a blank.
class SingleLineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// Renames in place through a box that follows the same rule as edWord.
class WordDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace zorvane::ui
