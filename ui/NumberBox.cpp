/*
 * Turns a line edit's text into an int through StrToInt; a ConvertError on the way leaves as a
 * NumberBoxError that also carries the box's accessible name.
 */
#include "ui/NumberBox.h"

#include "core/untGenLib.h"
#include "ui/TextConversions.h"

#include <QLineEdit>

#include <utility>

namespace zorvane::ui {

NumberBoxError::NumberBoxError(const ConvertError& error, QString field)
    : ConvertError(error), field_(std::move(field)) {}

int NumberInBox(const QLineEdit& box) {
    try {
        return StrToInt(ToUtf8(box.text()));
    } catch (const ConvertError& error) {
        throw NumberBoxError(error, box.accessibleName());
    }
}

} // namespace zorvane::ui
