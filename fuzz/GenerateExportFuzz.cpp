// Generates a list with options and words decoded from the input, then builds
// the clipboard and file texts from it. Checks each password against the
// options (count, serials, length, the class and case of every character, no
// character left out by the options, the words' phrase and its place), that a
// class the options empty refuses the run, the column widths of both texts,
// and that the run's size bound holds.

#include "FuzzCheck.h"

#include "core/Errors.h"
#include "core/Generator.h"
#include "core/ListExport.h"
#include "core/TextEncoding.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace zorvane;
using zorvane::fuzz::Require;

// The first byte is the length of the option block that follows it; the rest,
// split at LF, the words. In the block, in this order: quantity, length, type,
// flags, then the Options page's (look-alikes and words per password, then
// the characters left out, the special characters and the separator, each
// after its length). An option whose byte the block lacks keeps the default of
// PasswordOptions, so a short block is a run at the defaults.
//
// To add an option: read its byte (or bytes) after the last one below, and
// map a missing byte to the default. The kept inputs then mean what they
// meant before, the new option at its default; add a seed or two that set it.
struct Input {
    PasswordOptions options;
    WordList words;
};

// The option block, read a byte at a time; absent once it is used up.
class OptionBytes {
public:
    explicit OptionBytes(std::string_view block) : block_(block) {}

