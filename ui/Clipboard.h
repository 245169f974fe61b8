#pragma once
// The one way text reaches the clipboard.

#include <stdexcept>
#include <string>

namespace zorvane::ui {

// The clipboard could not be used.
class ClipboardError : public std::runtime_error {
public:
    ClipboardError() : std::runtime_error("Cannot open clipboard") {}
};

// Replaces the clipboard with UTF-8 plain text, marked as a secret so that
// clipboard managers keep it out of their history.
void PlaceSecretOnClipboard(const std::string& utf8Text);

// Whether the clipboard still holds the last text placed above: false once
// anything else has been copied.
bool SecretStillOnClipboard();

// Empties the clipboard when it still holds the last text placed above, so no
// password outlives the program there; anything copied since is left alone.
void ClearSecretFromClipboard();

} // namespace zorvane::ui
