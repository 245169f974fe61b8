/*
 * Checks the built-in word table for form, order, size and content. The content tests look words
 * up through a binary search, so their answers hold only while the table is sorted, which a test
 * of its own checks. Words that must stay out come from an exclusion file and a short list in the
 * code.
 */
#include "core/BuiltInWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zorvane {
namespace {

bool IsListed(std::string_view word) {
    const auto words = BuiltInWords();
    return std::binary_search(words.begin(), words.end(), word);
}

bool IsPassphraseWord(std::string_view word) {
    return word.size() >= 3 && word.size() <= 9 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> ExcludedWords() {
    // A file that cannot be opened gives an empty list here, not an error; the caller checks the
    // size.
    std::ifstream file(ZORVANE_EXCLUDED_WORDS_FILE);
    std::vector<std::string> words;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#') {
            words.push_back(line);
        }
    }
    return words;
}

TEST(BuiltInWordsTest, EveryWordIsThreeToNineLowerCaseLetters) {
    for (const std::string_view word : BuiltInWords()) {
        EXPECT_TRUE(IsPassphraseWord(word)) << word;
    }
}

TEST(BuiltInWordsTest, WordsAreSortedAndDistinct) {
    const auto words = BuiltInWords();
    // Finds the first neighbours where the left is not less than the right, so a repeated word is
    // caught as well as a misplaced one.
    const auto notAscending =
        std::adjacent_find(words.begin(), words.end(), std::greater_equal<>());
    // The message is evaluated only on failure, so the end iterator is not dereferenced.
    EXPECT_EQ(notAscending, words.end()) << *notAscending;
}

TEST(BuiltInWordsTest, SixWordsGiveAtLeast77Bits) {
    EXPECT_EQ(BuiltInWordCount(), BuiltInWords().size());
    EXPECT_GE(BuiltInWordCount(), 7776U);
    // At 7776 words, log2 is about 12.92, and six draws give about 77.5 bits.
    EXPECT_GE(6.0 * std::log2(static_cast<double>(BuiltInWordCount())), 77.0);
}

TEST(BuiltInWordsTest, NoExcludedWordIsListed) {
    const auto excluded = ExcludedWords();
    // Without this stop, an empty list would pass the loop below unchecked.
    ASSERT_GT(excluded.size(), 100U) << "the exclusion list was not read";
    for (const std::string& word : excluded) {
        EXPECT_FALSE(IsListed(word)) << word;
    }
}

// Each of these is in scowl's lists the table is made from, or beside them,
// and must stay out.
TEST(BuiltInWordsTest, KnownBadWordsAreAbsent) {
    const std::string_view bad[] = {
        "ability's", "abilitys",                   // a possessive, with and without its apostrophe
        "christian", "english",  "monday",         // proper names, listed capitalised
        "etc",       "mph",      "tbsp",           // abbreviations
        "amp",       "hes",      "sic",            // abbreviations in scowl's own word lists
        "kill",      "sex",      "stupid", "damn", // violence, sex, an insult, swearing
    };
    for (const std::string_view word : bad) {
        EXPECT_FALSE(IsListed(word)) << word;
    }
}

// Guards the absence tests too: a lookup that found nothing would pass them but fail here.
TEST(BuiltInWordsTest, CommonWordsAreListed) {
    for (const std::string_view word : {"apple", "garden", "river", "window", "yellow"}) {
        EXPECT_TRUE(IsListed(word)) << word;
    }
}

} // namespace
} // namespace zorvane
