#include "core/ListExport.h"

#include "core/AtomicFile.h"
#include "core/untGenLib.h"

namespace zorvane {

namespace {

constexpr std::size_t kNumberWidth = 10;
constexpr std::size_t kPasswordWidth = 100;
constexpr std::size_t kClipboardWidth = 50;
constexpr std::string_view kLineEnd = "\r\n";

// One entry of the saved list: the two padded columns and CR LF.
void AppendColumnLine(std::string& out, std::string_view number, std::string_view password) {
    PadRight(out, number, kNumberWidth);
    PadRight(out, password, kPasswordWidth);
    out.append(kLineEnd);
}

} // namespace

void ListFileLines(std::span<const std::string> passwords,
                   const std::function<void(std::string_view line)>& eachLine) {
    // One buffer for every entry: a list of 100 000 rows makes no allocation per row.
    std::string line(kListFileTitle);
    line.append(kLineEnd);
    eachLine(line);
    line.clear();
    AppendColumnLine(line, "Sr No", "Password");
    eachLine(line);
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        line.clear();
        AppendColumnLine(line, std::to_string(i + 1), passwords[i]);
        eachLine(line);
    }
}

std::vector<std::string> ListFileLines(std::span<const std::string> passwords) {
    std::vector<std::string> lines;
    lines.reserve(passwords.size() + 2);
    ListFileLines(passwords, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string BuildListFileText(std::span<const std::string> passwords) {
    std::string text;
    // Each column line is at least 110 characters plus two line endings.
    text.reserve((passwords.size() + 2) * (kNumberWidth + kPasswordWidth + 4));
    // Every entry is followed by one more line ending, so each line shows a blank line after it.
    ListFileLines(passwords,
                  [&text](std::string_view line) { text.append(line).append(kLineEnd); });
    return text;
}

std::string BuildClipboardText(std::span<const std::string> selectedPasswords) {
    std::string text;
    text.reserve(selectedPasswords.size() * (kClipboardWidth + kLineEnd.size()));
    for (const auto& password : selectedPasswords) {
        PadRight(text, password, kClipboardWidth);
        text.append(kLineEnd);
    }
    return text;
}

void SavePasswordListFile(const std::string& path, std::span<const std::string> passwords) {
    WriteFileAtomically(path, BuildListFileText(passwords));
}

} // namespace zorvane
