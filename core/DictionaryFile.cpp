#include "core/DictionaryFile.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/SecretWipe.h"
#include "core/TextEncoding.h"
#include "core/untGenLib.h"

namespace zorvane {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A UTF-8 line goes into the list as it stands; only a Windows-1252 line
// needs a converted copy, wiped once the list holds it.
void AppendDecodedLine(WordList& words, std::string_view line) {
    if (IsValidUtf8(line)) {
        words.push_back(line);
        return;
    }
    std::string decoded = DecodeLine(line);
    const StringWiper wipeDecoded(decoded);
    words.push_back(decoded);
}

struct LineCounts {
    std::size_t lines = 0;
    std::size_t breakBytes = 0;
};

// The lines of bytes and the bytes their endings take, so that the list is
// sized once and exactly for a UTF-8 file.
LineCounts CountLines(std::string_view bytes) {
    LineCounts counts;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\n' || bytes[at] == '\r') {
            ++counts.lines;
            ++counts.breakBytes;
            if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
                ++counts.breakBytes;
                ++at;
            }
        }
    }
    return counts;
}

} // namespace

WordList ParseWords(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    WordList words;
    const LineCounts counts = CountLines(bytes);
    words.reserve(counts.lines + 1, bytes.size() - counts.breakBytes);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            AppendDecodedLine(words, bytes.substr(start));
            break;
        }
        AppendDecodedLine(words, bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return words;
}

std::string BuildWordsText(const WordList& words) {
    const std::size_t size = words.ByteCount() + 2 * words.size();
    std::string text;
    text.reserve(size + kUtf8ByteOrderMark.size());
    // Reading drops a leading byte-order mark, so a first word that itself
    // begins with U+FEFF needs a mark of its own in front to come back whole.
    if (!words.empty() && words.front().starts_with(kUtf8ByteOrderMark)) {
        text.append(kUtf8ByteOrderMark);
    }
    for (const std::string_view word : words) {
        text.append(word).append("\r\n");
    }
    return text;
}

std::optional<WordList> LoadWords(const std::string& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    // The file's bytes are words too: gone as soon as they are decoded.
    const StringWiper wipeBytes(*bytes);
    return ParseWords(*bytes);
}

void SaveWords(const std::string& path, const WordList& words) {
    EnsureFolderExists(FolderOf(path), path);
    std::string text = BuildWordsText(words);
    const StringWiper wipeText(text);
    WriteFileAtomically(path, text);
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
