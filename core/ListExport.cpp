#include "core/ListExport.h"

#include "core/AtomicFile.h"
#include "core/untGenLib.h"

namespace zorvane {

namespace {

constexpr std::size_t kNumberWidth = 10;
constexpr std::size_t kPasswordWidth = 100;
constexpr std::size_t kClipboardWidth = 50;
constexpr std::string_view kLineEnd = "\r\n";

// Appends one entry of the saved list: the two padded columns and CR LF.
void AppendColumnLine(std::string& out, std::string_view number, std::string_view password) {
    AppendPadded(out, number, kNumberWidth);
    AppendPadded(out, password, kPasswordWidth);
    out.append(kLineEnd);
}

void AppendTitleLine(std::string& out) {
    out.append(kListFileTitle).append(kLineEnd);
}

// Calls entry(number, password) for the heading and then every row.
template <typename Entry>
void ForEachColumnLine(std::span<const std::string> passwords, Entry&& entry) {
    entry("Sr No", "Password");
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        entry(std::to_string(i + 1), passwords[i]);
    }
}

} // namespace

std::vector<std::string> ListFileLines(std::span<const std::string> passwords) {
    std::vector<std::string> lines;
    lines.reserve(passwords.size() + 2);
    AppendTitleLine(lines.emplace_back());
    ForEachColumnLine(passwords, [&](std::string_view number, std::string_view password) {
        AppendColumnLine(lines.emplace_back(), number, password);
    });
    return lines;
}

std::string BuildListFileText(std::span<const std::string> passwords) {
    std::string text;
    // Each column line is at least 110 characters plus two line endings.
    text.reserve((passwords.size() + 2) * (kNumberWidth + kPasswordWidth + 4));
    // Every entry is followed by one more line ending, so each line shows a blank line after it.
    AppendTitleLine(text);
    text.append(kLineEnd);
    ForEachColumnLine(passwords, [&](std::string_view number, std::string_view password) {
        AppendColumnLine(text, number, password);
        text.append(kLineEnd);
    });
    return text;
}

std::string BuildClipboardText(std::span<const std::string> selectedPasswords) {
    std::string text;
    text.reserve(selectedPasswords.size() * (kClipboardWidth + kLineEnd.size()));
    for (const auto& password : selectedPasswords) {
        AppendPadded(text, password, kClipboardWidth);
        text.append(kLineEnd);
    }
    return text;
}

void SavePasswordListFile(const std::string& path, std::span<const std::string> passwords) {
    WriteFileAtomically(path, BuildListFileText(passwords));
}

} // namespace zorvane
