#pragma once
// Turns one set of options, and optionally the dictionary, into numbered passwords.

#include "core/RandomSource.h"
#include "core/WordList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

inline constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kDigits = "1234567890";
inline constexpr std::string_view kSpecials = "!@#$&*%";

std::string_view CharClassCharacters(CharClass charClass);

struct PasswordOptions {
    std::int32_t quantity = 1;
    std::int32_t length = 10;
    ContentType contentType = ContentType::Alphabets;
    bool useDictionary = false;
    WordPlacement placement = WordPlacement::Prefix;
    CaseMode caseMode = CaseMode::Random;
};

struct GeneratedPassword {
    std::int32_t serial = 0;
    std::string text;
};

// Receives each finished password, in serial order.
using PasswordSink = std::function<void(GeneratedPassword&&)>;

// Runs a whole generation. With useDictionary and no words, throws
// ListIndexError(0) before the first password reaches the sink.
void Generate(const PasswordOptions& options, const WordList& words, const PasswordSink& sink,
              RandomSource& source = ProcessRandomSource());

// A run is refused when its list could grow beyond this many bytes.
inline constexpr std::uint64_t kMaxRunListBytes = std::uint64_t{1} << 30;

// What one row of a run's list costs beyond its text: the string object, its
// terminator, the allocator's header and rounding, and the spare bytes of a
// reused block too small to split (glibc: 1 + 8 + 15 + 31 bytes at most).
inline constexpr std::uint64_t kRunRowOverheadBytes = sizeof(std::string) + 64;

// An upper bound of the memory a run's list of passwords takes, in bytes:
// every row holding the longest word and a full-length body, plus the
// per-row overhead. longestWordBytes counts only with useDictionary.
std::uint64_t RunListSizeBound(const PasswordOptions& options, std::size_t longestWordBytes);

// The length in bytes of the longest word; 0 without words.
std::size_t LongestWordBytes(const WordList& words);

// One character of set, drawn from source. Defined here because it runs once
// per generated character: out of line it costs a call on every one of them.
inline char PickRandomChar(std::string_view set, RandomSource& source = ProcessRandomSource()) {
    return set[source.Draw(static_cast<std::uint32_t>(set.size()))];
}

// One word of words, drawn from source; ListIndexError when there is none.
std::string_view PickDictionaryWord(const WordList& words,
                                    RandomSource& source = ProcessRandomSource());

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

    explicit ClassPattern(ContentType contentType);
    const Step& operator[](std::size_t position) const { return steps_[position % kPeriod]; }

private:
    std::array<Step, kPeriod> steps_{};
};

} // namespace zorvane
