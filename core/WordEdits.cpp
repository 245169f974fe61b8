#include "core/WordEdits.h"

#include "core/untGenLib.h"

namespace zorvane {

AddWordOutcome CheckNewWord(const WordList& words, std::string_view typed) {
    const std::string_view candidate = TrimControls(typed);
    if (candidate.empty()) {
        return {AddWordResult::EmptyWord, {}};
    }
    const std::string upperCandidate = AsciiUpperCase(candidate);
    for (const auto& word : words) {
        if (word.size() == upperCandidate.size() && AsciiUpperCase(word) == upperCandidate) {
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
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(*selected));
    if (words.empty()) {
        return std::nullopt;
    }
    return words.size() - 1;
}

} // namespace zorvane
