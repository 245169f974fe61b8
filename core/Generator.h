#pragma once
// Turns one set of options, and optionally the dictionary, into numbered passwords.

#include "core/PasswordBlock.h"
#include "core/RandomSource.h"
#include "core/WordList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The numbers equal the positions of the main window's Type list.
enum class ContentType : int {
    Alphabets = 0,
    Numeric = 1,
    AlphaNumeric = 2,
    SpecialCharacters = 3,
    AlphaSpecial = 4,
    All = 5,
};

enum class CaseMode { Upper, Lower, Random };

enum class WordPlacement { Prefix, Suffix };

enum class CharClass { Letters, Digits, Specials };

// Where a password's words come from: the user's dictionary, or the list
// compiled into the program (core/BuiltInWords.h).
enum class WordSource { Dictionary, BuiltIn };

inline constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kDigits = "1234567890";
inline constexpr std::string_view kSpecials = "!@#$&*%";

// Characters that are easily taken for one another in many fonts: 0 and 1
// among the digits, i, l and o among the letters. Letters are drawn in lower
// case and cased afterwards, so leaving out i, l and o also leaves out I, L
// and O.
inline constexpr std::string_view kLookAlikes = "01ilo";

// Whether c may stand in a set of special characters: printable ASCII that
// is neither a letter, a digit nor a blank.
bool IsAllowedSpecial(char c);

struct PasswordOptions {
    std::int32_t quantity = 1;
    std::int32_t length = 10;
    ContentType contentType = ContentType::Alphabets;
    bool useDictionary = false;
    WordPlacement placement = WordPlacement::Prefix;
    CaseMode caseMode = CaseMode::Random;

    // The options below narrow or widen what a password is made of. At their
    // defaults every password is drawn exactly as without them.

    // Leave out kLookAlikes.
    bool noLookAlikes = false;
    // Characters that never appear among the generated characters; a letter
    // in either case leaves out both cases. Bytes that are not ASCII are
    // ignored (no generated character is one). Dictionary words are never
    // changed.
    std::string exclude;
    // The set a special character is drawn from. Only characters for which
    // IsAllowedSpecial holds count, each once, in the order of their first
    // appearance; anything else is ignored.
    std::string specials = std::string(kSpecials);
    // With useDictionary: how many words each password carries, each its own
    // draw, joined by separator; the phrase stands where the one word would.
    // Values below 1 count as 1.
    std::int32_t wordCount = 1;
    std::string separator = "-";
    // Every generated character drawn from all the type's classes together,
    // each class at least once, and under CaseMode::Random each letter's case
    // drawn on its own: the password is uniform among all that meet the rule
    // (see MixedAlphabet). Off, the classes follow ClassPattern.
    bool mixed = false;

    // Passphrases. Each matters only with useDictionary, and at its default
    // changes no password and no draw.

    // The list the words are drawn from.
    WordSource wordSource = WordSource::Dictionary;
    // The password is its joined words alone: length plays no part.
    bool wordsOnly = false;
    // Each word's first letter in upper case (ASCII letters only; a word
    // that starts otherwise is kept as it is).
    bool capitalise = false;
    // One digit (of the digits the exclusions leave) right after one of the
    // words, both drawn after the words: first the word, then the digit.
    bool wordDigit = false;

    bool operator==(const PasswordOptions&) const = default;
};

// The characters each class is drawn from under given options: the default
// sets in their default order, less what the options leave out. Letters are
// the lower-case ones.
struct CharacterSets {
    std::string letters;
    std::string digits;
    std::string specials;

    std::string_view Of(CharClass charClass) const;
};
CharacterSets CharacterSetsFor(const PasswordOptions& options);

// The first class the content type draws from (in the order letters, digits,
// specials) that the options leave empty, or absent when every class it draws
// from has characters. The type alone decides what it needs, whatever the
// length: Numeric needs digits even for a password made of a word alone.
// A password that carries a word's digit (CarriesWordDigit) needs digits too.
std::optional<CharClass> EmptyNeededClass(const PasswordOptions& options);

// The characters a mixed password draws each generated character from: the
// type's letters in the case mode's case (CaseMode::Random: lower-case, then
// upper-case), then its digits, then its specials, after the options'
// exclusions and special set. classOf[i] is the class of characters[i].
struct MixedAlphabet {
    std::string characters;
    std::string classOf; // CharClass values as chars, one per character
    // The classes the type draws from, in the order letters, digits, specials.
    std::vector<CharClass> classes;
    // How many characters of characters belong to each class of classes.
    std::vector<std::size_t> classSizes;
};
MixedAlphabet MixedAlphabetFor(const PasswordOptions& options);

// Whether options ask for mixed characters with a length too short to hold
// one of each class of the type. The length alone decides, as for
// EmptyNeededClass: with words, a password whose words leave fewer generated
// characters than classes draws them from the whole alphabet without the rule.
bool MixedLengthTooShort(const PasswordOptions& options);

