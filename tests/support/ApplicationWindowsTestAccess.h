#pragma once
// What the start-up tests replace in ApplicationWindows: the read of the
// dictionary file, so that a read can be made to last.

#include "app/ApplicationWindows.h"

#include <utility>

namespace zorvane::app {

struct ApplicationWindowsTestAccess {
    using DictionaryReader = ApplicationWindows::DictionaryReader;
    static void ReadDictionaryWith(ApplicationWindows& windows, DictionaryReader read) {
        windows.readDictionary_ = std::move(read);
    }
};

} // namespace zorvane::app
