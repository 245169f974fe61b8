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

char PickRandomChar(std::string_view set, RandomSource& source) {
    return set[source.Draw(static_cast<std::uint32_t>(set.size()))];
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

std::string GenerateBody(const ClassPattern& pattern, CaseMode caseMode, std::int64_t count,
                         RandomSource& source) {
    std::string body;
    body.resize(static_cast<std::size_t>(count));
    LetterCase letterCase(caseMode);
    std::size_t position = 0;
    for (char& out : body) {
        const ClassPattern::Step& step = pattern[position++];
        const char ch = PickRandomChar(step.characters, source);
        out = step.charClass == CharClass::Letters ? letterCase.Apply(ch) : ch;
    }
    return body;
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
        std::string body = remaining > 0
                               ? GenerateBody(pattern, options.caseMode, remaining, source)
                               : std::string();
        const StringWiper wipeBody(body);

        GeneratedPassword password{static_cast<std::int32_t>(serial), {}};
        password.text.reserve(word.size() + body.size());
        if (options.placement == WordPlacement::Prefix) {
            password.text.append(word).append(body);
        } else {
            password.text.append(body).append(word);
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
