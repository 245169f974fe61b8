#include "core/Generator.h"
#include "core/BuiltInWords.h"
#include "core/CyclingDraws.h"
#include "core/MixedDraws.h"

#include "core/Translatable.h"

#include "core/Errors.h"
#include "core/SecretWipe.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace zorvane {

bool IsAllowedSpecial(char c) {
    const auto byte = static_cast<unsigned char>(c);
    const bool letter = AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z';
    const bool digit = c >= '0' && c <= '9';
    return byte > kFirstPrintableAscii && byte <= kLastPrintableAscii && !letter && !digit;
}

std::string_view CharacterSets::Of(CharClass charClass) const {
    switch (charClass) {
    case CharClass::Letters:
        return letters;
    case CharClass::Digits:
        return digits;
    case CharClass::Specials:
        return specials;
    }
    return letters;
}

namespace {

// Whether options leave the ASCII character c out of every class. Letters are
// compared in lower case, so either case of a letter leaves out both.
class Exclusions {
public:
    explicit Exclusions(const PasswordOptions& options) {
        if (options.noLookAlikes) {
            Add(kLookAlikes);
        }
        Add(options.exclude);
    }

    bool Excludes(char c) const { return excluded_[Index(c)]; }

private:
    void Add(std::string_view characters) {
        for (const char c : characters) {
            if (static_cast<unsigned char>(c) < 0x80) {
                excluded_[Index(c)] = true;
            }
        }
    }
    static std::size_t Index(char c) { return static_cast<unsigned char>(AsciiLower(c)); }

    std::array<bool, 256> excluded_{};
};

std::string Without(std::string_view set, const Exclusions& exclusions) {
    std::string kept;
    for (const char c : set) {
        if (!exclusions.Excludes(c)) {
            kept.push_back(c);
        }
    }
    return kept;
}

// The allowed characters of typed, each once, in the order they first appear.
std::string SpecialSet(std::string_view typed, const Exclusions& exclusions) {
    std::array<bool, 256> seen{};
    std::string set;
    for (const char c : typed) {
        auto& already = seen[static_cast<unsigned char>(c)];
        if (IsAllowedSpecial(c) && !already && !exclusions.Excludes(c)) {
            set.push_back(c);
        }
        already = true;
    }
    return set;
}

} // namespace

