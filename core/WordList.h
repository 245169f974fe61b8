#pragma once
// The dictionary's words as the program holds them.

#include "core/IndexIterator.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The line endings of a text, a CR LF pair being one: how many lines they
// end, and the bytes they take.
struct LineEndCounts {
    std::size_t lines = 0;
    std::size_t bytes = 0;
};
LineEndCounts CountLineEnds(std::string_view text);

// Room a list read for editing keeps beyond its words, so that the user's
// adds in a session move no buffer of millions of words. Reserved room the
// list never writes to costs no memory.
inline constexpr std::size_t kEditRoomWords = 4096;
inline constexpr std::size_t kEditRoomBytes = 64 * 1024;

// Words in file or display order; duplicates allowed. A dictionary may hold
// tens of millions of short words, so they live end to end in one buffer with
// one 32-bit end offset each, instead of a string object and a heap block per
// word: about the file's own size plus four bytes a word.
class WordList {
public:
    // Random access over the words, each seen as a view into the buffer; a
    // view lasts until the list changes.
    using const_iterator = IndexIterator<const WordList*>;
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    WordList() = default;
    WordList(std::initializer_list<std::string_view> words);
    WordList(const WordList&) = default;
    WordList(WordList&&) noexcept = default;
    WordList& operator=(const WordList& other);
    WordList& operator=(WordList&& other) noexcept;
    ~WordList() { Wipe(); }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t index) const {
        const std::size_t start = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(bytes_).substr(start, ends_[index] - start);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // The bytes of all words together, without separators.
    std::size_t ByteCount() const { return bytes_.size(); }

    // Room for words of bytes in all, so that filling the list moves nothing.
    void reserve(std::size_t words, std::size_t bytes = 0);
    // Takes a copy of other's words into this list's own buffers, made larger
    // only when they cannot hold them with the room asked for: a list copied
    // again and again reuses the memory it has, and only the bytes it
    // held past the copy's end are wiped.
    void Assign(const WordList& other, std::size_t roomWords = kEditRoomWords,
                std::size_t roomBytes = kEditRoomBytes);
    // std::length_error when the words together would pass 4 GiB.
    void push_back(std::string_view word);
    // The lines of text as words, as a push_back of each would add them, in
    // one pass: a line ends at CR, LF or CR LF, and the last one counts
    // without an ending when it holds anything. The caller has checked the
    // text's encoding.
    void AppendLines(std::string_view text);
    // Puts word before the word at index (at the end for size()).
    void insert(std::size_t index, std::string_view word);
    void erase(std::size_t index);
    void clear();
    // Overwrites every byte the words used before emptying the list, so
    // dictionary words do not linger in freed memory.
    void Wipe();

    friend bool operator==(const WordList& a, const WordList& b) {
        return a.ends_ == b.ends_ && a.bytes_ == b.bytes_;
    }

private:
    std::uint32_t EndAfterAdding(std::size_t wordBytes) const;
    // Room for words ends in all; a large table on huge pages.
    void ReserveEnds(std::size_t words);
    // Makes room for more bytes; a grown buffer's old copy is wiped.
    void EnsureRoom(std::size_t moreBytes);

    std::string bytes_;
    std::vector<std::uint32_t> ends_; // one past each word's last byte
};

} // namespace zorvane
