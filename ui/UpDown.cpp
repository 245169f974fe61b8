#include "ui/UpDown.h"

#include "core/Errors.h"
#include "core/untGenLib.h"
#include "ui/AccessibleControls.h"
#include "ui/ArrowButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zorvane::ui {

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = MakeArrow(Qt::UpArrow, +1);
    down_ = MakeArrow(Qt::DownArrow, -1);
    layout->addWidget(up_);
    layout->addWidget(down_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    NameArrows();
}

QToolButton* UpDown::MakeArrow(Qt::ArrowType arrow, int steps) {
    auto* button = new ArrowButton(arrow, this);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setObjectName(arrow == Qt::UpArrow ? QStringLiteral("up") : QStringLiteral("down"));
    connect(button, &QToolButton::clicked, this, [this, steps] { StepBy(steps); });
    return button;
}

void UpDown::SetIncreaseText(const QString& text) {
    increaseText_ = text;
    NameArrows();
}

void UpDown::SetDecreaseText(const QString& text) {
    decreaseText_ = text;
    NameArrows();
}

// The arrows have no caption of their own, so the name is all a screen
// reader can announce.
void UpDown::NameArrows() {
    const QString increase = increaseText_.isEmpty() ? tr("Increase") : increaseText_;
    const QString decrease = decreaseText_.isEmpty() ? tr("Decrease") : decreaseText_;
    up_->setAccessibleName(increase);
    down_->setAccessibleName(decrease);
}

void UpDown::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        NameArrows();
    }
    QWidget::changeEvent(event);
}

// As tall as its box, so the two read as one control, and as wide as a line
// of the font is high, so the arrows grow with the font.
QSize UpDown::sizeHint() const {
    constexpr int kLeastWidth = 16;
    return {std::max(kLeastWidth, fontMetrics().height()),
            buddy_ != nullptr ? buddy_->sizeHint().height() : 21};
}

void UpDown::SetBuddy(QLineEdit* buddy) {
    if (buddy_ != nullptr) {
        buddy_->removeEventFilter(this);
    }
    buddy_ = buddy;
    if (buddy_ != nullptr) {
        buddy_->installEventFilter(this);
        DescribeAsSpinButton(*buddy_, *this);
    }
    updateGeometry();
}

void UpDown::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDown::SetPosition(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
    if (buddy_ != nullptr) {
        // A number chosen whole stays chosen whole, so typing replaces it
        // and a screen reader hears no selection come and go.
        const bool wholeChosen =
            buddy_->hasSelectedText() && buddy_->selectedText() == buddy_->text();
        buddy_->setText(QString::number(position_));
        if (wholeChosen) {
            buddy_->selectAll();
        }
        AnnounceValueChange(*buddy_, position_);
    }
}

QAbstractButton* UpDown::UpButton() const {
    return up_;
}

QAbstractButton* UpDown::DownButton() const {
    return down_;
}

void UpDown::StepBy(int steps) {
    long long from = position_;
    if (buddy_ != nullptr) {
        try {
            from = StrToInt(buddy_->text().toStdString());
        } catch (const ConvertError&) {
            // Not a number: step from where the arrows last left it.
        }
    }
    SetPosition(static_cast<int>(std::clamp<long long>(from + steps, minimum_, maximum_)));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorvane::ui