CharacterSets CharacterSetsFor(const PasswordOptions& options) {
    const Exclusions exclusions(options);
    return {Without(kLetters, exclusions), Without(kDigits, exclusions),
            SpecialSet(options.specials, exclusions)};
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

ClassPattern::ClassPattern(ContentType contentType, const CharacterSets& sets) {
    for (std::size_t position = 0; position < kPeriod; ++position) {
        const CharClass charClass = ClassAt(contentType, position);
        steps_[position] = {charClass, sets.Of(charClass)};
    }
}

std::optional<CharClass> EmptyNeededClass(const PasswordOptions& options) {
    const CharacterSets sets = CharacterSetsFor(options);
    const ClassPattern pattern(options.contentType, sets);
    for (const CharClass charClass : {CharClass::Letters, CharClass::Digits, CharClass::Specials}) {
        if (charClass == CharClass::Digits && CarriesWordDigit(options) && sets.digits.empty()) {
            return charClass;
        }
        for (std::size_t position = 0; position < ClassPattern::kPeriod; ++position) {
            if (pattern[position].charClass == charClass && pattern[position].characters.empty()) {
                return charClass;
            }
        }
    }
    return std::nullopt;
}

namespace {

// The classes a type draws from, in the order letters, digits, specials.
std::vector<CharClass> ClassesOfType(ContentType contentType) {
    std::vector<CharClass> classes;
    for (const CharClass charClass : {CharClass::Letters, CharClass::Digits, CharClass::Specials}) {
        for (std::size_t position = 0; position < ClassPattern::kPeriod; ++position) {
            if (ClassAt(contentType, position) == charClass) {
                classes.push_back(charClass);
                break;
            }
        }
    }
    return classes;
}

void AddToAlphabet(MixedAlphabet& alphabet, CharClass charClass, std::string_view characters) {
    alphabet.characters.append(characters);
    alphabet.classOf.append(characters.size(), static_cast<char>(charClass));
    alphabet.classSizes.back() += characters.size();
}

std::string InCase(std::string_view letters, bool upper) {
    std::string cased(letters);
    for (char& c : cased) {
        c = upper ? AsciiUpper(c) : AsciiLower(c);
    }
    return cased;
}

} // namespace

MixedAlphabet MixedAlphabetFor(const PasswordOptions& options) {
    const CharacterSets sets = CharacterSetsFor(options);
    MixedAlphabet alphabet;
    alphabet.classes = ClassesOfType(options.contentType);
    for (const CharClass charClass : alphabet.classes) {
        alphabet.classSizes.push_back(0);
        if (charClass != CharClass::Letters) {
            AddToAlphabet(alphabet, charClass, sets.Of(charClass));
            continue;
        }
        if (options.caseMode != CaseMode::Upper) {
            AddToAlphabet(alphabet, charClass, InCase(sets.letters, false));
        }
        if (options.caseMode != CaseMode::Lower) {
            AddToAlphabet(alphabet, charClass, InCase(sets.letters, true));
        }
    }
    return alphabet;
}

bool MixedLengthTooShort(const PasswordOptions& options) {
    return options.mixed && !WordsOnlyApplies(options) &&
           static_cast<std::int64_t>(options.length) <
               static_cast<std::int64_t>(ClassesOfType(options.contentType).size());
}

const char* RunRefusalPattern(RunRefusal refusal) {
    switch (refusal) {
    case RunRefusal::NoLettersLeft:
        break;
    case RunRefusal::NoDigitsLeft:
        return QT_TRANSLATE_NOOP("RunRefusal", "No characters are left for digits !");
    case RunRefusal::NoSpecialsLeft:
        return QT_TRANSLATE_NOOP("RunRefusal", "No characters are left for special characters !");
    case RunRefusal::MixedTooShort:
        return QT_TRANSLATE_NOOP("RunRefusal",
                                 "The length is too short to hold a character of each class !");
    }
    return QT_TRANSLATE_NOOP("RunRefusal", "No characters are left for letters !");
}

std::optional<RunRefusal> RunRefusalFor(const PasswordOptions& options) {
    if (const std::optional<CharClass> empty = EmptyNeededClass(options)) {
        switch (*empty) {
        case CharClass::Letters:
            return RunRefusal::NoLettersLeft;
        case CharClass::Digits:
            return RunRefusal::NoDigitsLeft;
        case CharClass::Specials:
            return RunRefusal::NoSpecialsLeft;
        }
    }
    if (MixedLengthTooShort(options)) {
        return RunRefusal::MixedTooShort;
    }
    return std::nullopt;
}

RunRefusedError::RunRefusedError(RunRefusal refusal)
    : std::runtime_error(RunRefusalPattern(refusal)), refusal_(refusal) {}

std::string_view PickDictionaryWord(const WordList& words, RandomSource& source) {
    const std::uint32_t index = source.Draw(static_cast<std::uint32_t>(words.size()));
    if (index >= words.size()) {
        throw ListIndexError(index);
    }
    return words[index];
}

std::int32_t WordsPerPassword(const PasswordOptions& options) {
    if (!options.useDictionary) {
        return 0;
    }
    return std::max(options.wordCount, std::int32_t{1});
}

const WordList& WordsToDraw(const PasswordOptions& options, const WordList& dictionary) {
    return options.wordSource == WordSource::BuiltIn ? BuiltInWordList() : dictionary;
}

bool DrawsFromDictionary(const PasswordOptions& options) {
    return options.useDictionary && options.wordSource == WordSource::Dictionary;
}

bool CarriesWordDigit(const PasswordOptions& options) {
    return options.useDictionary && options.wordDigit;
}

bool WordsOnlyApplies(const PasswordOptions& options) {
    return options.useDictionary && options.wordsOnly;
}

namespace {

// Letters only: under Random the first letter is lower-case, the next upper, and so on.
class LetterCase {
public:
    explicit LetterCase(CaseMode mode) : mode_(mode) {}

    // Whether the next letter is upper-case.
    bool NextIsUpper() {
        switch (mode_) {
        case CaseMode::Upper:
            return true;
        case CaseMode::Lower:
            return false;
        case CaseMode::Random:
            toggle_ = !toggle_;
            return !toggle_;
        }
        return false;
    }

private:
    CaseMode mode_;
    bool toggle_ = false;
};

// How many places the pattern's classes take to come round again: three for
// All, two for the alternating types, one for the rest. A run draws one lane
// per place of that cycle.
std::size_t ClassesInCycle(const ClassPattern& pattern) {
    for (const std::size_t cycle : {1, 2, 3}) {
        bool repeats = true;
        for (std::size_t place = cycle; place < ClassPattern::kPeriod; ++place) {
            repeats = repeats && pattern[place].charClass == pattern[place % cycle].charClass;
        }
        if (repeats) {
            return cycle;
        }
    }
    throw std::logic_error("a type's classes cycle through more than three places");
}

// Writes the generated characters of a password: one draw per character from
// its class's lane, looked up among the characters of its place. The cycle of
// classes is taken twice, so that a place's letters always have the same case
// (Random turns every other letter upper-case, and each round holds one). A
// lane's two draws of a period come as one pair, looked up in a table of the
// two characters they stand for.
template <std::size_t Classes> class BodyWriter {
public:
    static constexpr std::size_t kPlaces = CyclingDraws<Classes>::kPeriod;

    BodyWriter(const ClassPattern& pattern, CaseMode caseMode, RandomSource& source)
        : draws_(source, BoundsOf(pattern)) {
        LetterCase letterCase(caseMode);
        for (std::size_t place = 0; place < kPlaces; ++place) {
            const ClassPattern::Step& step = pattern[place];
            const bool upper =
                step.charClass == CharClass::Letters ? letterCase.NextIsUpper() : false;
            for (std::size_t c = 0; c < step.characters.size(); ++c) {
                const char ch = step.characters[c];
                characters_[place][c] = step.charClass != CharClass::Letters ? ch
                                        : upper                              ? AsciiUpper(ch)
                                                                             : AsciiLower(ch);
            }
        }
        for (std::size_t k = 0; k < Classes; ++k) {
            const std::size_t size = pattern[k].characters.size();
            for (std::size_t first = 0; first < size; ++first) {
                for (std::size_t second = 0; second < size; ++second) {
                    const auto a = static_cast<unsigned char>(characters_[k][first]);
                    const auto b = static_cast<unsigned char>(characters_[k + Classes][second]);
                    pairs_[k][first * size + second] = static_cast<std::uint16_t>(a | b << 8);
                }
            }
        }
    }

    // Writes count characters from body on: the body never exists anywhere
    // but in the password itself.
    void Write(char* const body, std::size_t count) {
        draws_.Fill(
            count,
            [this, body](std::size_t i, std::size_t place, std::uint32_t draw) {
                body[i] = characters_[place][draw];
            },
            [this, body](std::size_t i, std::size_t place, std::uint32_t pair) {
                const std::uint16_t both = pairs_[place][pair];
                body[i] = static_cast<char>(both & 0xFF);
                body[i + Classes] = static_cast<char>(both >> 8);
            });
    }

private:
    // No class holds more: 26 letters, 10 digits, and the 32 printable ASCII
    // characters that are neither.
    static constexpr std::size_t kMostCharacters = 32;

    static std::array<std::uint32_t, Classes> BoundsOf(const ClassPattern& pattern) {
        std::array<std::uint32_t, Classes> bounds{};
        for (std::size_t k = 0; k < Classes; ++k) {
            if (pattern[k].characters.size() > kMostCharacters) {
                throw std::logic_error("a character class holds more than 32 characters");
            }
            bounds[k] = static_cast<std::uint32_t>(pattern[k].characters.size());
        }
        return bounds;
    }

    CyclingDraws<Classes> draws_;
    // The characters of each place, letters in the place's case.
    std::array<std::array<char, kMostCharacters>, kPlaces> characters_{};
    // For class k, the characters of places k and k + Classes for each pair,
    // the first in the low byte.
    std::array<std::array<std::uint16_t, kMostCharacters * kMostCharacters>, Classes> pairs_{};
};

} // namespace

namespace {

// The digit a passphrase carries after one of its words: which word, then
// which digit, each drawn after the words.
class WordDigit {
public:
    WordDigit(const PasswordOptions& options, std::string_view digits)
        : carried_(CarriesWordDigit(options)), digits_(digits) {}

    // 1 when a password carries the digit, 0 otherwise.
    std::size_t Characters() const { return carried_ ? 1 : 0; }

    void Draw(std::size_t words, RandomSource& source) {
        if (carried_) {
            afterWord_ = source.Draw(static_cast<std::uint32_t>(words));
            digit_ = digits_[source.Draw(static_cast<std::uint32_t>(digits_.size()))];
        }
    }

    // Writes the digit when it follows word, and returns where it ends.
    char* WriteAfter(std::size_t word, char* out) const {
        if (carried_ && word == afterWord_) {
            *out++ = digit_;
        }
        return out;
    }

private:
    bool carried_;
    std::string_view digits_;
    std::size_t afterWord_ = 0;
    char digit_ = '0';
};

// The words of one password, drawn one after another, and how many
// characters they take with their separators (and the digit, if any).
class Phrase {
public:
    Phrase(const PasswordOptions& options, const WordList& words, std::string_view digits)
        : words_(words), separator_(options.separator),
          separatorCharacters_(CharacterCount(options.separator)), capitalise_(options.capitalise),
          digit_(options, digits) {
        picked_.resize(static_cast<std::size_t>(WordsPerPassword(options)));
    }

    void Draw(RandomSource& source) {
        characters_ = 0;
        for (auto& word : picked_) {
            word = PickDictionaryWord(words_, source);
            characters_ += CharacterCount(word);
        }
        if (!picked_.empty()) {
            characters_ += (picked_.size() - 1) * separatorCharacters_;
            digit_.Draw(picked_.size(), source);
            characters_ += digit_.Characters();
        }
    }

    std::size_t Characters() const { return characters_; }

    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const auto word : picked_) {
            bytes += word.size();
        }
        return picked_.empty()
                   ? 0
                   : bytes + (picked_.size() - 1) * separator_.size() + digit_.Characters();
    }

    // Writes Bytes() bytes from out on and returns where they end.
    char* WriteTo(char* out) const {
        for (std::size_t i = 0; i < picked_.size(); ++i) {
            if (i > 0) {
                out = std::copy(separator_.begin(), separator_.end(), out);
            }
            char* const wordStart = out;
            out = std::copy(picked_[i].begin(), picked_[i].end(), out);
            if (capitalise_ && out != wordStart) {
                *wordStart = AsciiUpper(*wordStart);
            }
            out = digit_.WriteAfter(i, out);
        }
        return out;
    }

private:
    const WordList& words_;
    std::string_view separator_;
    std::size_t separatorCharacters_;
    bool capitalise_;
    WordDigit digit_;
    std::vector<std::string_view> picked_;
    std::size_t characters_ = 0;
};

