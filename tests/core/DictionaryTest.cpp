#include "core/DictionaryFile.h"
#include "core/DictionaryLock.h"
#include "core/Errors.h"
#include "core/HiddenCodePoints.h"
#include "core/Paths.h"
#include "core/TextEncoding.h"
#include "core/WordEdits.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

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
    bool whole = true; // every byte was read
};

class ParseWordsTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseWordsTest, FollowsTheReadingRules) {
    const ParsedWords parsed = ParseDictionaryText(GetParam().bytes);
    EXPECT_EQ(parsed.words, GetParam().words);
    EXPECT_EQ(parsed.whole, GetParam().whole);
}

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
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
        ParseCase{
            "NulEndsTheText", std::string("keep\r\nlast\0gone\r\n", 17), {"keep", "last"}, false},
        ParseCase{"NulAtTheEndIsStillUnread", std::string("a\r\n\0", 4), {"a"}, false},
        ParseCase{"Empty", "", {}}, ParseCase{"Utf8", "caf\xC3\xA9\r\n", {"caf\xC3\xA9"}},
        ParseCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFword\r\n", {"word"}},
        // Not UTF-8: read as Windows-1252, so nothing is lost.
        ParseCase{"Windows1252", "caf\xE9\r\n\x80uro\r\n", {"caf\xC3\xA9", "\xE2\x82\xACuro"}},
        // Each line is decided on its own: UTF-8 lines stay as they are.
        ParseCase{"MixedPerLine",
                  "caf\xC3\xA9\r\ncaf\xE9\r\n\xE2\x82\xAC\r\n\x80\r\n",
                  {"caf\xC3\xA9", "caf\xC3\xA9", "\xE2\x82\xAC", "\xE2\x82\xAC"}},
        // A UTF-16 byte-order mark: the words are decoded, "é" and the
        // surrogate pair of U+1F600 included.
        ParseCase{"Utf16LittleEndian",
                  Bytes({0xFF, 0xFE, 'a', 0, 0xE9, 0, '\r', 0, '\n', 0, 0x3D, 0xD8, 0x00, 0xDE}),
                  {"a\xC3\xA9", "\xF0\x9F\x98\x80"}},
        ParseCase{"Utf16BigEndian",
                  Bytes({0xFE, 0xFF, 0, 'o', 0, 'k', 0, '\n', 0x20, 0xAC}),
                  {"ok", "\xE2\x82\xAC"}},
        // What cannot be decoded, and what follows it, is left unread.
        ParseCase{"Utf16NulEndsTheText",
                  Bytes({0xFF, 0xFE, 'a', 0, '\n', 0, 0, 0, 'b', 0}),
                  {"a"},
                  false},
        ParseCase{"Utf16LoneSurrogate",
                  Bytes({0xFF, 0xFE, 'a', 0, '\n', 0, 'b', 0, 0x00, 0xDC, 'c', 0}),
                  {"a", "b"},
                  false},
        ParseCase{"Utf16OddLastByte", Bytes({0xFE, 0xFF, 0, 'a', 0}), {"a"}, false},
        ParseCase{"Utf16OnlyTheMark", Bytes({0xFF, 0xFE}), {}}),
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

// A UTF-16 file as many Windows editors save it keeps its words and is
// written back as UTF-8.
TEST(DictionaryFileTest, Utf16FileIsSavedBackAsUtf8) {
    TempFolder folder;
    const std::string path = folder.File("words.dic");
    WriteBytes(path,
               Bytes({0xFF, 0xFE, 'k', 0, 'i', 0, '\r', 0, '\n', 0, 0xE9, 0, '\r', 0, '\n', 0}));
    const std::optional<WordList> words = LoadWords(path);
    ASSERT_TRUE(words.has_value());
    SaveWords(path, *words);
    EXPECT_EQ(ReadBytes(path), "ki\r\n\xC3\xA9\r\n");
}

