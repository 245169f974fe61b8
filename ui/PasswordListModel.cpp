/*
 * Serves one block of passwords to Qt's views as a read-only table, converting a text only when a
 * view asks for it. Append and Clear make the changes, between the model's begin and end calls, so
 * that attached views keep the right row count. Both return early when there is nothing to add or
 * remove, so views hear only of real changes.
 */
#include "ui/PasswordListModel.h"

#include "ui/TextConversions.h"

namespace zorvane::ui {

int PasswordListModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children in a table, so any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(passwords_.size());
}

int PasswordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PasswordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (index.column() == SerialColumn) {
        return QString::number(index.row() + 1);
    }
    return ToQString(passwords_[static_cast<std::size_t>(index.row())]);
}

QVariant PasswordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    switch (section) {
    case SerialColumn:
        return tr("Sr No");
    case PasswordColumn:
        return tr("Password");
    default:
        return {};
    }
}

Qt::ItemFlags PasswordListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PasswordListModel::Append(PasswordBlock passwords) {
    if (passwords.empty()) {
        return;
    }
    const int first = rowCount();
    // The last row is inclusive: 3 passwords added to 10 take rows 10 to 12. An empty block would
    // put last before first, hence the early return.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(passwords.size()) - 1);
    if (passwords_.empty()) {
        passwords_ = std::move(passwords);
    } else {
        passwords_.Append(passwords);
    }
    endInsertRows();
}

void PasswordListModel::Clear() {
    if (passwords_.empty()) {
        return;
    }
    // Wiped while the rows still stand, so no view is told of a reset before
    // the passwords are gone from memory.
    passwords_.Wipe();
    beginResetModel();
    passwords_.Clear();
    endResetModel();
}

} // namespace zorvane::ui
