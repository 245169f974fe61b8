// Generates a list with options and words decoded from the input, then builds
// the clipboard and file texts from it. Checks each password against the
// options (count, serials, length, the class and case of every character, the
// word's place), the column widths of both texts, and that the run's size
// bound holds.

#include "FuzzCheck.h"

#include "core/Errors.h"
#include "core/Generator.h"
#include "core/ListExport.h"
#include "core/TextEncoding.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zorvane;
using zorvane::fuzz::Require;

// The first six bytes are the options; the rest, split at LF, the words.
struct Input {
    PasswordOptions options;
    WordList words;
};

Input Decode(std::string_view bytes) {
    Input input;
    auto next = [&bytes]() -> std::uint8_t {
        if (bytes.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    };
    // Small counts keep each run fast; negative ones are allowed, as typed.
    input.options.quantity = static_cast<std::int32_t>(next() % 40) - 4;
    input.options.length = static_cast<std::int32_t>(next()) - 20;
    input.options.contentType = static_cast<ContentType>(next() % 6);
    const std::uint8_t flags = next();
    input.options.useDictionary = (flags & 1) != 0;
    input.options.placement = (flags & 2) != 0 ? WordPlacement::Suffix : WordPlacement::Prefix;
    input.options.caseMode = static_cast<CaseMode>((flags >> 2) % 3);
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        input.words.push_back(DecodeLine(bytes.substr(0, end)));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return input;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The generated part: one character per position, each of its position's
// class, letters cased as the options say.
bool BodyFits(std::string_view body, const PasswordOptions& options) {
    const ClassPattern pattern(options.contentType);
    bool nextLower = true;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto& step = pattern[i % ClassPattern::kPeriod];
        const char c = body[i];
        if (step.charClass != CharClass::Letters) {
            if (step.characters.find(c) == std::string_view::npos) {
                return false;
            }
            continue;
        }
        const bool lower = c >= 'a';
        const bool caseFits = options.caseMode == CaseMode::Upper   ? !lower
                              : options.caseMode == CaseMode::Lower ? lower
                                                                    : lower == nextLower;
        if (!IsAsciiLetter(c) || !caseFits) {
            return false;
        }
        nextLower = !nextLower;
    }
    return true;
}

// Whether text is word at its place beside a body of the length left over.
bool PasswordFits(std::string_view text, std::string_view word, const PasswordOptions& options) {
    const bool prefix = options.placement == WordPlacement::Prefix;
    if (!(prefix ? text.starts_with(word) : text.ends_with(word))) {
        return false;
    }
    const std::int64_t expected = std::max<std::int64_t>(
        0, std::int64_t{options.length} - static_cast<std::int64_t>(CharacterCount(word)));
    if (text.size() != word.size() + static_cast<std::size_t>(expected)) {
        return false;
    }
    const std::size_t bodyStart = prefix ? word.size() : 0;
    return BodyFits(text.substr(bodyStart, text.size() - word.size()), options);
}

void CheckPassword(const std::string& text, const Input& input) {
    if (!input.options.useDictionary) {
        Require(PasswordFits(text, {}, input.options), "the password follows the options");
        return;
    }
    Require(
        std::any_of(input.words.begin(), input.words.end(),
                    [&](std::string_view word) { return PasswordFits(text, word, input.options); }),
        "the password is a word and a body that follow the options");
}

std::vector<std::string> Run(const Input& input, bool& refused) {
    std::vector<std::string> rows;
    refused = false;
    try {
        std::int32_t serial = 0;
        Generate(input.options, input.words, [&](GeneratedPassword&& password) {
            Require(password.serial == ++serial, "serials count up from 1");
            rows.push_back(std::move(password.text));
        });
    } catch (const ListIndexError&) {
        refused = true;
    }
    return rows;
}

// Each entry padded to width characters (never cut) and ended by CR LF.
void CheckPaddedEntry(std::string_view entry, std::string_view content, std::size_t width) {
    Require(entry.starts_with(content), "an entry begins with its content");
    Require(entry.ends_with("\r\n"), "an entry ends with CR LF");
    const std::string_view padding =
        entry.substr(content.size(), entry.size() - content.size() - 2);
    Require(padding.find_first_not_of(' ') == std::string_view::npos, "padding is blanks");
    Require(CharacterCount(content) + padding.size() == std::max(width, CharacterCount(content)),
            "padded to the column width");
}

void CheckTexts(const std::vector<std::string>& rows) {
    const std::string clipboard = BuildClipboardText(rows);
    std::size_t at = 0;
    for (const auto& row : rows) {
        const std::size_t end = clipboard.find("\r\n", at + row.size());
        Require(end != std::string::npos, "every row reaches the clipboard");
        CheckPaddedEntry(std::string_view(clipboard).substr(at, end + 2 - at), row, 50);
        at = end + 2;
    }
    Require(at == clipboard.size(), "nothing else on the clipboard");

    std::vector<std::string> lines;
    ListFileLines(rows, [&lines](std::string_view line) { lines.emplace_back(line); });
    Require(lines.size() == rows.size() + 2, "title, heading and one line per row");
    std::string joined;
    for (const auto& line : lines) {
        joined.append(line).append("\r\n");
    }
    Require(joined == BuildListFileText(rows), "the file is its lines, each with a blank line");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& line = lines[i + 2];
        const std::string number = std::to_string(i + 1);
        Require(line.starts_with(number) && line.substr(number.size(), 10 - number.size()) ==
                                                std::string(10 - number.size(), ' '),
                "the number column is 10 wide");
        CheckPaddedEntry(std::string_view(line).substr(10), rows[i], 100);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    bool refused = false;
    const std::vector<std::string> rows = Run(input, refused);
    const bool needsWords = input.options.useDictionary && input.options.quantity > 0;
    Require(refused == (needsWords && input.words.empty()), "refused exactly without words");
    if (refused) {
        Require(rows.empty(), "no password before the refusal");
        return 0;
    }
    Require(rows.size() == static_cast<std::size_t>(std::max(input.options.quantity, 0)),
            "as many passwords as asked");
    std::uint64_t textBytes = 0;
    for (const auto& row : rows) {
        CheckPassword(row, input);
        textBytes += row.size();
    }
    Require(RunListSizeBound(input.options, LongestWordBytes(input.words)) >= textBytes,
            "the size bound covers the texts");
    CheckTexts(rows);
    return 0;
}
