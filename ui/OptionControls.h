#pragma once
// The generator options set on the main window's pages, one row each: the
// object name of its control in res/untMain.ui, what kind of control it is,
// and how the control reads into PasswordOptions and shows a value of it.
// Each page reads and follows its options through its rows alone (the
// Options page resets them too), and the window tests walk the same rows: an
// option added to a page is a row here and its control in the .ui file.

#include "core/Generator.h"

#include <span>

class QRadioButton;
class QWidget;

namespace zorvane::ui {

enum class ControlKind {
    CheckBox,  // QCheckBox: ticked or not; follows toggled
    TextBox,   // QLineEdit of characters; follows textChanged
    NumberBox, // QLineEdit with UpDown arrows; follows textChanged
    List,      // QComboBox whose positions are an enum's values; follows currentIndexChanged
    // The widget whose QRadioButton children exclude one another (as Qt
    // groups buttons of one parent), each standing for one of an enum's
    // values; follows each button's toggled.
    RadioGroup,
};

// One button of a radio group: its object name, and the value of the
// option (an enum's, as a number) that it stands for.
struct RadioChoice {
    const char* name;
    int value;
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
    // A number box whose typed number stands as typed, out of the range too:
    // only its arrows keep to the range, and the box takes any digits.
    bool typedNumberStands = false;
    // A radio group's buttons, in the group's order.
    std::span<const RadioChoice> buttons = {};
};

// The Options page's rows, in the order of its Tab stops.
std::span<const OptionControl> OptionControls();
// The General page's rows, in the order of its Tab stops.
std::span<const OptionControl> GeneralControls();

// The radio group's button, a child of the group; the program stops when the
// .ui file has none by that name, as the window would be missing an option.
QRadioButton& RadioButtonOf(const QWidget& group, const RadioChoice& button);

} // namespace zorvane::ui
