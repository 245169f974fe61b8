/*
 * Turns sizes drawn for one font into least sizes that hold for the user's font, and places
 * windows within the screen's free area. A control's least size is the larger of its drawn size
 * and what it needs now, so these sizes must be applied again after a font change. FontChangeWatch
 * gives the moment for that, and Relayout then carries the new sizes to the surrounding layouts.
 */
#include "ui/DesignSizes.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace zorvane::ui {

QFont DesktopFont(int designPointSize) {
    constexpr double kDesignBodySize = 8.0;
    QFont font = QApplication::font();
    // A 12-point title on a 10-point desktop becomes 10 * 12 / 8 = 15 points. A font sized in
    // pixels reports no point size and is left as it is.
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
        // Activating recomputes the layout at once, so the size hint read next is current.
        layout->activate();
    }
    const QSize needed = control.minimumSizeHint();
    // Width and height are settled apart: drawn at 75 by 23 and needing 90 by 20, the control gets
    // 90 by 23. A control without a hint reports -1, and the drawn size stands.
    control.setMinimumSize(std::max(width, needed.width()), std::max(height, needed.height()));
}

void KeepDesignSizeWithAir(QWidget& control, int width, int height, int blanks) {
    const int air = blanks * control.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // The air is added to the preferred size, not the least one, and the result goes in as the
    // drawn width, so it can only widen the control.
    KeepDesignSize(control, std::max(width, control.sizeHint().width() + air), height);
}

void KeepButtonSize(QPushButton& button, int width, int height) {
    const QStyle* style = button.style();
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    // Measured with mnemonics in mind, so the ampersand marking the shortcut key adds no width.
    const int caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    // A least size set explicitly takes precedence over the style's own hint in a layout, which is
    // how the button gets narrower than that hint.
    button.setMinimumSize(std::max(width, caption + margins),
                          std::max(height, button.minimumSizeHint().height()));
}

void KeepDesignSizes(QWidget& window, std::initializer_list<ControlSize> sizes) {
    for (const ControlSize& size : sizes) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(size.name));
        Q_ASSERT_X(control != nullptr, "KeepDesignSizes", size.name);
        // Where asserts are compiled out, an unknown name is skipped and the rest of the table
        // still applies.
        if (control == nullptr) {
            continue;
        }
        KeepDesignSize(*control, size.width, size.height);
    }
}

void Relayout(QWidget& window) {
    // Each layout keeps its controls' sizes, and a hidden control's change
    // tells no layout.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->updateGeometry();
    }
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        layout->invalidate();
    }
    if (QLayout* layout = window.layout(); layout != nullptr) {
        layout->invalidate();
        // Activating the outermost layout is enough, as it lays out those nested in it.
        layout->activate();
    }
}

void FitDigits(QLineEdit& box, int digits) {
    // QLineEdit's own two-pixel margin on each side of the text, and its text margins.
    constexpr int kLineEditMargins = 2 * 2;
    const QMargins textMargins = box.textMargins();
    const QFontMetrics metrics = box.fontMetrics();
    // A row of zeros stands in for the digits, which share one width in most fonts.
    const QSize text(metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))) +
                         kLineEditMargins + textMargins.left() + textMargins.right(),
                     metrics.height());
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    // The style adds its frame and padding to the bare text size.
    const int width =
        box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width();
    box.setMinimumWidth(std::max(box.minimumWidth(), width));
    // Both bounds end up equal, which fixes the width. A larger least width set earlier wins: with
    // 60 set and 45 needed, both become 60.
    box.setMaximumWidth(std::max(box.minimumWidth(), width));
}

QRect RoomOnScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        // The empty rectangle tells CentreOnScreen to leave the window alone.
        return {};
    }
    QMargins frame;
    if (window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        // What the frame adds on each side: an outer top at 100 and an inner top at 130 give 30.
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    } else {
        // The frame is not known before the window shows: room for a title bar.
        const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        frame = QMargins(0, 2 * titleBar, 0, 0);
    }
    return screen->availableGeometry().marginsRemoved(frame);
}

void CentreOnScreen(QWidget& window) {
    const QRect room = RoomOnScreen(window);
    if (room.isEmpty()) {
        return;
    }
    // The least size is applied last and so wins over the room. Resizing comes before the move
    // because the centring below uses the new size.
    window.resize(window.size().boundedTo(room.size()).expandedTo(window.minimumSize()));
    // The window's middle on the screen's middle, but its top never above
    // the free area's, where its title bar would be out of reach.
    const QRect free = window.screen() != nullptr ? window.screen()->availableGeometry() : room;
    const QPoint centred = free.center() - window.rect().center();
    // On a free area 1000 wide starting at 0, a window 1200 wide would centre at -100; it is put
    // at 0 instead, so the overhang falls on the right.
    window.move(std::max(centred.x(), free.left()), std::max(centred.y(), free.top()));
}

namespace {

// Refits on the window's own font change, once the event loop has passed
// the font on to every control.
class FontChangeWatch final : public QObject {
public:
    // The window is the parent, so it deletes the watch along with itself.
    FontChangeWatch(QWidget& window, std::function<void()> refit)
        : QObject(&window), refit_(std::move(refit)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Several font changes before the queued call runs lead to one refit.
        if (event->type() == QEvent::FontChange && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Reset before refit_ runs, so a font change caused by the refit itself queues
                    // another one.
                    pending_ = false;
                    refit_();
                },
                Qt::QueuedConnection);
        }
        // The event is only observed; the window still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> refit_;
    bool pending_ = false;
};

} // namespace

void RefitOnFontChange(QWidget& window, std::function<void()> refit) {
    // Not kept here, since the window owns it. Each call adds one more watch, and all their refits
    // run.
    new FontChangeWatch(window, std::move(refit));
}

void FixDialogSize(QWidget& dialog, QSize designSize) {
    // Drawn at 400 by 300 and needing 430 by 280, the dialog is fixed at 430 by 300.
    dialog.setFixedSize(designSize.expandedTo(dialog.minimumSizeHint()));
}

} // namespace zorvane::ui
