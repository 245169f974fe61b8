#pragma once
// The passwords as zorvane-cli writes them, one block at a time: however many
// there are, only the block being filled is held, and it is wiped each time it
// has been handed on.

#include "cli/Arguments.h"
#include "core/AtomicWrite.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane::cli {

class PasswordOutput {
public:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    // write receives each full block, and the rest at Finish().
    PasswordOutput(OutputFormat format, FileChunkWriter write);
    ~PasswordOutput();
    PasswordOutput(const PasswordOutput&) = delete;
    PasswordOutput& operator=(const PasswordOutput&) = delete;

    // The next password; rows are numbered from 1 in the order they come.
    void Add(std::string_view password);
    // Closes the format (the end of a JSON array) and hands on what is left.
    void Finish();

private:
    // Room for bytes more, handing on the block first when they would not fit:
    // the block never grows by reallocation, which would leave a copy behind.
    void MakeRoom(std::size_t bytes);
    void HandOn();

    OutputFormat format_;
    FileChunkWriter write_;
    std::string block_;
    std::uint64_t rows_ = 0;
};

} // namespace zorvane::cli
