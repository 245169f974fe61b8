// Passphrases in the main window as a user makes them: the Passphrase preset
// from start to a list, each control of the Options page's passphrase block,
// the strength line that counts them, the Length box that says it is not
// used, and the warnings (the empty dictionary, no digit left).

#include "tests/support/MainWindowPages.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UiTabStops.h"
#include "tests/support/WindowControls.h"
#include "ui/UpDown.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvane::test {
namespace {

const char* const kSixBuiltInWords = "^[a-z]{3,9}(?:-[a-z]{3,9}){5}$";
const QString kSixWordsFigure = QStringLiteral("Strength of these options: 78 bits (Good)");

class PassphraseWindowTest : public MainWindowPages {
public:
    void ChooseWordSource(int index) { Choose("cboWordSource", index); }

    void ExpectEveryRowMatches(const char* pattern, int rows) {
        ASSERT_EQ(Shown().size(), rows) << prompter_.warnings.join(u'|').toStdString();
        const QRegularExpression expression(QString::fromUtf8(pattern));
        for (const QString& password : Shown()) {
            EXPECT_TRUE(expression.match(password).hasMatch()) << password.toStdString();
        }
    }
};

// From the start: one click on Passphrase, the number typed, Enter. An empty
// dictionary is no matter, as the words come from the built-in list.
TEST_F(PassphraseWindowTest, PresetMakesTwentySixWordPassphrasesInOneClickAndEnter) {
    Open("");
    Click("btnPassphrase");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, &Get<QLineEdit>("edQty"));
    QTest::keyClicks(focus, QStringLiteral("20"));
    QTest::keyClick(focus, Qt::Key_Return);
    ExpectEveryRowMatches(kSixBuiltInWords, 20);
    EXPECT_TRUE(prompter_.warnings.isEmpty()) << prompter_.warnings.join(u'|').toStdString();
    EXPECT_TRUE(Status().endsWith(kSixWordsFigure)) << Status().toStdString();
    EXPECT_TRUE(Get<QCheckBox>("cbDict").isChecked());
    EXPECT_TRUE(Get<QCheckBox>("cbWordsOnly").isChecked());
    EXPECT_EQ(Get<QComboBox>("cboWordSource").currentIndex(), 1);
    EXPECT_EQ(Get<QLineEdit>("edWords").text(), QStringLiteral("6"));
}

// The Length box says why it is not used, and only while it is not.
TEST_F(PassphraseWindowTest, LengthIsDisabledAndSaysSoOnlyWhileWordsOnlyCounts) {
    Open();
    auto& length = Get<QLineEdit>("edLen");
    auto& arrows = Get<ui::UpDown>("UpDown2");
    const QString described = length.accessibleDescription();
    ShowPage(1);
    Click("cbWordsOnly");
    EXPECT_TRUE(length.isEnabled()) << "Use Dictionary is not ticked: Length still counts";
    ShowPage(0);
    Click("cbDict");
    EXPECT_FALSE(length.isEnabled());
    EXPECT_FALSE(arrows.isEnabled());
    EXPECT_TRUE(length.toolTip().startsWith(QStringLiteral("Not used")));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&length)->text(QAccessible::Description),
              length.toolTip());
    Click("cbDict");
    EXPECT_TRUE(length.isEnabled());
    EXPECT_TRUE(arrows.isEnabled());
    EXPECT_EQ(length.accessibleDescription(), described);
}

struct PhraseRunCase {
    const char* name;
    std::function<void(PassphraseWindowTest&)> set; // on the Options page
    const char* length;
    const char* pattern; // every password of the run
};

void PrintTo(const PhraseRunCase& c, std::ostream* os) {
    *os << c.name;
}

class PassphraseRunTest : public PassphraseWindowTest,
                          public ::testing::WithParamInterface<PhraseRunCase> {};

