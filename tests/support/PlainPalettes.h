#pragma once
// The two plain palettes the window tests draw in: black on white, and a light
// grey on a dark grey. Every window takes its colours from the palette, so a
// text drawn in a colour fixed for one of them shows in the other.

#include <QColor>
#include <QPalette>

namespace zorvane::test {

inline QPalette PlainPalette(bool dark) {
    const QColor paper = dark ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white);
    const QColor ink = dark ? QColor(0xee, 0xee, 0xee) : QColor(Qt::black);
    QPalette palette;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, paper);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ink);
    }
    return palette;
}

} // namespace zorvane::test