// No file larger than the program reads is written: CR LF and UTF-8 both
// make a file grow, so the size counts the file as it would be written.
TEST(DictionaryFileTest, NoFileLargerThanTheReadLimitIsWritten) {
    TempFolder folder;
    const std::string path = folder.File("words.dic");
    WriteBytes(path, "old\r\n");
    // Words of 1022 bytes, 1024 with their ending: exactly the limit, then one byte more.
    const std::string word(1022, 'w');
    WordList words;
    while (DictionaryFileBytes(words) < kMaxDictionaryFileBytes) {
        words.push_back(word);
    }
    ASSERT_EQ(DictionaryFileBytes(words), kMaxDictionaryFileBytes);
    EXPECT_EQ(DictionaryFileBytesWith(words, "x"), kMaxDictionaryFileBytes + 3);
    EXPECT_EQ(CheckNewWord(words, "x").result, AddWordResult::TooLarge);

    words.erase(words.size() - 1);
    words.push_back(std::string(1023, 'w'));
    try {
        SaveWords(path, words);
        FAIL() << "expected the save to be refused";
    } catch (const DictionaryTooLargeError& error) {
        EXPECT_EQ(error.LimitBytes(), kMaxDictionaryFileBytes);
    }
    EXPECT_EQ(ReadBytes(path), "old\r\n") << "the old file is kept";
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
    EXPECT_THAT(UserDataFolder().value_or(""), StartsWith("/"));

    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

namespace fs = std::filesystem;

// Sets a variable of the environment for a scope, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* previous = std::getenv(name)) {
            previous_ = previous;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// Whose dictionary beside the program may supply the words. The user here is
// the ordinary user the test acts as; "another" is a user of no name.
enum class Owner { User, Root, Another };

uid_t UidOf(Owner owner) {
    switch (owner) {
    case Owner::User:
        return test::kNobody;
    case Owner::Root:
        return 0;
    case Owner::Another:
        break;
    }
    return 54321;
}

struct BesideCase {
    std::string name;
    Owner folderOwner;
    mode_t folderMode;
    Owner fileOwner;
    mode_t fileMode;
    bool link; // the dictionary beside the program is a link to a file of the user's
    bool used;
};

std::vector<BesideCase> BesideCases() {
    const std::vector<std::pair<Owner, std::string>> owners{
        {Owner::User, "User"}, {Owner::Root, "Root"}, {Owner::Another, "AnotherUser"}};
    const std::vector<mode_t> modes{0755, 0775, 0777, 01777};
    std::vector<BesideCase> cases;
    for (const auto& [owner, ownerName] : owners) {
        for (const mode_t mode : modes) {
            char modeName[8];
            std::snprintf(modeName, sizeof modeName, "%04o", mode);
            cases.push_back({ownerName + "In" + modeName, owner, mode, owner, 0644, false,
                             owner != Owner::Another && mode == 0755});
        }
    }
    cases.push_back({"AnotherUsersFileInTheUsersFolder", Owner::User, 0755, Owner::Another, 0644,
                     false, false});
    cases.push_back(
        {"RootsFileInTheUsersFolder", Owner::User, 0755, Owner::Root, 0644, false, true});
    cases.push_back({"FileWritableByTheGroup", Owner::User, 0755, Owner::User, 0664, false, false});
    cases.push_back(
        {"StickyFolderOpenToNoOne", Owner::User, 01755, Owner::User, 0644, false, false});
    cases.push_back({"Link", Owner::User, 0755, Owner::User, 0644, true, false});
    return cases;
}

class DictionaryBesideProgramTest : public ::testing::TestWithParam<BesideCase> {};

// The table needs root to give the folder and the file their owners.
TEST_P(DictionaryBesideProgramTest, UsedOnlyWhenNoOneElseCanChangeIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make files of other users";
    }
    const BesideCase& c = GetParam();
    TempFolder base;
    fs::permissions(base.Path(), fs::perms(0755));
    const fs::path folder = base.Path() / "program";
    fs::create_directory(folder);
    const fs::path dictionary = folder / "zorvane.dic";
    const fs::path file = c.link ? base.Path() / "words.dic" : dictionary;
    WriteBytes(file, "fig\r\n");
    ASSERT_EQ(::chown(file.c_str(), UidOf(c.fileOwner), UidOf(c.fileOwner)), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
    if (c.link) {
        fs::create_symlink(file, dictionary);
        ASSERT_EQ(::lchown(dictionary.c_str(), UidOf(c.fileOwner), UidOf(c.fileOwner)), 0);
    }
    ASSERT_EQ(::chown(folder.c_str(), UidOf(c.folderOwner), UidOf(c.folderOwner)), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    const std::string data = base.File("data");
    const ScopedEnvironment dataHome("XDG_DATA_HOME", data);

    const test::OrdinaryUser user;
    EXPECT_EQ(DictionaryLocation((folder / "zorvane").string()),
              c.used ? dictionary.string() : data + "/zorvane/zorvane.dic");
}

INSTANTIATE_TEST_SUITE_P(Table, DictionaryBesideProgramTest, ::testing::ValuesIn(BesideCases()),
                         [](const auto& info) { return info.param.name; });

// Held by one copy at a time; the other gives up once the wait is over.
TEST(DictionaryLockTest, OneHolderAtATimeAndTheOtherGivesUpAfterTheWait) {
    TempFolder folder;
    const std::string path = folder.File("new/zorvane.dic"); // its folder not made yet
    {
        const std::optional<DictionaryLock> held = LockDictionary(path);
        ASSERT_TRUE(held);
        struct stat info {};
        ASSERT_EQ(::lstat(DictionaryLockPath(path).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        ASSERT_EQ(::stat(folder.File("new").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        EXPECT_THROW(LockDictionary(path, std::chrono::milliseconds(50)), DictionaryBusyError);
    }
    EXPECT_TRUE(LockDictionary(path, std::chrono::milliseconds(0)));
}

// Where no copy may make a file there is no lock to take, and the save that
// asked for it goes on to fail with the folder's own reason; another user's
// lock file is none of the user's.
TEST(DictionaryLockTest, NoneInAFolderThatTakesNoFileOrWhereTheFileIsAnotherUsers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as a user the folder is closed to";
    }
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms(0755));
    const std::string path = folder.File("zorvane.dic");
    {
        const test::OrdinaryUser user;
        EXPECT_FALSE(LockDictionary(path));
        EXPECT_FALSE(fs::exists(DictionaryLockPath(path)));
    }
    // Another user's lock file, in a folder open to all, held by its maker:
    // no wait, and no lock of the user's either.
    fs::permissions(folder.Path(), fs::perms(01777));
    WriteBytes(DictionaryLockPath(path), "");
    fs::permissions(DictionaryLockPath(path), fs::perms(0644));
    const std::optional<DictionaryLock> othersLock = LockDictionary(path);
    ASSERT_TRUE(othersLock);
    const test::OrdinaryUser user;
    EXPECT_FALSE(LockDictionary(path, std::chrono::milliseconds(0)));
}

// A link planted at the lock file's name would have the lock file made, or
// locked, wherever its maker chose.
TEST(DictionaryLockTest, NeverFollowsALinkAtTheLockFilesName) {
    TempFolder folder;
    const std::string path = folder.File("zorvane.dic");
    ASSERT_EQ(::symlink(folder.File("elsewhere").c_str(), DictionaryLockPath(path).c_str()), 0);
    EXPECT_THROW(LockDictionary(path), FileCreateError);
    EXPECT_FALSE(fs::exists(folder.File("elsewhere")));
}

struct AddCase {
    const char* name;
    WordList before;
    std::string typed;
    AddWordResult result;
    WordList after;
};

class AddWordTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddWordTest, TrimsAndRefusesEmptyDuplicateOrHiddenWords) {
    const AddCase& c = GetParam();
    WordList words = c.before;
    const AddWordOutcome outcome = CheckNewWord(words, c.typed);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(words, c.before); // the check alone changes nothing
    if (outcome.result == AddWordResult::Added) {
        words.push_back(outcome.word);
    }
    EXPECT_EQ(words, c.after);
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
            "StoredBlanksNotTrimmed", {" word"}, "word", AddWordResult::Added, {" word", "word"}},
        // Words that show something else than they hold are refused.
        AddCase{"Escape", {}, "red\x1B[0m", AddWordResult::HiddenCharacters, {}},
        AddCase{"Bell",
                {"a"},
                "ding\x07"
                "dong",
                AddWordResult::HiddenCharacters,
                {"a"}},
        AddCase{
            "RightToLeftOverride", {}, "abc\xE2\x80\xAEtxt", AddWordResult::HiddenCharacters, {}},
        AddCase{"Isolate", {}, "\xE2\x81\xA6x\xE2\x81\xA9y", AddWordResult::HiddenCharacters, {}},
        AddCase{"ZeroWidthSpace",
                {},
                "pass\xE2\x80\x8B"
                "word",
                AddWordResult::HiddenCharacters,
                {}},
        AddCase{
            "ZeroWidthNoBreakSpace", {}, "\xEF\xBB\xBFword", AddWordResult::HiddenCharacters, {}},
        AddCase{"C1Control",
                {},
                "a\xC2\x85"
                "b",
                AddWordResult::HiddenCharacters,
                {}},
        // Visible letters of any script, and plain blanks, are fine.
        AddCase{"VisibleScripts",
                {},
                "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE6\x97\xA5",
                AddWordResult::Added,
                {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE6\x97\xA5"}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Utf8(char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        return {byte(c)};
    }
    if (c < 0x800) {
        return {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
    }
    if (c < 0x10000) {
        return {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
    }
    return {byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)),
            byte(0x80 | (c & 0x3F))};
}

std::string CodeOf(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "<U+%04X>", static_cast<unsigned>(c));
    return name;
}

// Characters that show as nothing, as a plain blank or not at all as
// themselves: refused inside a word and at its end (trimming takes ASCII
// alone), and shown by their codes.
TEST(HiddenCharactersTest, DefaultIgnorablesAndEverySpaceButTheBlankAreHidden) {
    const char32_t hidden[] = {
        0xFE0F,  // variation selector 16, the emoji presentation
        0xE0100, // variation selector 17
        0x180B,  // Mongolian free variation selector
        0x17B4,  // Khmer inherent vowel
        0x115F,  // Hangul choseong filler
        0x3164,  // Hangul filler
        0xFFA0,  // halfwidth Hangul filler
        0x1D173, // musical symbol begin beam
        0x00A0,  // no-break space
        0x3000,  // ideographic space
        0x2065,  // unassigned, yet ignorable by default
        0xFFFB,  // interlinear annotation terminator, a format character
        0x0009,  // tab
        0x009B,  // C1 control sequence introducer
        0x202E,  // right-to-left override
    };
    for (const char32_t c : hidden) {
        const std::string inside = "pass" + Utf8(c) + "word";
        EXPECT_TRUE(HasHiddenCharacters(inside)) << CodeOf(c);
        EXPECT_EQ(CheckNewWord({}, inside).result, AddWordResult::HiddenCharacters) << CodeOf(c);
        if (c >= 0x80) { // beyond the ASCII controls that trimming takes
            EXPECT_EQ(CheckNewWord({}, "word" + Utf8(c)).result, AddWordResult::HiddenCharacters)
                << CodeOf(c);
        }
        EXPECT_EQ(WithHiddenCharactersShown(inside), "pass" + CodeOf(c) + "word");
    }
}

TEST(HiddenCharactersTest, LettersOfEveryScriptAndPlainEmojiAreAccepted) {
    const char32_t visible[] = {
        0x00E9,  // é
        0x00DF,  // ß
        0x0436,  // Cyrillic zhe
        0x05E9,  // Hebrew shin
        0x0600,  // Arabic number sign, which shows
        0x1100,  // Hangul choseong kiyeok, beside the filler
        0x4E2D,  // CJK
        0xAC00,  // Hangul syllable
        0x2764,  // heart, without a variation selector
        0x1F600, // grinning face
        0x1F1E9, // regional indicator D
    };
    for (const char32_t c : visible) {
        const std::string word = "a" + Utf8(c) + "b c";
        EXPECT_FALSE(HasHiddenCharacters(word)) << CodeOf(c);
        EXPECT_EQ(CheckNewWord({}, word).result, AddWordResult::Added) << CodeOf(c);
        EXPECT_EQ(WithHiddenCharactersShown(word), word);
    }
}

// The table made from the Unicode data must be sorted and apart for the
// binary search; each range's ends are hidden and the code points just
// outside it are not.
TEST(HiddenCharactersTest, EveryRangeOfTheTableIsFoundToItsEnds) {
    const CodePointRange* previous = nullptr;
    for (const CodePointRange& range : kHiddenCodePoints) {
        ASSERT_LE(range.first, range.last);
        if (previous != nullptr) {
            ASSERT_GT(range.first, previous->last + 1) << CodeOf(range.first);
        }
        previous = &range;
        EXPECT_TRUE(HasHiddenCharacters(Utf8(range.first))) << CodeOf(range.first);
        EXPECT_TRUE(HasHiddenCharacters(Utf8(range.last))) << CodeOf(range.last);
        if (range.first > 0) {
            EXPECT_FALSE(HasHiddenCharacters(Utf8(range.first - 1))) << CodeOf(range.first - 1);
        }
        EXPECT_FALSE(HasHiddenCharacters(Utf8(range.last + 1))) << CodeOf(range.last + 1);
    }
    EXPECT_FALSE(HasHiddenCharacters(" ")); // the one space that shows as what it is
}

TEST(HiddenCharactersTest, BlankAndHiddenWordsAreKeptOutOfTheWordsToDrawFrom) {
    WordList words{"kiwi", "a\x07", "", "lime", "   ", "\xE2\x80\x8B", " x ", "\t"};
    const UndrawableWords removed = RemoveUndrawableWords(words);
    EXPECT_EQ(removed.blank, 2U);
    EXPECT_EQ(removed.hidden, 3U); // a tab is a control, not a blank
    EXPECT_EQ(words, (WordList{"kiwi", "lime", " x "}));
    EXPECT_EQ(RemoveUndrawableWords(words).Total(), 0U);
}

// Records an edit as the manager does, counting the word's copies in words.
void RecordEdit(WordEditLog& log, const WordList& words, std::string_view word, int change) {
    const auto& entries = log.Entries();
    const bool known =
        std::any_of(entries.begin(), entries.end(),
                    [&](const WordEditLog::Entry& entry) { return entry.word == word; });
    const auto copies = static_cast<std::size_t>(std::count(words.begin(), words.end(), word));
    log.Record(word, known ? 0 : copies, change);
}

// One edit of the manager: a word added (+), removed (-) or renamed (old>new).
using Edit = std::string;

// The manager's list as read, then its edits recorded as the manager records them.
void ApplyEdits(WordList& words, WordEditLog& log, const std::vector<Edit>& edits) {
    const auto remove = [&](std::string_view word) {
        RecordEdit(log, words, word, -1);
        const auto at = std::find(words.begin(), words.end(), word);
        ASSERT_NE(at, words.end()) << "fixture removes a word it does not hold";
        words.erase(at.Index());
    };
    for (const Edit& edit : edits) {
        if (const std::size_t arrow = edit.find('>'); arrow != std::string::npos) {
            const std::string from = edit.substr(0, arrow);
            const std::string to = edit.substr(arrow + 1);
            RecordEdit(log, words, from, -1);
            RecordEdit(log, words, to, +1);
            words.erase(std::find(words.begin(), words.end(), from).Index());
            words.push_back(to);
        } else if (edit[0] == '+') {
            RecordEdit(log, words, edit.substr(1), +1);
            words.push_back(edit.substr(1));
        } else {
            remove(edit.substr(1));
        }
    }
}

struct MergeCase {
    const char* name;
    WordList asRead;         // the file when the manager read it
    std::vector<Edit> edits; // the manager's edits since
    WordList onDisk;         // the file now
    WordList merged;         // what the file should hold
};

class MergeWordEditsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeWordEditsTest, KeepsEveryAddedWordAndEveryRemoval) {
    const MergeCase& c = GetParam();
    WordList words = c.asRead;
    WordEditLog log;
    ApplyEdits(words, log, c.edits);
    EXPECT_EQ(MergeWordEdits(log, c.onDisk), c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeWordEditsTest,
    ::testing::Values(
        // Two copies of the program, each adding a word.
        MergeCase{"BothAdded", {"fig"}, {"+alpha"}, {"fig", "beta"}, {"fig", "beta", "alpha"}},
        MergeCase{"NoEditsTakeTheFile", {"fig"}, {}, {"fig", "beta"}, {"fig", "beta"}},
        MergeCase{"BothAddedTheSameWordOnce", {}, {"+alpha"}, {"alpha"}, {"alpha"}},
        // Words are compared as the manager compares them, ASCII case ignored.
        MergeCase{"AddedHereInAnotherCaseThere",
                  {"fig"},
                  {"+zebra", "+Kiwi"},
                  {"fig", "Zebra", "kiwi"},
                  {"fig", "Zebra", "kiwi"}},
        MergeCase{"RenamedToAnotherCaseHere",
                  {"fig", "zebra"},
                  {"zebra>Zebra"},
                  {"zebra", "fig", "pear"},
                  {"fig", "pear", "Zebra"}},
        MergeCase{"RemovedHereStaysRemoved",
                  {"fig", "kiwi"},
                  {"-kiwi"},
                  {"fig", "kiwi", "beta"},
                  {"fig", "beta"}},
        MergeCase{"RemovedThereStaysRemoved", {"fig", "kiwi"}, {"+lime"}, {"fig"}, {"fig", "lime"}},
        MergeCase{"RemovedOnBothSides", {"fig", "kiwi"}, {"-kiwi"}, {"fig"}, {"fig"}},
        MergeCase{"AddedHereRemovedThere", {"fig"}, {"+kiwi"}, {}, {"kiwi"}},
        MergeCase{"AddedThenRemovedIsNoEdit",
                  {"fig"},
                  {"+kiwi", "-kiwi"},
                  {"fig", "kiwi"},
                  {"fig", "kiwi"}},
        // A rename is a removal and an addition.
        MergeCase{"RenamedHere",
                  {"fig", "kiwi"},
                  {"kiwi>lime"},
                  {"kiwi", "fig", "pear"},
                  {"fig", "pear", "lime"}},
        // Hand-edited duplicates: only the copy removed goes.
        MergeCase{"OneOfTwinsRemoved", {"x", "x"}, {"-x"}, {"x", "x", "y"}, {"x", "y"}},
        MergeCase{"RenamedOntoAPresentWordKeepsBoth", {"a", "b"}, {"a>b"}, {"a", "b"}, {"b", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ImportCase {
    const char* name;
    WordList words; // the dictionary
    WordList lines; // the file's lines
    WordList added;
    std::size_t skipped;
};

class NewWordsFromTest : public ::testing::TestWithParam<ImportCase> {};

TEST_P(NewWordsFromTest, TakesWhatTypingWouldAddLineByLine) {
    const ImportCase& c = GetParam();
    const WordImport import = NewWordsFrom(c.words, c.lines);
    EXPECT_EQ(import.added, c.added);
    EXPECT_EQ(import.skipped, c.skipped);

    // Typing the lines one after another decides the same.
    WordList typed = c.words;
    std::size_t refused = 0;
    for (const std::string_view line : c.lines) {
        const AddWordOutcome outcome = CheckNewWord(typed, line);
        if (outcome.result == AddWordResult::Added) {
            typed.push_back(outcome.word);
        }
        refused +=
            outcome.result != AddWordResult::Added && outcome.result != AddWordResult::EmptyWord;
    }
    EXPECT_EQ(refused, c.skipped);
    EXPECT_TRUE(std::equal(typed.begin() + static_cast<std::ptrdiff_t>(c.words.size()), typed.end(),
                           c.added.begin(), c.added.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewWordsFromTest,
    ::testing::Values(
        ImportCase{"EmptyFile", {"fig"}, {}, {}, 0},
        ImportCase{
            "TrimmedInFileOrder", {}, {" pear ", "\tapple\r", "fig"}, {"pear", "apple", "fig"}, 0},
        ImportCase{"BlankLinesNotCounted", {}, {"", "  ", "kiwi", "\t"}, {"kiwi"}, 0},
        ImportCase{
            "PresentIgnoringAsciiCase", {"Kiwi", "lime"}, {"KIWI", "plum", "lime "}, {"plum"}, 2},
        ImportCase{"RepeatedInTheFile", {}, {"plum", "Plum", " plum", "fig"}, {"plum", "fig"}, 2},
        // Only ASCII letters fold, as when typed: É and é are two words.
        ImportCase{"NonAsciiCaseDiffers", {"\xC3\xA9"}, {"\xC3\x89"}, {"\xC3\x89"}, 0},
        // The list's words are compared as stored, untrimmed.
        ImportCase{"StoredBlanksNotTrimmed", {" word"}, {"word"}, {"word"}, 0},
        ImportCase{"HiddenCharacters",
                   {},
                   {"abc\xE2\x80\xAEtxt", "red\x1B[0m", "pass\xE2\x80\x8Bword", "ok"},
                   {"ok"},
                   3},
        // A refused word does not keep a later clean copy out.
        ImportCase{"HiddenThenClean", {}, {"a\xE2\x80\x8B", "a"}, {"a"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewWordsFromTest, WordsPastTheFileLimitAreSkippedAndShorterOnesStillFit) {
    // One long word leaves room for 8 more bytes: "abc" and its CR LF take 5.
    const WordList words{std::string(kMaxDictionaryFileBytes - 10, 'w')};
    ASSERT_EQ(DictionaryFileBytes(words), kMaxDictionaryFileBytes - 8);
    const WordImport import = NewWordsFrom(words, {"abc", "abcdefg", "x", "y"});
    EXPECT_EQ(import.added, (WordList{"abc", "x"}));
    EXPECT_EQ(import.skipped, 2U);
}

TEST(ReadWordLinesTest, MissingFileCannotBeOpened) {
    TempFolder folder;
    EXPECT_THROW(ReadWordLines(folder.File("gone.txt")), FileOpenError);
    WriteBytes(folder.File("words.txt"), "a\r\nb\n");
    EXPECT_THAT(ReadWordLines(folder.File("words.txt")).words, ElementsAre("a", "b"));
    EXPECT_TRUE(ReadWordLines(folder.File("words.txt")).whole);
    WriteBytes(folder.File("cut.txt"), std::string("a\nb\0c\n", 7));
    const ParsedWords cut = ReadWordLines(folder.File("cut.txt"));
    EXPECT_THAT(cut.words, ElementsAre("a", "b"));
    EXPECT_FALSE(cut.whole);
}

// Many words recorded at once leave the log as one record a word would.
TEST(WordEditLogTest, RecordingAddedWordsAtOnceEqualsOneByOne) {
    const WordList asRead{"fig", "kiwi", "lime"};
    const WordList added{"kiwi", "pear", "plum"};
    WordList words = asRead;
    WordEditLog oneByOne;
    WordEditLog atOnce;
    for (WordEditLog* log : {&oneByOne, &atOnce}) {
        RecordEdit(*log, words, "kiwi", -1);
        RecordEdit(*log, words, "lime", -1);
    }
    words = WordList{"fig"};
    for (const std::string_view word : added) {
        RecordEdit(oneByOne, words, word, +1);
        words.push_back(word);
    }
    atOnce.RecordAdded(added);

    const auto asTuples = [](const WordEditLog& log) {
        std::vector<std::tuple<std::string, std::size_t, std::size_t>> tuples;
        for (const WordEditLog::Entry& entry : log.Entries()) {
            tuples.emplace_back(entry.word, entry.asRead, entry.now);
        }
        std::sort(tuples.begin(), tuples.end());
        return tuples;
    };
    EXPECT_EQ(asTuples(atOnce), asTuples(oneByOne));
    // Another copy of the program added "pear" meanwhile: it is there once.
    EXPECT_EQ(MergeWordEdits(atOnce, {"fig", "kiwi", "lime", "pear"}),
              (WordList{"fig", "kiwi", "pear", "plum"}));
}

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

namespace zorvane {
namespace {

// The reading rules, one line at a time, as plainly as they can be written.
WordList LineByLine(std::string_view text) {
    WordList words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        words.push_back(DecodeLine(text.substr(start, end - start)));
        if (end == text.size()) {
            break;
        }
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return words;
}

struct LongTextCase {
    const char* name;
    std::string text;
};

// Random lines of letters, blanks and every kind of ending, over several of
// the parse's blocks; where accented is set, the third quarter has
// Windows-1252 letters, so some blocks are read line by line and the others whole.
std::string RandomLines(unsigned seed, bool accented) {
    std::mt19937 random(seed);
    const std::string plain = "ab \r\n\r\n";
    std::string text;
    const std::size_t size = 3 * kReadStepBytes + 12'345;
    while (text.size() < size) {
        const bool inAccents = accented && text.size() > size / 2 && text.size() < 3 * size / 4;
        text += inAccents && random() % 8 == 0 ? '\xE9' : plain[random() % plain.size()];
    }
    return text;
}

// A CR LF cut by a block's first possible end, and one by the end of the next.
std::string CrLfAcrossBlockEnds() {
    std::string text(kReadStepBytes - 1, 'x');
    text += "\r\n";
    text += std::string(kReadStepBytes - 3, 'y');
    text += "\r\nlast";
    return text;
}

class LongTextTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongTextTest, ReadsAsLineByLine) {
    const std::string& text = GetParam().text;
    const ParsedWords parsed = ParseDictionaryText(text);
    const WordList expected = LineByLine(text);
    ASSERT_EQ(parsed.words.size(), expected.size());
    EXPECT_TRUE(parsed.words == expected);
    EXPECT_TRUE(parsed.whole);

    // The endings counted eight bytes a step, which size the list, one by one.
    const auto crs = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    const auto lfs = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t crLfs = 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        crLfs += static_cast<std::size_t>(text[at - 1] == '\r' && text[at] == '\n');
    }
    const LineEndCounts ends = CountLineEnds(text);
    EXPECT_EQ(ends.lines, crs + lfs - crLfs);
    EXPECT_EQ(ends.bytes, crs + lfs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongTextTest,
    ::testing::Values(LongTextCase{"Ascii", RandomLines(1, false)},
                      LongTextCase{"AsciiAgain", RandomLines(2, false)},
                      LongTextCase{"SomeBlocksWindows1252", RandomLines(3, true)},
                      LongTextCase{"CrLfAcrossBlockEnds", CrLfAcrossBlockEnds()},
                      LongTextCase{"OneLongLine", std::string(2 * kReadStepBytes + 7, 'z')}),
    [](const auto& info) { return std::string(info.param.name); });

struct FileBlockCase {
    const char* name;
    std::string bytes;
};

// Where the file's blocks end, with what comes before and after.
std::string AcrossBlockEnd(std::string_view before, std::string_view after) {
    std::string text(kFileBlockBytes - before.size(), 'w');
    return text.append(before).append(after);
}

// A UTF-16 text of many lines with a surrogate pair split by the first block's end.
std::string Utf16AcrossBlockEnd() {
    std::string text = Bytes({0xFF, 0xFE});
    while (text.size() < kFileBlockBytes - 2) {
        text += Bytes({'a', 0, '\n', 0});
    }
    return text + Bytes({0x3D, 0xD8, 0x00, 0xDE, '\r', 0, '\n', 0, 'z', 0});
}

class FileBlocksTest : public ::testing::TestWithParam<FileBlockCase> {};

// Read from a file a block at a time, the words are those of the bytes
// parsed whole, whatever the blocks cut.
TEST_P(FileBlocksTest, ReadsAsTheWholeText) {
    const TempFolder temp;
    const std::string path = temp.File("words.dic");
    const std::string& bytes = GetParam().bytes;
    WriteBytes(path, bytes);
    const std::optional<DictionaryRead> read = ReadDictionary(path);
    ASSERT_TRUE(read.has_value());
    const ParsedWords expected = ParseDictionaryText(bytes);
    ASSERT_EQ(read->parsed.words.size(), expected.words.size());
    EXPECT_TRUE(read->parsed.words == expected.words);
    EXPECT_EQ(read->parsed.whole, expected.whole);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileBlocksTest,
    ::testing::Values(
        FileBlockCase{"CrLfCut", AcrossBlockEnd("\r", "\nnext\r\nlast")},
        FileBlockCase{"LoneCrAtTheEnd", AcrossBlockEnd("\r", "next")},
        FileBlockCase{"Utf8SequenceCut", AcrossBlockEnd("\ncaf\xC3", "\xA9\r\nok\r\n")},
        FileBlockCase{"Windows1252AfterTheCut", AcrossBlockEnd("\r\n", "caf\xE9\r\nok")},
        FileBlockCase{"NulInTheSecondBlock",
                      AcrossBlockEnd("\r\n", std::string("kept\r\nlast\0gone\r\n", 17))},
        FileBlockCase{"MarkThenManyBlocks", "\xEF\xBB\xBF" + RandomLines(4, true) +
                                                RandomLines(5, false) + RandomLines(6, false) +
                                                RandomLines(7, false)},
        FileBlockCase{"LineLongerThanTwoBlocks",
                      "a\r\n" + std::string(2 * kFileBlockBytes + 5, 'z') + "\r\nb"},
        FileBlockCase{"Utf16SurrogateCut", Utf16AcrossBlockEnd()}),
    [](const auto& info) { return std::string(info.param.name); });

// A long parse says how far it has come, from the start to near its end, and
// stops when told, handing back no words.
TEST(ReadStepsTest, ParseReportsItsStepsAndStopsWhenTold) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) {
        text += "word" + std::to_string(i) + "\r\n";
    }
    std::vector<std::size_t> steps;
    const ParsedWords parsed = ParseDictionaryText(text, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, text.size());
        steps.push_back(done);
        return true;
    });
    EXPECT_EQ(parsed.words.size(), 100'000U);
    ASSERT_GE(steps.size(), text.size() / kReadStepBytes);
    EXPECT_EQ(steps.front(), 0U);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_GT(steps.back() + kReadStepBytes, text.size());

    int calls = 0;
    EXPECT_THROW(ParseDictionaryText(text, [&](std::size_t, std::size_t) { return ++calls < 2; }),
                 ReadStopped);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace zorvane
