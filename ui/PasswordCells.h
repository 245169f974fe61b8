#pragma once
// How the result list draws a password: in the desktop's fixed-width font, so
// that 0 and O or 1, l and I differ and passwords line up, with digits and
// special characters in colours of their own when the user wants them.
// Screen readers, the clipboard and files only ever see the plain text.

#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

class QPalette;

namespace zorvane::ui {

// The desktop's fixed-width font at the size of font.
QFont PasswordFont(const QFont& font);

// The colours of digits and of specials on palette's base: each at least
// kReadableContrast against it, and of a lightness clearly apart from the
// letters' (the palette's text), so they differ by more than hue.
struct ClassColours {
    QColor digits;
    QColor specials;
};
ClassColours ColoursFor(const QPalette& palette);

class PasswordCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetColoursClasses(bool colours) { colours_ = colours; }
    bool ColoursClasses() const { return colours_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    bool colours_ = true;
};

} // namespace zorvane::ui
