#pragma once
// Reading a number box, so that a text that is no number is reported with
// the name of the box it stands in.

#include "core/Errors.h"

#include <QString>

class QLineEdit;

namespace zorvane::ui {

// A number box holds no number: the conversion's failure, and the box's
// name as a screen reader says it (in the user's language).
class NumberBoxError : public ConvertError {
public:
    NumberBoxError(const ConvertError& error, QString field);
    const QString& Field() const { return field_; }

private:
    QString field_;
};

// The box's text as a number; NumberBoxError when it is none.
int NumberInBox(const QLineEdit& box);

} // namespace zorvane::ui
