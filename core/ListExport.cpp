#include "core/ListExport.h"

#include "core/AtomicFile.h"
#include "core/SecretWipe.h"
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

// Room for every password padded to width plus extra bytes per row. Padding
// adds at most width bytes, so the text never reallocates and leaves no
// stray copy of the passwords in freed memory.
std::size_t PaddedSizeBound(std::span<const std::string> passwords, std::size_t width,
                            std::size_t extra) {
    std::size_t size = 0;
    for (const auto& password : passwords) {
        size += password.size() + width + extra;
    }
    return size;
}

} // namespace

std::vector<std::string> ListFileLines(std::span<const std::string> passwords) {
    std::vector<std::string> lines;
    lines.reserve(passwords.size() + 2);
    AppendTitleLine(lines.emplace_back());
    ForEachColumnLine(passwords, [&](std::string_view number, std::string_view password) {
        std::string& line = lines.emplace_back();
        line.reserve(kNumberWidth + number.size() + kPasswordWidth + password.size() +
                     kLineEnd.size());
        AppendColumnLine(line, number, password);
    });
    return lines;
}

std::string BuildListFileText(std::span<const std::string> passwords) {
    // Row numbers have at most 20 digits; the heading and title fit in one
    // more row of the same bound.
    constexpr std::size_t kRowExtra = kNumberWidth + 20 + 2 * kLineEnd.size();
    std::string text;
    text.reserve(PaddedSizeBound(passwords, kPasswordWidth, kRowExtra) + kListFileTitle.size() +
                 kPasswordWidth + 2 * kRowExtra);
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
    text.reserve(PaddedSizeBound(selectedPasswords, kClipboardWidth, kLineEnd.size()));
    for (const auto& password : selectedPasswords) {
        AppendPadded(text, password, kClipboardWidth);
        text.append(kLineEnd);
    }
    return text;
}

void SavePasswordListFile(const std::string& path, std::span<const std::string> passwords) {
    std::string text = BuildListFileText(passwords);
    const StringWiper wipeText(text);
    WriteFileAtomically(path, text);
}

} // namespace zorvane
