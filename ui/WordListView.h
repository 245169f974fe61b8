#pragma once
// A one-column list of words under a column header. It keeps nothing per
// row: every row has the same height, so where a row stands, which row a
// point falls on and which rows to paint are worked out from the row's
// number, and a list of ten million words is laid out, shown, added to and
// removed from as fast as one of ten.

#include <QListView>

class QHeaderView;

namespace zorvane::ui {

class WordListView final : public QListView {
    Q_OBJECT

public:
    explicit WordListView(QWidget* parent = nullptr);

    // The header above the rows; its one section is the model's column 0.
    QHeaderView* header() const { return header_; }

    void setModel(QAbstractItemModel* model) override;

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    int RowCount() const;
    int RowHeight() const;
    // The first row shown: the vertical scroll bar counts rows.
    int TopRow() const;
    // Rows that fit wholly in the viewport, at least one.
    int RowsInView() const;
    // The row at viewport height y, which may lie past the last row.
    qint64 RowAtY(int y) const;

    QHeaderView* header_;
    int rowHeight_ = 0; // of the first row, as the delegate sizes it
};

} // namespace zorvane::ui
