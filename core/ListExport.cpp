#include "core/ListExport.h"

#include "core/AtomicWrite.h"
#include "core/SecretWipe.h"
#include "core/untGenLib.h"

#include <charconv>
#include <iterator>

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

// Room for every password padded to width plus extra bytes per row. Padding
// adds at most width bytes, so the text never reallocates and leaves no
// stray copy of the passwords in freed memory.
std::size_t PaddedSizeBound(PasswordRows passwords, std::size_t width, std::size_t extra) {
    std::size_t size = 0;
    for (const std::string_view password : passwords) {
        size += password.size() + width + extra;
    }
    return size;
}

} // namespace

void ListFileLines(PasswordRows passwords,
                   const std::function<void(std::string_view line)>& eachLine) {
    // One buffer for every entry: a list of 100 000 rows makes no allocation per row.
    std::string line(kListFileTitle);
    const StringWiper wipeLine(line); // it held the last row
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

std::string BuildListFileText(PasswordRows passwords) {
    // Row numbers have at most 20 digits; the heading and title fit in one
    // more row of the same bound.
    constexpr std::size_t kRowExtra = kNumberWidth + 20 + 2 * kLineEnd.size();
    std::string text;
    text.reserve(PaddedSizeBound(passwords, kPasswordWidth, kRowExtra) + kListFileTitle.size() +
                 kPasswordWidth + 2 * kRowExtra);
    AppendListFileHead(text);
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        AppendListFileRow(text, i + 1, passwords[i]);
    }
    return text;
}

// Every entry is followed by one more line ending, so each line shows a blank line after it.
void AppendListFileHead(std::string& out) {
    out.append(kListFileTitle).append(kLineEnd).append(kLineEnd);
    AppendColumnLine(out, "Sr No", "Password");
    out.append(kLineEnd);
}

void AppendListFileRow(std::string& out, std::uint64_t number, std::string_view password) {
    char digits[20];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    AppendColumnLine(out, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)),
                     password);
    out.append(kLineEnd);
}

std::string BuildClipboardText(PasswordRows selectedPasswords) {
    std::string text;
    text.reserve(PaddedSizeBound(selectedPasswords, kClipboardWidth, kLineEnd.size()));
    for (const std::string_view password : selectedPasswords) {
        PadRight(text, password, kClipboardWidth);
        text.append(kLineEnd);
    }
    return text;
}

void SavePasswordListFile(const std::string& path, PasswordRows passwords) {
    std::string text = BuildListFileText(passwords);
    const StringWiper wipeText(text);
    WriteFileAtomically(path, text);
}

void AppendCsvRow(std::string& out, std::uint64_t serial, std::string_view password) {
    out.append(std::to_string(serial)).push_back(',');
    if (password.find_first_of("\",\r\n") == std::string_view::npos) {
        out.append(password);
    } else {
        out.push_back('"');
        for (const char c : password) {
            if (c == '"') {
                out.push_back('"');
            }
            out.push_back(c);
        }
        out.push_back('"');
    }
    out.append(kLineEnd);
}

std::string BuildCsvFileText(PasswordRows passwords) {
    // A row is at most its number (20 digits), a comma, the password with
    // every byte doubled inside two quotes, and CR LF: reserving that keeps
    // the text from reallocating and leaving copies of the passwords behind.
    std::size_t bound = kCsvHeadingLine.size();
    for (const std::string_view password : passwords) {
        bound += 20 + 1 + 2 * password.size() + 2 + kLineEnd.size();
    }
    std::string text;
    text.reserve(bound);
    text.append(kCsvHeadingLine);
    for (std::size_t i = 0; i < passwords.size(); ++i) {
        AppendCsvRow(text, i + 1, passwords[i]);
    }
    return text;
}

void SavePasswordCsvFile(const std::string& path, PasswordRows passwords) {
    std::string text = BuildCsvFileText(passwords);
    const StringWiper wipeText(text);
    WriteFileAtomically(path, text);
}

} // namespace zorvane
