#pragma once
// The texts a generated list leaves the program as: the saved file and the clipboard.

#include "core/PasswordBlock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorvane {

inline constexpr std::string_view kListFileTitle = "Zorvane - List of passwords";

// The entries of a saved list, each ending with CR LF (title, heading, one per
// row), handed to eachLine one at a time, so a caller that joins them never
// holds them all.
void ListFileLines(PasswordRows passwords,
                   const std::function<void(std::string_view line)>& eachLine);

// The whole file: each entry of ListFileLines followed by another CR LF.
std::string BuildListFileText(PasswordRows passwords);

// The file a piece at a time, for lists too long to hold: the title and the
// heading, then each row numbered from 1, each entry followed by another CR LF
// as in BuildListFileText.
void AppendListFileHead(std::string& out);
void AppendListFileRow(std::string& out, std::uint64_t number, std::string_view password);

// Each selected password padded to 50 characters and ended by CR LF.
std::string BuildClipboardText(PasswordRows selectedPasswords);

// Writes BuildListFileText atomically, owner-only; FileCreateError on failure.
void SavePasswordListFile(const std::string& path, PasswordRows passwords);

// The list as comma-separated values (RFC 4180): UTF-8 without a byte-order
// mark, every line ending in CR LF, the heading first.
inline constexpr std::string_view kCsvHeadingLine = "\"Sr No\",\"Password\"\r\n";

// Appends the row numbered serial: the number, a comma, the password and CR
// LF. A password holding a double quote, a comma, CR or LF is enclosed in
// double quotes with each of its double quotes doubled; any other stands as
// it is.
void AppendCsvRow(std::string& out, std::uint64_t serial, std::string_view password);

// The heading and one row per password, numbered from 1.
std::string BuildCsvFileText(PasswordRows passwords);

// Writes BuildCsvFileText atomically, owner-only; FileCreateError on failure.
void SavePasswordCsvFile(const std::string& path, PasswordRows passwords);

} // namespace zorvane
