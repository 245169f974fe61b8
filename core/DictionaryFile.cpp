#include "core/DictionaryFile.h"

#include "core/AtomicWrite.h"
#include "core/Errors.h"
#include "core/PathWalk.h"
#include "core/Paths.h"
#include "core/SecretWipe.h"
#include "core/TextEncoding.h"
#include "core/untGenLib.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorvane {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A line of plain ASCII or valid UTF-8 goes into the list as it stands; only
// a Windows-1252 line needs a converted copy, wiped once the list holds it.
void AppendDecodedLine(WordList& words, std::string_view line, bool ascii) {
    if (ascii || IsValidUtf8(line)) {
        words.push_back(line);
        return;
    }
    std::string decoded = DecodeLine(line);
    const StringWiper wipeDecoded(decoded);
    words.push_back(decoded);
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// The lines of text one by one, each read as UTF-8 or Windows-1252.
void AppendDecodedLines(WordList& words, std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        // One pass finds the line's end and whether it is plain ASCII, which
        // is UTF-8 without a closer look.
        std::size_t end = start;
        unsigned bytesOred = 0;
        while (end < text.size() && !IsLineBreak(text[end])) {
            bytesOred |= static_cast<unsigned char>(text[end]);
            ++end;
        }
        AppendDecodedLine(words, text.substr(start, end - start), bytesOred < 0x80);
        if (end == text.size()) {
            break;
        }
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

// Eight bytes a step.
bool IsAscii(std::string_view text) {
    constexpr std::uint64_t kTops = 0x8080808080808080U;
    std::uint64_t ored = 0;
    std::size_t at = 0;
    for (; at + sizeof ored <= text.size(); at += sizeof ored) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, text.data() + at, sizeof chunk);
        ored |= chunk;
    }
    for (; at < text.size(); ++at) {
        ored |= static_cast<unsigned char>(text[at]);
    }
    return (ored & kTops) == 0;
}

// Where the block of text from start ends: after the first line ending at
// least kReadStepBytes on, CR LF whole, or at the text's end. The blocks are
// parsed one at a time, each as plain ASCII or line by line.
std::size_t BlockEnd(std::string_view text, std::size_t start) {
    std::size_t end = std::min(text.size(), start + kReadStepBytes);
    while (end < text.size() && !IsLineBreak(text[end - 1])) {
        ++end;
    }
    if (end < text.size() && text[end - 1] == '\r' && text[end] == '\n') {
        ++end;
    }
    return end;
}

} // namespace

namespace {

// Says how far the parse has come every kReadStepBytes, and stops it when told.
class ParseProgress {
public:
    ParseProgress(const ReadSteps& steps, std::size_t total) : steps_(steps), total_(total) {}

    void At(std::size_t done) {
        if (done < next_) {
            return;
        }
        next_ = done + kReadStepBytes;
        if (steps_ && !steps_(done, total_)) {
            throw ReadStopped();
        }
    }

private:
    const ReadSteps& steps_;
    std::size_t total_;
    std::size_t next_ = 0;
};

// The words of text in UTF-8 or Windows-1252, up to its first NUL.
ParsedWords ParseEightBitText(std::string_view bytes, const ReadSteps& steps) {
    ParsedWords parsed;
    const std::size_t nul = bytes.find('\0');
    parsed.whole = nul == std::string_view::npos;
    bytes = bytes.substr(0, nul);
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    WordList& words = parsed.words;
    // Sized once and exactly for a UTF-8 file: the last line may have no ending.
    const LineEndCounts lineEnds = CountLineEnds(bytes);
    words.reserve(lineEnds.lines + 1 + kEditRoomWords,
                  bytes.size() - lineEnds.bytes + kEditRoomBytes);
    ParseProgress progress(steps, bytes.size());
    for (std::size_t start = 0; start < bytes.size();) {
        progress.At(start);
        const std::size_t end = BlockEnd(bytes, start);
        const std::string_view block = bytes.substr(start, end - start);
        // Plain ASCII is UTF-8 without a closer look at any line.
        if (IsAscii(block)) {
            words.AppendLines(block);
        } else {
            AppendDecodedLines(words, block);
        }
        start = end;
    }
    return parsed;
}

} // namespace

