/*
 * Locates a personal word list on disk, reads it into memory, edits it and writes it back. The
 * path functions yield a path string, which loading and saving take as an argument. Loading turns
 * raw bytes into a list through ParseWords, and saving reverses that through BuildWordsText, so
 * the two must agree on line endings and the byte-order mark. The edit functions change only the
 * list they are given, so an edit reaches the disk only when the caller saves afterwards.
 */
#include "core/Dictionary.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/TextEncoding.h"
#include "core/untGenLib.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorvane {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    // getpwuid_r keeps the entry's strings in this buffer, so pw_dir is valid only while it lives;
    // returning std::string copies the folder out first.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A zero result alone is not enough: a user without an entry also gives zero, with found left
    // null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return "/tmp";
}

bool PathExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow a final symbolic link, so a link counts as existing even when its
    // target is missing.
    return ::lstat(path.c_str(), &info) == 0;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string DictionaryFilePath(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = programPath.rfind('.');
    // A dot before the last slash belongs to a folder: "/opt/app.d/tool" has its dot at 8 and its
    // name at 11, so it becomes "/opt/app.d/tool.dic".
    if (dot == std::string::npos || dot < nameStart) {
        return programPath + ".dic";
    }
    return programPath.substr(0, dot) + ".dic";
}

std::string ProgramFilePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return "zorvane";
    }
    // readlink adds no terminating NUL, so the string is built from the returned length.
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string UserDataFolder() {
    // The XDG rules ignore a relative value.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::string(data) + "/zorvane";
    }
    return HomeFolder() + "/.local/share/zorvane";
}

std::string DictionaryLocation(const std::string& programPath) {
    std::string beside = DictionaryFilePath(programPath);
    if (PathExists(beside)) {
        return beside;
    }
    return UserDataFolder() + "/zorvane.dic";
}

WordList ParseWords(std::string_view bytes) {
    // Without a NUL, find gives npos and substr keeps everything.
    bytes = bytes.substr(0, bytes.find('\0'));
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    WordList words;
    std::size_t start = 0;
    // Blank lines become empty words, but a final line ending adds none: "a\r\n\r\nb\r\n" gives
    // "a", "" and "b".
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            words.push_back(DecodeLine(bytes.substr(start)));
            break;
        }
        words.push_back(DecodeLine(bytes.substr(start, end - start)));
        start = end + 1;
        // Skips the LF of a CR LF pair, which would otherwise be read as an extra empty line.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return words;
}

std::optional<WordList> LoadWords(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    // An empty file gives an empty list, not an absent one, so LoadDictionaryWords clears its
    // holder for it but keeps the holder when the file is missing.
    return ParseWords(*bytes);
}

std::string BuildWordsText(const WordList& words) {
    std::size_t size = 0;
    for (const auto& word : words) {
        size += word.size() + 2;
    }
    std::string text;
    text.reserve(size + kUtf8ByteOrderMark.size());
    // Reading drops a leading byte-order mark, so a first word that itself
    // begins with U+FEFF needs a mark of its own in front to come back whole.
    if (!words.empty() && words.front().starts_with(kUtf8ByteOrderMark)) {
        text.append(kUtf8ByteOrderMark);
    }
    for (const auto& word : words) {
        text.append(word).append("\r\n");
    }
    return text;
}

void SaveWords(const std::string& path, const WordList& words) {
    // The folder must exist before a file can be created in it.
    EnsureFolderExists(FolderOf(path), path);
    WriteFileAtomically(path, BuildWordsText(words));
}

void LoadDictionaryWords(WordList& holder, const std::string& path) {
    try {
        std::optional<WordList> words = LoadWords(path);
        if (words) {
            holder = std::move(*words);
        }
    } catch (const FileOpenError&) {
        holder.clear();
        throw;
    }
}

std::string_view AddWordMessage(AddWordResult result) {
    switch (result) {
    case AddWordResult::EmptyWord:
        return "Please enter a proper word !";
    case AddWordResult::Duplicate:
        return "This word is already present in the dictionary !";
    case AddWordResult::Added:
        break;
    }
    return {};
}

AddWordOutcome AddWord(WordList& words, std::string_view typed) {
    const std::string_view candidate = TrimControls(typed);
    if (candidate.empty()) {
        return {AddWordResult::EmptyWord, {}};
    }
    const std::string upperCandidate = AsciiUpperCase(candidate);
    for (const auto& word : words) {
        // ASCII upper-casing keeps the length, so comparing sizes first avoids converting words
        // that cannot match. With "CAT" present, " cat " is a duplicate.
        if (word.size() == upperCandidate.size() && AsciiUpperCase(word) == upperCandidate) {
            return {AddWordResult::Duplicate, {}};
        }
    }
    // The word is stored in the case it was typed; the upper-case copy serves only the comparison.
    words.emplace_back(candidate);
    return {AddWordResult::Added, std::string(candidate)};
}

std::optional<std::size_t> RemoveWord(WordList& words, std::optional<std::size_t> selected) {
    // An index past the end is handed back unchanged, and the test for a selection must come
    // before it is dereferenced.
    if (words.empty() || !selected || *selected >= words.size()) {
        return selected;
    }
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(*selected));
    if (words.empty()) {
        return std::nullopt;
    }
    // The size is already the reduced one: removing index 0 of three words leaves two and selects
    // index 1.
    return words.size() - 1;
}

} // namespace zorvane
