/*
 * Stores rows back to back in bytes_, while ends_ holds the running end offset of each, so a row's
 * start is the end of the one before. A row is added by StartRow, which makes room, then by
 * writing the text, then by EndRow, which records it; push_back does all three. dirtyBytes_ is the
 * high-water mark of room handed out, and Wipe and Clear zero up to it.
 */
#include "core/PasswordBlock.h"
#include "core/Translatable.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zorvane {

PasswordBlock::PasswordBlock(const PasswordBlock& other) {
    Reserve(other.size(), other.ByteCount());
    Append(other.Rows());
}

// The counts are reset along with the mappings; otherwise the emptied block would still report
// rows over a null pointer.
PasswordBlock::PasswordBlock(PasswordBlock&& other) noexcept
    : bytes_(std::move(other.bytes_)), ends_(std::move(other.ends_)),
      count_(std::exchange(other.count_, 0)), byteCount_(std::exchange(other.byteCount_, 0)),
      dirtyBytes_(std::exchange(other.dirtyBytes_, 0)) {}

PasswordBlock& PasswordBlock::operator=(PasswordBlock&& other) noexcept {
    if (this != &other) {
        // Must come before the moves: assigning a MappedBytes unmaps the old pages without wiping
        // them.
        Clear();
        bytes_ = std::move(other.bytes_);
        ends_ = std::move(other.ends_);
        count_ = std::exchange(other.count_, 0);
        byteCount_ = std::exchange(other.byteCount_, 0);
        dirtyBytes_ = std::exchange(other.dirtyBytes_, 0);
    }
    return *this;
}

void PasswordBlock::Reserve(std::size_t rows, std::size_t bytes, std::size_t filledBytes) {
    // Keeps the multiplications below from overflowing.
    if (rows > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t)) {
        throw std::length_error(
            QT_TRANSLATE_NOOP("CoreLimits", "The list cannot hold that many rows."));
    }
    ends_.Grow(rows * sizeof(std::uint32_t));
    bytes_.Grow(bytes);
    // Populate is capped at the capacity, so both blocks are grown first.
    ends_.Populate(rows * sizeof(std::uint32_t));
    bytes_.Populate(std::min(filledBytes, bytes));
}

std::size_t PasswordBlock::NewRowEnd(std::size_t rowBytes) const {
    constexpr std::size_t kMostBytes = std::numeric_limits<std::uint32_t>::max();
    // Offsets are 32-bit. Subtracting from the limit, instead of adding to byteCount_, cannot wrap
    // for a huge rowBytes.
    if (rowBytes > kMostBytes - byteCount_) {
        throw std::length_error(
            QT_TRANSLATE_NOOP("CoreLimits", "The list cannot hold more than 4 GiB of passwords."));
    }
    return byteCount_ + rowBytes;
}

char* PasswordBlock::StartRow(std::size_t mostBytes) {
    const std::size_t end = NewRowEnd(mostBytes);
    // Grown by half at least, so that a long list grows a few times only.
    const auto room = [](std::size_t needed, std::size_t capacity) {
        // With 8192 bytes of capacity and 8200 needed, this asks for 12288.
        return needed <= capacity ? capacity : std::max(needed, capacity + capacity / 2);
    };
    ends_.Grow(room((count_ + 1) * sizeof(std::uint32_t), ends_.Capacity()));
    bytes_.Grow(room(end, bytes_.Capacity()));
    // Raised before the caller writes. The maximum matters when a row ends short: StartRow(100),
    // EndRow(10), StartRow(20) needs 30 bytes, but the mark stays at 100.
    dirtyBytes_ = std::max(dirtyBytes_, end);
    return bytes_.Data() + byteCount_;
}

// bytes must not exceed what StartRow was asked for, which also made room for this offset. Rows
// "abc" and "de" store the ends 3 and 5.
void PasswordBlock::EndRow(std::size_t bytes) {
    byteCount_ += bytes;
    reinterpret_cast<std::uint32_t*>(ends_.Data())[count_] = static_cast<std::uint32_t>(byteCount_);
    ++count_;
}

void PasswordBlock::push_back(std::string_view row) {
    char* at = StartRow(row.size());
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!row.empty()) {
        std::memcpy(at, row.data(), row.size());
    }
    EndRow(row.size());
}

void PasswordBlock::Append(PasswordRows rows) {
    for (const std::string_view row : rows) {
        push_back(row);
    }
}

void PasswordBlock::Wipe() {
    if (dirtyBytes_ > 0) {
        explicit_bzero(bytes_.Data(), dirtyBytes_);
    }
    // The rows keep their lengths and now read as zeros. A later StartRow raises the mark again
    // from the start of the block, so it covers them too.
    dirtyBytes_ = 0;
}

void PasswordBlock::Clear() {
    bytes_.Release(dirtyBytes_);
    ends_.Release(0); // lengths only
    count_ = 0;
    byteCount_ = 0;
    dirtyBytes_ = 0;
}

} // namespace zorvane
