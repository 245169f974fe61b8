/*
 * Paints in two layers: the style draws the button from an option stripped of arrow, text and
 * icon, then a triangle scaled to the button's current rectangle goes on top. Painting over the
 * finished button lets the style keep its pressed, hovered and disabled looks.
 */
#include "ui/ArrowButton.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

namespace zorvane::ui {

ArrowButton::ArrowButton(Qt::ArrowType arrow, QWidget* parent)
    : QToolButton(parent), arrow_(arrow) {}

QSize ArrowButton::sizeHint() const {
    constexpr int kMargins = 6;
    const int side = fontMetrics().height() + kMargins;
    return {side, side};
}

void ArrowButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the button alone; the caption is for screen readers.
    option.arrowType = Qt::NoArrow;
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // A triangle half as wide as the button, or as its height allows.
    const QRectF area = rect();
    // A 20 by 20 button gets a triangle 10 wide and 5 high. At 40 by 10 the height is the limit,
    // and the triangle comes out the same.
    const qreal width = std::min(area.width(), 2 * area.height()) * 0.5;
    const qreal height = width / 2;
    const QPointF centre = area.center();
    const qreal left = centre.x() - width / 2;
    const qreal right = centre.x() + width / 2;
    const qreal top = centre.y() - height / 2;
    const qreal bottom = centre.y() + height / 2;
    QPolygonF triangle;
    switch (arrow_) {
    case Qt::UpArrow:
        triangle << QPointF(left, bottom) << QPointF(right, bottom) << QPointF(centre.x(), top);
        break;
    case Qt::DownArrow:
        triangle << QPointF(left, top) << QPointF(right, top) << QPointF(centre.x(), bottom);
        break;
    default:
        // Any other direction leaves the button without a triangle.
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawPolygon(triangle);
}

} // namespace zorvane::ui
