// The manager's display order: a list that is already in order is taken as
// it stands, anything else is sorted, in every locale's own order.

#include "ui/LocaleSort.h"
#include "tests/support/SortSliceHook.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace zorvane::test {
namespace {

// Words of one to five lower-case letters, in no order.
std::vector<std::string> RandomLowerCaseWords(int count = 4000) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(1, 5);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        std::string word;
        for (int n = length(random); n > 0; --n) {
            word.push_back(static_cast<char>(letter(random)));
        }
        words.push_back(std::move(word));
    }
    return words;
}

WordList ListOf(const std::vector<std::string>& words) {
    WordList list;
    for (const std::string& word : words) {
        list.push_back(word);
    }
    return list;
}

// Lower-case words with, among them, words only the collator can place:
// capitals, accents, digits, hyphens, and near-twins of lower-case words
// ("Apple" beside "apple", "cote" beside "côte") that must interleave with
// them.
std::vector<std::string> MixedWords() {
    std::vector<std::string> words = RandomLowerCaseWords();
    const std::size_t lowerCase = words.size();
    for (std::size_t i = 0; i < lowerCase; i += 7) {
        std::string twin = words[i];
        switch (i % 4) {
        case 0:
            twin[0] = static_cast<char>(twin[0] - 'a' + 'A');
            break;
        case 1:
            twin += "\xC3\xA9";
            break;
        case 2:
            twin.insert(0, "\xC3\xA5");
            break;
        default:
            twin += "-2";
            break;
        }
        words.push_back(std::move(twin));
    }
    words.insert(words.end(), {"Zebra", "\xC3\xA9t\xC3\xA9", "apple2", "\xC3\xA5r", "Chata", "cote",
                               "c\xC3\xB4te", "cot\xC3\xA9", "C\xC3\xB4te",
                               "\xC3\xA6"
                               "ble",
                               "aable", "zz",
                               "\xC5\xBE"
                               "aba",
                               "ll", "Ll", "dzs", "ch",
                               // Long words that tie on their first letters, and a duplicate.
                               "abcdefghij", "abcdefgh", "abcdefghij", "abcdefghijklmnopr",
                               "abcdefghijklmnopq", "abcdefz", "abcdef", "Abcdefghij",
                               // The bytes just outside a to z, in either half of a long word.
                               "ab`", "ab{", "`ab", "{ab", "abcdefgh`", "abcdefgh{", "abcdefghi{j",
                               "abcdef{hij", "abc@"});
    std::shuffle(words.begin(), words.end(), std::mt19937(7));
    return words;
}

QString ToQ(std::string_view word) {
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

std::vector<std::string> CollatorOrder(std::vector<std::string> words, const QCollator& collator) {
    std::stable_sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    });
    return words;
}

// Byte order is the trap: it is the locale's order for lower-case letters in
// English or German, but not where a letter moves (Estonian z, Lithuanian y)
// or two letters sort as one (Danish aa, Czech and Slovak ch, Hungarian cs
// and dzs, Welsh ll).
TEST(LocaleSortTest, ListsInByteOrderEndInEachLocalesOrder) {
    std::vector<std::string> byBytes = RandomLowerCaseWords();
    std::sort(byBytes.begin(), byBytes.end());
    std::vector<std::string> mixed = MixedWords();
    for (const char* name : {"en_US", "de_DE", "fr_FR", "sv_SE", "da_DK", "nb_NO", "cs_CZ", "sk_SK",
                             "lt_LT", "et_EE", "hu_HU", "cy_GB", "es_ES", "pl_PL"}) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        for (const std::vector<std::string>* start : {&mixed, &byBytes}) {
            WordList list = ListOf(*start);
            ui::SortForDisplay(list, collator);
            const std::vector<std::string> expected = CollatorOrder(*start, collator);
            ASSERT_EQ(list.size(), expected.size()) << name;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                // Words the collator holds equal may stand either way round.
                ASSERT_EQ(collator.compare(ToQ(list[i]), ToQ(expected[i])), 0)
                    << name << " row " << i;
            }
        }
    }
}

// A list long enough to be sorted in slices on several threads, then merged:
// it ends in order and keeps every word.
TEST(LocaleSortTest, LongListsSortedInSlicesEndInOrderWithEveryWord) {
    std::vector<std::string> words = RandomLowerCaseWords(150000);
    for (std::size_t i = 0; i < words.size(); i += 3) {
        words[i][0] = static_cast<char>(words[i][0] - 'a' + 'A');
    }
    for (std::size_t i = 1; i < words.size(); i += 3) {
        words[i] = "strongly" + words[i] + "ly" + words[i];
    }
    for (const char* name : {"en_US", "da_DK"}) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        WordList list = ListOf(words);
        ui::SortForDisplay(list, collator);
        for (std::size_t i = 1; i < list.size(); ++i) {
            ASSERT_LE(collator.compare(ToQ(list[i - 1]), ToQ(list[i])), 0) << name << " row " << i;
        }
        std::vector<std::string> sortedWords(list.begin(), list.end());
        std::vector<std::string> expected = words;
        std::sort(sortedWords.begin(), sortedWords.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sortedWords, expected) << name;
    }
}

// Running out of memory on a sorting thread must not end the program: the
// failure reaches the caller as it would on one thread, in both the byte and
// the key sort, and the list stays as it was.
TEST(LocaleSortTest, FailureOnASortingThreadReachesTheCallerAndKeepsTheList) {
    const QCollator english{QLocale(QStringLiteral("en_US"))};
    const QCollator danish{QLocale(QStringLiteral("da_DK"))};
    for (const QCollator* collator : {&english, &danish}) {
        const WordList before = ListOf(RandomLowerCaseWords(120000));
        WordList list = before;
        ui::SortSliceHookForTesting() = [] { throw std::bad_alloc(); };
        EXPECT_THROW(ui::SortForDisplay(list, *collator), std::bad_alloc);
        ui::SortSliceHookForTesting() = nullptr;
        EXPECT_TRUE(list == before);
    }
}

} // namespace
} // namespace zorvane::test
