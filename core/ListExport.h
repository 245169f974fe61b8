#pragma once
// The texts a generated list leaves the program as: the saved file and the clipboard.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

inline constexpr std::string_view kListFileTitle = "Zorvane - List of passwords";

// The entries of a saved list, each ending with CR LF: title, heading, one per row.
std::vector<std::string> ListFileLines(std::span<const std::string> passwords);
// The same entries handed to eachLine one at a time, so a caller that joins
// them never holds them all.
void ListFileLines(std::span<const std::string> passwords,
                   const std::function<void(std::string_view line)>& eachLine);

// The whole file: each entry of ListFileLines followed by another CR LF.
std::string BuildListFileText(std::span<const std::string> passwords);

// The file a piece at a time, for lists too long to hold: the title and the
// heading, then each row numbered from 1, each entry followed by another CR LF
// as in BuildListFileText.
void AppendListFileHead(std::string& out);
void AppendListFileRow(std::string& out, std::uint64_t number, std::string_view password);

// Each selected password padded to 50 characters and ended by CR LF.
std::string BuildClipboardText(std::span<const std::string> selectedPasswords);

// Writes BuildListFileText atomically, owner-only; FileCreateError on failure.
void SavePasswordListFile(const std::string& path, std::span<const std::string> passwords);

} // namespace zorvane
