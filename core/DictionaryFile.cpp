#include "core/DictionaryFile.h"

#include "core/AtomicWrite.h"
#include "core/EightBytes.h"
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
    std::uint64_t ored = 0;
    std::size_t at = 0;
    for (; at + sizeof ored <= text.size(); at += sizeof ored) {
        ored |= EightBytesAt(text.data() + at);
    }
    for (; at < text.size(); ++at) {
        ored |= static_cast<unsigned char>(text[at]);
    }
    return (ored & kEachByteTop) == 0;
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

// The words of UTF-8 or Windows-1252 text up to its first NUL, handed over
// in pieces that each end after a line break, all but the last.
class EightBitParser {
public:
    EightBitParser(ParsedWords& parsed, const ReadSteps& steps, std::size_t total)
        : parsed_(parsed), progress_(steps, total) {}

    // Answers false once a NUL has ended the text.
    bool Take(std::string_view piece) {
        const std::size_t pieceStart = done_;
        done_ += piece.size();
        if (pieceStart == 0 && piece.starts_with(kUtf8ByteOrderMark)) {
            piece.remove_prefix(kUtf8ByteOrderMark.size());
        }
        // A CR that ended the last piece and an LF that begins this one end one line.
        if (afterCr_ && piece.starts_with('\n')) {
            piece.remove_prefix(1);
        }
        const std::size_t nul = piece.find('\0');
        parsed_.whole = nul == std::string_view::npos;
        piece = piece.substr(0, nul);
        afterCr_ = piece.ends_with('\r');
        for (std::size_t start = 0; start < piece.size();) {
            progress_.At(pieceStart + start);
            const std::size_t end = BlockEnd(piece, start);
            AppendBlock(piece.substr(start, end - start));
            start = end;
        }
        return parsed_.whole;
    }

private:
    // Plain ASCII is UTF-8 without a closer look at any line.
    void AppendBlock(std::string_view block) {
        WordList& words = parsed_.words;
        if (IsAscii(block)) {
            words.AppendLines(block);
        } else {
            AppendDecodedLines(words, block);
        }
    }

    ParsedWords& parsed_;
    ParseProgress progress_;
    std::size_t done_ = 0;
    bool afterCr_ = false;
};

ParsedWords ParseEightBitText(std::string_view bytes, const ReadSteps& steps) {
    ParsedWords parsed;
    // Sized once and exactly for a UTF-8 file: the last line may have no ending.
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    const LineEndCounts lineEnds = CountLineEnds(text);
    parsed.words.reserve(lineEnds.lines + 1 + kEditRoomWords,
                         text.size() - lineEnds.bytes + kEditRoomBytes);
    EightBitParser(parsed, steps, bytes.size()).Take(bytes);
    return parsed;
}

// Reads into block past its first held bytes until it is full or the file
// ends; answers whether the file ended.
bool FillBlock(FileReader& file, std::string& block, std::size_t& held) {
    while (held < block.size()) {
        const std::size_t got = file.Read(block.data() + held, block.size() - held);
        if (got == 0) {
            return true;
        }
        held += got;
    }
    return false;
}

// A line longer than the block: the block grows, its old copy wiped.
void GrowBlock(std::string& block) {
    std::string grown(2 * block.size(), '\0');
    block.copy(grown.data(), block.size());
    WipeString(block);
    block = std::move(grown);
}

// Room for the words of the whole file, judged from its first block: a
// uniform file's lines fit without moving the list, and reserved room never
// written to costs no memory.
void ReserveForFile(WordList& words, std::string_view firstBlock, std::uint64_t fileBytes) {
    const std::size_t lines = CountLineEnds(firstBlock).lines + 1;
    const double scale = static_cast<double>(fileBytes) /
                         static_cast<double>(std::max<std::size_t>(firstBlock.size(), 1));
    const auto estimate =
        static_cast<std::size_t>(static_cast<double>(lines) * std::max(scale, 1.0) * 1.125);
    words.reserve(estimate + kEditRoomWords, static_cast<std::size_t>(fileBytes) + kEditRoomBytes);
}

// A UTF-16 file whole, from what the first block holds on: its decoding
// needs the whole text. Grown, if the file grew, without leaving an unwiped copy.
void ReadAllInto(std::string& all, FileReader& file, std::string& block, std::size_t held) {
    all.reserve(file.Size() + 1);
    for (bool ended = false; !ended;) {
        ended = FillBlock(file, block, held);
        if (all.size() + held > all.capacity()) {
            std::string grown;
            grown.reserve(2 * (all.size() + held));
            grown.append(all);
            WipeString(all);
            all = std::move(grown);
        }
        all.append(block, 0, held);
        held = 0;
    }
}

ParsedWords ParseDictionaryFile(FileReader& file, const ReadSteps& steps) {
    std::string block(kFileBlockBytes, '\0');
    const StringWiper wipeBlock(block);
    std::size_t held = 0;
    bool ended = FillBlock(file, block, held);
    if (Utf16MarkAt(std::string_view(block).substr(0, held))) {
        std::string all;
        const StringWiper wipeAll(all);
        ReadAllInto(all, file, block, held);
        return ParseDictionaryText(all, steps);
    }
    ParsedWords parsed;
    ReserveForFile(parsed.words, std::string_view(block).substr(0, held), file.Size());
    EightBitParser parser(parsed, steps, file.Size());
    for (;;) {
        const std::string_view text(block.data(), held);
        // Every piece but the last ends after a line break (npos + 1 is 0);
        // the rest of the text waits for more.
        const std::size_t cut = ended ? held : text.find_last_of("\r\n") + 1;
        if (!ended && cut == 0) {
            GrowBlock(block); // a line longer than the block
        } else {
            if (!parser.Take(text.substr(0, cut)) || ended) {
                return parsed;
            }
            std::memmove(block.data(), block.data() + cut, held - cut);
            held -= cut;
        }
        ended = FillBlock(file, block, held);
    }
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
    std::optional<FileReader> file = FileReader::Open(path);
    if (!file) {
        return std::nullopt;
    }
    return DictionaryRead{ParseDictionaryFile(*file, steps), stamp};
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
