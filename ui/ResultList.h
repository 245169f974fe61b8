#pragma once
// The main window's result list as the user handles it: the view's set-up,
// the password column fitted to the widest row, and the selected rows copied
// as a secret, by the copy keys and the context menu alike, and the keys
// that open that menu. Passwords never reach the clipboard through the view's
// own copy.

#include "core/PasswordBlock.h"

#include <QObject>

#include <cstddef>
#include <vector>

class QAction;
class QFocusEvent;
class QTableView;

namespace zorvane::ui {

class PasswordCellDelegate;
class PasswordListModel;

class ResultList final : public QObject {
    Q_OBJECT

public:
    // Sets view up to show the rows; copyAction is offered on its context menu.
    ResultList(QTableView& view, QAction& copyAction);

    const PasswordListModel& Passwords() const { return *passwords_; }
    // Adds a run's rows and widens the password column so the widest shows whole.
    void Append(PasswordBlock rows);
    void Clear();
    // Whether digits and special characters show in colours of their own.
    void SetColoursClasses(bool colours);
    bool ColoursClasses() const;
    // The view's height that shows the column titles and rows rows whole.
    int HeightForRows(int rows) const;
    // The selected rows, in list order, through the one marked copy; nothing
    // when the list is empty. A single selected row is copied as the bare
    // password, several as the padded clipboard text. Answers how many rows
    // were copied.
    std::size_t CopySelectedToClipboard() const;

signals:
    // A copy key was pressed in the list; the window runs the copy guarded.
    void CopyKeyPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareView(QAction& copyAction);
    void FitPasswordColumn();
    std::vector<bool> SelectedRows() const;
    void SelectFocusedRowOnEntry(const QFocusEvent& focus);
    // The context menu, over the current row, as Shift+F10 and the Menu key ask.
    void OpenMenuAtCurrentRow();

    QTableView& view_;
    PasswordListModel* passwords_; // owned by this list
    PasswordCellDelegate* cells_;  // owned by this list
    bool openingMenu_ = false;
};

} // namespace zorvane::ui
