#include "core/ListExport.h"

#include "core/AtomicFile.h"
#include "core/untGenLib.h"

namespace zorvane {

namespace {

constexpr std::size_t kNumberWidth = 10;
constexpr std::size_t kPasswordWidth = 100;
constexpr std::size_t kClipboardWidth = 50;
constexpr std::string_view kLineEnd = "\r\n";

std::string ColumnLine(std::string_view number, std::string_view password) {
    return PadRight(number, kNumberWidth) + PadRight(password, kPasswordWidth) + std::string(kLineEnd);
}

} // namespace

std::vector<std::string> ListFileLines(std::span<const std::string> passwords) {
    std::vector<std::string> lines;
    lines.reserve(passwords.size() + 2);
    lines.push_back(std::string(kListFileTitle) + std::string(kLineEnd));
    lines.push_back(ColumnLine("Sr No", "Password"));
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        lines.push_back(ColumnLine(std::to_string(i + 1), passwords[i]));
    }
    return lines;
}

std::string BuildListFileText(std::span<const std::string> passwords) {
    std::string text;
    // Each column line is at least 110 characters plus two line endings.
    text.reserve((passwords.size() + 2) * (kNumberWidth + kPasswordWidth + 4));
    for (const auto& line : ListFileLines(passwords)) {
        text.append(line).append(kLineEnd);
    }
    return text;
}

std::string BuildClipboardText(std::span<const std::string> selectedPasswords) {
    std::string text;
    text.reserve(selectedPasswords.size() * (kClipboardWidth + kLineEnd.size()));
    for (const auto& password : selectedPasswords) {
        text.append(PadRight(password, kClipboardWidth)).append(kLineEnd);
    }
    return text;
}

void SavePasswordListFile(const std::string& path, std::span<const std::string> passwords) {
    WriteFileAtomically(path, BuildListFileText(passwords));
}

} // namespace zorvane
