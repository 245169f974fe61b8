/*
 * Turns passwords given one at a time into plain lines, a list file, CSV or JSON, and passes them
 * to a writer in blocks. The constructor starts the block with the format's opening, Add appends
 * rows, and Finish must come last, as it closes the JSON array and hands on what is left. The
 * block holds passwords, so it is wiped after each hand-over and on destruction.
 */
#include "cli/PasswordOutput.h"

#include "core/ListExport.h"
#include "core/SecretWipe.h"

#include <cstring>
#include <utility>

namespace zorvane::cli {

namespace {

// A JSON string per RFC 8259: quotes, backslashes and control characters
// escaped, everything else (UTF-8 included) as it is.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass this test
            // without the cast.
            if (static_cast<unsigned char>(c) < 0x20) {
                const auto byte = static_cast<unsigned char>(c);
                out.append("\\u00");
                out.push_back(kHex[byte >> 4]);
                out.push_back(kHex[byte & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

// The most bytes one row of any format takes: every byte escaped as \u00XX
// in JSON, or padded in a list's 110 columns with a 20-digit number.
std::size_t RowBound(std::string_view password) {
    // A password of 10 bytes counts as 220.
    return 6 * password.size() + 160;
}

} // namespace

PasswordOutput::PasswordOutput(OutputFormat format, FileChunkWriter write)
    : format_(format), write_(std::move(write)) {
    block_.reserve(kBlockBytes + RowBound({}));
    switch (format_) {
    case OutputFormat::List:
        AppendListFileHead(block_);
        break;
    case OutputFormat::Json:
        block_.push_back('[');
        break;
    case OutputFormat::Csv:
        block_.append(kCsvHeadingLine);
        break;
    case OutputFormat::Plain:
        break;
    }
}

PasswordOutput::~PasswordOutput() {
    // If write_ throws, HandOn never reaches its own wipe, and the passwords are still in the
    // block here.
    WipeString(block_);
}

void PasswordOutput::Add(std::string_view password) {
    MakeRoom(RowBound(password));
    // Counted before the row is made, so numbering starts at 1 and JSON knows its first row, which
    // takes no comma.
    ++rows_;
    switch (format_) {
    case OutputFormat::Plain:
        block_.append(password).push_back('\n');
        break;
    case OutputFormat::List:
        AppendListFileRow(block_, rows_, password);
        break;
    case OutputFormat::Csv:
        AppendCsvRow(block_, rows_, password);
        break;
    case OutputFormat::Json:
        block_.append(rows_ == 1 ? "\n  " : ",\n  ");
        AppendJsonString(block_, password);
        break;
    }
    if (block_.size() >= kBlockBytes) {
        HandOn();
    }
}

void PasswordOutput::Finish() {
    if (format_ == OutputFormat::Json) {
        // Without rows the array closes on the same line, as "[]".
        block_.append(rows_ == 0 ? "]\n" : "\n]\n");
    }
    HandOn();
}

void PasswordOutput::MakeRoom(std::size_t bytes) {
    if (block_.size() + bytes <= block_.capacity()) {
        return;
    }
    // Emptied before it can grow: a reallocation would free the old memory with passwords still in
    // it.
    HandOn();
    if (bytes > block_.capacity()) {
        // The block is empty and wiped, so the old allocation holds nothing.
        block_.reserve(bytes);
    }
}

void PasswordOutput::HandOn() {
    if (block_.empty()) {
        return;
    }
    write_(block_);
    // Wiped before clear, which sets the size to 0 but leaves the bytes; the writer must therefore
    // be done with them when it returns.
    explicit_bzero(block_.data(), block_.size());
    block_.clear();
}

} // namespace zorvane::cli
