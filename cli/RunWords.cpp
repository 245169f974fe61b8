#include "cli/RunWords.h"

#include "cli/Failures.h"
#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/MappedBytes.h"
#include "core/Paths.h"
#include "core/WordEdits.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace zorvane::cli {

namespace {

// Standard input read to its end, as a dictionary file is read: at most as
// many bytes, in memory that moves without copies as it grows and is wiped
// when it goes, since every byte is part of a word.
class InputBytes {
public:
    InputBytes() : buffer_(kFirstBytes) {}
    ~InputBytes() { buffer_.Release(filled_); }
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;

    // Throws Failure when the input cannot be read or is too large.
    void ReadAll() {
        for (;;) {
            if (filled_ == buffer_.Capacity()) {
                buffer_.Grow(std::min<std::size_t>(filled_ * 2, kMaxDictionaryFileBytes + 1));
            }
            const ssize_t got =
                ::read(STDIN_FILENO, buffer_.Data() + filled_, buffer_.Capacity() - filled_);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw Failure{Message::CannotReadInput, {SystemReason(errno)}};
            }
            if (got == 0) {
                return;
            }
            filled_ += static_cast<std::size_t>(got);
            if (filled_ > kMaxDictionaryFileBytes) {
                throw Failure{Message::InputTooLarge,
                              {std::to_string(kMaxDictionaryFileBytes >> 20)}};
            }
        }
    }

    std::string_view Bytes() const { return {buffer_.Data(), filled_}; }

private:
    static constexpr std::size_t kFirstBytes = 64 * 1024;

    MappedBytes buffer_;
    std::size_t filled_ = 0;
};

WordList ReadInputWords() {
    InputBytes input;
    input.ReadAll();
    return std::move(ParseDictionaryText(input.Bytes()).words);
}

// How the failures of a source of words name it.
struct WordSource {
    Message noWords;
    Message onlyHiddenWords;
    std::vector<std::string> arguments;
};

WordList CheckedWords(WordList words, const WordSource& source) {
    // As in the window: a blank line or a word whose characters do not all
    // show never goes into a password, and blank lines alone are no words.
    const UndrawableWords removed = RemoveUndrawableWords(words);
    if (words.empty()) {
        throw Failure{removed.hidden > 0 ? source.onlyHiddenWords : source.noWords,
                      source.arguments};
    }
    return words;
}

WordList ReadFileWords(const std::optional<std::string>& chosenPath) {
    // The window lives beside this program, and its dictionary with it.
    const std::optional<std::string> path =
        chosenPath ? chosenPath : DictionaryLocation(FolderOf(ProgramFilePath()) + "/zorvane");
    if (!path) {
        throw Failure{Message::NoHomeFolder, {}};
    }
    std::optional<WordList> words = LoadWords(*path);
    if (!words) {
        throw Failure{Message::NoDictionary, {*path}};
    }
    return CheckedWords(std::move(*words),
                        {Message::EmptyDictionary, Message::OnlyHiddenWords, {*path}});
}

} // namespace

WordList LoadRunWords(const Request& request) {
    if (request.dictionaryPath == kStandardInputName) {
        return CheckedWords(ReadInputWords(),
                            {Message::InputHoldsNoWords, Message::InputOnlyHiddenWords, {}});
    }
    return ReadFileWords(request.dictionaryPath);
}

} // namespace zorvane::cli
