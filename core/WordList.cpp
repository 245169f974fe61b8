#include "core/WordList.h"
#include "core/Translatable.h"

#include "core/MappedBytes.h"
#include "core/SecretWipe.h"

#include <algorithm>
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
        larger.reserve(words);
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
