#include "core/WordList.h"
#include "core/Strength.h"
#include "core/WordEdits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Strings(const WordList& words) {
    return {words.begin(), words.end()};
}

// The offsets of every later word move with each edit, so edits at the front,
// the middle and the end are checked against a plain list of strings.
TEST(WordListTest, EditsAgreeWithAPlainListOfStrings) {
    const std::vector<std::string> pool{"", "a", "\xC3\xA9t\xC3\xA9", "longer word", "zz"};
    std::mt19937 random(20240607);
    WordList words;
    std::vector<std::string> expected;
    for (int step = 0; step < 2000; ++step) {
        const std::string& word = pool[random() % pool.size()];
        const std::size_t at = random() % (expected.size() + 1);
        if (random() % 3 != 0 || expected.empty()) {
            words.insert(at, word);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), word);
        } else {
            const std::size_t gone = at % expected.size();
            words.erase(gone);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(gone));
        }
        ASSERT_EQ(Strings(words), expected) << "after step " << step;
    }
    std::size_t bytes = 0;
    for (const std::string& word : expected) {
        bytes += word.size();
    }
    EXPECT_EQ(words.ByteCount(), bytes);
}

// Lines are found eight bytes at a time, so every place a line end can
// take within those eight, and runs of them, are checked against a plain
// split: CR, LF and CR LF end a line, and the last counts without an ending.
TEST(WordListTest, AppendedLinesAgreeWithAPlainSplit) {
    const std::string letters = "ab\r\n\xC3";
    std::mt19937 random(20261218);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 40, 'x');
        for (char& c : text) {
            c = letters[random() % letters.size()];
        }
        std::vector<std::string> expected{"word before"};
        std::string line;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '\r' && text[at] != '\n') {
                line += text[at];
                continue;
            }
            expected.push_back(std::exchange(line, {}));
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
        }
        if (!line.empty()) {
            expected.push_back(line);
        }
        WordList words{"word before"};
        words.AppendLines(text);
        ASSERT_EQ(Strings(words), expected) << "round " << round;
    }
}

TEST(WordListTest, CopiesAreIndependentAndMovesEmptyTheSource) {
    WordList original{"one", "", "three"};
    WordList copy = original;
    copy.push_back("four");
    copy.erase(0);
    EXPECT_THAT(Strings(original), ElementsAre("one", "", "three"));
    EXPECT_THAT(Strings(copy), ElementsAre("", "three", "four"));

    copy = original;
    EXPECT_EQ(copy, original);
    WordList moved = std::move(original);
    EXPECT_THAT(Strings(moved), ElementsAre("one", "", "three"));
    EXPECT_THAT(Strings(original), IsEmpty());

    // Assign copies into the list's own memory, longer and shorter lists alike.
    WordList reused{"a long first word", "x"};
    reused.Assign(original);
    EXPECT_EQ(reused, original);
    reused.Assign(WordList{"b"});
    EXPECT_THAT(Strings(reused), ElementsAre("b"));
    reused.Assign(WordList{"a word far longer than any the list held before"});
    EXPECT_THAT(Strings(reused), ElementsAre("a word far longer than any the list held before"));

    // The same bytes split differently are different lists.
    EXPECT_NE((WordList{"ab", "c"}), (WordList{"a", "bc"}));
    moved.clear();
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(moved.ByteCount(), 0U);
}

struct FiguresCase {
    const char* name;
    WordList words;
    WordListFigures figures;
};