// The whole run, each password written in place where rows.StartRow(bytes)
// says and handed over by rows.EndRow(serial, bytes).
template <typename Body, typename Rows>
void GenerateRowsWith(const PasswordOptions& options, const CharacterSets& sets, Body& body,
                      const WordList& words, Rows& rows, RandomSource& source) {
    Phrase phrase(options, WordsToDraw(options, words), sets.digits);
    const bool wordsOnly = WordsOnlyApplies(options);
    // 64-bit so that a quantity of INT32_MAX cannot overflow the counter.
    for (std::int64_t serial = 1; serial <= options.quantity; ++serial) {
        phrase.Draw(source);
        const std::int64_t remaining = static_cast<std::int64_t>(options.length) -
                                       static_cast<std::int64_t>(phrase.Characters());
        const std::size_t bodyLength =
            remaining > 0 && !wordsOnly ? static_cast<std::size_t>(remaining) : 0;
        const std::size_t bytes = phrase.Bytes() + bodyLength;
        char* const row = rows.StartRow(bytes);
        if (options.placement == WordPlacement::Prefix) {
            body.Write(phrase.WriteTo(row), bodyLength);
        } else {
            body.Write(row, bodyLength);
            phrase.WriteTo(row + bodyLength);
        }
        rows.EndRow(static_cast<std::int32_t>(serial), bytes);
    }
}

