#pragma once
// A one-column list of words under a column header. It keeps no item per
// row: every row has the same height, so a list of ten million words costs
// the view a few bytes a row rather than a laid-out item each.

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

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QHeaderView* header_;
};

} // namespace zorvane::ui
