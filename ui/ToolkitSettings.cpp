#include "ui/ToolkitSettings.h"

#include <QSettings>
#include <QString>

namespace zorvane::ui {

void KeepToolkitSettingsOffDisk() {
    // A folder of the read-only resource system that the program does not
    // hold: reading finds nothing and every write fails before touching a disk.
    const QString nowhere = QStringLiteral(":/no-settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

} // namespace zorvane::ui
