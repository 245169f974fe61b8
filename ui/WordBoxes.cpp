/*
 * Keeps a word on a single line wherever it is typed, pasted or renamed, and runs the delegate's
 * write to the model inside RunGuarded.
 */
#include "ui/WordBoxes.h"

#include "ui/Prompter.h"

#include <QLineEdit>

namespace zorvane::ui {

QValidator::State SingleLineValidator::validate(QString& input, int&) const {
    // Changed in place, one character for one, so the length and the cursor position still fit: a
    // CR LF pair becomes two blanks.
    for (QChar& character : input) {
        if (character == u'\r' || character == u'\n' || character == u'\0') {
            character = u' ';
        }
    }
    return Acceptable;
}

WordDelegate::WordDelegate(Prompter& prompter, QWidget& window, QObject* parent)
    : QStyledItemDelegate(parent), prompter_(prompter), window_(window) {}

QWidget* WordDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        // The box owns the validator, which goes when the editor does.
        box->setValidator(new SingleLineValidator(box));
    }
    return editor;
}

void WordDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    RunGuarded(prompter_, &window_,
               [&] { QStyledItemDelegate::setModelData(editor, model, index); });
}

} // namespace zorvane::ui
