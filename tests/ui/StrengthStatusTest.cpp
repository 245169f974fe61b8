// The main window's status line driven through the options as a user
// changes them: the strength of the options as they stand, and the note on
// repeated rows of the list just made.

#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "ui/WordListView.h"

#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvane::test {
namespace {

enum TypeIndex { Alphabets = 0, Numeric = 1, AlphaNumeric = 2, Special = 3, All = 5 };

// The program's windows on a dictionary file of words, the status line read
// from the main window.
class StrengthStatusTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    void Open(const QByteArray& dictionary = QByteArray()) {
        program_ = ProgramWindows::StartOn(
            prompter_, folder_.filePath(QStringLiteral("zorvane.dic")), dictionary);
    }

    void Click(const char* button) { test::Click(program_->Main(), button); }
    void Type(const char* box, const QString& text) { test::Type(program_->Main(), box, text); }

    // Picks a content type with the keyboard, from the top of the list down.
    void ChooseType(int index) {
        auto& types = Find<QComboBox>(program_->Main(), "cboType");
        QTest::keyClick(&types, Qt::Key_Home);
        for (int step = 0; step < index; ++step) {
            QTest::keyClick(&types, Qt::Key_Down);
        }
        ASSERT_EQ(types.currentIndex(), index);
    }

    void Generate(const char* quantity, const char* length) {
        Type("edQty", QString::fromLatin1(quantity));
        Type("edLen", QString::fromLatin1(length));
        Click("btnGenerate");
    }

    // In the dictionary manager: selects the first word, then removes one
    // word after another, as the selection moves on.
    void RemoveEveryWord() {
        auto& words = Find<ui::WordListView>(program_->Dict(), "lvwDict");
        QTest::mouseClick(words.viewport(), Qt::LeftButton, {},
                          words.visualRect(words.model()->index(0, 0)).center());
        for (int left = words.model()->rowCount(); left > 0; --left) {
            test::Click(program_->Dict(), "btRemove");
        }
        ASSERT_EQ(words.model()->rowCount(), 0);
    }

    QString Status() const { return Find<QLabel>(program_->Main(), "lblStatus").text(); }

    // Rows whose password was shown in an earlier row, counted apart from the window.
    int RepeatsShown() const {
        const std::vector<std::string>& rows = program_->Passwords();
        QSet<QString> seen;
        for (const std::string& row : rows) {
            seen.insert(QString::fromStdString(row));
        }
        return static_cast<int>(rows.size()) - static_cast<int>(seen.size());
    }

    FakePrompter prompter_;
    QTemporaryDir folder_;
    std::unique_ptr<ProgramWindows> program_;
};

// Every figure below is worked by hand: log2 26 = 4.70, log2 10 = 3.32,
// log2 7 = 2.81 bits a character, rounded down at the end.
TEST_F(StrengthStatusTest, FigureFollowsEveryOptionAsItChanges) {
    Open("Kiwi\r\npear\r\nplum\r\nfig\r\n");
    const std::vector<ShownStep> steps = {
        {"start: 10 letters", [] {}, "Strength of these options: 47 bits (Weak)"},
        {"length 20", [&] { Type("edLen", QStringLiteral("20")); },
         "Strength of these options: 94 bits (Good)"},
        {"quantity does not matter", [&] { Type("edQty", QStringLiteral("250")); },
         "Strength of these options: 94 bits (Good)"},
        {"20 digits", [&] { ChooseType(Numeric); }, "Strength of these options: 66 bits (Weak)"},
        {"10 digits, 10 letters", [&] { ChooseType(AlphaNumeric); },
         "Strength of these options: 80 bits (Good)"},
        {"20 specials", [&] { ChooseType(Special); }, "Strength of these options: 56 bits (Weak)"},
        {"length 10 of All: 4 digits, 3 specials, 3 letters",
         [&] {
             ChooseType(All);
             Type("edLen", QStringLiteral("10"));
         },
         "Strength of these options: 35 bits (Poor)"},
        {"case is fixed by position", [&] { Click("rbUpper"); },
         "Strength of these options: 35 bits (Poor)"},
        {"10 letters, upper case", [&] { ChooseType(Alphabets); },
         "Strength of these options: 47 bits (Weak)"},
        {"a word of 4: 2 bits and 6 letters", [&] { Click("cbDict"); },
         "Strength of these options: 30 bits (Poor)"},
        {"placement changes nothing", [&] { Click("rbSuffix"); },
         "Strength of these options: 30 bits (Poor)"},
        {"8 words after the manager",
         [&] {
             program_->WithManagerOpen([&] {
                 for (const char* word : {"ab", "cd", "ef", "gh"}) {
                     program_->AddWord(QString::fromLatin1(word));
                 }
                 program_->Dict().close();
             });
         },
         "Strength of these options: 31 bits (Poor)"},
        {"no word to draw: no figure",
         [&] {
             program_->WithManagerOpen([&] {
                 RemoveEveryWord();
                 program_->Dict().close();
             });
         },
         ""},
        {"no word asked for", [&] { Click("cbDict"); },
         "Strength of these options: 47 bits (Weak)"},
    };
    ExpectShownAfterEachStep(steps, [&] { return Status(); });
    EXPECT_TRUE(prompter_.errors.isEmpty());
    EXPECT_TRUE(prompter_.warnings.isEmpty());
}

