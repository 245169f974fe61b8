// The main window's Options page driven as a user would: reaching the page,
// each control's effect on a run, the refusals and warnings, Reset, the
// strength line, and how the result list draws passwords.

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/MainWindowPages.h"
#include "tests/support/PlainPalettes.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "ui/Contrast.h"
#include "ui/PasswordCells.h"
#include "ui/UpDown.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvane::test {
namespace {

// Works the Options page through real keys, clicks and typing, and judges it by what a user would
// then meet: the passwords listed, the status line, the warnings, the saved file or the pixels
// drawn. Each test opens its own window first, sets the type of characters, brings the page
// forward and changes controls, and then generates or reads the strength. The per-control runs are
// a table of cases, each pairing one change with a pattern that all its passwords must match. The
// type and the dictionary tick belong to the other page, so Reset leaves them as the test set
// them, which several expected figures rely on.
enum TypeIndex { Alphabets = 0, Numeric = 1, Special = 3, All = 5 };

using OptionsPageTest = MainWindowPages;

// Three ways in, each started from page 0 again, since a key that did nothing would otherwise pass
// on the page the previous key had reached. The two Ctrl keys are sent to a focused box rather
// than to the tabs, which shows that the box does not swallow them. Alt+O comes from the ampersand
// in the tab's text, so rewording the caption can break the last step.
TEST_F(OptionsPageTest, ReachedByItsTabCtrlTabAndAccessKey) {
    Open();
    auto& pages = Get<QTabWidget>("pcMain");
    EXPECT_EQ(pages.tabText(1), QStringLiteral("&Options"));
    Get<QLineEdit>("edQty").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 1);
    ShowPage(0);
    Get<QLineEdit>("edLen").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 1);
    ShowPage(0);
    QTest::keyClick(&Main(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(pages.currentIndex(), 1);
    // The order Tab then walks the page in is the .ui file's: OptionControlsTest.
}

// Every box has a caption that is its buddy, and a name a screen reader says.
TEST_F(OptionsPageTest, EveryControlIsNamedAndEveryBoxHasItsCaption) {
    Open();
    const std::vector<std::pair<const char*, const char*>> named = {
        {"cbNoLookAlikes", "Leave out look-alike characters"},
        {"edExclude", "Leave out these characters"},
        {"edSpecials", "Special characters"},
        {"edWords", "Words per password"},
        {"edSeparator", "Separator"},
        {"cbColour", "Colour digits and special characters"},
        {"cbClearClipboard", "Clear the clipboard after a copy"},
        {"edClearSeconds", "Seconds before the clipboard clears"},
        {"btnReset", "Reset"},
        {"cbMixed", "Mix the character classes"},
    };
    for (const auto& [name, spoken] : named) {
        // Asks for the name through the accessibility interface, the way a screen reader gets it,
        // so a caption that is merely drawn beside the control is not enough.
        QAccessibleInterface* announced =
            QAccessible::queryAccessibleInterface(&Get<QWidget>(name));
        // Ends the test here on null, because the next line dereferences it.
        ASSERT_NE(announced, nullptr) << name;
        EXPECT_EQ(announced->text(QAccessible::Name), QString::fromLatin1(spoken)) << name;
    }
    // A buddy is what lets the label's access key move the focus to its box; a label that only
    // stands next to the box fails here.
    for (const auto& [label, box] :
         std::vector<std::pair<const char*, const char*>>{{"lblExclude", "edExclude"},
                                                          {"lblSpecials", "edSpecials"},
                                                          {"lblWords", "edWords"},
                                                          {"lblSeparator", "edSeparator"}}) {
        EXPECT_EQ(Get<QLabel>(label).buddy(), &Get<QWidget>(box)) << label;
    }
    auto& words = Get<ui::UpDown>("UpDown3");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(words.UpButton())->text(QAccessible::Name),
              QStringLiteral("More words per password"));
}