TEST_P(PassphraseRunTest, EachControlReachesEveryPassword) {
    const PhraseRunCase& c = GetParam();
    Open();
    Click("cbDict");
    ShowPage(1);
    c.set(*this);
    ShowPage(0);
    if (Get<QLineEdit>("edLen").isEnabled()) {
        Type("edLen", QString::fromLatin1(c.length));
    }
    program_->Generate(QStringLiteral("40"));
    ExpectEveryRowMatches(c.pattern, 40);
}

INSTANTIATE_TEST_SUITE_P(
    EachControl, PassphraseRunTest,
    ::testing::Values(PhraseRunCase{"WordsOnly",
                                    [](auto& t) {
                                        t.Type("edWords", QStringLiteral("2"));
                                        t.Click("cbWordsOnly");
                                    },
                                    "30", "^(?:Kiwi|pear|plum|fig)-(?:Kiwi|pear|plum|fig)$"},
                      PhraseRunCase{"Capitalise", [](auto& t) { t.Click("cbCapitalise"); }, "10",
                                    "^(?:Kiwi|Pear|Plum|Fig)[a-zA-Z]{6,7}$"},
                      PhraseRunCase{"DigitAfterAWord",
                                    [](auto& t) {
                                        t.Type("edWords", QStringLiteral("2"));
                                        t.Click("cbWordDigit");
                                    },
                                    "0",
                                    "^(?:Kiwi|pear|plum|fig)[0-9]?-(?:Kiwi|pear|plum|fig)[0-9]?$"},
                      PhraseRunCase{"BuiltInList",
                                    [](auto& t) {
                                        t.ChooseWordSource(1);
                                        t.Click("cbWordsOnly");
                                    },
                                    "10", "^[a-z]{3,9}$"},
                      PhraseRunCase{"EveryControlTogether",
                                    [](auto& t) {
                                        t.ChooseWordSource(1);
                                        t.Type("edWords", QStringLiteral("3"));
                                        t.Type("edSeparator", QStringLiteral("."));
                                        t.Click("cbWordsOnly");
                                        t.Click("cbCapitalise");
                                        t.Click("cbWordDigit");
                                    },
                                    "10",
                                    "^[A-Z][a-z]{2,8}[0-9]?(?:\\.[A-Z][a-z]{2,8}[0-9]?){2}$"}),
    [](const auto& info) { return std::string(info.param.name); });

// Figures worked by hand: the four words of the dictionary are 2 bits each,
// the built-in list's 8 533 are 13.06, the digit after one of n words adds
// log2(10 n), capitals add nothing, and letters 4.70 each.
TEST_F(PassphraseWindowTest, StrengthLineCountsEveryChoice) {
    Open();
    Click("cbDict");
    ShowPage(1);
    const std::vector<ShownStep> steps = {
        {"one word of 4 and six letters: 2 + 28.20", [] {},
         "Strength of these options: 30 bits (Poor)"},
        {"words only: the word alone", [&] { Click("cbWordsOnly"); },
         "Strength of these options: 2 bits (Poor)"},
        {"a digit after it: 2 + log2 10", [&] { Click("cbWordDigit"); },
         "Strength of these options: 5 bits (Poor)"},
        {"capitals: the same", [&] { Click("cbCapitalise"); },
         "Strength of these options: 5 bits (Poor)"},
        {"the built-in list: 13.06 + 3.32", [&] { ChooseWordSource(1); },
         "Strength of these options: 16 bits (Poor)"},
        {"six words: 78.35 + log2 60", [&] { Type("edWords", QStringLiteral("6")); },
         "Strength of these options: 84 bits (Good)"},
        {"reset: my dictionary, one word and six letters", [&] { Click("btnReset"); },
         "Strength of these options: 30 bits (Poor)"},
    };
    ExpectShownAfterEachStep(steps, [&] { return Status(); });
    EXPECT_EQ(Get<QComboBox>("cboWordSource").currentIndex(), 0);
    for (const char* box : {"cbWordsOnly", "cbCapitalise", "cbWordDigit"}) {
        EXPECT_FALSE(Get<QCheckBox>(box).isChecked()) << box;
    }
}

