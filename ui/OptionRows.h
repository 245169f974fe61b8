#pragma once
// A page's rows of option controls (OptionControls() or GeneralControls())
// bound to the page's controls: each found once by its object name, then
// prepared, read, shown and followed row by row, whatever option it sets.

#include <functional>
#include <span>
#include <vector>

class QObject;
class QWidget;

namespace zorvane {
struct PasswordOptions;
}

namespace zorvane::ui {

struct OptionControl;

class OptionRows {
public:
    // The program stops when page lacks a row's control: the window would be
    // missing an option.
    OptionRows(std::span<const OptionControl> rows, const QWidget& page);

    // Each row's limits; a number box's validator, arrows and default.
    void PrepareControls() const;
    // Calls changed on every change of a row's control, while context lives.
    void FollowChanges(QObject& context, const std::function<void()>& changed) const;
    // Sets the rows' fields of options from the controls; NumberBoxError when
    // a number box holds no number.
    void ApplyTo(PasswordOptions& options) const;
    // The rows' fields of options, shown in the controls.
    void Show(const PasswordOptions& options) const;

private:
    void PrepareNumberBox(const OptionControl& row, QWidget& box, QWidget& arrows) const;

    std::span<const OptionControl> rows_;
    // Each row's control, and the control its value is shown through, in
    // the rows' order.
    std::vector<QWidget*> controls_;
    std::vector<QWidget*> shownThrough_;
};

} // namespace zorvane::ui
