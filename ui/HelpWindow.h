#pragma once
// The program's own help window: the user guide, compiled into the program,
// in a browser pane that keeps its lines at a readable width.

#include <QTextBrowser>

class QWidget;

namespace zorvane::ui {

class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void KeepReadableWidth();
};

// Shows the user guide maximised; a guide already open is brought to the front.
HelpWindow* ShowUserGuide(QWidget* parent);

} // namespace zorvane::ui
