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

class Prompter;

// Renames in place through a box that follows the same rule as edWord. The
// renamed word reaches the list guarded, as any handler of window does.
class WordDelegate final : public QStyledItemDelegate {
public:
    WordDelegate(Prompter& prompter, QWidget& window, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    Prompter& prompter_;
    QWidget& window_;
};

} // namespace zorvane::ui
