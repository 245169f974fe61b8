// The manager's display order: a list that is already in order is taken as
// it stands, anything else is sorted, in every locale's own order.

#include "ui/LocaleSort.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zorvane::test {
namespace {

// Words of one to five lower-case letters, in no order.
std::vector<std::string> RandomLowerCaseWords() {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(1, 5);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<std::string> words;
    for (int i = 0; i < 4000; ++i) {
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
    // In no order, with words only the collator can place: capitals, accents, digits.
    std::vector<std::string> mixed = RandomLowerCaseWords();
    mixed.insert(mixed.end(), {"Zebra", "\xC3\xA9t\xC3\xA9", "apple2", "\xC3\xA5r", "Chata"});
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
                ASSERT_EQ(collator.compare(QString::fromUtf8(list[i].data(), static_cast<qsizetype>(
                                                                                 list[i].size())),
                                           QString::fromStdString(expected[i])),
                          0)
                    << name << " row " << i;
            }
        }
    }
}

} // namespace
} // namespace zorvane::test