class MeasureWordsTest : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(MeasureWordsTest, CountsLongestAndMostRepeats) {
    const WordListFigures figures = MeasureWords(GetParam().words);
    EXPECT_EQ(figures.count, GetParam().figures.count);
    EXPECT_EQ(figures.longestCharacters, GetParam().figures.longestCharacters);
    EXPECT_EQ(figures.mostRepeats, GetParam().figures.mostRepeats);
    EXPECT_EQ(figures.longestBytes, GetParam().figures.longestBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureWordsTest,
    ::testing::Values(FiguresCase{"Empty", {}, {0, 0, 0, 0}},
                      FiguresCase{"AllDistinct", {"b", "a", "c"}, {3, 1, 1, 1}},
                      // Repeats of two words, apart from each other: the larger run counts.
                      FiguresCase{"ScatteredRepeats", {"b", "a", "b", "c", "a", "b"}, {6, 1, 3, 1}},
                      // Letter case and blanks make different words.
                      FiguresCase{"CaseAndBlanksDiffer", {"a", "A", "a ", "", ""}, {5, 2, 2, 2}},
                      // Characters, not bytes: "été" is three characters and five bytes.
                      FiguresCase{
                          "LongestInCharacters", {"\xC3\xA9t\xC3\xA9", "ab"}, {2, 3, 1, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// What generation draws from: the drawable words.
WordListFigures MeasureDrawable(WordList words) {
    RemoveUndrawableWords(words);
    return MeasureWords(words);
}

// Copies of one word come and go, long and hidden words among them, so the
// longest word, the most repeats and the hidden count all rise and fall; the
// kept figures must match a full measure after every step, and a tally made
// afresh from the list, grouped or not, must match the one kept.
TEST(WordTallyTest, KeptFiguresMatchAFullMeasureAfterRandomAddsAndRemoves) {
    const std::string longWord(70, 'x'); // past the short lengths' table
    const std::vector<std::string> pool{
        "a", "b", "\xC3\xA9t\xC3\xA9", longWord, "tab\there", "", "zz", "A", "  "};
    std::mt19937 random(20261215);
    WordList words;
    WordTally tally;
    for (int step = 0; step < 3000; ++step) {
        const std::size_t at = random() % (words.size() + 1);
        if (random() % 5 < 3 || words.empty()) {
            const std::string& word = pool[random() % pool.size()];
            tally.Added(word,
                        static_cast<std::size_t>(std::count(words.begin(), words.end(), word)));
            words.insert(at, word);
        } else {
            const std::string word(words[at % words.size()]);
            tally.Removed(word,
                          static_cast<std::size_t>(std::count(words.begin(), words.end(), word)));
            words.erase(at % words.size());
        }
        ASSERT_EQ(tally.Figures(), MeasureDrawable(words)) << "after step " << step;
        ASSERT_EQ(tally.HiddenWords(), static_cast<std::size_t>(std::count(
                                           words.begin(), words.end(), std::string("tab\there"))));
        ASSERT_EQ(tally.BlankWords(),
                  static_cast<std::size_t>(std::count_if(words.begin(), words.end(), [](auto word) {
                      return word.empty() || word == "  ";
                  })));
        if (step % 100 == 0) {
            ASSERT_EQ(WordTally(words), tally) << "after step " << step;
            WordList sorted;
            std::vector<std::string> strings(words.begin(), words.end());
            std::sort(strings.begin(), strings.end());
            for (const std::string& word : strings) {
                sorted.push_back(word);
            }
            ASSERT_EQ(WordTally(sorted, true), tally) << "after step " << step;
            const std::atomic<bool> goOn = false;
            ASSERT_EQ(WordTally::OfGroupedWords(sorted, goOn), tally) << "after step " << step;
        }
    }
}

// The tally made beside an order check is given up once that check fails.
TEST(WordTallyTest, GroupedTallyGivesUpWhenStopped) {
    const std::atomic<bool> stop = true;
    EXPECT_FALSE(WordTally::OfGroupedWords(WordList{"a", "a"}, stop).has_value());
}

TEST(WordTallyTest, ManyDifferentWordsCountOnlyTrueRepeats) {
    // Enough words for hashes to share slots: a shared slot must not count.
    WordList words;
    for (int i = 0; i < 200000; ++i) {
        words.push_back(std::to_string(i));
    }
    words.push_back("4711");
    words.push_back("4711");
    words.push_back("99");
    EXPECT_EQ(WordTally(words).Figures(), (WordListFigures{200003, 6, 3, 6}));
    EXPECT_EQ(MeasureWords(words).mostRepeats, 3U);
}

} // namespace
} // namespace zorvane
