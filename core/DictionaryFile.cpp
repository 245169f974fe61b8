#include "core/DictionaryFile.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextEncoding.h"
#include "core/untGenLib.h"

namespace zorvane {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

WordList ParseWords(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    WordList words;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            words.push_back(DecodeLine(bytes.substr(start)));
            break;
        }
        words.push_back(DecodeLine(bytes.substr(start, end - start)));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return words;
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

std::optional<WordList> LoadWords(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return ParseWords(*bytes);
}

void SaveWords(const std::string& path, const WordList& words) {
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

} // namespace zorvane