template <std::size_t Classes, typename Rows>
void GenerateRowsCycling(const PasswordOptions& options, const CharacterSets& sets,
                         const ClassPattern& pattern, const WordList& words, Rows& rows,
                         RandomSource& source) {
    BodyWriter<Classes> body(pattern, options.caseMode, source);
    GenerateRowsWith(options, sets, body, words, rows, source);
}

template <typename Rows>
void GenerateRowsMixed(const PasswordOptions& options, const CharacterSets& sets,
                       const WordList& words, Rows& rows, RandomSource& source) {
    MixedBodyWriter body(MixedAlphabetFor(options), source);
    GenerateRowsWith(options, sets, body, words, rows, source);
}

template <typename Rows>
void GenerateRows(const PasswordOptions& options, const WordList& words, Rows& rows,
                  RandomSource& source) {
    const CharacterSets sets = CharacterSetsFor(options);
    if (const std::optional<RunRefusal> refusal = RunRefusalFor(options)) {
        throw RunRefusedError(*refusal);
    }
    if (options.mixed) {
        GenerateRowsMixed(options, sets, words, rows, source);
        return;
    }
    const ClassPattern pattern(options.contentType, sets);
    switch (ClassesInCycle(pattern)) {
    case 1:
        GenerateRowsCycling<1>(options, sets, pattern, words, rows, source);
        break;
    case 2:
        GenerateRowsCycling<2>(options, sets, pattern, words, rows, source);
        break;
    default:
        GenerateRowsCycling<3>(options, sets, pattern, words, rows, source);
        break;
    }
}

