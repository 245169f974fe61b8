/*
 * Pins down the exact bytes of the three forms in which a password list leaves the program: the
 * padded text file, the clipboard text and the CSV file. The builders are compared with text
 * spelled out in full, and the save functions are then checked by reading the file back. Saving
 * must also replace an existing file, leave it readable and writable by its owner only, and report
 * a path that cannot be created.
 */
#include "core/ListExport.h"
#include "core/Errors.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace zorvane {
namespace {

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST(ListExportTest, FileOfOneRowIsExact) {
    const std::vector<std::string> passwords{"abc"};
    // The columns are 10 and 100 characters wide: "Sr No" takes 5 blanks and "Password" 92, while
    // "1" takes 9 and "abc" 97. Title, heading and row are each followed by a blank line.
    const std::string expected = "Zorvane - List of passwords\r\n\r\n"
                                 "Sr No" +
                                 Blanks(5) + "Password" + Blanks(92) +
                                 "\r\n\r\n"
                                 "1" +
                                 Blanks(9) + "abc" + Blanks(97) + "\r\n\r\n";
    EXPECT_EQ(BuildListFileText(passwords), expected);
}

// Each line is copied out of its view, so the result does not depend on how long the text behind
// the view lives. These lines end in one CR LF, where the file text has two.
std::vector<std::string> AllLines(std::span<const std::string> passwords) {
    std::vector<std::string> lines;
    ListFileLines(passwords, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

TEST(ListExportTest, LinesNumberRowsByPositionAndNeverCutLongPasswords) {
    std::vector<std::string> passwords(10000, "p");
    passwords[1] = std::string(120, 'x');
    const auto lines = AllLines(passwords);
    // Title and heading come first, so the password at index i is line i + 2 and carries the
    // number i + 1.
    ASSERT_EQ(lines.size(), 10002u);
    EXPECT_EQ(lines[0], "Zorvane - List of passwords\r\n");
    // A password of 120 characters is over the column width of 100: it gets no padding and keeps
    // its full length.
    EXPECT_EQ(lines[3], "2" + Blanks(9) + std::string(120, 'x') + "\r\n");
    EXPECT_EQ(lines.back(), "10000" + Blanks(5) + "p" + Blanks(99) + "\r\n");
}

TEST(ListExportTest, EmptyListStillHasTitleAndHeading) {
    EXPECT_EQ(AllLines({}).size(), 2u);
}

TEST(ListExportTest, ClipboardPadsEachPasswordToFiftyCharacters) {
    EXPECT_EQ(BuildClipboardText(std::vector<std::string>{"a", "b"}),
              "a" + Blanks(49) + "\r\n" + "b" + Blanks(49) + "\r\n");
    // The clipboard text has no title or heading, so an empty list gives an empty string.
    EXPECT_EQ(BuildClipboardText({}), "");
    const std::string longPassword(60, 'L');
    EXPECT_EQ(BuildClipboardText(std::vector<std::string>{longPassword}), longPassword + "\r\n");
}

TEST(ListExportTest, SavedFileIsTheTextWithOwnerOnlyPermissions) {
    test::TempFolder folder;
    const std::string path = folder.File("list.txt");
    // An older file with wider permissions is put in place first, to show that its mode does not
    // survive the save.
    test::WriteBytes(path, "previous");
    ::chmod(path.c_str(), 0644);
    const std::vector<std::string> passwords{"one", "two"};
    SavePasswordListFile(path, passwords);
    EXPECT_EQ(test::ReadBytes(path), BuildListFileText(passwords));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ListExportTest, UncreatableFileNamesPathAndReason) {
    test::TempFolder folder;
    // The parent folder does not exist, which is what makes the creation fail.
    const std::string path = folder.File("missing/list.txt");
    try {
        SavePasswordListFile(path, std::vector<std::string>{"x"});
        FAIL() << "expected a create error";
    } catch (const FileCreateError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + path + "\". No such file or directory");
    }
}

TEST(CsvExportTest, QuotesOnlyWhatNeedsQuotingAndEndsLinesWithCrLf) {
    // The number in each expected line is the row's position in this table, so a case added in the
    // middle shifts those after it. A password of two quotes becomes six: each is doubled and a
    // pair encloses them. An empty password stays unquoted.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"abc", "1,abc\r\n"},
        {"", "2,\r\n"},
        {"a\"b", "3,\"a\"\"b\"\r\n"},
        {"a,b", "4,\"a,b\"\r\n"},
        {"\"\"", "5,\"\"\"\"\"\"\r\n"},
        {"line\r\nend", "6,\"line\r\nend\"\r\n"},
        // Blanks, semicolons, apostrophes and UTF-8 stand as they are.
        {" x;'\xC3\xA4 ", "7, x;'\xC3\xA4 \r\n"},
    };
    std::vector<std::string> passwords;
    std::string expected = "\"Sr No\",\"Password\"\r\n";
    for (const auto& [password, row] : rows) {
        passwords.push_back(password);
        expected += row;
    }
    EXPECT_EQ(BuildCsvFileText(passwords), expected);
    EXPECT_EQ(BuildCsvFileText({}), "\"Sr No\",\"Password\"\r\n");
}

TEST(CsvExportTest, SavedFileIsTheTextWithOwnerOnlyPermissions) {
    test::TempFolder folder;
    const std::string path = folder.File("list.csv");
    test::WriteBytes(path, "previous");
    ::chmod(path.c_str(), 0644);
    const std::vector<std::string> passwords{"o,ne", "two"};
    SavePasswordCsvFile(path, passwords);
    // Spelled out instead of built with BuildCsvFileText, so the saved bytes are checked
    // independently of the builder.
    EXPECT_EQ(test::ReadBytes(path), "\"Sr No\",\"Password\"\r\n1,\"o,ne\"\r\n2,two\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_THROW(SavePasswordCsvFile(folder.File("missing/list.csv"), passwords), FileCreateError);
}

} // namespace
} // namespace zorvane
