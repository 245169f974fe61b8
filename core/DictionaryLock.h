#pragma once
// Two copies of the program saving one dictionary: each reads the file's
// stamp, merges what changed on disk and renames its save into place while
// holding this lock, so that neither renames over a file the other wrote
// after it looked.

#include <chrono>
#include <optional>
#include <string>

namespace zorvane {

// How long a save waits for another copy's save before it gives up: long
// enough for any save of a dictionary the program can read, short enough that
// a copy hanging on its lock never hangs this one.
inline constexpr std::chrono::milliseconds kDictionaryLockWait{2000};

// The lock file beside the dictionary: its name with ".lock" after it.
std::string DictionaryLockPath(const std::string& dictionaryPath);

// Held until destroyed. The lock file stays: removing it would let two
// copies lock two different files of the same name.
class DictionaryLock {
public:
    ~DictionaryLock();
    DictionaryLock(DictionaryLock&& other) noexcept;
    DictionaryLock& operator=(DictionaryLock&&) = delete;
    DictionaryLock(const DictionaryLock&) = delete;
    DictionaryLock& operator=(const DictionaryLock&) = delete;

private:
    explicit DictionaryLock(int fd) : fd_(fd) {}
    int fd_;
    friend std::optional<DictionaryLock> LockDictionary(const std::string&,
                                                        std::chrono::milliseconds);
};

// Creates the dictionary's folder (0700) and the lock file (0600) when they
// are missing, never through a link, then takes the lock, trying again until
// wait has passed. DictionaryBusyError when another copy still holds it;
// FileCreateError naming the lock file when it cannot be opened. None when the
// folder takes no new file (read-only, or not the user's to write in), where a
// save fails anyway and says why in the words it always has, and when another
// user made the lock file, who could otherwise hold off every save.
std::optional<DictionaryLock> LockDictionary(const std::string& dictionaryPath,
                                             std::chrono::milliseconds wait = kDictionaryLockWait);

} // namespace zorvane