// Why options cannot make a run, found before any draw. Each reason has its
// words once, in English, as the source text of the catalogue's context
// kRunRefusalContext, which the windows and zorvane-cli translate; a new
// reason needs nothing else of them.
enum class RunRefusal {
    NoLettersLeft,
    NoDigitsLeft,
    NoSpecialsLeft,
    // mixed characters asked for with a length shorter than the type's classes
    MixedTooShort,
};
inline constexpr RunRefusal kLastRunRefusal = RunRefusal::MixedTooShort;
inline constexpr const char* kRunRefusalContext = "RunRefusal";
const char* RunRefusalPattern(RunRefusal refusal);

// The refusal of the first class EmptyNeededClass finds empty, else the short
// mixed length, else none.
std::optional<RunRefusal> RunRefusalFor(const PasswordOptions& options);

// Generate's refusal of options before any draw, its English as its what().
class RunRefusedError : public std::runtime_error {
public:
    explicit RunRefusedError(RunRefusal refusal);
    RunRefusal Refusal() const noexcept { return refusal_; }

private:
    RunRefusal refusal_;
};

struct GeneratedPassword {
    std::int32_t serial = 0;
    std::string text;
};

// Receives each finished password, in serial order.
using PasswordSink = std::function<void(GeneratedPassword&&)>;

// Runs a whole generation. With useDictionary and no words, throws
// ListIndexError(0) before the first password reaches the sink; when
// RunRefusalFor finds a reason, throws RunRefusedError before any draw.
// The order of draws in a password: its words, one after another, then one
// draw per generated character, left to right. A source with a stock (the
// process's) draws the characters of each class from a batch of the class's
// own, in that order (see CyclingDraws). Mixed, each generated character is
// one draw below the alphabet's size, and the whole generated part is drawn
// again, in the same order, while it misses a class.
void Generate(const PasswordOptions& options, const WordList& words, const PasswordSink& sink,
              RandomSource& source = ProcessRandomSource());
// The same run, its passwords added to block one after another, each written
// in place: the same passwords from the same draws, without a string apiece.
void GenerateInto(const PasswordOptions& options, const WordList& words, PasswordBlock& block,
                  RandomSource& source = ProcessRandomSource());

// A run is refused when its list could grow beyond this many bytes.
inline constexpr std::uint64_t kMaxRunListBytes = std::uint64_t{1} << 30;

// What one row of a run's list costs beyond its text: the string object, its
// terminator, the allocator's header and rounding, and the spare bytes of a
// reused block too small to split (glibc: 1 + 8 + 15 + 31 bytes at most).
inline constexpr std::uint64_t kRunRowOverheadBytes = sizeof(std::string) + 64;

// An upper bound of the memory a run's list of passwords takes, in bytes:
// every row holding its words all of the longest word's size with their
// separators, a full-length body, and the per-row overhead.
// longestWordBytes counts only with useDictionary.
std::uint64_t RunListSizeBound(const PasswordOptions& options, std::size_t longestWordBytes);
// The bytes of a run's passwords together at most: the same bound without the
// per-row overhead.
std::uint64_t RunTextBytesBound(const PasswordOptions& options, std::size_t longestWordBytes);

// The length in bytes of the longest word; 0 without words.
std::size_t LongestWordBytes(const WordList& words);

// One word of words, drawn from source; ListIndexError when there is none.
std::string_view PickDictionaryWord(const WordList& words,
                                    RandomSource& source = ProcessRandomSource());

// The number of words a password of options carries: wordCount, at least 1,
// with useDictionary; 0 without.
std::int32_t WordsPerPassword(const PasswordOptions& options);

// The words a run of options draws from: the built-in list when its word
// source says so, dictionary otherwise.
const WordList& WordsToDraw(const PasswordOptions& options, const WordList& dictionary);

// Whether a run of options reads the user's dictionary: it has words, and
// they do not come from the built-in list.
bool DrawsFromDictionary(const PasswordOptions& options);

// Whether a password of options carries the digit of wordDigit.
bool CarriesWordDigit(const PasswordOptions& options);

// Whether the password is its joined words alone, with nothing generated.
bool WordsOnlyApplies(const PasswordOptions& options);

// The class of every generated character, by its position in the password.
// Alternating types start with the second class of their pair ("1a1A",
// "!a!A") and All cycles digit, special, letter, so the order repeats every
// six characters: worked out once per run, read by position.
class ClassPattern {
public:
    static constexpr std::size_t kPeriod = 6;

    struct Step {
        CharClass charClass;
        std::string_view characters;
    };

    // The steps read their characters from sets, which must outlive the pattern.
    ClassPattern(ContentType contentType, const CharacterSets& sets);
    const Step& operator[](std::size_t position) const { return steps_[position % kPeriod]; }

private:
    std::array<Step, kPeriod> steps_{};
};

} // namespace zorvane
