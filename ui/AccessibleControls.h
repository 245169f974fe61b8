#pragma once
// What screen readers are told about the controls that Qt describes too
// thinly on Linux. Orca reads the desktop through AT-SPI, and there:
// - a number box beside a spinner must be a spin button with a value, or
//   the arrows' changes go unheard;
// - a drop-down list must show its chosen item as text, or its value is
//   never read, and must move the reader to each newly chosen item, since
//   Qt sends nothing Orca takes for a new choice;
// - a line of text that changes after a command must be a notification that
//   shows itself anew, as Orca ignores changes to plain labels.

#include <QLabel>

class QComboBox;
class QLineEdit;

namespace zorvane::ui {

class UpDown;

// Puts the descriptions below in place of Qt's own; safe to call more than
// once. A description is made the first time a screen reader asks for a
// control and then kept, so this runs before the windows are made.
void InstallAccessibleControls();

// From now on box is described as the spin button of spinner: its value, range
// and steps are the spinner's, its text is the box's.
void DescribeAsSpinButton(QLineEdit& box, UpDown& spinner);

// Tells the screen reader the box's number has changed.
void AnnounceValueChange(QLineEdit& box, int value);

// Each new choice in list, made while it has the focus and its list is
// closed, is read out as the item chosen.
void AnnounceEveryChoice(QComboBox& list);

// A line of text that a screen reader announces each time Announce is called.
class AnnouncedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    void Announce();
};

} // namespace zorvane::ui
