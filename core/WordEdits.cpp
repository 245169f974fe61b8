/*
 * Checks, cleans and merges the words of a dictionary list held in memory. A typed word goes
 * through CheckNewWord and a list of lines through NewWordsFrom; both trim, refuse hidden
 * characters and duplicates, and keep the saved file within its byte limit. WordEditLog notes, for
 * the words edited, how many copies were read and how many there are now. MergeWordEdits applies
 * those differences to the list as it stands on disk, so that changes made on both sides survive.
 */
#include "core/WordEdits.h"

#include "core/DictionaryFile.h"
#include "core/HiddenCodePoints.h"
#include "core/SecretWipe.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace zorvane {

namespace {

// Compares in place: the list may hold millions of words.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal is also false for different lengths, so a mere prefix does
    // not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// A hash that agrees with EqualIgnoringAsciiCase (FNV-1a over upper-cased bytes).
struct IgnoringAsciiCaseHash {
    // Words that compare equal must hash alike, or the set would miss them, so the folding here
    // has to stay the same as in EqualIgnoringAsciiCase.
    std::size_t operator()(std::string_view word) const noexcept {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : word) {
            hash = (hash ^ static_cast<unsigned char>(AsciiUpper(c))) * 1099511628211ULL;
        }
        return static_cast<std::size_t>(hash);
    }
};

struct IgnoringAsciiCaseEqual {
    bool operator()(std::string_view a, std::string_view b) const {
        return EqualIgnoringAsciiCase(a, b);
    }
};

using WordsIgnoringAsciiCase =
    std::unordered_set<std::string_view, IgnoringAsciiCaseHash, IgnoringAsciiCaseEqual>;

} // namespace

// Searches the words from first up to but not including last. A last beyond the list is cut to its
// size, and an empty range gives false.
bool HoldsIgnoringAsciiCase(const WordList& words, std::string_view candidate, std::size_t first,
                            std::size_t last) {
    last = std::min(last, words.size());
    for (std::size_t i = first; i < last; ++i) {
        if (EqualIgnoringAsciiCase(words[i], candidate)) {
            return true;
        }
    }
    return false;
}

// Looks for a duplicate by scanning the whole list; the other overload lets a caller supply a
// different lookup.
AddWordOutcome CheckNewWord(const WordList& words, std::string_view typed) {
    return CheckNewWord(words, typed, [&words](std::string_view candidate) {
        return HoldsIgnoringAsciiCase(words, candidate);
    });
}

// The order of the checks decides which result is reported when several apply. hasDuplicate gets
// the trimmed word, not the typed one, and is not called for an empty word or one with hidden
// characters. The word is copied only when it is accepted; the list itself is not changed here.
AddWordOutcome CheckNewWord(const WordList& words, std::string_view typed,
                            const std::function<bool(std::string_view)>& hasDuplicate) {
    const std::string_view candidate = TrimControls(typed);
    if (candidate.empty()) {
        return {AddWordResult::EmptyWord, {}};
    }
    if (HasHiddenCharacters(candidate)) {
        return {AddWordResult::HiddenCharacters, {}};
    }
    if (hasDuplicate(candidate)) {
        return {AddWordResult::Duplicate, {}};
    }
    if (DictionaryFileBytesWith(words, candidate) > kMaxDictionaryFileBytes) {
        return {AddWordResult::TooLarge, {}};
    }
    return {AddWordResult::Added, std::string(candidate)};
}

// Returns the selection to show next: the last remaining word, or none once the list is empty.
// Removing index 1 of five words gives 3. A selection that is absent or out of range removes
// nothing and comes back as it was.
std::optional<std::size_t> RemoveWord(WordList& words, std::optional<std::size_t> selected) {
    if (words.empty() || !selected || *selected >= words.size()) {
        return selected;
    }
    words.erase(*selected);
    if (words.empty()) {
        return std::nullopt;
    }
    return words.size() - 1;
}