TEST_F(StrengthStatusTest, NumbersStillBeingTypedShowNoFigureAndNoBox) {
    Open();
    for (const char* box : {"edQty", "edLen"}) {
        for (const char* text : {"abc", "", "-"}) {
            Type(box, QString::fromLatin1(text));
            EXPECT_EQ(Status(), QString()) << box << " '" << text << "'";
        }
        Type(box, QStringLiteral("10"));
        EXPECT_EQ(Status(), QStringLiteral("Strength of these options: 47 bits (Weak)")) << box;
    }
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

// Ten thousand four-digit passwords always repeat: 10 000 draws from 10 000
// values repeat about 3 700 times. The count of the run and the repeats stay
// with the list shown.
TEST_F(StrengthStatusTest, RunNotesDescribeTheListShown) {
    Open();
    ChooseType(Numeric);
    Generate("10000", "4");
    ASSERT_EQ(program_->Passwords().size(), 10000U);
    const int repeats = RepeatsShown();
    ASSERT_GT(repeats, 0);
    const QString made = QStringLiteral("10000 passwords generated \u2014 ");
    const QString note = QStringLiteral("%1 rows repeat an earlier one").arg(repeats);
    EXPECT_EQ(Status(),
              made + note + QStringLiteral(" \u2014 Strength of these options: 13 bits (Poor)"));

    // The figure follows the options; the note stays with the rows it counts.
    Type("edLen", QStringLiteral("8"));
    EXPECT_EQ(Status(),
              made + note + QStringLiteral(" \u2014 Strength of these options: 26 bits (Poor)"));
    Type("edQty", QStringLiteral("abc"));
    EXPECT_EQ(Status(), made + note);
    EXPECT_EQ(program_->Passwords().size(), 10000U);
    EXPECT_EQ(RepeatsShown(), repeats);

    Type("edQty", QStringLiteral("10000"));
    Click("btnClearList");
    EXPECT_EQ(Status(), QStringLiteral("Strength of these options: 26 bits (Poor)"));

    Generate("10000", "4");
    ASSERT_GT(RepeatsShown(), 0);
    ASSERT_NE(Status(), QStringLiteral("Strength of these options: 13 bits (Poor)"));
    ChooseType(Alphabets);
    Generate("10000", "30"); // 141 bits: a repeat among 10 000 is out of reach
    EXPECT_EQ(RepeatsShown(), 0);
    EXPECT_EQ(Status(), made + QStringLiteral("Strength of these options: 141 bits (Excellent)"));
    Generate("1", "30");
    EXPECT_EQ(Status(),
              QStringLiteral(
                  "1 password generated \u2014 Strength of these options: 141 bits (Excellent)"));
}

} // namespace
} // namespace zorvane::test
