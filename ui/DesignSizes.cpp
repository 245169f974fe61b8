#include "ui/DesignSizes.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace zorvane::ui {

QFont DesktopFont(int designPointSize) {
    constexpr double kDesignBodySize = 8.0;
    QFont font = QApplication::font();
    if (designPointSize != kDesignBodySize && font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * designPointSize / kDesignBodySize);
    }
    return font;
}

void KeepDesignSize(QWidget& control, int width, int height) {
    if (QLayout* layout = control.layout(); layout != nullptr) {
        // What it holds may just have been given least sizes of its own:
        // drop every cached size, nested layouts included.
        layout->invalidate();
        layout->activate();
    }
    const QSize needed = control.minimumSizeHint();
    control.setMinimumSize(std::max(width, needed.width()), std::max(height, needed.height()));
}

void KeepButtonSize(QPushButton& button, int width, int height) {
    const QStyle* style = button.style();
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    button.setMinimumSize(std::max(width, caption + margins),
                          std::max(height, button.minimumSizeHint().height()));
}

void KeepDesignSizes(QWidget& window, std::initializer_list<ControlSize> sizes) {
    for (const ControlSize& size : sizes) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(size.name));
        Q_ASSERT_X(control != nullptr, "KeepDesignSizes", size.name);
        if (control == nullptr) {
            continue;
        }
        KeepDesignSize(*control, size.width, size.height);
    }
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

void FixDialogSize(QWidget& dialog, QSize designSize) {
    dialog.setFixedSize(designSize.expandedTo(dialog.minimumSizeHint()));
}

} // namespace zorvane::ui