namespace {

bool IsHiddenCodePoint(std::uint32_t c) {
    // upper_bound finds the first range that starts after c, so only the range before it can hold
    // c. This needs the table sorted by first and without overlaps. When no range starts at or
    // below c there is no range before it, hence the test against begin.
    const auto after = std::upper_bound(
        std::begin(kHiddenCodePoints), std::end(kHiddenCodePoints), c,
        [](std::uint32_t value, const CodePointRange& range) { return value < range.first; });
    return after != std::begin(kHiddenCodePoints) && c <= std::prev(after)->last;
}

// The code point starting at word[at] and its length in bytes. The words are
// valid UTF-8 (the file is decoded when read); a stray byte would read as
// U+FFFD, which shows as what it is.
std::pair<std::uint32_t, std::size_t> CodePointAt(std::string_view word, std::size_t at) {
    constexpr std::pair<std::uint32_t, std::size_t> kStrayByte{0xFFFD, 1};
    const auto lead = static_cast<unsigned char>(word[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 1;
    std::uint32_t value = lead;
    if (lead >= 0xF0) {
        length = 4;
        value = lead & 0x07U;
    } else if (lead >= 0xE0) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xC0) {
        length = 2;
        value = lead & 0x1FU;
    }
    // A continuation byte as lead (0x80 to 0xBF) leaves length at 1. The second test keeps the
    // loop below from reading past the end of a word that is cut off inside a character.
    if (length == 1 || at + length > word.size()) {
        return kStrayByte;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Each further byte adds six bits: E2 80 8B goes from 0x02 to 0x80 to 0x200B.
        value = value << 6 | (static_cast<unsigned char>(word[at + i]) & 0x3FU);
    }
    return {value, length};
}

} // namespace

bool HasHiddenCharacters(std::string_view word) {
    // Eight bytes a step for the usual word, before one character at a time.
    if (AllPrintableAscii(word)) {
        return false;
    }
    for (std::size_t at = 0; at < word.size();) {
        const auto byte = static_cast<unsigned char>(word[at]);
        if (byte >= kFirstPrintableAscii && byte <= kLastPrintableAscii) { // the common case
            ++at;
            continue;
        }
        const auto [codePoint, length] = CodePointAt(word, at);
        if (IsHiddenCodePoint(codePoint)) {
            return true;
        }
        at += length;
    }
    return false;
}

std::string WithHiddenCharactersShown(std::string_view word) {
    std::string shown;
    for (std::size_t at = 0; at < word.size();) {
        const auto [codePoint, length] = CodePointAt(word, at);
        if (IsHiddenCodePoint(codePoint)) {
            // Four bytes can give at most 0x1FFFFF, written as ten characters and a terminator, so
            // the name fits.
            char name[16];
            std::snprintf(name, sizeof name, "<U+%04X>", static_cast<unsigned>(codePoint));
            shown.append(name);
        } else {
            shown.append(word.substr(at, length));
        }
        at += length;
    }
    return shown;
}

// Blank is tested first, so a word that is both blank and hidden counts as blank, and
// RemoveUndrawableWords counts it once.
WordKind KindOfWord(std::string_view word) {
    if (IsBlankWord(word)) {
        return WordKind::Blank;
    }
    return HasHiddenCharacters(word) ? WordKind::Hidden : WordKind::Drawable;
}

UndrawableWords RemoveUndrawableWords(WordList& words) {
    UndrawableWords removed;
    for (const std::string_view word : words) {
        switch (KindOfWord(word)) {
        case WordKind::Blank:
            ++removed.blank;
            break;
        case WordKind::Hidden:
            ++removed.hidden;
            break;
        case WordKind::Drawable:
            break;
        }
    }
    if (removed.Total() == 0) {
        return removed; // the usual case: the list stays as it is, no copy
    }
    WordList kept;
    kept.reserve(words.size() - removed.Total(), words.ByteCount());
    for (const std::string_view word : words) {
        if (IsDrawableWord(word)) {
            kept.push_back(word);
        }
    }
    // The loop above still reads from words, so the list is replaced only once the copy is
    // complete.
    words = std::move(kept);
    return removed;
}

// Returns the new words in the order of lines, in their first spelling, and counts the refused
// ones. The candidates are views of lines, not copies, until they are added.
WordImport NewWordsFrom(const WordList& words, const WordList& lines) {
    WordImport import;
    // The candidates, each once: the set holds as few as the file has words,
    // whatever the size of the dictionary.
    std::vector<std::string_view> candidates;
    WordsIgnoringAsciiCase newWords;
    newWords.reserve(lines.size());
    for (const std::string_view line : lines) {
        const std::string_view candidate = TrimControls(line);
        if (candidate.empty()) {
            continue;
        }
        // The set ignores ASCII case, so after "Apple" a line "apple" fails to insert and is
        // skipped. Empty lines, by contrast, are passed over without being counted.
        if (HasHiddenCharacters(candidate) || !newWords.insert(candidate).second) {
            ++import.skipped;
            continue;
        }
        candidates.push_back(candidate);
    }
    // One pass over the dictionary takes out the candidates it holds already.
    for (const std::string_view word : words) {
        if (newWords.empty()) {
            break;
        }
        // Erasing ignores ASCII case too, so "APPLE" in the dictionary takes out the candidate
        // "Apple". What stays in the set is new.
        newWords.erase(word);
    }
    std::uint64_t fileBytes = DictionaryFileBytes(words);
    for (const std::string_view candidate : candidates) {
        const std::uint64_t wordBytes = candidate.size() + 2; // and its CR LF
        // A word that does not fit leaves fileBytes as it was, so a shorter one after it may still
        // be added.
        if (!newWords.contains(candidate) || fileBytes + wordBytes > kMaxDictionaryFileBytes) {
            ++import.skipped;
            continue;
        }
        fileBytes += wordBytes;
        import.added.push_back(candidate);
    }
    return import;
}

// copiesNow is the count before this change; it is used only when the word is first recorded and
// becomes asRead. Removing one of two copies calls for copiesNow 2 and change -1, which leaves
// asRead 2 and now 1. Words are matched exactly, case included.
void WordEditLog::Record(std::string_view word, std::size_t copiesNow, int change) {
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& known) { return known.word == word; });
    if (entry == entries_.end()) {
        entries_.push_back({std::string(word), copiesNow, copiesNow});
        entry = entries_.end() - 1;
    }
    if (change < 0) {
        // Taking off no more than there is keeps the unsigned count from wrapping below zero.
        entry->now -= std::min(entry->now, static_cast<std::size_t>(-change));
    } else {
        entry->now += static_cast<std::size_t>(change);
    }
}

