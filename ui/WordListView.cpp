#include "ui/WordListView.h"

#include <QHeaderView>
#include <QScrollBar>

namespace zorvane::ui {

WordListView::WordListView(QWidget* parent)
    : QListView(parent), header_(new QHeaderView(Qt::Horizontal, this)) {
    setUniformItemSizes(true);
    header_->setSectionsClickable(false);
    header_->setSectionsMovable(false);
    header_->setStretchLastSection(false);
    header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The header is part of the list's frame, not a stop of its own.
    header_->setFocusPolicy(Qt::NoFocus);
}

void WordListView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    header_->setModel(model);
}

// The header sits in a margin above the rows, as wide as they are.
void WordListView::updateGeometries() {
    const int height = header_->isHidden() ? 0 : header_->sizeHint().height();
    setViewportMargins(0, height, 0, 0);
    const QRect rows = viewport()->geometry();
    header_->setGeometry(rows.left(), rows.top() - height, rows.width(), height);
    header_->setOffset(horizontalScrollBar()->value());
    QListView::updateGeometries();
}

void WordListView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    if (dx != 0) {
        header_->setOffset(horizontalScrollBar()->value());
    }
}

} // namespace zorvane::ui
