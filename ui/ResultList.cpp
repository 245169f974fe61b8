#include "ui/ResultList.h"

#include "core/ListExport.h"
#include "core/SecretWipe.h"
#include "core/untGenLib.h"
#include "ui/BusyCursor.h"
#include "ui/Clipboard.h"
#include "ui/PasswordCells.h"
#include "ui/PasswordListModel.h"
#include "ui/TextConversions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvane::ui {

namespace {

constexpr int kSerialColumnWidth = 80;
constexpr int kPasswordColumnWidth = 200;

// Ctrl+C and Ctrl+Insert, the keyboard's own Copy key, and whatever else the
// desktop binds to Copy.
bool IsCopyKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Copy) || key.key() == Qt::Key_Copy ||
           (key.key() == Qt::Key_Insert && key.modifiers() == Qt::ControlModifier);
}

// Shift+F10 and the Menu key, which open a context menu from the keyboard.
bool IsMenuKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier) ||
           (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier);
}

// The width of text other than plain ASCII, code point by code point.
qreal MixedTextWidth(std::string_view row, const QFontMetricsF& metrics) {
    const QString text = ToQString(row);
    qreal width = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype units = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        width += metrics.horizontalAdvance(text.mid(at, units));
        at += units - 1;
    }
    return width;
}

// Random letters differ widely in width ("W" and "i") in a proportional
// font, so every row is measured. Passwords are ASCII but for dictionary
// words, so each ASCII character's advance is measured once and rows are
// summed from their bytes, which keeps a run of 100 000 rows cheap and makes
// no copy of them. Kerning can only make a row narrower than the sum.
// Advances are summed unrounded and in order: a fixed-width font's are often
// fractions of a pixel.
using AsciiAdvances = std::array<qreal, 128>;

AsciiAdvances AdvancesOf(const QFontMetricsF& metrics) {
    AsciiAdvances advances{};
    for (std::size_t c = 0; c < advances.size(); ++c) {
        advances[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    }
    return advances;
}

qreal RowWidth(std::string_view row, const AsciiAdvances& advances, const QFontMetricsF& metrics) {
    qreal width = 0;
    for (const char c : row) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= advances.size()) {
            return MixedTextWidth(row, metrics);
        }
        width += advances[byte];
    }
    return width;
}

// Four rows are summed side by side: each row's sum still adds its
// characters in order, so its width is the same to the last bit, but the
// processor works on four independent sums at once.
qreal WidestBySums(PasswordRows rows, const AsciiAdvances& advances, const QFontMetricsF& metrics) {
    constexpr std::size_t kLanes = 4;
    qreal widest = 0;
    for (std::size_t first = 0; first < rows.size(); first += kLanes) {
        std::array<std::string_view, kLanes> row{};
        std::array<qreal, kLanes> width{};
        std::array<bool, kLanes> mixed{};
        std::size_t longest = 0;
        for (std::size_t lane = 0; lane < kLanes && first + lane < rows.size(); ++lane) {
            row[lane] = rows[first + lane];
            longest = std::max(longest, row[lane].size());
        }
        for (std::size_t at = 0; at < longest; ++at) {
            for (std::size_t lane = 0; lane < kLanes; ++lane) {
                if (at < row[lane].size()) {
                    const auto byte = static_cast<unsigned char>(row[lane][at]);
                    mixed[lane] = mixed[lane] || byte >= advances.size();
                    width[lane] += advances[byte & 0x7F];
                }
            }
        }
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            widest =
                std::max(widest, mixed[lane] ? MixedTextWidth(row[lane], metrics) : width[lane]);
        }
    }
    return widest;
}

bool PrintableAdvancesEqual(const AsciiAdvances& advances) {
    return std::all_of(advances.begin() + kFirstPrintableAscii,
                       advances.begin() + kLastPrintableAscii + 1,
                       [&](qreal advance) { return advance == advances[kFirstPrintableAscii]; });
}

int WidestText(PasswordRows rows, const QFontMetricsF& metrics) {
    const AsciiAdvances advances = AdvancesOf(metrics);
    if (!PrintableAdvancesEqual(advances)) {
        return static_cast<int>(std::ceil(WidestBySums(rows, advances, metrics)));
    }
    // A fixed-width font gives every printable ASCII character one advance,
    // so a row of them is as wide as its length says: the longest such row
    // is the widest, and it is summed once. Other rows are summed alone.
    std::size_t longestPrintable = 0;
    qreal widest = 0;
    for (const std::string_view row : rows) {
        if (AllPrintableAscii(row)) {
            longestPrintable = std::max(longestPrintable, row.size());
        } else {
            widest = std::max(widest, RowWidth(row, advances, metrics));
        }
    }
    qreal printableWidth = 0;
    for (std::size_t i = 0; i < longestPrintable; ++i) {
        printableWidth += advances[kFirstPrintableAscii];
    }
    return static_cast<int>(std::ceil(std::max(widest, printableWidth)));
}

} // namespace

ResultList::ResultList(QTableView& view, QAction& copyAction)
    : QObject(&view), view_(view), passwords_(new PasswordListModel(this)),
      cells_(new PasswordCellDelegate(this)) {
    PrepareView(copyAction);
}

