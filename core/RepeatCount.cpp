#include "core/RepeatCount.h"

#include "core/MappedBytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace zorvane {

namespace {

// Open addressing over one mapped table of 32-bit slots: each slot holds the
// row's number plus one (0 marks a free slot) in its low bits and the top
// bits of the row's hash in the rest, so most rows are told apart without
// reading another row. Four bytes a slot keep the table small enough to stay
// near the processor, and it is one allocation that goes back to the system
// when the count is done.
class RowTable {
public:
    explicit RowTable(std::size_t rows) {
        if (rows >= std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("Too many rows to compare.");
        }
        std::size_t slots = 16;
        while (slots < 2 * rows) {
            slots *= 2;
        }
        mask_ = slots - 1;
        rowBits_ = static_cast<unsigned>(std::bit_width(rows));
        table_ = MappedBytes(slots * sizeof(std::uint32_t));
        table_.Populate(table_.Capacity()); // the rows reach nearly every page
    }
    RowTable(const RowTable&) = delete;
    RowTable& operator=(const RowTable&) = delete;
    // The tags come from the passwords.
    ~RowTable() { table_.Release(table_.Capacity()); }

    // Sixteen bytes a step, each one multiplication folded into the hash,
    // inline: a row of 99 bytes costs seven steps and no call. The last
    // sixteen bytes are read where they end, over bytes already read. The
    // bytes decide only how fast the count goes, never what it is.
    static std::uint64_t Hash(std::string_view text) {
        constexpr std::uint64_t kFirst = 0x9E3779B97F4A7C15U;
        constexpr std::uint64_t kSecond = 0xD6E8FEB86659FD93U;
        std::uint64_t hash = kFirst ^ text.size();
        if (text.size() < 16) {
            std::array<char, 16> padded{};
            std::copy(text.begin(), text.end(), padded.begin());
            return Folded(Folded(Load(padded.data()) ^ hash, Load(padded.data() + 8) ^ kSecond),
                          kFirst);
        }
        const char* const end = text.data() + text.size();
        for (const char* at = text.data(); at + 16 < end; at += 16) {
            hash = Folded(Load(at) ^ hash, Load(at + 8) ^ kSecond) ^ hash;
        }
        hash = Folded(Load(end - 16) ^ hash, Load(end - 8) ^ kSecond) ^ hash;
        return Folded(hash, kFirst);
    }

    // Asks for the slot a hash starts at to be brought into the cache.
    void Prefetch(std::uint64_t hash) const {
        __builtin_prefetch(table_.Data() + (hash & mask_) * sizeof(std::uint32_t), 1);
    }

    // Whether an earlier row equals rows[row], whose hash is given; if none
    // does, the row is kept.
    bool SeenBefore(const PasswordRows& rows, std::size_t row, std::uint64_t hash) {
        const std::string_view text = rows[row];
        // With 2^31 rows or more no bits are left for a tag, and every row met
        // is compared.
        const std::uint64_t tagBits = 32 - rowBits_;
        const auto tag =
            static_cast<std::uint32_t>(tagBits == 0 ? 0 : (hash >> (64 - tagBits)) << rowBits_);
        const std::uint32_t rowMask =
            rowBits_ == 32 ? 0xFFFFFFFFU : (std::uint32_t{1} << rowBits_) - 1;
        auto* const slots = reinterpret_cast<std::uint32_t*>(table_.Data());
        for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const std::uint32_t held = slots[slot];
            if (held == 0) {
                slots[slot] = tag | static_cast<std::uint32_t>(row + 1);
                return false;
            }
            if ((held & ~rowMask) == tag && rows[(held & rowMask) - 1] == text) {
                return true;
            }
        }
    }

private:
    static std::uint64_t Load(const char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    // The two halves of the full product, folded into one word.
    static std::uint64_t Folded(std::uint64_t a, std::uint64_t b) {
        __extension__ using Wide = unsigned __int128;
        const Wide product = Wide{a} * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    MappedBytes table_;
    std::size_t mask_ = 0;
    unsigned rowBits_ = 0; // enough for the rows' numbers plus one
};

} // namespace

std::size_t CountRepeatedRows(PasswordRows passwords) {
    if (passwords.size() < 2) {
        return 0;
    }
    RowTable table(passwords.size());
    // A slot is a wait on memory: the slots of the next rows are asked for
    // together before any is read, so the waits overlap. The rows still go
    // in one after another, which keeps the count exact.
    constexpr std::size_t kAhead = 16;
    std::array<std::uint64_t, kAhead> hashes{};
    std::size_t repeated = 0;
    for (std::size_t first = 0; first < passwords.size(); first += kAhead) {
        const std::size_t count = std::min(kAhead, passwords.size() - first);
        for (std::size_t k = 0; k < count; ++k) {
            hashes[k] = RowTable::Hash(passwords[first + k]);
            table.Prefetch(hashes[k]);
        }
        for (std::size_t k = 0; k < count; ++k) {
            repeated += table.SeenBefore(passwords, first + k, hashes[k]) ? 1 : 0;
        }
    }
    return repeated;
}

} // namespace zorvane
