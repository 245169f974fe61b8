#include "core/WordList.h"
#include "core/Strength.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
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

} // namespace
} // namespace zorvane
