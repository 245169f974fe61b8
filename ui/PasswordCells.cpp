#include "ui/PasswordCells.h"

#include "core/Generator.h"
#include "ui/Contrast.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <algorithm>

namespace zorvane::ui {

namespace {

constexpr float kDigitsHue = 210.0F / 360.0F;  // blue
constexpr float kSpecialsHue = 25.0F / 360.0F; // orange to brown
constexpr float kSaturation = 0.85F;

// The colour of hue nearest to a middle lightness that still stands out
// from base by kLeastContrast. Starting from the middle and moving away from
// the base keeps it apart from the text, which sits at the far end; where
// no lightness is enough, the text's own colour.
QColor AtLeastContrast(float hue, const QColor& base, const QColor& text) {
    // The lighter of the two stands further from black.
    const bool darkBase = ContrastRatio(text, Qt::black) > ContrastRatio(base, Qt::black);
    for (int step = 0; step <= 50; ++step) {
        const float lightness = darkBase ? 0.55F + 0.01F * static_cast<float>(step)
                                         : 0.45F - 0.01F * static_cast<float>(step);
        const QColor colour = QColor::fromHslF(hue, kSaturation, std::clamp(lightness, 0.0F, 1.0F));
        if (ContrastRatio(colour, base) >= kReadableContrast) {
            return colour.toRgb();
        }
    }
    return text;
}

enum class Ink { Text, Digit, Special };

Ink InkOf(QChar c) {
    if (c.unicode() > 0x7F) {
        return Ink::Text;
    }
    const auto ascii = static_cast<char>(c.unicode());
    if (ascii >= '0' && ascii <= '9') {
        return Ink::Digit;
    }
    return IsAllowedSpecial(ascii) ? Ink::Special : Ink::Text;
}

} // namespace

QFont PasswordFont(const QFont& font) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.pointSizeF() > 0) {
        fixed.setPointSizeF(font.pointSizeF());
    } else {
        fixed.setPixelSize(font.pixelSize());
    }
    return fixed;
}

ClassColours ColoursFor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    return {AtLeastContrast(kDigitsHue, base, text), AtLeastContrast(kSpecialsHue, base, text)};
}

void PasswordCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->font = PasswordFont(option->font);
    option->fontMetrics = QFontMetrics(option->font);
}

void PasswordCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                               .adjusted(margin, 0, -margin, 0);
    const QString text = cell.text;
    const bool anyColoured =
        std::any_of(text.begin(), text.end(), [](QChar c) { return InkOf(c) != Ink::Text; });
    // Selected rows keep the selection's text colour, and a password cut
    // short by a narrow column keeps the style's "…": both drawn plain.
    if (!colours_ || !anyColoured || (cell.state & QStyle::State_Selected) != 0 ||
        cell.fontMetrics.horizontalAdvance(text) > textArea.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const ClassColours colours = ColoursFor(cell.palette);
    const QColor textColour = cell.palette.color(QPalette::Text);
    painter->save();
    painter->setFont(cell.font);
    painter->setClipRect(textArea);
    int x = textArea.left();
    for (qsizetype start = 0; start < text.size();) {
        const Ink ink = InkOf(text.at(start));
        qsizetype end = start + 1;
        while (end < text.size() && InkOf(text.at(end)) == ink) {
            ++end;
        }
        const QString run = text.mid(start, end - start);
        painter->setPen(ink == Ink::Digit     ? colours.digits
                        : ink == Ink::Special ? colours.specials
                                              : textColour);
        const int width = cell.fontMetrics.horizontalAdvance(run);
        painter->drawText(QRect(x, textArea.top(), width, textArea.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run);
        x += width;
        start = end;
    }
    painter->restore();
}

} // namespace zorvane::ui
