#include "core/Generator.h"

#include "core/Errors.h"
#include "core/SecretWipe.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <limits>

namespace zorvane {

std::string_view CharClassCharacters(CharClass charClass) {
    switch (charClass) {
    case CharClass::Letters:
        return kLetters;
    case CharClass::Digits:
        return kDigits;
    case CharClass::Specials:
        return kSpecials;
    }
    return kLetters;
}

namespace {

// Position 0 is the first character of a password.
CharClass ClassAt(ContentType contentType, std::size_t position) {
    const bool firstOfPair = position % 2 == 0;
    switch (contentType) {
    case ContentType::Alphabets:
        return CharClass::Letters;
    case ContentType::Numeric:
        return CharClass::Digits;
    case ContentType::AlphaNumeric:
        return firstOfPair ? CharClass::Digits : CharClass::Letters;
    case ContentType::SpecialCharacters:
        return CharClass::Specials;
    case ContentType::AlphaSpecial:
        return firstOfPair ? CharClass::Specials : CharClass::Letters;
    case ContentType::All:
        switch (position % 3) {
        case 0:
            return CharClass::Digits;
        case 1:
            return CharClass::Specials;
        default:
            return CharClass::Letters;
        }
    }
    return CharClass::Letters;
}

} // namespace

ClassPattern::ClassPattern(ContentType contentType) {
    for (std::size_t position = 0; position < kPeriod; ++position) {
        const CharClass charClass = ClassAt(contentType, position);
        steps_[position] = {charClass, CharClassCharacters(charClass)};
    }
}

std::string_view PickDictionaryWord(const WordList& words, RandomSource& source) {
    const std::uint32_t index = source.Draw(static_cast<std::uint32_t>(words.size()));
    if (index >= words.size()) {
        throw ListIndexError(index);
    }
    return words[index];
}

namespace {

// Letters only: under Random the first letter is lower-case, the next upper, and so on.
class LetterCase {
public:
    explicit LetterCase(CaseMode mode) : mode_(mode) {}

    char Apply(char letter) {
        switch (mode_) {
        case CaseMode::Upper:
            return AsciiUpper(letter);
        case CaseMode::Lower:
            return AsciiLower(letter);
        case CaseMode::Random:
            toggle_ = !toggle_;
            return toggle_ ? AsciiLower(letter) : AsciiUpper(letter);
        }
        return letter;
    }

private:
    CaseMode mode_;
    bool toggle_ = false;
};

// Appends count generated characters to text, in place: the body never
// exists anywhere but in the password itself.
void AppendBody(std::string& text, const ClassPattern& pattern, CaseMode caseMode,
                std::size_t count, RandomSource& source) {
    const std::size_t bodyStart = text.size();
    text.resize(bodyStart + count);
    char* const body = text.data() + bodyStart;
    LetterCase letterCase(caseMode);
    // The pattern repeats every kPeriod characters, so the body is filled one
    // period at a time and each step is read by its place in the period: no
    // division per character.
    for (std::size_t start = 0; start < count; start += ClassPattern::kPeriod) {
        const std::size_t places = std::min(ClassPattern::kPeriod, count - start);
        for (std::size_t place = 0; place < places; ++place) {
            const ClassPattern::Step& step = pattern[place];
            const char ch = PickRandomChar(step.characters, source);
            body[start + place] = step.charClass == CharClass::Letters ? letterCase.Apply(ch) : ch;
        }
    }
}

} // namespace

void Generate(const PasswordOptions& options, const WordList& words, const PasswordSink& sink,
              RandomSource& source) {
    const ClassPattern pattern(options.contentType);
    // 64-bit so that a quantity of INT32_MAX cannot overflow the counter.
    for (std::int64_t serial = 1; serial <= options.quantity; ++serial) {
        std::string_view word;
        if (options.useDictionary) {
            word = PickDictionaryWord(words, source);
        }
        const std::int64_t remaining = static_cast<std::int64_t>(options.length) -
                                       static_cast<std::int64_t>(CharacterCount(word));
        const std::size_t bodyLength = remaining > 0 ? static_cast<std::size_t>(remaining) : 0;

        GeneratedPassword password{static_cast<std::int32_t>(serial), {}};
        // Wiped at the end of the turn: the partial password when a draw
        // fails, or what moving a short password leaves in the string object.
        const StringWiper wipeLeftovers(password.text);
        password.text.reserve(word.size() + bodyLength);
        if (options.placement == WordPlacement::Prefix) {
            password.text.append(word);
            AppendBody(password.text, pattern, options.caseMode, bodyLength, source);
        } else {
            AppendBody(password.text, pattern, options.caseMode, bodyLength, source);
            password.text.append(word);
        }
        sink(std::move(password));
    }
}

std::uint64_t RunListSizeBound(const PasswordOptions& options, std::size_t longestWordBytes) {
    const auto rows = static_cast<std::uint64_t>(std::max(options.quantity, 0));
    // The body is ASCII, so its characters are bytes; it never outgrows length.
    const auto bodyBytes = static_cast<std::uint64_t>(std::max(options.length, 0));
    const std::uint64_t wordBytes = options.useDictionary ? longestWordBytes : 0;
    // Saturates instead of wrapping, so that an absurd run never looks small.
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t fixedRowBytes = bodyBytes + kRunRowOverheadBytes;
    if (wordBytes > kMost - fixedRowBytes) {
        return rows == 0 ? 0 : kMost;
    }
    const std::uint64_t rowBytes = fixedRowBytes + wordBytes;
    if (rows != 0 && rowBytes > kMost / rows) {
        return kMost;
    }
    return rows * rowBytes;
}

std::size_t LongestWordBytes(const WordList& words) {
    std::size_t longest = 0;
    for (const auto& word : words) {
        longest = std::max(longest, word.size());
    }
    return longest;
}

} // namespace zorvane
