#pragma once
// The fonts and least sizes the windows were drawn with. A window's own size
// is in its .ui file; the least sizes of its controls are in one table per
// window, applied by name.

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>

class QFont;
class QLineEdit;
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

// KeepDesignSize with blanks blanks' width of the control's font beyond its
// text: the air a caption or a button's text had at the design's size,
// which its least size alone loses once the font is much larger.
void KeepDesignSizeWithAir(QWidget& control, int width, int height, int blanks);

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

// Drops every layout's cached sizes in window and lays it out again. Before
// a window first shows, its controls' new least sizes do not reach the
// layouts around them by themselves.
void Relayout(QWidget& window);

// A number box wide enough for digits digits whole in its current font, and
// no wider.
void FitDigits(QLineEdit& box, int digits);

// The free area of the screen the window is on (the primary one before it
// shows), less room for the title bar and frame a window manager adds.
QRect RoomOnScreen(const QWidget& window);

// Places window in the middle of its screen's free area, no larger than that
// area where its layout lets it shrink.
void CentreOnScreen(QWidget& window);

// Runs refit once the window's font has changed, after every control has
// its new font. Some platform themes give the application the desktop's
// font only once the event loop runs, after the windows were made; without
// this their least sizes would stay those of the font they were made with.
void RefitOnFontChange(QWidget& window, std::function<void()> refit);

// A fixed-size dialog keeps its size from the .ui file, or more where its
// controls need it.
void FixDialogSize(QWidget& dialog, QSize designSize);

} // namespace zorvane::ui
