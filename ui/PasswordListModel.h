#pragma once
// The rows of the main window's result list: the passwords of one run in
// order. A row's serial number is its position, so only the texts are kept.

#include "core/PasswordBlock.h"

#include <QAbstractTableModel>

namespace zorvane::ui {

class PasswordListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { SerialColumn = 0, PasswordColumn = 1, ColumnCount = 2 };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Adds the rows at the end in one update; what passwords held is wiped.
    void Append(PasswordBlock passwords);
    // Removes every row in one update, wiping the passwords before their
    // memory goes back to the system.
    void Clear();

    const PasswordBlock& Passwords() const { return passwords_; }

private:
    PasswordBlock passwords_;
};

} // namespace zorvane::ui
