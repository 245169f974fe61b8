#pragma once
// The dictionary's words as the program holds them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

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
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const WordList* list, std::size_t index) : list_(list), index_(index) {}

        std::string_view operator*() const { return (*list_)[index_]; }
        std::string_view operator[](difference_type offset) const { return *(*this + offset); }
        std::size_t Index() const { return index_; }

        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        const_iterator& operator--() {
            --index_;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator before = *this;
            --index_;
            return before;
        }
        const_iterator& operator+=(difference_type offset) {
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + offset);
            return *this;
        }
        const_iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend const_iterator operator+(const_iterator at, difference_type offset) {
            return at += offset;
        }
        friend const_iterator operator+(difference_type offset, const_iterator at) {
            return at += offset;
        }
        friend const_iterator operator-(const_iterator at, difference_type offset) {
            return at -= offset;
        }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.index_ <=> b.index_;
        }

    private:
        const WordList* list_ = nullptr;
        std::size_t index_ = 0;
    };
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
