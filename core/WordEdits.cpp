#include "core/WordEdits.h"

#include "core/untGenLib.h"

#include <algorithm>

namespace zorvane {

namespace {

// Compares in place: the list may hold millions of words.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

} // namespace

AddWordOutcome CheckNewWord(const WordList& words, std::string_view typed) {
    const std::string_view candidate = TrimControls(typed);
    if (candidate.empty()) {
        return {AddWordResult::EmptyWord, {}};
    }
    for (const std::string_view word : words) {
        if (EqualIgnoringAsciiCase(word, candidate)) {
            return {AddWordResult::Duplicate, {}};
        }
    }
    return {AddWordResult::Added, std::string(candidate)};
}

AddWordOutcome AddWord(WordList& words, std::string_view typed) {
    AddWordOutcome outcome = CheckNewWord(words, typed);
    if (outcome.result == AddWordResult::Added) {
        words.push_back(outcome.word);
    }
    return outcome;
}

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

} // namespace zorvane
