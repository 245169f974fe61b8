#include "core/PasswordBlock.h"
#include "core/Generator.h"
#include "core/RepeatCount.h"
#include "tests/support/MappedRange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using test::Mapped;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Strings(PasswordRows rows) {
    return {rows.begin(), rows.end()};
}

bool AllZero(const char* bytes, std::size_t size) {
    return std::all_of(bytes, bytes + size, [](char c) { return c == 0; });
}

// Rows of every size, empty ones included, grown past many pages from an
// empty block without room reserved, so the block moves while it fills.
TEST(PasswordBlockTest, HoldsTheRowsItIsGivenAsItGrows) {
    std::mt19937 random(20261215);
    PasswordBlock block;
    std::vector<std::string> expected;
    for (int row = 0; row < 20000; ++row) {
        std::string text(random() % 130, 'a');
        for (char& c : text) {
            c = static_cast<char>('!' + random() % 90);
        }
        block.push_back(text);
        expected.push_back(text);
    }
    block.push_back("");
    expected.emplace_back();
    EXPECT_EQ(Strings(block), expected);
    EXPECT_EQ(block.size(), expected.size());
    EXPECT_EQ(block[7], expected[7]);
    std::size_t bytes = 0;
    for (const std::string& text : expected) {
        bytes += text.size();
    }
    EXPECT_EQ(block.ByteCount(), bytes);
}

TEST(PasswordBlockTest, CopiesAreIndependentAndMovesEmptyTheSource) {
    PasswordBlock original;
    for (const char* row : {"one", "", "three"}) {
        original.push_back(row);
    }
    PasswordBlock copy(original);
    copy.push_back("four");
    EXPECT_THAT(Strings(original), ElementsAre("one", "", "three"));
    EXPECT_THAT(Strings(copy), ElementsAre("one", "", "three", "four"));

    copy.Append(original);
    EXPECT_THAT(Strings(copy), ElementsAre("one", "", "three", "four", "one", "", "three"));

    PasswordBlock moved(std::move(original));
    EXPECT_THAT(Strings(moved), ElementsAre("one", "", "three"));
    EXPECT_THAT(Strings(original), IsEmpty());
    original = std::move(moved);
    EXPECT_THAT(Strings(original), ElementsAre("one", "", "three"));
    EXPECT_THAT(Strings(moved), IsEmpty());
}

TEST(PasswordBlockTest, ViewsOfSeparateStringsReadAlike) {
    const std::vector<std::string> strings{"x", "", "yz"};
    EXPECT_EQ(Strings(strings), strings);
    EXPECT_THAT(Strings({}), IsEmpty());
}

// Wipe zeroes every byte a row was written to, a row never ended included;
// Clear and the end of the block give the pages back.
TEST(PasswordBlockTest, WipesEveryWrittenByteAndGivesTheMemoryBack) {
    PasswordBlock block;
    block.Reserve(2, 64);
    block.push_back("secret-one");
    char* partial = block.StartRow(20);
    std::fill(partial, partial + 20, 'p'); // a run cut short
    const char* bytes = block.Bytes();
    block.Wipe();
    EXPECT_TRUE(AllZero(bytes, 30));
    ASSERT_TRUE(Mapped(bytes, 30));
    block.Clear();
    EXPECT_FALSE(Mapped(bytes, 30));
    EXPECT_THAT(Strings(block), IsEmpty());

    const char* gone = nullptr;
    {
        PasswordBlock scoped;
        scoped.push_back(std::string(5000, 'q'));
        gone = scoped.Bytes();
    }
    EXPECT_FALSE(Mapped(gone, 5000));
}

// Steps through the draws the same way for every copy, whatever the bounds.
class CountingSource final : public RandomSource {
public:
    explicit CountingSource(std::size_t failAfter = SIZE_MAX) : failAfter_(failAfter) {}

    std::uint32_t DrawUnstocked(std::uint32_t n) override {
        if (draws_++ == failAfter_) {
            throw std::runtime_error("no randomness");
        }
        return n == 0 ? 0 : static_cast<std::uint32_t>((draws_ * 2654435761U) % n);
    }

private:
    std::size_t failAfter_;
    std::size_t draws_ = 0;
};

PasswordOptions RunOf(ContentType type, std::int32_t quantity, std::int32_t length) {
    PasswordOptions options;
    options.contentType = type;
    options.quantity = quantity;
    options.length = length;
    return options;
}

// The block's run writes each row in place, words before or after the
// characters; it must give the very rows the string run gives.
TEST(GenerateIntoTest, GivesTheRowsOfTheStringRun) {
    const WordList words{"apple", "\xC3\xA9t\xC3\xA9", "a-much-longer-word", ""};
    PasswordOptions phrase = RunOf(ContentType::All, 50, 30);
    phrase.useDictionary = true;
    phrase.wordCount = 3;
    phrase.separator = "+=";
    PasswordOptions suffix = phrase;
    suffix.placement = WordPlacement::Suffix;
    PasswordOptions wordOnly = phrase;
    wordOnly.length = 4; // shorter than the words
    for (const PasswordOptions& options :
         {RunOf(ContentType::All, 300, 99), RunOf(ContentType::AlphaSpecial, 7, 1),
          RunOf(ContentType::Numeric, 0, 10), RunOf(ContentType::Alphabets, 5, -3), phrase, suffix,
          wordOnly}) {
        std::vector<std::string> expected;
        CountingSource stringSource;
        Generate(
            options, words,
            [&expected](GeneratedPassword&& password) {
                expected.push_back(std::move(password.text));
            },
            stringSource);
        PasswordBlock block;
        CountingSource blockSource;
        GenerateInto(options, words, block, blockSource);
        EXPECT_EQ(Strings(block), expected) << options.quantity << " x " << options.length;
    }
}

// A draw that fails part-way through a row leaves the finished rows, and
// wiping reaches the part written of the unfinished one.
TEST(GenerateIntoTest, ARunCutShortKeepsItsRowsAndWipesThePartialOne) {
    PasswordBlock block;
    CountingSource source(25);
    EXPECT_THROW(GenerateInto(RunOf(ContentType::Alphabets, 5, 10), {}, block, source),
                 std::runtime_error);
    ASSERT_EQ(block.size(), 2u);
    const char* bytes = block.Bytes();
    EXPECT_FALSE(AllZero(bytes + 20, 5)) << "the partial row was written";
    block.Wipe();
    EXPECT_TRUE(AllZero(bytes, 30));
}

// The count against a plain set, on rows drawn from few values so that
// many repeat, at sizes around the table's growth.
TEST(CountRepeatedRowsTest, AgreesWithASetOfTheRows) {
    std::mt19937 random(7);
    for (const std::size_t rows : {0u, 1u, 2u, 8u, 9u, 1000u, 40000u}) {
        PasswordBlock block;
        std::set<std::string> seen;
        std::size_t repeated = 0;
        for (std::size_t row = 0; row < rows; ++row) {
            const std::string text(random() % 3, static_cast<char>('a' + random() % 20));
            const std::string twice = text + std::to_string(random() % (rows / 2 + 1));
            block.push_back(twice);
            repeated += seen.insert(twice).second ? 0 : 1;
        }
        EXPECT_EQ(CountRepeatedRows(block), repeated) << rows << " rows";
    }
}

} // namespace
} // namespace zorvane
