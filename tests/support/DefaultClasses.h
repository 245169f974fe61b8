#pragma once
// The character classes as they are when no option narrows them, and the
// class pattern over them: what the tests check generated characters against.
// The program itself always draws from the sets its options make
// (CharacterSetsFor).

#include "core/Generator.h"

#include <string>
#include <string_view>

namespace zorvane::test {

inline const CharacterSets& DefaultCharacterSets() {
    static const CharacterSets sets{std::string(kLetters), std::string(kDigits),
                                    std::string(kSpecials)};
    return sets;
}

// The characters each class holds when no option narrows it.
inline std::string_view CharClassCharacters(CharClass charClass) {
    return DefaultCharacterSets().Of(charClass);
}

inline ClassPattern DefaultClassPattern(ContentType contentType) {
    return ClassPattern(contentType, DefaultCharacterSets());
}

} // namespace zorvane::test
