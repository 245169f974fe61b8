#pragma once
// The generated characters of mixed passwords: each drawn from the whole
// alphabet, the whole part drawn again while it misses a class. Only
// Generator.cpp includes it.

#include "core/CyclingDraws.h"
#include "core/Generator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace zorvane {

class MixedBodyWriter {
public:
    MixedBodyWriter(const MixedAlphabet& alphabet, RandomSource& source)
        : draws_(source, {BoundOf(alphabet)}), size_(alphabet.characters.size()) {
        for (const CharClass charClass : alphabet.classes) {
            everyClass_ |= Bit(charClass);
        }
        for (std::size_t c = 0; c < size_; ++c) {
            characters_[c] = alphabet.characters[c];
            classBits_[c] = Bit(static_cast<CharClass>(alphabet.classOf[c]));
        }
        // Two draws come as one pair below size^2 (see CyclingDraws::Fill).
        for (std::size_t first = 0; first < size_; ++first) {
            for (std::size_t second = 0; second < size_; ++second) {
                pairs_[first * size_ + second] = static_cast<std::uint16_t>(first | second << 8);
            }
        }
        classesNeeded_ = alphabet.classes.size();
    }

    // Writes count characters from body on, drawn again whole until every
    // class is among them; a part too short to hold them all is drawn once.
    // Rejected parts are overwritten where they stand, never kept elsewhere.
    void Write(char* const body, std::size_t count) {
        if (count == 0) {
            return;
        }
        const std::uint8_t wanted = count >= classesNeeded_ ? everyClass_ : 0;
        std::uint8_t seen = 0;
        do {
            seen = 0;
            draws_.Fill(
                count,
                [&](std::size_t i, std::size_t, std::uint32_t draw) {
                    body[i] = characters_[draw];
                    seen |= classBits_[draw];
                },
                [&](std::size_t i, std::size_t, std::uint32_t pair) {
                    const std::uint16_t both = pairs_[pair];
                    const std::size_t first = both & 0xFF;
                    const std::size_t second = both >> 8;
                    body[i] = characters_[first];
                    body[i + 1] = characters_[second];
                    seen |= static_cast<std::uint8_t>(classBits_[first] | classBits_[second]);
                });
        } while ((seen & wanted) != wanted);
    }

private:
    // 26 letters in two cases, 10 digits and 32 specials.
    static constexpr std::size_t kMostCharacters = 94;

    static std::uint32_t BoundOf(const MixedAlphabet& alphabet) {
        if (alphabet.characters.size() > kMostCharacters) {
            throw std::logic_error("a mixed alphabet holds more than 94 characters");
        }
        return static_cast<std::uint32_t>(alphabet.characters.size());
    }
    static std::uint8_t Bit(CharClass charClass) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(charClass));
    }

    CyclingDraws<1> draws_;
    std::size_t size_;
    std::size_t classesNeeded_ = 0;
    std::uint8_t everyClass_ = 0;
    std::array<char, kMostCharacters> characters_{};
    std::array<std::uint8_t, kMostCharacters> classBits_{};
    // The two indexes a pair stands for, the first in the low byte.
    std::array<std::uint16_t, kMostCharacters * kMostCharacters> pairs_{};
};

} // namespace zorvane
