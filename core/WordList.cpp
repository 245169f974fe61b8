#include "core/WordList.h"
#include "core/Translatable.h"

#include "core/EightBytes.h"
#include "core/MappedBytes.h"
#include "core/SecretWipe.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace zorvane {

WordList::WordList(std::initializer_list<std::string_view> words) {
    std::size_t bytes = 0;
    for (const std::string_view word : words) {
        bytes += word.size();
    }
    reserve(words.size(), bytes);
    for (const std::string_view word : words) {
        push_back(word);
    }
}

WordList& WordList::operator=(const WordList& other) {
    if (this != &other) {
        WordList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

WordList& WordList::operator=(WordList&& other) noexcept {
    if (this != &other) {
        Wipe();
        bytes_ = std::move(other.bytes_);
        ends_ = std::move(other.ends_);
        other.clear();
    }
    return *this;
}

void WordList::reserve(std::size_t words, std::size_t bytes) {
    ReserveEnds(words);
    if (bytes > bytes_.capacity()) {
        EnsureRoom(bytes - bytes_.size());
    }
}

void WordList::Assign(const WordList& other, std::size_t roomWords, std::size_t roomBytes) {
    if (this == &other) {
        return;
    }
    const std::size_t bytesHeld = bytes_.size();
    const std::size_t bytesWanted = other.bytes_.size() + roomBytes;
    if (bytesWanted > bytes_.capacity()) {
        Wipe();
        std::string larger;
        larger.reserve(bytesWanted);
        AskForHugePages(larger.data(), larger.capacity());
        bytes_ = std::move(larger);
    }
    bytes_.assign(other.bytes_); // within the capacity: no new buffer
    if (bytes_.size() < bytesHeld) {
        explicit_bzero(bytes_.data() + bytes_.size(), bytesHeld - bytes_.size());
    }
    ReserveEnds(other.ends_.size() + roomWords);
    ends_.assign(other.ends_.begin(), other.ends_.end());
}

void WordList::ReserveEnds(std::size_t words) {
    if (words > ends_.capacity()) {
        std::vector<std::uint32_t> larger;
        // Grown by half at least, as the bytes are: a list filled a block at
        // a time past its estimate moves a few times, not once a block.
        larger.reserve(std::max(words, ends_.capacity() + ends_.capacity() / 2));
        AskForHugePages(larger.data(), larger.capacity() * sizeof(std::uint32_t));
        larger.assign(ends_.begin(), ends_.end());
        ends_ = std::move(larger);
    }
}

std::uint32_t WordList::EndAfterAdding(std::size_t wordBytes) const {
    constexpr std::size_t kMostBytes = std::numeric_limits<std::uint32_t>::max();
    if (wordBytes > kMostBytes - bytes_.size()) {
        throw std::length_error(
            QT_TRANSLATE_NOOP("CoreLimits", "The word list cannot hold more than 4 GiB of words."));
    }
    return static_cast<std::uint32_t>(bytes_.size() + wordBytes);
}

void WordList::EnsureRoom(std::size_t moreBytes) {
    const std::size_t needed = bytes_.size() + moreBytes;
    if (needed <= bytes_.capacity()) {
        return;
    }
    std::string grown;
    grown.reserve(std::max(needed, bytes_.capacity() + bytes_.capacity() / 2));
    AskForHugePages(grown.data(), grown.capacity());
    grown.append(bytes_);
    WipeString(bytes_);
    bytes_ = std::move(grown);
}

void WordList::push_back(std::string_view word) {
    const std::uint32_t end = EndAfterAdding(word.size());
    EnsureRoom(word.size());
    ends_.push_back(end);
    bytes_.append(word);
}

namespace {

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The top bit of each byte of chunk that equals byte, and no other bit: no
// sum below carries from one byte into the next.
std::uint64_t BytesEqualTo(std::uint64_t chunk, unsigned char byte) {
    constexpr std::uint64_t kLowSeven = ~kEachByteTop;
    const std::uint64_t differ = chunk ^ (kEachByteOne * byte);
    return ~(((differ & kLowSeven) + kLowSeven) | differ | kLowSeven);
}

// How many bytes of a BytesEqualTo mask are set, by one multiplication: no
// instruction of the baseline processor counts bits.
std::size_t BytesSet(std::uint64_t mask) {
    return static_cast<std::size_t>(((mask >> 7) * kEachByteOne) >> 56);
}

// The first CR or LF from from on, or end: eight bytes a step, so a word
// costs a step or two instead of a test and a branch per letter.
const char* FindLineEnd(const char* from, const char* end) {
    for (; end - from >= static_cast<std::ptrdiff_t>(sizeof(std::uint64_t));
         from += sizeof(std::uint64_t)) {
        const std::uint64_t chunk = EightBytesAt(from);
        const std::uint64_t lineEnds = BytesEqualTo(chunk, '\r') | BytesEqualTo(chunk, '\n');
        if (lineEnds != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(lineEnds)
                                                                       : std::countl_zero(lineEnds);
            return from + bit / 8;
        }
    }
    while (from != end && !IsLineEnd(*from)) {
        ++from;
    }
    return from;
}

} // namespace

// Eight bytes a step: the CRs, the LFs, and the LFs right after a CR, which
// end no line of their own.
LineEndCounts CountLineEnds(std::string_view text) {
    std::size_t crs = 0;
    std::size_t lfs = 0;
    std::size_t pairs = 0;
    std::uint64_t crBefore = 0; // the top bit of the last byte before the chunk, when a CR
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        const std::uint64_t chunk = EightBytesAt(text.data() + at);
        const std::uint64_t cr = BytesEqualTo(chunk, '\r');
        const std::uint64_t lf = BytesEqualTo(chunk, '\n');
        crs += BytesSet(cr);
        lfs += BytesSet(lf);
        pairs += BytesSet(((cr << 8) | crBefore) & lf);
        crBefore = cr >> 56;
    }
    bool afterCr = crBefore != 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        crs += static_cast<std::size_t>(c == '\r');
        lfs += static_cast<std::size_t>(c == '\n');
        pairs += static_cast<std::size_t>(c == '\n' && afterCr);
        afterCr = c == '\r';
    }
    return {crs + lfs - pairs, crs + lfs};
}

