#pragma once
// The generator options set on the Options page, one row each: the object
// name of its control in res/untMain.ui, what kind of control it is, and how
// the control reads into PasswordOptions and shows a value of it. The page
// reads, resets and follows its options through these rows alone, and the
// window tests walk the same rows: an option added to the page is a row here
// and its control in the .ui file.

#include "core/Generator.h"

#include <span>

class QWidget;

namespace zorvane::ui {

enum class ControlKind {
    CheckBox,  // QCheckBox: ticked or not; follows toggled
    TextBox,   // QLineEdit of characters; follows textChanged
    NumberBox, // QLineEdit with UpDown arrows; follows textChanged
    List,      // QComboBox whose positions are an enum's values; follows currentIndexChanged
};

struct OptionControl {
    const char* name;
    ControlKind kind;
    // Sets the row's field of options from the control; a number box that
    // holds no number throws NumberBoxError.
    void (*read)(const QWidget& control, PasswordOptions& options);
    // Shows the row's field of options in the control (for a number box, in
    // its arrows, which keep their position with the text).
    void (*show)(QWidget& control, const PasswordOptions& options);
    // Whether a and b differ in the row's field.
    bool (*differs)(const PasswordOptions& a, const PasswordOptions& b);
    // A text box's most characters, a number box's greatest number; 0: no limit.
    int most = 0;
    // A number box's least number.
    int least = 0;
    // A number box's arrows, through which its value is shown.
    const char* arrows = nullptr;
};

// Every row, in the order of the page's Tab stops.
std::span<const OptionControl> OptionControls();

} // namespace zorvane::ui
