#include "core/AtomicFile.h"
#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/WordEdits.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvane {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(DictionaryFilePathTest, ReplacesTheExtensionOfTheFileNameOnly) {
    EXPECT_EQ(DictionaryFilePath("/opt/tools/zorvane.exe"), "/opt/tools/zorvane.dic");
    EXPECT_EQ(DictionaryFilePath("/usr/bin/zorvane"), "/usr/bin/zorvane.dic");
    EXPECT_EQ(DictionaryFilePath("/home/a.b/zorvane"), "/home/a.b/zorvane.dic");
    EXPECT_EQ(DictionaryFilePath("/x/z.tar.gz"), "/x/z.tar.dic");
    EXPECT_EQ(DictionaryFilePath("zorvane"), "zorvane.dic");
}

TEST(FolderOfTest, NamesAFolderThatCanBeOpened) {
    EXPECT_EQ(FolderOf("/home/user/zorvane.dic"), "/home/user");
    EXPECT_EQ(FolderOf("/zorvane.dic"), "/");
    EXPECT_EQ(FolderOf("zorvane.dic"), ".");
    EXPECT_EQ(FolderOf("data/zorvane.dic"), "data");
}

struct ParseCase {
    const char* name;
    std::string bytes;
    WordList words;
};

class ParseWordsTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseWordsTest, FollowsTheReadingRules) {
    EXPECT_EQ(ParseWords(GetParam().bytes), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWordsTest,
    ::testing::Values(
        ParseCase{"CrLf", "zebra\r\napple\r\n", {"zebra", "apple"}},
        ParseCase{"LoneCrAndLf", "a\rb\nc", {"a", "b", "c"}},
        ParseCase{"LfCrIsTwoEndings", "a\n\rb", {"a", "", "b"}},
        ParseCase{"NoFinalEnding", "one\r\ntwo", {"one", "two"}},
        ParseCase{"OnlyCrLf", "\r\n", {""}},
        ParseCase{"EmptyLinesKept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        ParseCase{"BlanksBelongToTheWord", "  pad \r\n", {"  pad "}},
        ParseCase{"DuplicatesKept", "x\r\nx\r\nX\r\n", {"x", "x", "X"}},
        ParseCase{"NulEndsTheText", std::string("keep\r\nlast\0gone\r\n", 17), {"keep", "last"}},
        ParseCase{"Empty", "", {}}, ParseCase{"Utf8", "caf\xC3\xA9\r\n", {"caf\xC3\xA9"}},
        ParseCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFword\r\n", {"word"}},
        // Not UTF-8: read as Windows-1252, so nothing is lost.
        ParseCase{"Windows1252", "caf\xE9\r\n\x80uro\r\n", {"caf\xC3\xA9", "\xE2\x82\xACuro"}},
        // Each line is decided on its own: UTF-8 lines stay as they are.
        ParseCase{"MixedPerLine",
                  "caf\xC3\xA9\r\ncaf\xE9\r\n\xE2\x82\xAC\r\n\x80\r\n",
                  {"caf\xC3\xA9", "caf\xC3\xA9", "\xE2\x82\xAC", "\xE2\x82\xAC"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryFileTest, SaveWritesCrLfAfterEveryWordAndReadsBack) {
    TempFolder folder;
    const std::string path = folder.File("words.dic");
    SaveWords(path, {"beta", "", " alpha "});
    EXPECT_EQ(ReadBytes(path), "beta\r\n\r\n alpha \r\n");
    EXPECT_EQ(LoadWords(path), (WordList{"beta", "", " alpha "}));

    SaveWords(path, {});
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(LoadWords(path), WordList{});
}

TEST(DictionaryFileTest, SaveIsOwnerOnlyAndCreatesTheDataFolder) {
    TempFolder folder;
    const std::string path = folder.File("data/zorvane/zorvane.dic");
    SaveWords(path, {"secret"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(folder.File("data/zorvane").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(DictionaryFileTest, MissingFileIsAbsentNotAnError) {
    TempFolder folder;
    EXPECT_FALSE(LoadWords(folder.File("none.dic")).has_value());
}

TEST(DictionaryFileTest, FolderInPlaceOfTheFileCannotBeOpenedOrCreated) {
    TempFolder folder;
    const std::string path = folder.File("words.dic");
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    try {
        (void)LoadWords(path);
        FAIL() << "expected an open error";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + path + "\". Is a directory");
    }
    EXPECT_THROW(SaveWords(path, {"w"}), FileCreateError);
}

TEST(LoadDictionaryWordsTest, MissingFileKeepsTheHolderAndUnreadableEmptiesIt) {
    TempFolder folder;
    WordList holder{"kept"};
    LoadDictionaryWords(holder, folder.File("none.dic"));
    EXPECT_THAT(holder, ElementsAre("kept"));

    const std::string path = folder.File("words.dic");
    WriteBytes(path, "late\r\nearly\r\n");
    LoadDictionaryWords(holder, path);
    EXPECT_THAT(holder, ElementsAre("late", "early"));

    ASSERT_EQ(::mkdir(folder.File("dir.dic").c_str(), 0700), 0);
    EXPECT_THROW(LoadDictionaryWords(holder, folder.File("dir.dic")), FileOpenError);
    EXPECT_THAT(holder, IsEmpty());
}

TEST(DictionaryLocationTest, PrefersAFileBesideTheProgramElseTheDataFolder) {
    TempFolder folder;
    const std::string program = folder.File("zorvane");
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);

    EXPECT_EQ(DictionaryLocation(program), folder.File("data") + "/zorvane/zorvane.dic");
    WriteBytes(folder.File("zorvane.dic"), "");
    EXPECT_EQ(DictionaryLocation(program), folder.File("zorvane.dic"));

    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_THAT(UserDataFolder(), StartsWith("/"));

    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

struct AddCase {
    const char* name;
    WordList before;
    std::string typed;
    AddWordResult result;
    WordList after;
};

class AddWordTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddWordTest, TrimsAndRefusesEmptyOrDuplicateWords) {
    const AddCase& c = GetParam();
    // The check alone decides the same and changes nothing.
    const AddWordOutcome checked = CheckNewWord(c.before, c.typed);
    EXPECT_EQ(checked.result, c.result);

    WordList words = c.before;
    const AddWordOutcome outcome = AddWord(words, c.typed);
    EXPECT_EQ(outcome.word, checked.word);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(words, c.after);
    if (c.result == AddWordResult::Added) {
        EXPECT_EQ(outcome.word, c.after.back());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddWordTest,
    ::testing::Values(
        AddCase{"TrimsBlanks", {}, "  word  ", AddWordResult::Added, {"word"}},
        AddCase{"TrimsControls", {"a"}, "\t\x01word\r\n", AddWordResult::Added, {"a", "word"}},
        AddCase{"KeepsInnerBlanks", {}, " two words ", AddWordResult::Added, {"two words"}},
        AddCase{"KeepsNonAsciiEdges",
                {},
                "\xC3\xA9t\xC3\xA9",
                AddWordResult::Added,
                {"\xC3\xA9t\xC3\xA9"}},
        AddCase{"OnlyBlanks", {"a"}, "   ", AddWordResult::EmptyWord, {"a"}},
        AddCase{"Nothing", {}, "", AddWordResult::EmptyWord, {}},
        AddCase{"DuplicateInCapitals", {"word"}, "WORD", AddWordResult::Duplicate, {"word"}},
        AddCase{"DuplicateAfterTrim", {"Word"}, " word ", AddWordResult::Duplicate, {"Word"}},
        // Only ASCII letters fold: É and é are different words.
        AddCase{"NonAsciiCaseDiffers",
                {"\xC3\xA9"},
                "\xC3\x89",
                AddWordResult::Added,
                {"\xC3\xA9", "\xC3\x89"}},
        // Stored words are compared as stored, without trimming.
        AddCase{
            "StoredBlanksNotTrimmed", {" word"}, "word", AddWordResult::Added, {" word", "word"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoveWordTest, RemovesTheSelectionAndSelectsTheLastWord) {
    WordList words{"a", "b", "c"};
    EXPECT_EQ(RemoveWord(words, 0), std::optional<std::size_t>(1));
    EXPECT_THAT(words, ElementsAre("b", "c"));

    EXPECT_EQ(RemoveWord(words, std::nullopt), std::nullopt);
    EXPECT_THAT(words, ElementsAre("b", "c"));

    EXPECT_EQ(RemoveWord(words, 1), std::optional<std::size_t>(0));
    EXPECT_EQ(RemoveWord(words, 0), std::nullopt);
    EXPECT_THAT(words, IsEmpty());
    EXPECT_EQ(RemoveWord(words, 0), std::optional<std::size_t>(0));
}

} // namespace
} // namespace zorvane
