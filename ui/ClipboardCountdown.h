#pragma once
// The clipboard clears itself: after a copy, a count of seconds runs down
// and at its end the clipboard is emptied if it still holds the copied
// passwords. Whatever the user copies meanwhile ends the count and is kept.

#include <QObject>
#include <QString>
#include <QTimer>

namespace zorvane::ui {

class ClipboardCountdown final : public QObject {
    Q_OBJECT

public:
    explicit ClipboardCountdown(QObject* parent);

    // Starts the count afresh for the passwords just copied.
    void Start(int seconds);
    // The count ends without touching the clipboard.
    void Stop();
    bool Running() const { return secondsLeft_ > 0; }
    // "Clipboard clears in N s" while it runs, "Clipboard cleared" once it
    // has, empty otherwise.
    QString Text() const;

    // One second has passed; the timer calls it, and tests in its place.
    void Tick();

signals:
    // Text() has changed; cleared says the clipboard was just emptied.
    void Changed(bool cleared);

private:
    void ClipboardChanged();

    QTimer timer_;
    int secondsLeft_ = 0;
    bool cleared_ = false;
};

} // namespace zorvane::ui
