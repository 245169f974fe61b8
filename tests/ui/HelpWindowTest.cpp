// The user guide's window: closing and searching it from the keyboard, its
// colours under a dark palette, and the guide in the user's language.

#include "ui/HelpWindow.h"

#include "ui/Contrast.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>

namespace zorvane::test {
namespace {

using ui::HelpWindow;

// Gives each test an open, active guide window. A test may close the window itself, so window_ is
// a guarded pointer that turns null once the window is destroyed. Check it for null after any key
// that can close the window.
class HelpWindowTest : public ::testing::Test {
protected:
    // Runs before each test, and the Esc and Ctrl+W test also calls it directly to get a new
    // window once the last one is gone. It overwrites window_ without deleting the old window, so
    // window_ must be null on entry.
    void SetUp() override {
        // These tests read the English guide, whatever the machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The default locale must be set before this line, because the window picks its guide by
        // that locale when it is made.
        window_ = new HelpWindow();
        // Makes a successful close destroy the window, which lets a test recognise closing by
        // window_ turning null. The deletion is deferred, so it takes effect only when the
        // DeferredDelete event is delivered.
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->show();
        window_->activateWindow();
        // Without an active window QApplication::focusWidget() can be null, and the tests send
        // keys to that widget and check hasFocus().
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    void TearDown() override {
        // Deleting null does nothing, so this also suits a test that has already closed and
        // destroyed its window.
        delete window_.data();
        QLocale::setDefault(machineLocale_);
    }

    // Takes the key and its modifiers as one value, so that callers can write Qt::CTRL |
    // Qt::Key_F, and splits them again for QTest.
    void Press(QWidget* target, QKeyCombination keys) {
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }

    // Looked up by object name on each call rather than kept, since the window can be replaced
    // within a test. The result is null if the name in the window changes.
    QLineEdit* FindText() { return window_->findChild<QLineEdit*>(QStringLiteral("findText")); }
    QLabel* FindStatus() { return window_->findChild<QLabel*>(QStringLiteral("findStatus")); }

    // Goes the user's way: Ctrl+F, typing, then Enter. It does not clear the field first; the
    // tests call it once each, on a fresh window.
    void Search(const QString& text) {
        Press(window_, Qt::CTRL | Qt::Key_F);
        QTest::keyClicks(FindText(), text);
        Press(FindText(), QKeyCombination(Qt::Key_Return));
    }

    // The colour the document gives the text at the first place it says what.
    QColor TextColourAt(const QString& what) {
        // find() returns a cursor that selects the match and stands at its end. If the text is
        // missing, the cursor is null, the test is marked failed, and the colour returned means
        // nothing.
        const QTextCursor at = window_->Page()->document()->find(what);
        EXPECT_FALSE(at.isNull()) << what.toStdString();
        // charFormat() describes the character before the cursor, so this is the colour of the
        // last character of the match.
        return at.charFormat().foreground().color();
    }

    // Copies the default locale while the fixture is constructed, which is before SetUp replaces
    // it, so TearDown can put it back.
    const QLocale machineLocale_;
    QPointer<HelpWindow> window_;
};

// Runs four cases through one fixture. The first three must lose the window on the first key. In
// the last, the first Esc only hides the find bar and hands the focus to the page, and the second
// Esc closes the window.
TEST_F(HelpWindowTest, EscAndCtrlWCloseTheWindowButEscClosesAnOpenFindBarFirst) {
    struct Case {
        const char* name;
        bool openFindBar;
        std::vector<QKeyCombination> keys;
        bool closedAfterFirstKey;
    };
    for (const Case& run :
         {Case{"Esc", false, {Qt::Key_Escape}, true},
          Case{"Ctrl+W", false, {Qt::CTRL | Qt::Key_W}, true},
          Case{"Ctrl+W with find bar", true, {Qt::CTRL | Qt::Key_W}, true},
          Case{"Esc with find bar", true, {Qt::Key_Escape, Qt::Key_Escape}, false}}) {
        // The first case uses the window from the fixture's own SetUp. Each case ends with its
        // window destroyed, so the following one starts by making another.
        if (window_ == nullptr) {
            SetUp();
        }
        if (run.openFindBar) {
            Press(window_, Qt::CTRL | Qt::Key_F);
            ASSERT_TRUE(window_->FindBar()->isVisible()) << run.name;
        }
        // The key goes to whatever has the focus, as it would from a keyboard. With the find bar
        // open that is the find field, so the shortcuts must work from there too.
        QWidget* focused = QApplication::focusWidget();
        Press(focused, run.keys.front());
        // Closing only posts the deletion, and ordinary event processing may leave it pending.
        // Delivering the DeferredDelete events here makes window_ null before the next line tests
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window_ == nullptr, run.closedAfterFirstKey) << run.name;
        // When the expectations hold, only "Esc with find bar" gets here, with its window still
        // open and one key left to press.
        if (window_ != nullptr) {
            EXPECT_FALSE(window_->FindBar()->isVisible()) << run.name;
            EXPECT_TRUE(window_->Page()->hasFocus()) << run.name << ": focus back on the page";
            Press(window_, run.keys.back());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(window_, nullptr) << run.name;
        }
    }
}

TEST_F(HelpWindowTest, CtrlFOpensTheFindBarWithTheFocusInItsBox) {
    ASSERT_FALSE(window_->FindBar()->isVisible());
    Press(window_, Qt::CTRL | Qt::Key_F);
    EXPECT_TRUE(window_->FindBar()->isVisible());
    EXPECT_TRUE(FindText()->hasFocus());
    // The bar takes its own strip: it covers none of the page.
    EXPECT_LE(window_->Page()->viewport()->geometry().bottom(),
              window_->FindBar()->geometry().top());
}

// Walks forward through all the matches, once past the last to the first, then back over the start
// with the Previous button. With three matches the selection goes 1, 2, 3, 1, 3, and the status
// ends as "Match 3 of 3".
TEST_F(HelpWindowTest, EnterFindsEachMatchInTurnAndGoesRoundTheEnd) {
    const QString wanted = QStringLiteral("AlphaSpecial");
    std::vector<int> matches;
    // Collects the expected positions from the document itself, so the test does not depend on how
    // often the guide uses the word. Each search starts after the match selected by the previous
    // cursor, and a null cursor ends the loop.
    for (QTextCursor at = window_->Page()->document()->find(wanted); !at.isNull();
         at = window_->Page()->document()->find(wanted, at)) {
        matches.push_back(at.selectionStart());
    }
    // With a single match, going to the next one and going round the end would look the same.
    ASSERT_GE(matches.size(), 2u);

    Search(wanted);
    EXPECT_EQ(window_->Page()->textCursor().selectionStart(), matches[0]);
    EXPECT_EQ(window_->Page()->textCursor().selectedText(), wanted);
    for (std::size_t next = 1; next < matches.size(); ++next) {
        Press(FindText(), QKeyCombination(Qt::Key_Return));
        EXPECT_EQ(window_->Page()->textCursor().selectionStart(), matches[next]);
    }
    Press(FindText(), QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(window_->Page()->textCursor().selectionStart(), matches.front()) << "round the end";
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("findPrevious")),
                      Qt::LeftButton);
    EXPECT_EQ(window_->Page()->textCursor().selectionStart(), matches.back()) << "round the start";
    // arg() replaces both %1 markers with the same number, since the last match's number equals
    // the count.
    EXPECT_EQ(FindStatus()->text(), QStringLiteral("Match %1 of %1").arg(matches.size()));
}

// Matches in the contents box and in the options table are inside links:
// Enter and Shift+Enter still only move between matches, and the focus stays
// in the find field.
TEST_F(HelpWindowTest, EnterAndShiftEnterMoveBetweenMatchesInsideLinksWithoutFollowingThem) {
    // The status texts below expect exactly three occurrences in the English guide, the first two
    // of them links. Adding or removing this phrase in the guide means changing those numbers.
    const QString wanted = QStringLiteral("Character patterns");
    const QTextCursor first = window_->Page()->document()->find(wanted);
    ASSERT_TRUE(first.charFormat().isAnchor()) << "the first match is a link";
    const QTextCursor second = window_->Page()->document()->find(wanted, first);
    ASSERT_TRUE(second.charFormat().isAnchor()) << "the second match is a link";
    // Kept for comparison at the end: following a link would change the page's source.
    const QUrl source = window_->Page()->source();

    Search(wanted);
    EXPECT_EQ(window_->Page()->textCursor().selectionStart(), first.selectionStart());
    Press(FindText(), QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(window_->Page()->textCursor().selectionStart(), second.selectionStart());
    EXPECT_EQ(FindStatus()->text(), QStringLiteral("Match 2 of 3"));
    Press(FindText(), QKeyCombination(Qt::Key_Enter)); // the keypad's Enter
    EXPECT_EQ(FindStatus()->text(), QStringLiteral("Match 3 of 3"));
    // Two steps back from match 3 lead through 2 to 1, so the search stands on the first link
    // again.
    Press(FindText(), Qt::SHIFT | Qt::Key_Return);
    Press(FindText(), Qt::SHIFT | Qt::Key_Return);
    EXPECT_EQ(window_->Page()->textCursor().selectionStart(), first.selectionStart());
    EXPECT_EQ(FindStatus()->text(), QStringLiteral("Match 1 of 3"));
    EXPECT_EQ(window_->Page()->source(), source) << "no link was followed";
    EXPECT_TRUE(FindText()->hasFocus());
}

// Search leaves the focus in the find field. Each Tab is then sent to the widget that the previous
// one reached, so the four names give the real tab order, and the last shows that the focus leaves
// the bar.
TEST_F(HelpWindowTest, TabFromTheFindFieldGoesThroughTheFindBarThenBackToThePage) {
    Search(QStringLiteral("dictionary"));
    std::vector<QString> visited;
    for (int step = 0; step < 4; ++step) {
        Press(QApplication::focusWidget(), QKeyCombination(Qt::Key_Tab));
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited,
              (std::vector<QString>{QStringLiteral("findPrevious"), QStringLiteral("findNext"),
                                    QStringLiteral("findClose"), QStringLiteral("guidePage")}));
}

// Begins with a search that succeeds, so that there is a selection to lose. The query is then
// edited into one that the guide does not contain.
TEST_F(HelpWindowTest, TextThatOccursNowhereIsSaidAndKeepsTheSelection) {
    Search(QStringLiteral("Kiwi"));
    // textCursor() returns a copy, so this keeps the old selection whatever the next search does
    // to the page.
    const QTextCursor before = window_->Page()->textCursor();
    Press(FindText(), QKeyCombination(Qt::Key_Backspace));
    QTest::keyClicks(FindText(), QStringLiteral("zzqq"));
    EXPECT_TRUE(FindStatus()->text().isEmpty()) << "typing clears the old verdict";
    Press(FindText(), QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(FindStatus()->text(), QStringLiteral("Not found"));
    EXPECT_EQ(window_->Page()->textCursor().selectionStart(), before.selectionStart());
    EXPECT_EQ(window_->Page()->textCursor().selectionEnd(), before.selectionEnd());
}

// Changes the palette of a window that is already open and reads the colours straight from the
// document, with no event processing in between. The guide must therefore be recoloured by the
// time setPalette() returns.
TEST_F(HelpWindowTest, TheGuideTakesItsColoursFromThePaletteAndFollowsItsChanges) {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Link, QColor(0x7c, 0xb7, 0xff));
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    const QString body = QStringLiteral("Each click of");
    const QString code = QStringLiteral("Zorvane - List of passwords");
    // Rules out a pass by chance: if the body text already had the dark palette's colour, the
    // check after the change would prove nothing.
    ASSERT_NE(TextColourAt(body), dark.color(QPalette::Text));

    window_->setPalette(dark);
    EXPECT_EQ(TextColourAt(body), dark.color(QPalette::Text));
    EXPECT_EQ(TextColourAt(QStringLiteral("How to use Zorvane")), dark.color(QPalette::Link));
    const QTextCursor sample = window_->Page()->document()->find(code);
    ASSERT_FALSE(sample.isNull());
    EXPECT_EQ(sample.charFormat().background().color(), dark.color(QPalette::AlternateBase));
    EXPECT_EQ(sample.charFormat().foreground().color(), dark.color(QPalette::Text));
}

// White has luminance 1 and black 0, so their ratio is (1 + 0.05) / (0 + 0.05) = 21. Blue has
// 0.0722, which gives 0.1222 / 0.05 = 2.44 against black. Black and white are tried both ways
// round because the order must not matter, and equal colours give 1.
TEST(ContrastTest, RatiosFollowTheAccessibilityGuidelinesFormula) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    for (const Case& run : {Case{Qt::black, Qt::white, 21.0}, Case{Qt::white, Qt::black, 21.0},
                            Case{QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
                            Case{Qt::blue, Qt::black, 2.44}, Case{Qt::red, Qt::red, 1.0}}) {
        EXPECT_NEAR(ui::ContrastRatio(run.a, run.b), run.ratio, 0.01)
            << run.a.name().toStdString() << " on " << run.b.name().toStdString();
    }
}

// A light theme, one whose links are too pale for its page, and two dark
// ones that keep the default link blue, like the "darker" schemes of theme
// tools: one with its boxes lighter than the page.
QPalette GuidePalette(const char* name) {
    // Starts from the style's standard palette rather than the application's current one. "light"
    // matches no branch below and gets it unchanged, as would any unknown name.
    QPalette palette = QApplication::style()->standardPalette();
    // Sets the active and inactive groups alike, so the colours do not depend on whether the
    // window has the focus. The disabled group keeps its standard colours.
    const auto dark = [&palette](QColor page, QColor box) {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
            palette.setColor(group, QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
            palette.setColor(group, QPalette::Base, page);
            palette.setColor(group, QPalette::AlternateBase, box);
            palette.setColor(group, QPalette::Text, QColor(0xd8, 0xd8, 0xd8));
            palette.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
            palette.setColor(group, QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
            // Pure blue on the 0x24 grey page reaches only about 1.8 to 1, so a guide that used
            // the palette's link colour as it stands would fail the contrast test.
            palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xff));
        }
    };
    // The names are C strings, so == would compare addresses instead of text.
    if (qstrcmp(name, "pale links") == 0) {
        palette.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    } else if (qstrcmp(name, "darker") == 0) {
        dark(QColor(0x24, 0x24, 0x24), QColor(0x2e, 0x2e, 0x2e));
    } else if (qstrcmp(name, "dark, light boxes") == 0) {
        dark(QColor(0x1e, 0x1e, 0x1e), QColor(0x5a, 0x5a, 0x5a));
    }
    return palette;
}

// The colour behind a place in the guide: its own, its table cell's, its
// table's, or the page's.
QColor BackgroundAt(const QTextCursor& at, const QColor& page) {
    // Looks from the innermost layer outwards, as the one painted last hides the others. The style
    // has to be checked first: a brush that was never set still reports a colour, black.
    if (at.charFormat().background().style() != Qt::NoBrush) {
        return at.charFormat().background().color();
    }
    // currentTable() is null outside a table, and the page colour then applies.
    if (QTextTable* table = at.currentTable()) {
        const QTextCharFormat cell = table->cellAt(at).format();
        if (cell.background().style() != Qt::NoBrush) {
            return cell.background().color();
        }
        if (table->format().background().style() != Qt::NoBrush) {
            return table->format().background().color();
        }
    }
    return page;
}

class GuideContrastTest : public ::testing::TestWithParam<const char*> {};

// Checks each of the three guides in one palette in two passes: first every run of text in the
// document against the colour behind it, then the labels of the find bar in the shown window.
TEST_P(GuideContrastTest, EveryTextOfTheGuideAndItsFindBarReadsAtLeastFourAndAHalfToOne) {
    const QPalette palette = GuidePalette(GetParam());
    for (const char* language : {"en", "de", "fr"}) {
        // Must come before the window is made, as that is when the guide's language is chosen.
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        HelpWindow window;
        window.setPalette(palette);
        const QColor page = palette.color(QPalette::Base);
        const QTextDocument* guide = window.Page()->document();
        for (QTextBlock block = guide->begin(); block != guide->end(); block = block.next()) {
            // A fragment is a run of text with a single character format, so one check covers all
            // of it.
            for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
                const QTextFragment fragment = piece.fragment();
                // White space draws no ink, so its colours do not matter.
                if (fragment.text().trimmed().isEmpty()) {
                    continue;
                }
                // QTextCursor takes only a non-const document. The cursor is used for reading
                // alone, so the guide stays unchanged.
                QTextCursor at(const_cast<QTextDocument*>(guide));
                // One past the start, because a cursor reports the format of the character before
                // it. At the fragment's own position it could report the previous fragment's
                // background.
                at.setPosition(fragment.position() + 1);
                const QBrush ink = fragment.charFormat().foreground();
                // Text without a colour of its own is drawn in the palette's text colour; the
                // unset brush would report black instead.
                const QColor text =
                    ink.style() == Qt::NoBrush ? palette.color(QPalette::Text) : ink.color();
                EXPECT_GE(ui::ContrastRatio(text, BackgroundAt(at, page)), ui::kReadableContrast)
                    << language << ": \"" << fragment.text().toStdString() << "\" "
                    << text.name().toStdString() << " on "
                    << BackgroundAt(at, page).name().toStdString();
            }
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.Page(), Qt::Key_F, Qt::ControlModifier);
        auto* findText = window.findChild<QLineEdit*>(QStringLiteral("findText"));
        // A query that occurs nowhere makes the status label show its "Not found" text, so that
        // this message is measured too.
        QTest::keyClicks(findText, QStringLiteral("zzqq"));
        QTest::keyClick(findText, Qt::Key_Return);
        for (QLabel* label : window.FindBar()->findChildren<QLabel*>()) {
            const QPalette& own = label->palette();
            // A label may draw with other roles than the usual ones, so the colours are looked up
            // by the roles it really uses, in its own palette.
            EXPECT_GE(ui::ContrastRatio(own.color(label->foregroundRole()),
                                        own.color(label->backgroundRole())),
                      ui::kReadableContrast)
                << language << ": " << label->text().toStdString();
        }
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, GuideContrastTest,
    ::testing::Values("light", "pale links", "darker", "dark, light boxes"), [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must differ.
        // "dark, light boxes" becomes "dark__light_boxes", the comma and the space each giving an
        // underscore.
        std::string name = info.param;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Reads through Qt's resource paths, so a HelpWindow must have been made first. If the file cannot
// be opened, the test is marked failed and the result is an empty string; ASSERT cannot be used in
// a function that returns a value.
QString ReadGuide(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Each translation has every section of the English guide, so no link in it
// leads nowhere, and none of the hard-coded colours a dark theme cannot read.
TEST(UserGuideLanguageTest, EachGuideHasEverySectionAndNoColoursOfItsOwn) {
    HelpWindow loader; // makes the guide's resources available
    // Collects section names and the targets of links within the page into one set: name="abc" and
    // href="#abc" both give "abc". A name misspelt in a translation, in either place, makes its
    // set differ from the English one. Web addresses do not match, as only lower-case letters may
    // stand before the closing quote.
    auto anchors = [](const QString& html) {
        QSet<QString> names;
        static const QRegularExpression anchor(QStringLiteral("<a (?:name|href)=\"#?([a-z]+)\""));
        for (const auto& match : anchor.globalMatch(html)) {
            names.insert(match.captured(1));
        }
        return names;
    };
    const QSet<QString> english = anchors(ReadGuide(QStringLiteral(":/help/index.html")));
    // Guards the comparisons below: if the pattern stopped matching, the sets would all be empty
    // and therefore equal.
    ASSERT_GE(english.size(), 9);
    for (const char* language : {"de", "fr"}) {
        const QString html = ReadGuide(QStringLiteral(":/help/index.%1.html").arg(language));
        EXPECT_EQ(anchors(html), english) << language;
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"%1\"").arg(language))) << language;
    }
    for (const char* guide :
         {":/help/index.html", ":/help/index.de.html", ":/help/index.fr.html"}) {
        EXPECT_FALSE(ReadGuide(QString::fromLatin1(guide))
                         .contains(QRegularExpression(QStringLiteral("#[0-9a-fA-F]{6}"))))
            << guide;
    }
}

// What one section of a guide says, in a form that does not depend on its
// language: its paragraphs, list items, table rows and sub-headings in order,
// its code samples and its figures. A translation that lacks a paragraph, a
// sample or a sentence with a figure differs from the English guide.
struct SectionFacts {
    // Tag names in document order, so a moved or missing paragraph shows up. The other two lists
    // are sorted and keep their duplicates.
    QStringList structure;
    QStringList code;
    QStringList figures;
    bool operator==(const SectionFacts&) const = default;
};

std::string Shown(const SectionFacts& facts) {
    // The arg() overload with several strings fills all the markers in one pass, so a code sample
    // that itself contains "%2" or "%3" is printed as it is.
    return QStringLiteral("structure [%1] code [%2] figures [%3]")
        .arg(facts.structure.join(QLatin1Char(' ')), facts.code.join(QStringLiteral(", ")),
             facts.figures.join(QLatin1Char(' ')))
        .toStdString();
}

// Splits a guide at its h2 headings and keys each part by the heading's anchor name. Text before
// the first heading is left out, and if a name occurred twice, the later section would replace the
// earlier.
std::map<QString, SectionFacts> SectionsOf(const QString& html) {
    static const QRegularExpression heading(QStringLiteral("<h2><a name=\"([a-z]+)\"></a>"));
    // The \b keeps "<p" from matching "<pre" and "<li" from matching "<link". Closing tags do not
    // match, so each element counts once.
    static const QRegularExpression block(QStringLiteral("<(p|li|tr|h3|ul|ol|table)\\b"));
    // The lazy match stops at the nearest closing tag, so two samples in one paragraph stay
    // separate, and the option lets a sample run over a line break.
    static const QRegularExpression code(QStringLiteral("<code>(.*?)</code>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression figure(QStringLiteral("\\d+"));
    const auto all = [](const QRegularExpression& pattern, const QString& text, int group) {
        QStringList found;
        for (const auto& match : pattern.globalMatch(text)) {
            found.append(match.captured(group));
        }
        return found;
    };
    std::map<QString, SectionFacts> sections;
    const auto headings = heading.globalMatch(html);
    // All the headings are gathered before any section is cut, because a section ends where the
    // next heading starts.
    std::vector<QRegularExpressionMatch> starts;
    for (const auto& match : headings) {
        starts.push_back(match);
    }
    for (std::size_t at = 0; at < starts.size(); ++at) {
        const qsizetype from = starts[at].capturedEnd();
        // With headings at 100 to 130 and 500 to 530, the first section is 130 to 500, and the
        // last runs from 530 to the end of the text.
        const qsizetype to = at + 1 < starts.size() ? starts[at + 1].capturedStart() : html.size();
        const QString body = html.mid(from, to - from);
        // Figures are taken from a copy without its tags, so digits in attributes do not count. A
        // number is split at its separator: "1,000" and "1.000" both give "1" and "000", so
        // national number styles compare equal.
        SectionFacts facts{all(block, body, 1), all(code, body, 1),
                           all(figure, QString(body).remove(tag), 0)};
        // Word order differs between languages, so samples and figures may come in another order
        // within a section. Sorting leaves only what is there and how often.
        facts.code.sort();
        facts.figures.sort();
        sections[starts[at].captured(1)] = facts;
    }
    return sections;
}

TEST(UserGuideLanguageTest, EverySectionSaysTheSameInEachLanguage) {
    HelpWindow loader;
    const auto english = SectionsOf(ReadGuide(QStringLiteral(":/help/index.html")));
    ASSERT_GE(english.size(), 9u);
    for (const char* language : {"de", "fr"}) {
        const auto translated =
            SectionsOf(ReadGuide(QStringLiteral(":/help/index.%1.html").arg(language)));
        // Goes through the English sections only; a section that exists in a translation alone is
        // caught by the comparison of anchor names in the test above.
        for (const auto& [name, facts] : english) {
            const auto found = translated.find(name);
            // Must stop the test here, since found is dereferenced in the next statement.
            ASSERT_NE(found, translated.end()) << language << ": no section " << name.toStdString();
            EXPECT_EQ(found->second, facts)
                << language << ", section " << name.toStdString() << ":\n  English    "
                << Shown(facts) << "\n  translated " << Shown(found->second);
        }
    }
}

// A plain space before a colon or inside guillemets lets the line break there.
TEST(UserGuideLanguageTest, TheFrenchGuideKeepsItsPunctuationOnTheLineOfTheWordBefore) {
    HelpWindow loader;
    const QString html = ReadGuide(QStringLiteral(":/help/index.fr.html"));
    // Without the Unicode option \s does not match the no-break space U+00A0, so punctuation set
    // off with one passes and only breakable white space is reported.
    static const QRegularExpression breakable(QStringLiteral("\\s[:;!?\u00bb]|\u00ab\\s"));
    const QRegularExpressionMatch found = breakable.match(html);
    // The message quotes the guide from 40 characters before the match; the max() keeps a match
    // near the start from giving a negative position.
    EXPECT_FALSE(found.hasMatch())
        << html.mid(std::max(0, int(found.capturedStart()) - 40), 80).toStdString();
}

// The window opens the guide in the language of the user's locale.
TEST(UserGuideLanguageTest, AGermanOrFrenchLocaleOpensTheGuideInItsLanguage) {
    struct Case {
        QLocale locale;
        const char* title;
        const char* firstSection;
    };
    const QLocale before;
    // Swiss French stands beside French of France to show that the language decides, not the
    // country. British English likewise gets the one English guide.
    for (const Case& run :
         {Case{QLocale(QLocale::German, QLocale::Germany), "Anleitung zu Zorvane", "Schnellstart"},
          Case{QLocale(QLocale::French, QLocale::France), "Mode d'emploi de Zorvane",
               "D\u00e9marrage rapide"},
          Case{QLocale(QLocale::French, QLocale::Switzerland), "Mode d'emploi de Zorvane",
               "D\u00e9marrage rapide"},
          Case{QLocale(QLocale::English, QLocale::UnitedKingdom), "How to use Zorvane",
               "Quick start"}}) {
        QLocale::setDefault(run.locale);
        HelpWindow window;
        const QString name = run.locale.name();
        EXPECT_EQ(window.Page()->documentTitle(), QString::fromUtf8(run.title))
            << name.toStdString();
        EXPECT_FALSE(window.Page()->document()->find(QString::fromUtf8(run.firstSection)).isNull())
            << name.toStdString();
    }
    QLocale::setDefault(before);
}

TEST(UserGuideLanguageTest, TheFirstLanguageTheGuideIsWrittenInWins) {
    struct Case {
        QStringList languages;
        const char* guide;
    };
    // Covers the forms a language name can take: hyphen or underscore, either letter case, with or
    // without a country. {"es-ES", "FR-fr", "de"} skips Spanish and stops at French, before
    // German. {"en-GB", "de-DE"} gives English although "en" is not among the translations passed
    // in, so English ahead of German must win.
    for (const Case& run :
         {Case{{"de-DE", "de", "en-US"}, "qrc:/help/index.de.html"},
          Case{{"fr_CA"}, "qrc:/help/index.fr.html"},
          Case{{"es-ES", "FR-fr", "de"}, "qrc:/help/index.fr.html"},
          Case{{"en-GB", "de-DE"}, "qrc:/help/index.html"}, Case{{"C"}, "qrc:/help/index.html"},
          Case{{}, "qrc:/help/index.html"}}) {
        EXPECT_EQ(ui::UserGuideFor(run.languages, {QStringLiteral("de"), QStringLiteral("fr")}),
                  QUrl(QString::fromLatin1(run.guide)))
            << run.languages.join(QLatin1Char(',')).toStdString();
    }
    EXPECT_EQ(ui::UserGuideFor({QStringLiteral("de-DE")}, {}),
              QUrl(QStringLiteral("qrc:/help/index.html")))
        << "a language the guide is not written in falls back to English";
}

} // namespace
} // namespace zorvane::test
