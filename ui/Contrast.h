#pragma once
// How readable one colour is on another, by the contrast ratio of the web
// accessibility guidelines (1 : 1 for equal colours up to 21 : 1 for black on
// white), and the nearest readable colour to one a theme gives.

#include <QColor>

#include <initializer_list>

namespace zorvane::ui {

// The least ratio body text needs to be read comfortably.
constexpr double kReadableContrast = 4.5;

double ContrastRatio(const QColor& a, const QColor& b);

// wanted itself when it reads at kReadableContrast on every background;
// otherwise the first mix of wanted towards fallback that does, and black or
// white, whichever reads better, when not even fallback does.
QColor ReadableOn(const QColor& wanted, std::initializer_list<QColor> backgrounds,
                  const QColor& fallback);

} // namespace zorvane::ui
