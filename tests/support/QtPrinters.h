#pragma once
// Lets GoogleTest show Qt strings in failure messages as text.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