// Words in added must differ from one another, as those of NewWordsFrom do: new entries are not
// put into known, so a repeat would get a second entry. A word not yet in the log is taken to have
// had no copies when read.
void WordEditLog::RecordAdded(const WordList& added) {
    // Room first, so that the views of the known words stay valid.
    entries_.reserve(entries_.size() + added.size());
    std::unordered_map<std::string_view, std::size_t> known;
    known.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        known.emplace(entries_[i].word, i);
    }
    for (const std::string_view word : added) {
        if (const auto found = known.find(word); found != known.end()) {
            ++entries_[found->second].now; // removed earlier, back now
        } else {
            entries_.push_back({std::string(word), 0, 1});
        }
    }
}

// Tells whether the edits cancel out, not whether there are entries: a word removed and then added
// back leaves the log empty in this sense.
bool WordEditLog::empty() const {
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return entry.asRead == entry.now; });
}

void WordEditLog::clear() {
    for (Entry& entry : entries_) {
        // clear() alone would free the text without overwriting it.
        WipeString(entry.word);
    }
    entries_.clear();
}

// Merges three counts for each edited word: asRead as the common start, now as this side's result
// and onDisk as the other side's. Words without an edit keep their place and number of copies;
// those added here go to the end. The tallies hold views and pointers into edits, which must not
// change meanwhile.
WordList MergeWordEdits(const WordEditLog& edits, const WordList& onDisk) {
    struct Tally {
        const WordEditLog::Entry* edit;
        std::size_t onDisk = 0;
        std::size_t wanted = 0;
        std::size_t placed = 0;
    };
    std::unordered_map<std::string_view, Tally> tallies;
    for (const WordEditLog::Entry& entry : edits.Entries()) {
        tallies.emplace(entry.word, Tally{&entry});
    }
    for (const std::string_view word : onDisk) {
        if (const auto found = tallies.find(word); found != tallies.end()) {
            ++found->second.onDisk;
        }
    }
    for (auto& [word, tally] : tallies) {
        const std::size_t asRead = tally.edit->asRead;
        const std::size_t now = tally.edit->now;
        if (now > asRead && tally.onDisk > asRead) {
            // With asRead 0 and both now and onDisk 1, one copy is wanted; adding up the changes
            // would give two.
            tally.wanted = std::max(now, tally.onDisk); // both added it: once
        } else {
            // The manager's change applied to the disk's count; a removal of
            // a word the other side removed too goes no lower than none.
            const auto count = static_cast<std::int64_t>(tally.onDisk) +
                               static_cast<std::int64_t>(now) - static_cast<std::int64_t>(asRead);
            // With asRead 2, now 1 and onDisk 3, this gives 3 + 1 - 2 = 2. With asRead 1 and both
            // others 0 it gives -1, raised to 0; the sum is signed for that reason.
            tally.wanted = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
        }
    }
    WordList merged;
    merged.reserve(onDisk.size(), onDisk.ByteCount());
    for (const std::string_view word : onDisk) {
        const auto found = tallies.find(word);
        if (found == tallies.end()) {
            merged.push_back(word);
        } else if (found->second.placed < found->second.wanted) {
            // The first copies on disk stay where they are, and those beyond the wanted number are
            // dropped.
            ++found->second.placed;
            merged.push_back(word);
        }
    }
    // A word added here that the file now holds in another case would be
    // one the manager refuses to type: the file's spelling stays, alone.
    WordsIgnoringAsciiCase addedHereOnly;
    for (const WordEditLog::Entry& entry : edits.Entries()) {
        const Tally& tally = tallies.at(entry.word);
        if (tally.placed == 0 && tally.wanted > 0) {
            addedHereOnly.insert(entry.word);
        }
    }
    // Only words kept in merged count here. When "apple" was removed and "Apple" added, "apple" is
    // already gone from merged, so the new spelling is not taken out.
    for (std::size_t i = 0; i < merged.size() && !addedHereOnly.empty(); ++i) {
        addedHereOnly.erase(merged[i]);
    }
    for (const WordEditLog::Entry& entry : edits.Entries()) {
        Tally& tally = tallies.at(entry.word);
        // erase also uses up the entry: if "Apple" and "apple" were both added here, the first one
        // recorded is placed and the second finds nothing left and is skipped. Words already
        // placed from the disk do not reach the erase and go on to get their missing copies.
        if (tally.placed == 0 && tally.wanted > 0 && addedHereOnly.erase(entry.word) == 0) {
            continue;
        }
        for (; tally.placed < tally.wanted; ++tally.placed) {
            merged.push_back(entry.word);
        }
    }
    return merged;
}

} // namespace zorvane