// Each password in a string of its own, handed to the sink.
class SinkRows {
public:
    explicit SinkRows(const PasswordSink& sink) : sink_(sink) {}
    SinkRows(const SinkRows&) = delete;
    SinkRows& operator=(const SinkRows&) = delete;
    // The partial password when a draw fails.
    ~SinkRows() { WipeString(text_); }

    char* StartRow(std::size_t bytes) {
        text_.resize(bytes);
        return text_.data();
    }
    void EndRow(std::int32_t serial, std::size_t) {
        GeneratedPassword password{serial, std::move(text_)};
        // What moving a short password leaves in the string object.
        WipeString(text_);
        sink_(std::move(password));
        WipeString(password.text);
    }

private:
    const PasswordSink& sink_;
    std::string text_;
};

// The passwords end to end in a block.
class BlockRows {
public:
    explicit BlockRows(PasswordBlock& block) : block_(block) {}

    char* StartRow(std::size_t bytes) { return block_.StartRow(bytes); }
    void EndRow(std::int32_t, std::size_t bytes) { block_.EndRow(bytes); }

private:
    PasswordBlock& block_;
};

} // namespace

void Generate(const PasswordOptions& options, const WordList& words, const PasswordSink& sink,
              RandomSource& source) {
    SinkRows rows(sink);
    GenerateRows(options, words, rows, source);
}

void GenerateInto(const PasswordOptions& options, const WordList& words, PasswordBlock& block,
                  RandomSource& source) {
    BlockRows rows(block);
    GenerateRows(options, words, rows, source);
}

namespace {

std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::uint64_t>::max()
                                                  : product;
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

} // namespace

namespace {

// Every row holding its words all of the longest word's size with their
// separators, a full-length body, and rowOverhead bytes more.
std::uint64_t RowsSizeBound(const PasswordOptions& options, std::size_t longestWordBytes,
                            std::uint64_t rowOverhead) {
    const auto rows = static_cast<std::uint64_t>(std::max(options.quantity, 0));
    // The body is ASCII, so its characters are bytes; it never outgrows
    // length. The word's digit is one byte more.
    const bool wordsOnly = WordsOnlyApplies(options);
    const auto bodyBytes = static_cast<std::uint64_t>(wordsOnly ? 0 : std::max(options.length, 0)) +
                           (CarriesWordDigit(options) ? 1 : 0);
    if (options.wordSource == WordSource::BuiltIn) {
        longestWordBytes = BuiltInWordFigures().longestBytes;
    }
    // Saturates instead of wrapping, so that an absurd run never looks small.
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    const auto wordCount = static_cast<std::uint64_t>(WordsPerPassword(options));
    const std::uint64_t wordBytes =
        wordCount == 0 ? 0
                       : SaturatingAdd(SaturatingMultiply(wordCount, longestWordBytes),
                                       SaturatingMultiply(wordCount - 1, options.separator.size()));
    const std::uint64_t fixedRowBytes = bodyBytes + rowOverhead;
    if (wordBytes > kMost - fixedRowBytes) {
        return rows == 0 ? 0 : kMost;
    }
    const std::uint64_t rowBytes = fixedRowBytes + wordBytes;
    if (rows != 0 && rowBytes > kMost / rows) {
        return kMost;
    }
    return rows * rowBytes;
}

} // namespace

std::uint64_t RunListSizeBound(const PasswordOptions& options, std::size_t longestWordBytes) {
    return RowsSizeBound(options, longestWordBytes, kRunRowOverheadBytes);
}

std::uint64_t RunTextBytesBound(const PasswordOptions& options, std::size_t longestWordBytes) {
    return RowsSizeBound(options, longestWordBytes, 0);
}

std::size_t LongestWordBytes(const WordList& words) {
    std::size_t longest = 0;
    for (const auto& word : words) {
        longest = std::max(longest, word.size());
    }
    return longest;
}

} // namespace zorvane
