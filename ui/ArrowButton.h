#pragma once
// A small button showing an arrow drawn to the button's size, so that it
// grows with the font like the text beside it; the style's own arrows keep
// one size whatever the font.

#include <QToolButton>

namespace zorvane::ui {

class ArrowButton final : public QToolButton {
    Q_OBJECT

public:
    ArrowButton(Qt::ArrowType arrow, QWidget* parent);

    // A square as high as a line of the font and the button's margins.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::ArrowType arrow_;
};

} // namespace zorvane::ui
