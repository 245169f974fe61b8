// Generates a list with options and words decoded from the input, then builds
// the clipboard and file texts from it. Checks each password against the
// options (count, serials, length, the class and case of every character, no
// character left out by the options, the words' phrase and its place, with
// the built-in words, capitals, the word's digit and words alone), that a
// class the options empty refuses the run, the column widths of both texts,
// and that the run's size bound holds.

#include "FuzzCheck.h"

#include "core/BuiltInWords.h"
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
// after its length; mixed; the passphrase flags: built-in words, words only,
// capitals, a digit). An option whose byte the block lacks keeps the default of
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
    if (const auto phrase = bytes.Next()) {
        options.wordSource = (*phrase & 1) != 0 ? WordSource::BuiltIn : WordSource::Dictionary;
        options.wordsOnly = (*phrase & 2) != 0;
        options.capitalise = (*phrase & 4) != 0;
        options.wordDigit = (*phrase & 8) != 0;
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
// characters it counts as the generator counts them: each word's (capitalised
// when the options say so), the separator's between them, and the one digit
// after one of the words when the options add it.
struct PhraseEnd {
    std::size_t at = 0;         // bytes into text
    std::size_t characters = 0; // of the phrase
    bool hasDigit = false;
    auto operator<=>(const PhraseEnd&) const = default;
};
using PhraseEnds = std::set<PhraseEnd>;

// The words a run draws from, with their lengths in bytes, for finding the
// words that stand at a place in a password.
struct PhraseWords {
    std::set<std::string_view> words;
    std::set<std::size_t> lengths;

    template <typename Words> explicit PhraseWords(const Words& list) {
        for (const std::string_view word : list) {
            words.insert(word);
            lengths.insert(word.size());
        }
    }
};

// Whether piece is how the options show one of the words: the word itself,
// or with capitals its first letter in upper case.
bool ShowsAWord(std::string_view piece, const PhraseWords& words, bool capitalise) {
    const bool shownAsIs = !piece.empty() && AsciiUpper(piece.front()) == piece.front();
    if (words.words.contains(piece) && (!capitalise || piece.empty() || shownAsIs)) {
        return true;
    }
    if (!capitalise || piece.empty() || !(piece.front() >= 'A' && piece.front() <= 'Z')) {
        return false;
    }
    std::string word(piece);
    word.front() = AsciiLower(word.front());
    return words.words.contains(word);
}

PhraseEnds PhrasesIn(std::string_view text, const PhraseWords& words,
                     const PasswordOptions& options) {
    const bool prefix = options.placement == WordPlacement::Prefix;
    const std::string_view separator = options.separator;
    const std::string digits = CharacterSetsFor(options).digits;
    // Whether piece stands in text right after (prefix) or before (suffix) at.
    const auto standsAt = [&](std::string_view piece, std::size_t at) {
        return prefix ? text.substr(at).starts_with(piece)
                      : at >= piece.size() && text.substr(at - piece.size(), piece.size()) == piece;
    };
    const auto past = [&](std::size_t bytes, std::size_t at) {
        return prefix ? at + bytes : at - bytes;
    };
    // The shown words that stand at at, each as the piece of text it takes.
    const auto wordsAt = [&](std::size_t at) {
        std::vector<std::string_view> found;
        for (const std::size_t bytes : words.lengths) {
            if (prefix ? at + bytes > text.size() : bytes > at) {
                break;
            }
            const std::string_view piece = text.substr(prefix ? at : at - bytes, bytes);
            if (ShowsAWord(piece, words, options.capitalise)) {
                found.push_back(piece);
            }
        }
        return found;
    };
    // The digit follows its word: before it in the text's reading order when
    // the phrase is read backwards from the end.
    const auto digitAt = [&](std::size_t at) -> std::optional<std::size_t> {
        const std::size_t where = prefix ? at : at - 1;
        if ((prefix ? at < text.size() : at > 0) && digits.find(text[where]) != std::string::npos) {
            return prefix ? at + 1 : at - 1;
        }
        return std::nullopt;
    };
    PhraseEnds ends{{prefix ? 0 : text.size(), 0, false}};
    for (std::int32_t i = 0; i < WordsPerPassword(options); ++i) {
        PhraseEnds further;
        for (PhraseEnd end : ends) {
            if (i > 0) {
                if (!standsAt(separator, end.at)) {
                    continue;
                }
                end.at = past(separator.size(), end.at);
                end.characters += CharacterCount(separator);
            }
            // Read from the end, a suffix phrase meets a word's digit first.
            if (!prefix && options.wordDigit && !end.hasDigit) {
                if (const auto afterDigit = digitAt(end.at)) {
                    for (const std::string_view shown : wordsAt(*afterDigit)) {
                        further.insert({past(shown.size(), *afterDigit),
                                        end.characters + CharacterCount(shown) + 1, true});
                    }
                }
            }
            for (const std::string_view shown : wordsAt(end.at)) {
                const PhraseEnd afterWord{past(shown.size(), end.at),
                                          end.characters + CharacterCount(shown), end.hasDigit};
                further.insert(afterWord);
                if (prefix && options.wordDigit && !end.hasDigit) {
                    if (const auto afterDigit = digitAt(afterWord.at)) {
                        further.insert({*afterDigit, afterWord.characters + 1, true});
                    }
                }
            }
        }
        ends = std::move(further);
    }
    // A phrase with a digit option carries exactly one digit.
    std::erase_if(ends, [&](const PhraseEnd& end) { return end.hasDigit != options.wordDigit; });
    return ends;
}

void CheckPassword(std::string_view text, const Input& input, const PhraseWords& words) {
    const PasswordOptions& options = input.options;
    const bool prefix = options.placement == WordPlacement::Prefix;
    const PhraseEnds phrases = options.useDictionary
                                   ? PhrasesIn(text, words, options)
                                   : PhraseEnds{{prefix ? 0 : text.size(), 0, false}};
    const bool fits = std::any_of(phrases.begin(), phrases.end(), [&](const PhraseEnd& phrase) {
        const auto [at, characters, hasDigit] = phrase;
        const std::size_t bodyLength =
            WordsOnlyApplies(options)
                ? 0
                : static_cast<std::size_t>(std::max<std::int64_t>(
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
    } catch (const RunRefusedError& error) {
        Require(RunRefusalFor(input.options) == error.Refusal(), "the refusal is named");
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
    const bool needsWords = DrawsFromDictionary(input.options) && input.options.quantity > 0;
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
    static const PhraseWords builtIn(BuiltInWords());
    const PhraseWords ownWords(input.words);
    const PhraseWords& words = input.options.wordSource == WordSource::BuiltIn ? builtIn : ownWords;
    for (const auto& row : rows) {
        CheckPassword(row, input, words);
        textBytes += row.size();
    }
    Require(RunListSizeBound(input.options, LongestWordBytes(input.words)) >= textBytes,
            "the size bound covers the texts");
    CheckTexts(rows);
    return 0;
}