    std::optional<std::uint8_t> Next() {
        if (block_.empty()) {
            return std::nullopt;
        }
        const auto byte = static_cast<std::uint8_t>(block_.front());
        block_.remove_prefix(1);
        return byte;
    }
    // Up to count bytes, fewer where the block ends.
    std::string Take(std::size_t count) {
        const std::string taken(block_.substr(0, count));
        block_.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view block_;
};

void DecodeOptions(OptionBytes bytes, PasswordOptions& options) {
    // Small counts keep each run fast; negative ones are allowed, as typed.
    if (const auto quantity = bytes.Next()) {
        options.quantity = static_cast<std::int32_t>(*quantity % 40) - 4;
    }
    if (const auto length = bytes.Next()) {
        options.length = static_cast<std::int32_t>(*length) - 20;
    }
    if (const auto type = bytes.Next()) {
        options.contentType = static_cast<ContentType>(*type % 6);
    }
    if (const auto flags = bytes.Next()) {
        options.useDictionary = (*flags & 1) != 0;
        options.placement = (*flags & 2) != 0 ? WordPlacement::Suffix : WordPlacement::Prefix;
        options.caseMode = static_cast<CaseMode>((*flags >> 2) % 3);
    }
    if (const auto more = bytes.Next()) {
        options.noLookAlikes = (*more & 1) != 0;
        // -1 to 11: the core takes anything below 1 as 1; the window stops at 10.
        options.wordCount = static_cast<std::int32_t>((*more >> 1) % 13) - 1;
    }
    if (const auto excluded = bytes.Next()) {
        options.exclude = bytes.Take(*excluded % 8);
    }
    // Any bytes, which the core must sift; a high first bit keeps the default.
    if (const auto specials = bytes.Next(); specials && *specials < 0x80) {
        options.specials = bytes.Take(*specials % 12);
    }
    if (const auto separator = bytes.Next()) {
        options.separator = bytes.Take(*separator % 4);
    }
    if (const auto mixed = bytes.Next()) {
        options.mixed = (*mixed & 1) != 0;
    }
}

Input Decode(std::string_view bytes) {
    Input input;
    const std::size_t blockSize =
        bytes.empty()
            ? 0
            : std::min<std::size_t>(static_cast<std::uint8_t>(bytes.front()), bytes.size() - 1);
    DecodeOptions(OptionBytes(bytes.substr(bytes.empty() ? 0 : 1, blockSize)), input.options);
    bytes.remove_prefix(bytes.empty() ? 0 : 1 + blockSize);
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

// Whether the options leave c out, read from the options themselves rather
// than from the sets the core makes of them.
bool LeftOut(char c, const PasswordOptions& options) {
    const auto holds = [c](std::string_view set) {
        return std::any_of(set.begin(), set.end(), [c](char out) {
            return static_cast<unsigned char>(out) < 0x80 && AsciiLower(out) == AsciiLower(c);
        });
    };
    return (options.noLookAlikes && holds(kLookAlikes)) || holds(options.exclude);
}

// A mixed generated part: every character from the type's classes, none
// left out, in a case the case mode allows; every class there when the part
// can hold them all.
bool MixedBodyFits(std::string_view body, const PasswordOptions& options) {
    const MixedAlphabet alphabet = MixedAlphabetFor(options);
    std::set<char> classesSeen;
    for (const char c : body) {
        const std::size_t at = alphabet.characters.find(c);
        if (at == std::string::npos || LeftOut(c, options)) {
            return false;
        }
        classesSeen.insert(alphabet.classOf[at]);
    }
    return body.size() < alphabet.classes.size() || classesSeen.size() == alphabet.classes.size();
}

// The generated part: one character per position, each of its position's
// class and none left out, specials from the chosen set, letters cased as the
// options say.
bool BodyFits(std::string_view body, const PasswordOptions& options) {
    if (options.mixed) {
        return MixedBodyFits(body, options);
    }
    const CharacterSets sets = CharacterSetsFor(options);
    const ClassPattern pattern(options.contentType, sets);
    bool nextLower = true;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto& step = pattern[i % ClassPattern::kPeriod];
        const char c = body[i];
        if (LeftOut(c, options) || step.characters.find(AsciiLower(c)) == std::string_view::npos) {
            return false;
        }
        if (step.charClass == CharClass::Specials &&
            (!IsAllowedSpecial(c) || options.specials.find(c) == std::string::npos)) {
            return false;
        }
        if (step.charClass != CharClass::Letters) {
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

// Where a phrase of words can end (prefix) or begin (suffix) in text, with the
// characters it counts as the generator counts them: each word's, and the
// separator's between them.
using PhraseEnds = std::set<std::pair<std::size_t, std::size_t>>; // bytes into text, characters

PhraseEnds PhrasesIn(std::string_view text, const std::set<std::string_view>& words,
                     const PasswordOptions& options) {
    const bool prefix = options.placement == WordPlacement::Prefix;
    const std::string_view separator = options.separator;
    // Whether piece stands in text right after (prefix) or before (suffix) at.
    const auto standsAt = [&](std::string_view piece, std::size_t at) {
        return prefix ? text.substr(at).starts_with(piece)
                      : at >= piece.size() && text.substr(at - piece.size(), piece.size()) == piece;
    };
    const auto past = [&](std::string_view piece, std::size_t at) {
        return prefix ? at + piece.size() : at - piece.size();
    };
    PhraseEnds ends{{prefix ? 0 : text.size(), 0}};
    for (std::int32_t i = 0; i < WordsPerPassword(options); ++i) {
        PhraseEnds further;
        for (auto [at, characters] : ends) {
            if (i > 0) {
                if (!standsAt(separator, at)) {
                    continue;
                }
                at = past(separator, at);
                characters += CharacterCount(separator);
            }
            for (const std::string_view word : words) {
                if (standsAt(word, at)) {
                    further.emplace(past(word, at), characters + CharacterCount(word));
                }
            }
        }
        ends = std::move(further);
    }
    return ends;
}

void CheckPassword(std::string_view text, const Input& input,
                   const std::set<std::string_view>& words) {
    const PasswordOptions& options = input.options;
    const bool prefix = options.placement == WordPlacement::Prefix;
    const PhraseEnds phrases = options.useDictionary ? PhrasesIn(text, words, options)
                                                     : PhraseEnds{{prefix ? 0 : text.size(), 0}};
    const bool fits = std::any_of(phrases.begin(), phrases.end(), [&](const auto& phrase) {
        const auto [at, characters] = phrase;
        const std::size_t bodyLength = static_cast<std::size_t>(std::max<std::int64_t>(
            0, std::int64_t{options.length} - static_cast<std::int64_t>(characters)));
        const std::size_t phraseBytes = prefix ? at : text.size() - at;
        return text.size() == phraseBytes + bodyLength &&
               BodyFits(prefix ? text.substr(at) : text.substr(0, at), options);
    });
    Require(fits, "the password is the words' phrase and a body that follow the options");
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
    } catch (const EmptyClassError& error) {
        Require(EmptyNeededClass(input.options) == error.Class(), "the empty class is named");
        refused = true;
    } catch (const MixedTooShortError&) {
        Require(MixedLengthTooShort(input.options), "a mixed length is refused only when short");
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
    const bool emptyClass = EmptyNeededClass(input.options).has_value();
    const bool tooShort = MixedLengthTooShort(input.options);
    Require(refused == (emptyClass || tooShort || (needsWords && input.words.empty())),
            "refused exactly without words, with a class left empty or a mixed length too short");
    if (refused) {
        Require(rows.empty(), "no password before the refusal");
        return 0;
    }
    Require(rows.size() == static_cast<std::size_t>(std::max(input.options.quantity, 0)),
            "as many passwords as asked");
    std::uint64_t textBytes = 0;
    const std::set<std::string_view> words(input.words.begin(), input.words.end());
    for (const auto& row : rows) {
        CheckPassword(row, input, words);
        textBytes += row.size();
    }
    Require(RunListSizeBound(input.options, LongestWordBytes(input.words)) >= textBytes,
            "the size bound covers the texts");
    CheckTexts(rows);
    return 0;
}
