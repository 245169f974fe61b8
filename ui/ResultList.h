#pragma once
// The main window's result list as the user handles it: the view's set-up,
// the password column fitted to the widest row, and the selected rows copied
// as a secret, by the copy keys and the context menu alike. Passwords never
// reach the clipboard through the view's own copy.

#include <QObject>

#include <string>
#include <vector>

class QAction;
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
    void Append(std::vector<std::string> rows);
    void Clear();
    // Whether digits and special characters show in colours of their own.
    void SetColoursClasses(bool colours);
    bool ColoursClasses() const;
    // The selected rows, in list order, through the one marked copy; nothing
    // when the list is empty.
    void CopySelectedToClipboard() const;

signals:
    // A copy key was pressed in the list; the window runs the copy guarded.
    void CopyKeyPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareView(QAction& copyAction);
    void FitPasswordColumn();
    std::vector<bool> SelectedRows() const;

    QTableView& view_;
    PasswordListModel* passwords_; // owned by this list
    PasswordCellDelegate* cells_;  // owned by this list
};

} // namespace zorvane::ui
