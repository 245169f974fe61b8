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

} // namespace zorvane
