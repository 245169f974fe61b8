#pragma once
// Qt's own dialogs remember folders, history and view state in a settings file
// of the user's config folder, written whenever a file dialog is destroyed:
// it would record the folders where password lists were saved.

namespace zorvane::ui {

// Points the toolkit's per-user settings at a place that can be neither read
// nor written, so they live in memory only. Call before the first dialog.
void KeepToolkitSettingsOffDisk();

} // namespace zorvane::ui
