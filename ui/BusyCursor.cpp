/*
 * Pushes a wait cursor on Qt's stack of override cursors and pops it on destruction.
 */
#include "ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zorvane::ui {

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace zorvane::ui