void ResultList::PrepareView(QAction& copyAction) {
    view_.setModel(passwords_);
    view_.setSelectionBehavior(QAbstractItemView::SelectRows);
    view_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_.setSortingEnabled(false);
    view_.setShowGrid(false);
    view_.setWordWrap(false);
    view_.setCornerButtonEnabled(false);
    view_.setTabKeyNavigation(false);
    // Fixed-height rows keep 100 000 rows as cheap as a hundred.
    QHeaderView* rows = view_.verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(
        std::max(view_.fontMetrics().height(), QFontMetrics(PasswordFont(view_.font())).height()) +
        4);
    QHeaderView* columns = view_.horizontalHeader();
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    view_.setColumnWidth(PasswordListModel::SerialColumn, kSerialColumnWidth);
    view_.setColumnWidth(PasswordListModel::PasswordColumn, kPasswordColumnWidth);
    view_.setItemDelegateForColumn(PasswordListModel::PasswordColumn, cells_);
    // Its copy keys and its context menu both copy the selected rows as a secret.
    view_.installEventFilter(this);
    view_.setContextMenuPolicy(Qt::ActionsContextMenu);
    view_.addAction(&copyAction);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // The titles reach the list's right edge, with no blank strip after the
    // last column; a password wider than the list still widens it.
    columns->setStretchLastSection(true);
}

void ResultList::Append(PasswordBlock rows) {
    passwords_->Append(std::move(rows));
    FitPasswordColumn();
}

void ResultList::Clear() {
    passwords_->Clear();
}

void ResultList::SetColoursClasses(bool colours) {
    cells_->SetColoursClasses(colours);
    view_.viewport()->update();
}

bool ResultList::ColoursClasses() const {
    return cells_->ColoursClasses();
}

int ResultList::HeightForRows(int rows) const {
    return view_.horizontalHeader()->sizeHint().height() +
           rows * view_.verticalHeader()->defaultSectionSize() + 2 * view_.frameWidth();
}

// The widest password shows whole; the user may still drag the column.
void ResultList::FitPasswordColumn() {
    const QStyle* style = view_.style();
    // The cell's text margins on both sides, and a little air.
    const int margins =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view_) + 1) +
        view_.fontMetrics().averageCharWidth();
    const int needed =
        WidestText(passwords_->Passwords(), QFontMetricsF(PasswordFont(view_.font()))) + margins;
    view_.setColumnWidth(PasswordListModel::PasswordColumn, std::max(kPasswordColumnWidth, needed));
}

bool ResultList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        SelectFocusedRowOnEntry(static_cast<QFocusEvent&>(*event));
    } else if (event->type() == QEvent::ContextMenu && !openingMenu_ &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        // The platform's own menu for the Menu key would open at the mouse
        // pointer; the key itself opens it at the row instead.
        return true;
    } else if (event->type() == QEvent::KeyPress && IsMenuKey(*static_cast<QKeyEvent*>(event))) {
        OpenMenuAtCurrentRow();
        return true;
    }
    const bool keyEvent =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!keyEvent || !IsCopyKey(*static_cast<QKeyEvent*>(event))) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key comes to the list as a key press
        return true;
    }
    emit CopyKeyPressed();
    return true;
}

// Tabbing into a list with rows but no selection selects the focused row,
// so the copy keys always have something to copy.
void ResultList::SelectFocusedRowOnEntry(const QFocusEvent& focus) {
    if ((focus.reason() != Qt::TabFocusReason && focus.reason() != Qt::BacktabFocusReason) ||
        passwords_->rowCount() == 0 || view_.selectionModel()->hasSelection()) {
        return;
    }
    const QModelIndex current = view_.currentIndex().isValid()
                                    ? view_.currentIndex()
                                    : passwords_->index(0, PasswordListModel::SerialColumn);
    view_.selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
}

void ResultList::OpenMenuAtCurrentRow() {
    const QRect row = view_.visualRect(view_.currentIndex());
    const QPoint inViewport = row.isValid() ? row.center() : QPoint(0, 0);
    const QPoint at = view_.viewport()->mapTo(&view_, inViewport);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, view_.mapToGlobal(at));
    openingMenu_ = true;
    const auto done = qScopeGuard([this] { openingMenu_ = false; });
    QCoreApplication::sendEvent(&view_, &menu);
}

std::size_t ResultList::CopySelectedToClipboard() const {
    if (passwords_->rowCount() == 0) {
        return 0;
    }
    const BusyCursor busy;
    const PasswordBlock& all = passwords_->Passwords();
    const std::vector<bool> selected = SelectedRows();
    const auto copied =
        static_cast<std::size_t>(std::count(selected.begin(), selected.end(), true));
    std::string text;
    const StringWiper wipeText(text);
    if (copied == 1) {
        // One password goes alone, so that pasting it into a login field
        // brings no padding blanks or line break along.
        text = all[static_cast<std::size_t>(std::find(selected.begin(), selected.end(), true) -
                                            selected.begin())];
    } else if (std::find(selected.begin(), selected.end(), false) == selected.end()) {
        // Everything is selected, the usual case for a long list: no copy of the rows.
        text = BuildClipboardText(all);
    } else {
        PasswordBlock passwords; // wiped when it goes
        for (std::size_t row = 0; row < all.size(); ++row) {
            if (selected[row]) {
                passwords.push_back(all[row]);
            }
        }
        text = BuildClipboardText(passwords);
    }
    PlaceSecretOnClipboard(text);
    return copied;
}

std::vector<bool> ResultList::SelectedRows() const {
    // Selection ranges come in the order they were made and may overlap;
    // marking rows puts them back into list order, each once.
    std::vector<bool> selected(passwords_->Passwords().size(), false);
    for (const QItemSelectionRange& range : view_.selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            selected[static_cast<std::size_t>(row)] = true;
        }
    }
    return selected;
}

} // namespace zorvane::ui
