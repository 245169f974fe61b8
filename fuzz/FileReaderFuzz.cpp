// Reads a dictionary through the file layer: the input is written to a real
// file in one of several shapes (as it is, empty, one huge line, behind a
// byte-order mark of another encoding, through a link, or replaced by a pipe)
// and loaded as the program loads its dictionary. Checks that every line
// yields one UTF-8 word, that the file layer gives what the reading rules give
// for the same bytes, and that a save and a load keep the words.

#include "FuzzCheck.h"

#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/TextEncoding.h"
#include "core/untGenLib.h"
#include "tests/support/DictionaryText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zorvane::WordList;
using zorvane::fuzz::Require;

enum class Shape { AsIs, Empty, HugeLine, ForeignByteOrderMark, ThroughLink, Pipe, kCount };

// Past the reader's 64 KiB chunk, so one line spans two reads.
constexpr std::size_t kHugeLineBytes = 80 * 1024;

// A private folder for the whole run, with a link and a pipe made once.
struct Scratch {
    std::string folder;
    std::string file;
    std::string link;
    std::string pipe;
    std::string saved;

    Scratch() {
        // Memory-backed where possible: every save flushes to disk, which would
        // otherwise make each run wait for the disk.
        std::string pattern = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/zorvane-fuzz-XXXXXX"
                                                              : "/tmp/zorvane-fuzz-XXXXXX";
        Require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        folder = pattern;
        file = folder + "/words.dic";
        link = folder + "/link.dic";
        pipe = folder + "/pipe.dic";
        saved = folder + "/saved.dic";
        Require(::symlink("words.dic", link.c_str()) == 0, "the link can be made");
        Require(::mkfifo(pipe.c_str(), 0600) == 0, "the pipe can be made");
    }
    ~Scratch() {
        for (const auto* path : {&file, &link, &pipe, &saved}) {
            ::unlink(path->c_str());
        }
        ::rmdir(folder.c_str());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(out.good(), "the scratch file can be written");
}

// The input as one line: line endings and NUL replaced, repeated past the size.
std::string HugeLine(std::string_view input) {
    std::string line;
    if (input.empty()) {
        return line;
    }
    line.reserve(kHugeLineBytes + input.size());
    while (line.size() < kHugeLineBytes) {
        for (const char c : input) {
            line.push_back(c == '\r' || c == '\n' || c == '\0' ? 'x' : c);
        }
    }
    return line;
}

std::string Content(Shape shape, std::string_view input) {
    switch (shape) {
    case Shape::Empty:
        return {};
    case Shape::HugeLine:
        return HugeLine(input);
    case Shape::ForeignByteOrderMark:
        return "\xFF\xFE" + std::string(input); // UTF-16's mark: not UTF-8
    default:
        return std::string(input);
    }
}

// Lines in the text, counted apart from the reader: up to the first NUL,
// after a UTF-8 byte-order mark, CR LF as one ending, a last line without one.
std::size_t CountLines(std::string_view bytes) {
    // A file that starts with a UTF-16 mark is read as UTF-16: its lines are
    // those of the decoded text.
    if (const auto order = zorvane::Utf16MarkAt(bytes)) {
        return CountLines(zorvane::DecodeUtf16(bytes.substr(2), *order).utf8);
    }
    std::string_view text = bytes.substr(0, bytes.find('\0'));
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::size_t lines = 0;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            open = true;
            continue;
        }
        ++lines;
        open = false;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
    return lines + (open ? 1 : 0);
}

void CheckPipeIsRefused(const Scratch& scratch) {
    try {
        zorvane::LoadWords(scratch.pipe);
    } catch (const zorvane::FileOpenError&) {
        return;
    }
    Require(false, "a pipe is refused with an open error");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Scratch& scratch = TheScratch();
    const auto shape = static_cast<Shape>(data[0] % static_cast<int>(Shape::kCount));
    if (shape == Shape::Pipe) {
        CheckPipeIsRefused(scratch);
        return 0;
    }
    const std::string content =
        Content(shape, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    WriteFile(scratch.file, content);

    const auto loaded =
        zorvane::LoadWords(shape == Shape::ThroughLink ? scratch.link : scratch.file);
    Require(loaded.has_value(), "a file that exists is never absent");
    const WordList& words = *loaded;
    Require(words.size() == CountLines(content), "every line yields one word");
    for (const auto& word : words) {
        Require(zorvane::IsValidUtf8(word), "every word is UTF-8");
        Require(word.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "no word holds a line ending or NUL");
    }
    Require(words == zorvane::test::ParseWords(content),
            "the file layer reads what the rules read");

    zorvane::SaveWords(scratch.saved, words);
    Require(zorvane::LoadWords(scratch.saved) == words, "a save and a load keep the words");
    return 0;
}
