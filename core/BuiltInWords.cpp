/*
 * Serves one constant word table as a span over the array itself, as a list copied from it in
 * table order, and as figures measured from that list.
 */
#include "core/BuiltInWords.h"

#include <iterator>

namespace zorvane {
namespace {

// The build makes the table from Debian's scowl word lists
// (cmake/BuiltInWords.cmake).
constexpr std::string_view kBuiltInWords[] = {
#include "core/BuiltInWordsTable.inc"
};

} // namespace

std::span<const std::string_view> BuiltInWords() {
    return kBuiltInWords;
}

std::size_t BuiltInWordCount() {
    return std::size(kBuiltInWords);
}

const WordList& BuiltInWordList() {
    // Concurrent first callers wait here until one of them has filled the list.
    static const WordList list = [] {
        WordList words;
        for (const std::string_view word : kBuiltInWords) {
            words.push_back(word);
        }
        return words;
    }();
    return list;
}

const WordListFigures& BuiltInWordFigures() {
    // The first call also builds the list if nothing has yet.
    static const WordListFigures figures = MeasureWords(BuiltInWordList());
    return figures;
}

} // namespace zorvane
