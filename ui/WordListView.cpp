/*
 * Shows and navigates a one-column list by arithmetic on row numbers, without a stored layout.
 * updateGeometries measures the first row and sets the scroll bars; from then on the vertical
 * bar's value is the number of the top row, while the horizontal bar counts pixels. RowAtY turns a
 * height into a row and visualRect turns a row into a rectangle, and painting, hit tests and
 * selection are built on these two. A change to the units of either bar has to be carried through
 * all of them.
 */
#include "ui/WordListView.h"

#include <QCursor>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>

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

int WordListView::RowCount() const {
    // Zero without a model, so callers that stop at an empty list need no separate test.
    return model() == nullptr ? 0 : model()->rowCount(rootIndex());
}

int WordListView::RowHeight() const {
    // The height is 0 until updateGeometries has run; at least 1 keeps the divisions by it valid.
    return std::max(rowHeight_, 1);
}

int WordListView::TopRow() const {
    return verticalScrollBar()->value();
}

int WordListView::RowsInView() const {
    // A row cut off at the bottom is not counted: 105 pixels hold 5 rows of 20.
    return std::max(viewport()->height() / RowHeight(), 1);
}

qint64 WordListView::RowAtY(int y) const {
    // floor() rounds down below zero too: with rows of 20, y = -5 gives the row above the top one,
    // where integer division would give the top row itself.
    return TopRow() + static_cast<qint64>(std::floor(static_cast<double>(y) / RowHeight()));
}

// The list's own layout would place every row one by one; here a row's place
// follows from its number, so there is nothing to lay out but the scroll bars.
void WordListView::doItemsLayout() {
    QAbstractItemView::doItemsLayout();
}

// The header sits in a margin above the rows, as wide as they are; the
// vertical scroll bar counts rows.
void WordListView::updateGeometries() {
    const int height = header_->isHidden() ? 0 : header_->sizeHint().height();
    // Set before the viewport's geometry is read, as the margin moves and shrinks it.
    setViewportMargins(0, height, 0, 0);
    const QRect rows = viewport()->geometry();
    header_->setGeometry(rows.left(), rows.top() - height, rows.width(), height);
    header_->setOffset(horizontalScrollBar()->value());
    if (RowCount() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        rowHeight_ = itemDelegateForIndex(model()->index(0, 0, rootIndex()))
                         ->sizeHint(option, model()->index(0, 0, rootIndex()))
                         .height();
    } else {
        rowHeight_ = fontMetrics().height();
    }
    QScrollBar& vertical = *verticalScrollBar();
    // The last value puts the final row at the bottom: 100 rows with 12 in view give 0 to 88.
    vertical.setRange(0, std::max(RowCount() - RowsInView(), 0));
    vertical.setSingleStep(1);
    vertical.setPageStep(RowsInView());
    horizontalScrollBar()->setRange(0, std::max(header_->length() - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // QListView's own version is passed over, since it would set the bars from its layout.
    QAbstractItemView::updateGeometries();
}

void WordListView::scrollContentsBy(int dx, int /*dy*/) {
    if (dx != 0) {
        header_->setOffset(horizontalScrollBar()->value());
    }
    updateEditorGeometries();
    // The vertical bar moves in rows, not pixels, so nothing is shifted by the deltas; the whole
    // viewport is painted anew.
    viewport()->update();
}

int WordListView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int WordListView::verticalOffset() const {
    const qint64 offset = static_cast<qint64>(TopRow()) * RowHeight();
    return static_cast<int>(std::min<qint64>(offset, std::numeric_limits<int>::max()));
}

QRect WordListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) {
        return {};
    }
    // Relative to the top row: row 12 under top row 10, at 20 pixels each, starts at 40.
    const qint64 top = static_cast<qint64>(index.row() - TopRow()) * RowHeight();
    const auto clamped = static_cast<int>(std::clamp<qint64>(
        top, -(qint64{1} << 30), qint64{1} << 30)); // far rows stay far, without overflow
    return {-horizontalOffset(), clamped, std::max(viewport()->width(), header_->length()),
            RowHeight()};
}

QModelIndex WordListView::indexAt(const QPoint& point) const {
    const qint64 row = RowAtY(point.y());
    // A negative y can still give a real row, one scrolled off above, so it is refused by itself.
    if (point.y() < 0 || row >= RowCount()) {
        return {};
    }
    return model()->index(static_cast<int>(row), 0, rootIndex());
}

void WordListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) {
        return;
    }
    const int row = index.row();
    const int inView = RowsInView();
    int top = TopRow();
    switch (hint) {
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - inView + 1;
        break;
    case PositionAtCenter:
        top = row - inView / 2;
        break;
    case EnsureVisible:
        // Moves no further than needed, and not at all for a row in full view.
        if (row < top) {
            top = row;
        } else if (row >= top + inView) {
            top = row - inView + 1;
        }
        break;
    }
    // The bar holds the value to its range, so centring row 3 among 12 asks for -3 and gets 0.
    verticalScrollBar()->setValue(top);
}

QModelIndex WordListView::moveCursor(CursorAction action, Qt::KeyboardModifiers /*modifiers*/) {
    const int count = RowCount();
    if (count == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return model()->index(0, 0, rootIndex());
    }
    int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= RowsInView();
        break;
    case MovePageDown:
        row += RowsInView();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Steps past either end stop at the first or last row.
    return model()->index(std::clamp(row, 0, count - 1), 0, rootIndex());
}

void WordListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const int count = RowCount();
    if (selectionModel() == nullptr || count == 0) {
        return;
    }
    // A drag upwards or to the left can give a rectangle with negative size.
    const QRect rows = rect.normalized();
    const qint64 first = std::max<qint64>(RowAtY(rows.top()), 0);
    const qint64 last = std::min<qint64>(RowAtY(rows.bottom()), count - 1);
    if (first > last) {
        return;
    }
    // Builds a single range whatever the number of rows, so a long selection is described by its
    // two ends.
    selectionModel()->select(QItemSelection(model()->index(static_cast<int>(first), 0, rootIndex()),
                                            model()->index(static_cast<int>(last), 0, rootIndex())),
                             flags);
}

QRegion WordListView::visualRegionForSelection(const QItemSelection& selection) const {
    // Only the rows in view can need painting.
    const int top = TopRow();
    // One row past those that fit wholly, for the row cut off at the bottom.
    const int bottom = top + RowsInView();
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last) {
            region += visualRect(model()->index(first, 0, rootIndex()))
                          .united(visualRect(model()->index(last, 0, rootIndex())));
        }
    }
    return region;
}

// The rows the damaged part of the viewport shows, painted as the list
// view paints its own.
void WordListView::paintEvent(QPaintEvent* event) {
    if (model() == nullptr) {
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QRect damaged = event->rect();
    const qint64 first = std::max<qint64>(RowAtY(damaged.top()), 0);
    const qint64 last = std::min<qint64>(RowAtY(damaged.bottom()), RowCount() - 1);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // Without the mouse over the viewport the index is invalid and matches no row.
    const QModelIndex hover = viewport()->underMouse()
                                  ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                  : QModelIndex();
    // Kept aside so that each row starts from the view's state and does not inherit the flags of
    // the row before.
    const QStyle::State state = option.state;
    for (qint64 row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(static_cast<int>(row), 0, rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel() != nullptr && selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            // this-> is needed because the local state hides the view's method of that name.
            if (this->state() == EditingState) {
                option.state |= QStyle::State_Editing;
            }
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

} // namespace zorvane::ui
