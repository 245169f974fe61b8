// Reads any bytes as a dictionary file. Checks the words against the reading
// rules written out independently below, that saving what was read and
// reading it again gives the same words, and that no word drawn from them is
// blank or holds a hidden character.

#include "FuzzCheck.h"

#include "core/DictionaryFile.h"
#include "core/Generator.h"
#include "core/HiddenCodePoints.h"
#include "core/RandomSource.h"
#include "core/WordEdits.h"
#include "core/untGenLib.h"
#include "tests/support/DictionaryText.h"

#include <algorithm>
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

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    } else {
        out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
}

// A text behind a UTF-16 byte-order mark, as UTF-8 up to the first NUL or the
// first unit that is not UTF-16; whole when it reached the end.
std::string Utf16AsUtf8(std::string_view bytes, bool& whole) {
    const bool little = bytes[0] == '\xFF';
    std::vector<char32_t> units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(little ? (char32_t{b} << 8 | a) : (char32_t{a} << 8 | b));
    }
    std::string text;
    whole = bytes.size() % 2 == 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        const bool paired =
            high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
        if (unit == 0 || low || (high && !paired)) {
            whole = false;
            break;
        }
        if (paired) {
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

// What the reader must give: the lines of the text after a leading byte-order
// mark, each taken as Windows-1252 when that line is not UTF-8. Both encodings
// keep CR, LF and NUL as they are, so splitting first changes nothing. Text
// behind a UTF-16 mark is decoded first. whole: no byte was left unread.
WordList ExpectedWords(std::string_view bytes, bool& whole) {
    std::string decoded;
    bool decodedWhole = true;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        decoded = Utf16AsUtf8(bytes, decodedWhole);
        bytes = decoded;
    }
    whole = decodedWhole && bytes.find('\0') == std::string_view::npos;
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

// The code points of a valid UTF-8 word, decoded here on their own.
std::vector<char32_t> CodePointsOf(std::string_view word) {
    std::vector<char32_t> codePoints;
    for (std::size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t value = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length && i + k < word.size(); ++k) {
            value = value << 6 | (static_cast<unsigned char>(word[i + k]) & 0x3FU);
        }
        codePoints.push_back(value);
        i += length;
    }
    return codePoints;
}

// A look at every range of the table, not the program's binary search.
bool InHiddenTable(char32_t c) {
    return std::any_of(
        std::begin(zorvane::kHiddenCodePoints), std::end(zorvane::kHiddenCodePoints),
        [c](const zorvane::CodePointRange& range) { return c >= range.first && c <= range.last; });
}

bool MayBeDrawn(std::string_view word) {
    const std::vector<char32_t> codePoints = CodePointsOf(word);
    return word.find_first_not_of(' ') != std::string_view::npos &&
           std::none_of(codePoints.begin(), codePoints.end(), InHiddenTable);
}

// Draws 0, 1, 2 and so on, each below its bound, so that n draws from n
// words take each once.
class EveryOneInTurn final : public zorvane::RandomSource {
public:
    std::uint32_t DrawUnstocked(std::uint32_t n) override { return n == 0 ? 0 : next_++ % n; }

private:
    std::uint32_t next_ = 0;
};

// The words a password may take are those the rule written out above
// allows, in the file's order, and every one drawn is among them.
void CheckDrawnWords(const WordList& read) {
    WordList drawable = read;
    const zorvane::UndrawableWords removed = zorvane::RemoveUndrawableWords(drawable);
    WordList expected;
    for (const std::string_view word : read) {
        if (MayBeDrawn(word)) {
            expected.push_back(word);
        }
    }
    Require(drawable == expected, "exactly the words neither blank nor hidden may be drawn");
    Require(removed.Total() + drawable.size() == read.size(), "every word taken out is counted");
    EveryOneInTurn source;
    for (std::size_t i = 0; i < drawable.size(); ++i) {
        Require(MayBeDrawn(zorvane::PickDictionaryWord(drawable, source)),
                "no word drawn is blank or holds a hidden character");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zorvane::ParsedWords parsed = zorvane::ParseDictionaryText(bytes);
    const WordList& words = parsed.words;

    for (const auto& word : words) {
        Require(word.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a word read holds no CR, LF or NUL");
        Require(zorvane::IsValidUtf8(word), "a word read is UTF-8");
    }
    bool whole = true;
    Require(words == ExpectedWords(bytes, whole), "the words follow the reading rules");
    Require(parsed.whole == whole, "a file is whole exactly when no byte was left unread");

    // Reading drops nothing but the one ending at the very end of the text, and
    // saving ends every word, the last included, with CR LF. So a save and a
    // read give back every word list the reader produces, empty words at the
    // end included ("a" CR LF CR LF is "a" and ""), and the text itself comes
    // back exactly when it already was in the written form.
    const std::string saved = zorvane::test::BuildWordsText(words);
    Require(zorvane::test::ParseWords(saved) == words, "saving and reading again keeps the words");
    if (IsInWrittenForm(bytes)) {
        Require(saved == bytes, "a text in the written form is saved back unchanged");
    }
    CheckDrawnWords(words);
    return 0;
}
