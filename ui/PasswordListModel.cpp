#include "ui/PasswordListModel.h"

#include "core/SecretWipe.h"
#include "ui/TextConversions.h"

namespace zorvane::ui {

namespace {

// Moving a short string copies its bytes, so each source is wiped after the move.
void MoveTextsWiping(std::vector<std::string>& from, std::vector<std::string>& to) {
    for (std::string& text : from) {
        to.push_back(std::move(text));
        WipeString(text);
    }
    from.clear();
}

} // namespace

int PasswordListModel::rowCount(const QModelIndex& parent) const {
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
    const std::string& password = passwords_[static_cast<std::size_t>(index.row())];
    return ToQString(password);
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

void PasswordListModel::Append(std::vector<std::string> passwords) {
    if (passwords.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(passwords.size()) - 1);
    if (passwords_.empty()) {
        passwords_ = std::move(passwords);
    } else {
        // Grown by hand: the vector's own growth would free the old rows unwiped.
        const std::size_t total = passwords_.size() + passwords.size();
        if (passwords_.capacity() < total) {
            std::vector<std::string> grown;
            grown.reserve(total);
            MoveTextsWiping(passwords_, grown);
            passwords_.swap(grown);
        }
        MoveTextsWiping(passwords, passwords_);
    }
    endInsertRows();
}

void PasswordListModel::Clear() {
    if (passwords_.empty()) {
        return;
    }
    // Wiped while the rows still stand, so nothing unwiped reaches the allocator.
    for (std::string& password : passwords_) {
        WipeString(password);
    }
    beginResetModel();
    std::vector<std::string>().swap(passwords_); // give the memory back, not just the rows
    endResetModel();
}

} // namespace zorvane::ui