// An empty dictionary warns when its words are to be drawn, not when the
// built-in list's are.
TEST_F(PassphraseWindowTest, EmptyDictionaryWarnsOnlyForMyDictionary) {
    Open("");
    Click("cbDict");
    EXPECT_EQ(prompter_.warnings.size(), 1);
    EXPECT_FALSE(Get<QCheckBox>("cbDict").isChecked());
    ShowPage(1);
    ChooseWordSource(1);
    ShowPage(0);
    Click("cbDict");
    EXPECT_EQ(prompter_.warnings.size(), 1);
    EXPECT_TRUE(Get<QCheckBox>("cbDict").isChecked());
    program_->Generate(QStringLiteral("3"));
    ExpectEveryRowMatches("^[a-z]{3,9}[a-zA-Z]*$", 3);
}

// The digit needs a digit the exclusions leave: the status says so, and
// Generate warns and keeps the list.
TEST_F(PassphraseWindowTest, DigitWithEveryDigitLeftOutWarnsAndKeepsTheList) {
    Open();
    Click("cbDict");
    program_->Generate(QStringLiteral("4"));
    const QStringList before = Shown();
    ShowPage(1);
    Type("edExclude", QStringLiteral("0123456789"));
    EXPECT_FALSE(Status().endsWith(QStringLiteral("No characters are left for digits !")));
    Click("cbWordDigit");
    EXPECT_TRUE(Status().endsWith(QStringLiteral("No characters are left for digits !")))
        << Status().toStdString();
    ShowPage(0);
    program_->Generate(QStringLiteral("4"));
    EXPECT_EQ(prompter_.warnings, QStringList{"No characters are left for digits !"});
    EXPECT_EQ(Shown(), before);
}

// Each control is named for a screen reader, the list has its caption, and
// the keyboard reaches them in order after the separator, with whatever the
// .ui file's tab stops put among them.
TEST_F(PassphraseWindowTest, ControlsAreNamedCaptionedAndInTabOrder) {
    Open();
    const std::vector<std::pair<const char*, const char*>> named = {
        {"cboWordSource", "Words from"},          {"cbWordsOnly", "Words only"},
        {"cbCapitalise", "Capitalise each word"}, {"cbWordDigit", "Add a digit"},
        {"btnPassphrase", "Passphrase"},
    };
    for (const auto& [name, spoken] : named) {
        QAccessibleInterface* announced =
            QAccessible::queryAccessibleInterface(&Get<QWidget>(name));
        ASSERT_NE(announced, nullptr) << name;
        EXPECT_EQ(announced->text(QAccessible::Name), QString::fromLatin1(spoken)) << name;
    }
    EXPECT_EQ(Get<QLabel>("lblWordSource").buddy(), &Get<QWidget>("cboWordSource"));
    EXPECT_EQ(Get<QComboBox>("cboWordSource").itemText(0), QStringLiteral("My dictionary"));
    EXPECT_EQ(Get<QComboBox>("cboWordSource").itemText(1), QStringLiteral("The built-in list"));
    ShowPage(1);
    QTest::keyClick(&Main(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Get<QWidget>("cboWordSource"));
    const QStringList passphrase = {"cboWordSource", "cbWordsOnly", "cbCapitalise", "cbWordDigit"};
    const QStringList stops = UiTabStopsOn(Get<QWidget>("tsOptions"));
    const qsizetype first = stops.indexOf(passphrase.first());
    const qsizetype last = stops.indexOf(passphrase.last());
    ASSERT_TRUE(first >= 0 && last >= first);
    const QStringList walk = stops.mid(first, last - first + 1);
    QStringList inOrder;
    for (const QString& stop : walk) {
        if (passphrase.contains(stop)) {
            inOrder.append(stop);
        }
    }
    EXPECT_EQ(ToStd(inOrder), ToStd(passphrase));
    QStringList visited;
    for (qsizetype step = 0; step < walk.size(); ++step) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(ToStd(visited), ToStd(walk));
    // A check box's access key clicks it the way a mouse would, a moment later.
    QTest::keyClick(&Main(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Get<QCheckBox>("cbCapitalise").isChecked(); }));
}

} // namespace
} // namespace zorvane::test
