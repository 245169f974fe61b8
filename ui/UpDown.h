#pragma once
// A spinner beside a number box: two arrow buttons that step the whole
// number in the box within a range and write it back. The box itself keeps
// whatever text is typed into it; only the arrows are held to the range.

#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QToolButton;

namespace zorvane::ui {

class UpDown : public QWidget {
    Q_OBJECT
    // What the arrows say to a screen reader, e.g. "Increase quantity"; the
    // window that places the spinner knows what it counts, so it sets them.
    Q_PROPERTY(QString increaseText READ IncreaseText WRITE SetIncreaseText)
    Q_PROPERTY(QString decreaseText READ DecreaseText WRITE SetDecreaseText)

public:
    explicit UpDown(QWidget* parent = nullptr);

    // The box the arrows write into; its Up and Down keys step as well, and
    // screen readers are told the box and arrows are one spin button.
    void SetBuddy(QLineEdit* buddy);
    void SetRange(int minimum, int maximum);
    // Sets the position and writes it into the box.
    void SetPosition(int position);

    int Position() const { return position_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    QAbstractButton* UpButton() const;
    QAbstractButton* DownButton() const;

    // Moves steps from the number in the box (or the last position when the
    // box holds no number), held to the range.
    void StepBy(int steps);

    QString IncreaseText() const { return increaseText_; }
    QString DecreaseText() const { return decreaseText_; }
    // An empty text falls back to a plain "Increase" or "Decrease".
    void SetIncreaseText(const QString& text);
    void SetDecreaseText(const QString& text);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QToolButton* MakeArrow(Qt::ArrowType arrow, int steps);
    void NameArrows();

    QLineEdit* buddy_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QString increaseText_;
    QString decreaseText_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

} // namespace zorvane::ui