// Each line's end is found eight bytes a step and its word copied in one
// piece; the text's room, made first, is the most it can take, so nothing
// after can fail and no pass counts the lines beforehand.
void WordList::AppendLines(std::string_view text) {
    const std::size_t base = bytes_.size();
    // At most every byte a word's, and at most as many lines as bytes.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - base) {
        EndAfterAdding(text.size() - CountLineEnds(text).bytes);
    }
    ReserveEnds(ends_.size() + text.size());
    EnsureRoom(text.size());
    bytes_.resize(base + text.size());
    char* const first = bytes_.data() + base;
    char* out = first;
    const char* in = text.data();
    const char* const textEnd = in + text.size();
    while (in != textEnd) {
        const char* const lineEnd = FindLineEnd(in, textEnd);
        const auto length = static_cast<std::size_t>(lineEnd - in);
        std::memcpy(out, in, length);
        out += length;
        // A last line without an ending holds something, or the loop had ended.
        ends_.push_back(static_cast<std::uint32_t>(base + static_cast<std::size_t>(out - first)));
        if (lineEnd == textEnd) {
            break;
        }
        in = lineEnd + 1;
        // The LF of a CR LF ends no second line.
        if (*lineEnd == '\r' && in != textEnd && *in == '\n') {
            ++in;
        }
    }
    // The room the line ends took was never written.
    bytes_.resize(base + static_cast<std::size_t>(out - first));
}

void WordList::insert(std::size_t index, std::string_view word) {
    if (index >= size()) {
        push_back(word);
        return;
    }
    EndAfterAdding(word.size());
    EnsureRoom(word.size());
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(index),
                 static_cast<std::uint32_t>(start + word.size()));
    const auto added = static_cast<std::uint32_t>(word.size());
    for (std::size_t later = index + 1; later < ends_.size(); ++later) {
        ends_[later] += added;
    }
    bytes_.insert(start, word);
}

void WordList::erase(std::size_t index) {
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    const std::uint32_t removed = ends_[index] - static_cast<std::uint32_t>(start);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t later = index; later < ends_.size(); ++later) {
        ends_[later] -= removed;
    }
    // The tail moves down over the word; the bytes it leaves behind are wiped.
    const std::size_t oldSize = bytes_.size();
    bytes_.erase(start, removed);
    explicit_bzero(bytes_.data() + bytes_.size(), oldSize - bytes_.size());
}

void WordList::clear() {
    Wipe();
}

void WordList::Wipe() {
    WipeString(bytes_);
    ends_.clear();
}

} // namespace zorvane
