#pragma once
// The busy cursor for as long as the guard lives, restored on every path.

namespace zorvane::ui {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace zorvane::ui