ParsedWords ParseDictionaryText(std::string_view bytes, const ReadSteps& steps) {
    const std::optional<Utf16Order> order = Utf16MarkAt(bytes);
    if (!order) {
        return ParseEightBitText(bytes, steps);
    }
    // The decoded text is words too: gone once the list holds them.
    DecodedText text = DecodeUtf16(bytes.substr(2), *order);
    const StringWiper wipeText(text.utf8);
    ParsedWords parsed = ParseEightBitText(text.utf8, steps);
    parsed.whole = parsed.whole && text.whole;
    return parsed;
}

std::uint64_t DictionaryFileBytes(const WordList& words) {
    const bool markFirst = !words.empty() && words.front().starts_with(kUtf8ByteOrderMark);
    return std::uint64_t{words.ByteCount()} + 2 * std::uint64_t{words.size()} +
           (markFirst ? kUtf8ByteOrderMark.size() : 0);
}

std::uint64_t DictionaryFileBytesWith(const WordList& words, std::string_view word) {
    // Sorted first, a word beginning with U+FEFF takes a mark of its own.
    const std::size_t mark = word.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    return DictionaryFileBytes(words) + word.size() + 2 + mark;
}

std::optional<FileStamp> StampOf(const std::string& path) {
    const ReachedPath reached = WalkPath(path, LinkUse::Read, LastLink::Follow);
    if (reached.Failed() || !reached.Exists()) {
        return std::nullopt;
    }
    const struct stat& info = reached.info;
    return FileStamp{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::uint64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::optional<DictionaryRead> ReadDictionary(const std::string& path, const ReadSteps& steps) {
    std::optional<FileStamp> stamp = StampOf(path);
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    // The file's bytes are words too: gone as soon as they are decoded.
    const StringWiper wipeBytes(*bytes);
    return DictionaryRead{ParseDictionaryText(*bytes, steps), stamp};
}

std::optional<WordList> LoadWords(const std::string& path) {
    std::optional<DictionaryRead> read = ReadDictionary(path);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read->parsed.words);
}

const std::optional<DictionaryRead>& StartingDictionary::Read() const {
    if (failure) {
        std::rethrow_exception(failure);
    }
    return read;
}

StartingDictionary ReadStartingDictionary(const std::optional<std::string>& path) {
    StartingDictionary start;
    if (!path) {
        return start;
    }
    try {
        start.read = ReadDictionary(*path);
    } catch (...) {
        start.read.reset();
        start.failure = std::current_exception();
    }
    return start;
}

ParsedWords ReadWordLines(const std::string& path, const ReadSteps& steps) {
    std::optional<DictionaryRead> read = ReadDictionary(path, steps);
    if (!read) {
        throw FileOpenError(path, SystemReason(ENOENT));
    }
    return std::move(read->parsed);
}

void SaveWords(const std::string& path, const WordList& words) {
    // A file the program could not read back would be refused at every later start.
    if (DictionaryFileBytes(words) > kMaxDictionaryFileBytes) {
        throw DictionaryTooLargeError(kMaxDictionaryFileBytes);
    }
    EnsureFolderExists(FolderOf(path), path);
    // The file's bytes a block at a time: ten million words need no second
    // copy of themselves in memory.
    WriteFileAtomically(path, [&words](const FileChunkWriter& write) {
        constexpr std::size_t kBlockBytes = 1 << 20;
        std::string block;
        const StringWiper wipeBlock(block);
        block.reserve(kBlockBytes); // never grown, so no unwiped copy is left behind
        const auto flush = [&] {
            if (!block.empty()) {
                write(block);
                block.clear();
            }
        };
        if (!words.empty() && words.front().starts_with(kUtf8ByteOrderMark)) {
            block.append(kUtf8ByteOrderMark);
        }
        for (const std::string_view word : words) {
            if (block.size() + word.size() + 2 > block.capacity()) {
                flush();
                if (word.size() + 2 > block.capacity()) {
                    write(word);
                    write("\r\n");
                    continue;
                }
            }
            block.append(word).append("\r\n");
        }
        flush();
    });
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