// One run: the type and dictionary tick chosen first, then set applied on the Options page, then
// the length as typed into its box. The setter takes the base fixture because OptionRunTest is
// declared later and needs this type complete as its parameter.
struct RunCase {
    const char* name;
    int type;
    bool useDictionary;
    const char* length;
    std::function<void(OptionsPageTest&)> set;
    // Anchored at both ends in the cases below, so it checks the password's length as well as its
    // characters.
    const char* pattern; // every password of the run
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would be shown as the raw bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// The static helpers let the table's lambdas, which are not members, drive the fixture. Their
// downcast is valid because the test body passes itself to set, and it is an OptionRunTest;
// handing them a plain OptionsPageTest would be undefined behaviour.
class OptionRunTest : public OptionsPageTest, public ::testing::WithParamInterface<RunCase> {
public:
    static void Set(OptionsPageTest& test, const char* box, const char* text) {
        static_cast<OptionRunTest&>(test).Type(box, QString::fromUtf8(text));
    }
    static void Tick(OptionsPageTest& test, const char* box) {
        static_cast<OptionRunTest&>(test).Click(box);
    }
};

TEST_P(OptionRunTest, ReachesEveryPasswordOfTheRun) {
    const RunCase& c = GetParam();
    Open();
    ChooseType(c.type);
    if (c.useDictionary) {
        Click("cbDict");
    }
    ShowPage(1);
    c.set(*this);
    Generate(QStringLiteral("40"), QString::fromLatin1(c.length));
    // Stops unless all 40 passwords are there, since the loop below would pass on an empty list. A
    // refused run leaves its reason in the warnings, which the failure message prints.
    ASSERT_EQ(Shown().size(), 40) << prompter_.warnings.join(u'|').toStdString();
    const QRegularExpression pattern(QString::fromUtf8(c.pattern));
    for (const QString& password : Shown()) {
        EXPECT_TRUE(pattern.match(password).hasMatch()) << password.toStdString();
    }
}

// The length counts the whole password, words and separators included. In ThreeWordsJoined, length
// 20 less three words of 3 or 4 letters and two separators leaves 6 to 9 letters; in
// MixedAfterAWord, 8 less one word leaves the 4 or 5 digits of the pattern. At length 0 the words
// still stand whole and nothing is generated after them. TypedExclusionsInBothCases walks the
// fixed turn of digit, special, lower, digit, special, upper five times to reach 30, with a and z
// gone from both cases although only one case of each was typed.
INSTANTIATE_TEST_SUITE_P(
    EachControl, OptionRunTest,
    ::testing::Values(
        RunCase{"LookAlikeLetters", Alphabets, false, "30",
                [](auto& t) { OptionRunTest::Tick(t, "cbNoLookAlikes"); },
                "^(?:[a-hj-km-np-z][A-HJ-KM-NP-Z]){15}$"},
        RunCase{"LookAlikeDigits", Numeric, false, "30",
                [](auto& t) { OptionRunTest::Tick(t, "cbNoLookAlikes"); }, "^[2-9]{30}$"},
        RunCase{"TypedExclusionsInBothCases", All, false, "30",
                [](auto& t) { OptionRunTest::Set(t, "edExclude", "aZ9%"); },
                "^(?:[0-8][!@#$&*][b-y][0-8][!@#$&*][B-Y]){5}$"},
        RunCase{"CustomSpecials", Special, false, "30",
                [](auto& t) { OptionRunTest::Set(t, "edSpecials", "-_"); }, "^[-_]{30}$"},
        RunCase{"ThreeWordsJoined", Alphabets, true, "20",
                [](auto& t) {
                    OptionRunTest::Set(t, "edWords", "3");
                    OptionRunTest::Set(t, "edSeparator", "+");
                },
                "^(?:Kiwi|pear|plum|fig)(?:\\+(?:Kiwi|pear|plum|fig)){2}[a-zA-Z]+$"},
        // The arrow counts the words too; an empty separator joins them directly.
        RunCase{"TwoWordsByTheArrowWithoutSeparator", Numeric, true, "0",
                [](auto& t) {
                    auto& test = static_cast<OptionRunTest&>(t);
                    // One click takes the count from its default of 1 to 2.
                    QTest::mouseClick(test.Get<ui::UpDown>("UpDown3").UpButton(), Qt::LeftButton);
                    OptionRunTest::Set(t, "edSeparator", "");
                },
                "^(?:Kiwi|pear|plum|fig){2}$"},
        // Any class anywhere, each at least once.
        RunCase{"MixedClasses", All, false, "6", [](auto& t) { OptionRunTest::Tick(t, "cbMixed"); },
                "^(?=.*[a-zA-Z])(?=.*[0-9])(?=.*[!@#$&*%])[a-zA-Z0-9!@#$&*%]{6}$"},
        // The word stands as before; the generated part mixes its classes.
        RunCase{"MixedAfterAWord", Numeric, true, "8",
                [](auto& t) { OptionRunTest::Tick(t, "cbMixed"); },
                "^(?:Kiwi|pear|plum|fig)[0-9]{4,5}$"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsPageTest, SpecialsRefuseWhatIsNotAllowedAndSayWhatIs) {
    Open();
    ShowPage(1);
    const QString hint = Get<QLabel>("lblSpecialsHint").text();
    EXPECT_TRUE(hint.contains(QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")))
        << hint.toStdString();
    // Only the first hyphen stays: the letter, the digit and the space are not allowed, and the
    // later hyphens repeat one already there. Typing also replaces the default set, or its
    // characters would show up in the final text.
    Type("edSpecials", QStringLiteral("a-1 --"));
    // The accented letter is sent as a key together with its text, so that the box meets a
    // character outside ASCII as a keyboard would deliver it.
    QTest::sendKeyEvent(QTest::Click, &Get<QLineEdit>("edSpecials"), Qt::Key_Eacute,
                        QString::fromUtf8("\xC3\xA9"), Qt::NoModifier);
    QTest::keyClicks(&Get<QLineEdit>("edSpecials"), QStringLiteral("_"));
    EXPECT_EQ(Get<QLineEdit>("edSpecials").text(), QStringLiteral("-_"));
    // The tip raised by a refusal is expected to be still showing after the accepted underscore,
    // with the same words as the page's hint.
    EXPECT_EQ(QToolTip::text(), hint);
}

// The limits zorvane-cli holds its options to: typing stops at them, the
// arrows step within them, and the whole allowed special set still fits.
TEST_F(OptionsPageTest, BoxesHoldTheSharedOptionLimits) {
    Open();
    ShowPage(1);
    const auto typed = [&](const char* box, const QString& text) {
        Type(box, text);
        return Get<QLineEdit>(box).text();
    };
    EXPECT_EQ(typed("edSeparator", QString(static_cast<int>(kMostSeparatorCharacters) + 2, '+')),
              QString(static_cast<int>(kMostSeparatorCharacters), '+'));
    // The same letter repeated is kept up to the limit, so this box, unlike the one for specials,
    // does not drop duplicates.
    EXPECT_EQ(typed("edExclude", QString(static_cast<int>(kMostExcludedCharacters) + 5, 'x')),
              QString(static_cast<int>(kMostExcludedCharacters), 'x'));
    QString allSpecials;
    // Walks printable ASCII after the space. The counter ends at 127, which still fits a signed
    // char, so the loop finishes; a higher upper bound could overflow it.
    for (char c = '!'; c <= '~'; ++c) {
        if (IsAllowedSpecial(c)) {
            allSpecials.append(QLatin1Char(c));
        }
    }
    EXPECT_EQ(typed("edSpecials", allSpecials), allSpecials);
    // Ties the limit to the allowed set: allowing one more special without raising the constant
    // fails here.
    EXPECT_EQ(allSpecials.size(), static_cast<qsizetype>(kMostSpecialCharacters));

    auto& arrows = Get<ui::UpDown>("UpDown3");
    // From 1, kMostWords - 1 clicks reach the top; the three left over show that the arrow stops
    // there instead of wrapping or running past. The way down has clicks to spare too.
    for (int step = 0; step < kMostWords + 2; ++step) {
        QTest::mouseClick(arrows.UpButton(), Qt::LeftButton);
    }
    EXPECT_EQ(Get<QLineEdit>("edWords").text(), QString::number(kMostWords));
    for (int step = 0; step < kMostWords + 2; ++step) {
        QTest::mouseClick(arrows.DownButton(), Qt::LeftButton);
    }
    EXPECT_EQ(Get<QLineEdit>("edWords").text(), QString::number(kLeastWords));
}

TEST_F(OptionsPageTest, EmptyClassWarnsInsteadOfAFigureAndKeepsTheList) {
    Open();
    Generate(QStringLiteral("5"), QStringLiteral("10"));
    // Kept to compare with after the refused run, which must leave the old passwords in place.
    const QStringList before = Shown();
    ChooseType(Numeric);
    ShowPage(1);
    // Takes 0 and 1 away, so the exclusions typed next need only deal with 2 to 9. With 2 to 8
    // gone only 9 is left: one choice a place, log2 1 = 0 bits, which is poor but still a figure,
    // not a warning.
    Click("cbNoLookAlikes");
    Type("edExclude", QStringLiteral("2345678"));
    EXPECT_TRUE(Status().endsWith(QStringLiteral("Strength of these options: 0 bits (Poor)")))
        << "one digit left";
    Type("edExclude", QStringLiteral("23456789"));
    EXPECT_TRUE(Status().endsWith(QStringLiteral("No characters are left for digits !")));
    Generate(QStringLiteral("5"), QStringLiteral("10"));
    EXPECT_EQ(prompter_.warnings, QStringList{"No characters are left for digits !"});
    EXPECT_EQ(Shown(), before);

    ChooseType(All);
    ShowPage(1);
    // Gives the digits 2 to 9 back first, so that the specials are the one class left empty and
    // the message must name them.
    Type("edExclude", QString());
    Type("edSpecials", QString());
    EXPECT_TRUE(
        Status().endsWith(QStringLiteral("No characters are left for special characters !")));
}

// Ticked, the passwords leave the fixed pattern of classes and the figure
// counts every mixed password; a length shorter than the classes is refused
// as an emptied class is, and Reset unticks it.
TEST_F(OptionsPageTest, MixedChangesPasswordsAndFigureAndRefusesTooShort) {
    Open();
    ChooseType(All);
    // One turn of the classes is six characters, so length 12 is exactly two turns: 4 digits, 4 of
    // the 7 specials and 4 letters, 4 x 3.32 + 4 x 2.81 + 4 x 4.70 = 43.3 bits, shown as 43.
    const QRegularExpression fixed(
        QStringLiteral("^(?:[0-9][!@#$&*%][a-z][0-9][!@#$&*%][A-Z]){2}$"));
    Generate(QStringLiteral("20"), QStringLiteral("12"));
    const QStringList patterned = Shown();
    ASSERT_EQ(patterned.size(), 20);
    EXPECT_EQ(patterned.filter(fixed).size(), 20);
    EXPECT_TRUE(Status().endsWith(QStringLiteral("Strength of these options: 43 bits (Weak)")));

    ShowPage(1);
    // The 69 are 52 letters, 10 digits and 7 specials. About 60 in 100 strings of 12 hold all
    // three classes, which takes 0.7 off 73.3; the 72.6 left is shown as 72, so the figure is cut
    // down, not rounded.
    Click("cbMixed");
    // 12 x log2 69 = 73.3, less the share that misses a class.
    EXPECT_TRUE(Status().endsWith(QStringLiteral("Strength of these options: 72 bits (Weak)")))
        << Status().toStdString();
    Generate(QStringLiteral("20"), QStringLiteral("12"));
    ASSERT_EQ(Shown().size(), 20);
    // Less than 20 rather than none, because a mixed password may fall into the old pattern by
    // chance.
    EXPECT_LT(Shown().filter(fixed).size(), 20) << "the classes still take turns";
    const QStringList mixed = Shown();

    // Three classes cannot fit in two characters. The length stays at 2 afterwards, and the figure
    // after Reset depends on it.
    Generate(QStringLiteral("20"), QStringLiteral("2"));
    const QString tooShort =
        QStringLiteral("The length is too short to hold a character of each class !");
    EXPECT_EQ(prompter_.warnings, QStringList{tooShort});
    EXPECT_EQ(Shown(), mixed);
    EXPECT_TRUE(Status().endsWith(tooShort)) << Status().toStdString();

    ShowPage(1);
    Click("btnReset");
    EXPECT_FALSE(Get<QCheckBox>("cbMixed").isChecked());
    // Reset does not touch the type or the length, so this is one digit and one special in the
    // fixed turn: 3.32 + 2.81 = 6.1 bits.
    EXPECT_TRUE(Status().endsWith(QStringLiteral("Strength of these options: 6 bits (Poor)")))
        << Status().toStdString();
}

// Figures worked by hand: log2 23 = 4.52 for the letters left without
// look-alikes, log2 20 = 4.32, log2 10 = 3.32, log2 26 = 4.70.
TEST_F(OptionsPageTest, StrengthCountsEveryOptionAndResetBringsTheDefaultsBack) {
    Open();
    ShowPage(1);
    // The steps build on one another and cannot be reordered: ABC is left out on top of the
    // look-alikes, 23 - 3 = 20 letters, and the separator is emptied while two words are still
    // set. The last Reset leaves the dictionary ticked, so one word of four and six letters
    // remain, 2 + 6 x 4.70 = 30.2 bits.
    const std::vector<ShownStep> steps = {
        {"start: 10 letters", [] {}, "Strength of these options: 47 bits (Weak)"},
        {"23 letters", [&] { Click("cbNoLookAlikes"); },
         "Strength of these options: 45 bits (Weak)"},
        {"20 letters", [&] { Type("edExclude", QStringLiteral("ABC")); },
         "Strength of these options: 43 bits (Weak)"},
        {"All: 4 of 10 digits, 3 of one special, 3 of 26 letters",
         [&] {
             // Drops the look-alike tick and the ABC of the earlier steps, which would shrink the
             // digits and letters counted here. A single special adds log2 1 = 0 bits, leaving 4 x
             // 3.32 + 3 x 4.70 = 27.4.
             Click("btnReset");
             ChooseType(All);
             Type("edSpecials", QStringLiteral("~"));
         },
         "Strength of these options: 27 bits (Poor)"},
        {"two words of four and a separator leave one letter: 2 x 2 + 4.70",
         [&] {
             Click("btnReset");
             ChooseType(Alphabets);
             Click("cbDict");
             Type("edWords", QStringLiteral("2"));
         },
         "Strength of these options: 8 bits (Poor)"},
        {"no separator: two letters", [&] { Type("edSeparator", QString()); },
         "Strength of these options: 13 bits (Poor)"},
        {"reset: one word, 6 letters", [&] { Click("btnReset"); },
         "Strength of these options: 30 bits (Poor)"},
    };
    ExpectShownAfterEachStep(steps, [&] { return Status(); });
    // The figure alone would not show every default restored, so the controls are read as well.
    EXPECT_FALSE(Get<QCheckBox>("cbNoLookAlikes").isChecked());
    EXPECT_EQ(Get<QLineEdit>("edExclude").text(), QString());
    EXPECT_EQ(Get<QLineEdit>("edSpecials").text(), QStringLiteral("!@#$&*%"));
    EXPECT_EQ(Get<QLineEdit>("edWords").text(), QStringLiteral("1"));
    EXPECT_EQ(Get<QLineEdit>("edSeparator").text(), QStringLiteral("-"));
    EXPECT_TRUE(Get<QCheckBox>("cbColour").isChecked());
}

// Passwords line up and 0/O, 1/l/I differ: every row of the same length
// takes the same width, whatever its letters (to the pixel the advances
// round to; in the desktop's proportional font the two rows differ by dozens).
TEST_F(OptionsPageTest, PasswordsAreDrawnInTheFixedWidthFont) {
    // A dictionary of the narrowest and widest letters, both words 8 long, so that at length 8
    // each row is one word and nothing else.
    Open("iiiiiiii\r\nWWWWWWWW\r\n");
    Click("cbDict");
    Generate(QStringLiteral("30"), QStringLiteral("8"));
    const QStringList shown = Shown();
    // Without both words in the list the widths would be equal in any font. If the two are equally
    // likely, 30 rows miss one of them about once in 500 million runs.
    ASSERT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 2);
    auto& list = Get<QTableView>("lvwPass");
    EXPECT_TRUE(QFontInfo(ui::PasswordFont(list.font())).fixedPitch());
    QAbstractItemDelegate* cells = list.itemDelegateForColumn(1);
    ASSERT_NE(cells, nullptr);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // Measured through the column's own delegate, so it is the width the list would use; row 0 is
    // the yardstick for the others.
    const int first = cells->sizeHint(option, list.model()->index(0, 1)).width();
    for (int row = 1; row < list.model()->rowCount(); ++row) {
        EXPECT_NEAR(cells->sizeHint(option, list.model()->index(row, 1)).width(), first, 1) << row;
    }
}

// The CSV type of the save dialog, chosen in the real dialog: the heading,
// the rows quoted where needed, CR LF, no byte-order mark, owner-only.
TEST_F(OptionsPageTest, ListSavedAsCsvHoldsItsExactBytes) {
    // One word holds a comma and the other quotes, so both need quoting, and the inner quotes must
    // be doubled. Length 0 adds no generated characters to them.
    Open("a,b\r\nsay \"hi\"\r\n");
    Click("cbDict");
    Generate(QStringLiteral("6"), QStringLiteral("0"));
    QByteArray expected = "\"Sr No\",\"Password\"\r\n";
    int serial = 0;
    // The order of the words is random, so the expected bytes follow the list as generated; only
    // the quoting is spelled out by hand.
    for (const std::string& row : program_->Passwords()) {
        expected += QByteArray::number(++serial) + "," +
                    (row == "a,b" ? "\"a,b\"" : "\"say \"\"hi\"\"\"") + "\r\n";
    }
    auto& dialog = Find<QFileDialog>(Main(), "dlgSave");
    // The second filter is the CSV one. The chosen path has no extension, so the .csv opened below
    // must come from this choice.
    dialog.selectNameFilter(dialog.nameFilters().value(1));
    const QString path = folder_.filePath(QStringLiteral("list"));
    prompter_.fileToChoose = path;
    prompter_.runDialogs = true;
    Click("btnSaveToFile");
    // The save goes on after the click returns; reading the file before it ends could find it
    // missing or partly written.
    ProgramWindows::WaitForSave(program_->Main());
    QFile saved(path + QStringLiteral(".csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), expected);
    EXPECT_EQ(saved.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(dialog.nameFilters().value(0), QStringLiteral("Text Document (*.txt)"));
}

// Light and dark: digits and specials stand out from the background and from
// the letters' lightness, in the list as drawn; unticked, no colour is drawn.
class ColourTest : public OptionsPageTest, public ::testing::WithParamInterface<bool> {
protected:
    // The palette is changed before the test opens its window, so the window is built in it from
    // the start.
    void SetUp() override {
        OptionsPageTest::SetUp();
        QApplication::setPalette(PlainPalette(GetParam()));
    }
    void TearDown() override { QApplication::setPalette(savedPalette_); }

    // Pixels of the list drawn in exactly colour.
    int PixelsOf(const QColor& colour) {
        auto& list = Get<QTableView>("lvwPass");
        // A selected row may be drawn in the highlight's colours, which would hide the ones being
        // counted.
        list.clearSelection();
        const QImage image = list.viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Exact matches only: the blended pixels at a glyph's smoothed edges do not count,
                // so the number says whether a colour is used, not how much of the text has it.
                count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
            }
        }
        return count;
    }

    // Set as the fixture is constructed, before SetUp changes the palette, so it holds the one to
    // put back for later tests.
    QPalette savedPalette_ = QApplication::palette();
};

TEST_P(ColourTest, DigitsAndSpecialsStandOutInEitherPalette) {
    Open();
    ChooseType(All);
    // Of 30 characters in the fixed turn, 10 are digits and 10 specials in every row, so both
    // colours must turn up among the pixels.
    Generate(QStringLiteral("20"), QStringLiteral("30"));
    const QPalette& palette = Get<QTableView>("lvwPass").palette();
    const ui::ClassColours colours = ui::ColoursFor(palette);
    for (const QColor& colour : {colours.digits, colours.specials}) {
        EXPECT_GE(ui::ContrastRatio(colour, palette.color(QPalette::Base)), 4.5)
            << colour.name().toStdString();
        // Apart from the letters by lightness, not by hue alone.
        EXPECT_GE(ui::ContrastRatio(colour, palette.color(QPalette::Text)), 2.0)
            << colour.name().toStdString();
        EXPECT_GT(PixelsOf(colour), 0) << colour.name().toStdString();
    }
    EXPECT_NE(colours.digits, colours.specials);

    ShowPage(1);
    Click("cbColour");
    // The same passwords are still listed, so the colours can only have gone because of the tick.
    for (const QColor& colour : {colours.digits, colours.specials}) {
        EXPECT_EQ(PixelsOf(colour), 0) << colour.name().toStdString();
    }
    // The list's text itself stays plain for screen readers and copies.
    EXPECT_EQ(Get<QTableView>("lvwPass").model()->index(0, 1).data().toString(), Shown().first());
}

// The parameter is passed on to PlainPalette, where true asks for the dark palette; the names must
// agree with that.
INSTANTIATE_TEST_SUITE_P(LightAndDark, ColourTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace zorvane::test
