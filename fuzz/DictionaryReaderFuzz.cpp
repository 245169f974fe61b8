// Reads any bytes as a dictionary file. Checks the words against the reading
// rules written out independently below, and that saving what was read and
// reading it again gives the same words.

#include "FuzzCheck.h"

#include "core/DictionaryFile.h"
#include "core/untGenLib.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zorvane::WordList;
using zorvane::fuzz::Require;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The reading rules, byte by byte: a line ends at CR, at LF or at CR LF; a NUL
// ends the text; the last line counts without an ending, and an ending at the
// very end adds no empty word.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool lineStarted = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line.push_back(c);
            lineStarted = true;
            continue;
        }
        lines.push_back(line);
        line.clear();
        lineStarted = false;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
    if (lineStarted) {
        lines.push_back(line);
    }
    return lines;
}

// What the reader must give: the lines of the text after a leading byte-order
// mark, each taken as Windows-1252 when that line is not UTF-8. Both encodings
// keep CR, LF and NUL as they are, so splitting first changes nothing.
WordList ExpectedWords(std::string_view bytes) {
    std::string_view text = bytes.substr(0, bytes.find('\0'));
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    WordList words;
    for (const std::string& line : SplitLines(text)) {
        words.push_back(zorvane::IsValidUtf8(line) ? line : zorvane::Windows1252ToUtf8(line));
    }
    return words;
}

// Text exactly as the program writes it: UTF-8 without a byte-order mark or
// NUL, and every line ended by CR LF, the last included.
bool IsInWrittenForm(std::string_view text) {
    if (text.find('\0') != std::string_view::npos || text.starts_with(kByteOrderMark) ||
        !zorvane::IsValidUtf8(text)) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crWithoutLf = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        const bool lfWithoutCr = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        if (crWithoutLf || lfWithoutCr) {
            return false;
        }
    }
    return text.empty() || text.ends_with("\r\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const WordList words = zorvane::ParseWords(bytes);

    for (const auto& word : words) {
        Require(word.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a word read holds no CR, LF or NUL");
        Require(zorvane::IsValidUtf8(word), "a word read is UTF-8");
    }
    Require(words == ExpectedWords(bytes), "the words follow the reading rules");

    // Reading drops nothing but the one ending at the very end of the text, and
    // saving ends every word, the last included, with CR LF. So a save and a
    // read give back every word list the reader produces, empty words at the
    // end included ("a" CR LF CR LF is "a" and ""), and the text itself comes
    // back exactly when it already was in the written form.
    const std::string saved = zorvane::BuildWordsText(words);
    Require(zorvane::ParseWords(saved) == words, "saving and reading again keeps the words");
    if (IsInWrittenForm(bytes)) {
        Require(saved == bytes, "a text in the written form is saved back unchanged");
    }
    return 0;
}
