#pragma once
// A random-access iterator over a list of text read by position, for the
// lists that keep their texts end to end in one buffer and hand each out as
// a view.

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace zorvane {

// List is how the iterator holds its list: a pointer to it, or the list
// itself when that is a small view, so that a copied iterator cannot dangle.
// Either way list[index] gives the text at index.
template <typename List> class IndexIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using reference = std::string_view;
    using pointer = void;

    IndexIterator() = default;
    IndexIterator(List list, std::size_t index) : list_(list), index_(index) {}

    std::string_view operator*() const {
        if constexpr (std::is_pointer_v<List>) {
            return (*list_)[index_];
        } else {
            return list_[index_];
        }
    }
    std::string_view operator[](difference_type offset) const { return *(*this + offset); }
    std::size_t Index() const { return index_; }

    IndexIterator& operator++() {
        ++index_;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++index_;
        return before;
    }
    IndexIterator& operator--() {
        --index_;
        return *this;
    }
    IndexIterator operator--(int) {
        IndexIterator before = *this;
        --index_;
        return before;
    }
    IndexIterator& operator+=(difference_type offset) {
        index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + offset);
        return *this;
    }
    IndexIterator& operator-=(difference_type offset) { return *this += -offset; }
    friend IndexIterator operator+(IndexIterator at, difference_type offset) {
        return at += offset;
    }
    friend IndexIterator operator+(difference_type offset, IndexIterator at) {
        return at += offset;
    }
    friend IndexIterator operator-(IndexIterator at, difference_type offset) {
        return at -= offset;
    }
    friend difference_type operator-(const IndexIterator& a, const IndexIterator& b) {
        return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const IndexIterator& a, const IndexIterator& b) {
        return a.index_ == b.index_;
    }
    friend auto operator<=>(const IndexIterator& a, const IndexIterator& b) {
        return a.index_ <=> b.index_;
    }

private:
    List list_{};
    std::size_t index_ = 0;
};

} // namespace zorvane
