#pragma once
// Wiping text that held secrets before its memory goes back to the allocator.

#include <string>

namespace zorvane {

// Overwrites every byte the string owns, spare capacity included, with zeros
// the compiler cannot optimise away, then empties it.
void WipeString(std::string& text);

// Wipes a string when it goes out of scope, also when an exception passes.
class StringWiper {
public:
    explicit StringWiper(std::string& text) : text_(text) {}
    ~StringWiper() { WipeString(text_); }
    StringWiper(const StringWiper&) = delete;
    StringWiper& operator=(const StringWiper&) = delete;

private:
    std::string& text_;
};

} // namespace zorvane
