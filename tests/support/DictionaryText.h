#pragma once
// A dictionary file's bytes without the file: the words a text holds, and the
// text a save writes for a list of words, for checks that compare either.

#include "core/DictionaryFile.h"
#include "core/WordList.h"

#include <string>
#include <string_view>
#include <utility>

namespace zorvane::test {

inline WordList ParseWords(std::string_view bytes) {
    return std::move(ParseDictionaryText(bytes).words);
}

// Every word followed by CR LF, as SaveWords writes them. Reading drops a
// leading byte-order mark, so a first word that itself begins with U+FEFF is
// written behind a mark of its own.
inline std::string BuildWordsText(const WordList& words) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text;
    if (!words.empty() && words.front().starts_with(kByteOrderMark)) {
        text.append(kByteOrderMark);
    }
    for (const std::string_view word : words) {
        text.append(word).append("\r\n");
    }
    return text;
}

} // namespace zorvane::test
