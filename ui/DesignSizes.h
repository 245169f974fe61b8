#pragma once
// The fonts and least sizes the windows were drawn with. A window's own size
// is in its .ui file; the least sizes of its controls are in one table per
// window, applied by name.

#include <QSize>
#include <QString>

#include <initializer_list>

class QFont;
class QPushButton;
class QWidget;

namespace zorvane::ui {

// The desktop's font at the size the user set, for text drawn at
// designPointSize in windows whose body text was drawn at 8 points: a title
// drawn larger stays as much larger than the user's text.
QFont DesktopFont(int designPointSize);

// Gives a control at least the size it was drawn with (0: no least size),
// more where its current font needs it, so a wider font never clips it.
void KeepDesignSize(QWidget& control, int width, int height);

// Some styles give every captioned button at least 80 pixels, which would
// widen a dialog; the caption only needs its own width and the margins.
void KeepButtonSize(QPushButton& button, int width, int height);

// One control's least size as drawn.
struct ControlSize {
    const char* name;
    int width;
    int height;
};

// KeepDesignSize for each named control of window, in the order given
// (a group after what it holds).
void KeepDesignSizes(QWidget& window, std::initializer_list<ControlSize> sizes);

// Places window in the middle of the primary screen's free area.
void CentreOnScreen(QWidget& window);

// A fixed-size dialog keeps its size from the .ui file, or more where its
// controls need it.
void FixDialogSize(QWidget& dialog, QSize designSize);

} // namespace zorvane::ui
