#pragma once
// The passwords of a generated list: kept end to end in one block, and read
// through a view that also takes separate strings.

#include "core/IndexIterator.h"
#include "core/MappedBytes.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Read-only rows in order, each seen as a string_view: either the rows of a
// PasswordBlock or separate strings. A view lasts as long as what it looks at
// stays unchanged.
class PasswordRows {
public:
    // A view: the iterator holds a copy, which cannot dangle.
    using const_iterator = IndexIterator<PasswordRows>;

    PasswordRows() = default;
    PasswordRows(std::span<const std::string> strings)
        : strings_(strings.data()), count_(strings.size()) {}
    PasswordRows(const std::vector<std::string>& strings)
        : PasswordRows(std::span<const std::string>(strings)) {}
    // count rows whose bytes lie end to end from bytes, row i ending before ends[i].
    PasswordRows(const char* bytes, const std::uint32_t* ends, std::size_t count)
        : bytes_(bytes), ends_(ends), count_(count) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t index) const {
        if (strings_ != nullptr) {
            return strings_[index];
        }
        const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
        return {bytes_ + start, ends_[index] - start};
    }
    const_iterator begin() const;
    const_iterator end() const;

private:
    const std::string* strings_ = nullptr;
    const char* bytes_ = nullptr;
    const std::uint32_t* ends_ = nullptr;
    std::size_t count_ = 0;
};

inline PasswordRows::const_iterator PasswordRows::begin() const {
    return {*this, 0};
}
inline PasswordRows::const_iterator PasswordRows::end() const {
    return {*this, count_};
}

// Rows end to end in one mapped block with one 32-bit end offset each, as the
// dictionary keeps its words: a list of 100 000 passwords is two blocks, not
// 100 000 heap allocations. Clearing wipes every byte a row was written to
// and gives both blocks back to the system.
class PasswordBlock {
public:
    PasswordBlock() = default;
    PasswordBlock(const PasswordBlock& other);
    PasswordBlock& operator=(const PasswordBlock&) = delete;
    PasswordBlock(PasswordBlock&& other) noexcept;
    PasswordBlock& operator=(PasswordBlock&& other) noexcept;
    ~PasswordBlock() { Clear(); }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t index) const { return Rows()[index]; }
    PasswordRows Rows() const {
        return {bytes_.Data(), reinterpret_cast<const std::uint32_t*>(ends_.Data()), count_};
    }
    operator PasswordRows() const { return Rows(); }
    PasswordRows::const_iterator begin() const { return Rows().begin(); }
    PasswordRows::const_iterator end() const { return Rows().end(); }

    // The bytes of every row together, and where they start.
    std::size_t ByteCount() const { return byteCount_; }
    const char* Bytes() const { return bytes_.Data(); }

    // Room for rows of bytes in all, so that filling the block moves nothing.
    // The pages of the offsets and of the first filledBytes bytes, which the
    // rows are sure to fill, are made at once instead of a fault at a time.
    void Reserve(std::size_t rows, std::size_t bytes, std::size_t filledBytes = 0);
    // std::length_error when the rows together would pass 4 GiB.
    void push_back(std::string_view row);
    // rows must not look at this block: growing it may move its rows.
    void Append(PasswordRows rows);

    // Writing a row in place: StartRow gives room for at most mostBytes, and
    // EndRow(bytes) makes the first bytes of it the next row. Bytes written
    // past a row's end, or for a row never ended, are wiped with the rest.
    char* StartRow(std::size_t mostBytes);
    void EndRow(std::size_t bytes);

    // Overwrites every byte a row was written to with zeros; the rows stay,
    // emptied of their text, until Clear.
    void Wipe();
    // Wipes every row and gives the memory back to the system.
    void Clear();

private:
    std::size_t NewRowEnd(std::size_t rowBytes) const;

    MappedBytes bytes_;
    MappedBytes ends_; // one 32-bit end offset per row
    std::size_t count_ = 0;
    std::size_t byteCount_ = 0;
    std::size_t dirtyBytes_ = 0; // every byte ever written lies below
};

} // namespace zorvane
