// Runs a sequence of word additions and removals, decoded from the input,
// against a word list and a model of what each edit must do.

#include "FuzzCheck.h"

#include "core/WordEdits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using zorvane::AddWordResult;
using zorvane::WordList;
using zorvane::fuzz::Require;

// Reads the input as edits: an even byte adds the next (byte / 2 % 32) bytes as the
// typed text; an odd byte removes at the index in the following byte, 255
// meaning nothing is selected.
class EditScript {
public:
    explicit EditScript(std::string_view bytes) : bytes_(bytes) {}
    bool Done() const { return bytes_.empty(); }
    // Past the end this yields 0, so an input that stops right after an odd byte still makes a
    // removal, at index 0.
    std::uint8_t NextByte() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }
    // substr cuts a length beyond the end down to what is left, so the last text may be shorter
    // than asked for. Advancing by text.size() rather than length matters, as remove_prefix past
    // the end is undefined.
    std::string_view NextText(std::size_t length) {
        const std::string_view text = bytes_.substr(0, length);
        bytes_.remove_prefix(text.size());
        return text;
    }

private:
    std::string_view bytes_;
};

// Without the cast, bytes from 128 up would be negative where char is signed, and would count as
// blanks.
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOrControl(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only a to z change; bytes outside ASCII stay as they are, so accented letters in different case
// remain distinct.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return folded;
}

// The expected result comes from the model before the edit, and the tests run in order of
// precedence: a text of blanks is EmptyWord, and a word with hidden characters is reported as such
// even if it is also a duplicate.
void CheckAdd(WordList& words, WordList& model, std::string_view typed) {
    const std::string_view candidate = Trimmed(typed);
    AddWordResult expected = AddWordResult::Added;
    if (candidate.empty()) {
        expected = AddWordResult::EmptyWord;
    } else if (zorvane::HasHiddenCharacters(candidate)) {
        expected = AddWordResult::HiddenCharacters;
    } else if (std::any_of(model.begin(), model.end(), [&](std::string_view word) {
                   return Folded(word) == Folded(candidate);
               })) {
        expected = AddWordResult::Duplicate;
    }

    const zorvane::AddWordOutcome outcome = zorvane::CheckNewWord(words, typed);
    if (outcome.result == AddWordResult::Added) {
        words.push_back(outcome.word);
    }
    Require(outcome.result == expected, "a word is refused exactly when empty, hidden or present");
    if (expected == AddWordResult::Added) {
        model.push_back(candidate);
        Require(outcome.word == candidate, "the word added is the typed text trimmed");
    }
    Require(words == model, "only an added word changes the list, at its end");
}

// An index beyond the list must leave both the words and the selection as they were: with three
// words, 7 comes back as 7. Removing index 0 of three leaves two words and selects 1.
void CheckRemove(WordList& words, WordList& model, std::optional<std::size_t> selected) {
    std::optional<std::size_t> expectedSelection = selected;
    if (selected && *selected < model.size()) {
        model.erase(*selected);
        expectedSelection =
            model.empty() ? std::nullopt : std::optional<std::size_t>(model.size() - 1);
    }
    const std::optional<std::size_t> selection = zorvane::RemoveWord(words, selected);
    Require(words == model, "removing takes out exactly the selected word");
    Require(selection == expectedSelection, "afterwards the last word is selected, or none");
}

void CheckWordsAreDistinctAndTrimmed(const WordList& words) {
    std::set<std::string> folded;
    for (const auto& word : words) {
        Require(!word.empty() && Trimmed(word) == word, "every word added is trimmed, not empty");
        // insert reports false in second when an equal folded word is already in the set.
        Require(folded.insert(Folded(word)).second, "no two words differ only in ASCII case");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EditScript script(std::string_view(reinterpret_cast<const char*>(data), size));
    WordList words;
    WordList model;
    // Each pass consumes at least the operation byte, so the loop ends.
    while (!script.Done()) {
        const std::uint8_t op = script.NextByte();
        if (op % 2 == 0) {
            // Texts run from 0 to 31 bytes: 10 takes 5, while 64 gives 32 % 32 and so an empty
            // text.
            CheckAdd(words, model, script.NextText(op / 2 % 32));
        } else {
            const std::uint8_t index = script.NextByte();
            CheckRemove(words, model,
                        index == 255 ? std::nullopt : std::optional<std::size_t>(index));
        }
    }
    CheckWordsAreDistinctAndTrimmed(words);
    return 0;
}
