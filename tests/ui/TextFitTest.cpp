// Every caption shows whole at the desktop's font, whatever size the user
// set, and the Password column fits the longest password of a run.

#include "tests/support/FakePrompter.h"
#include "tests/support/PlainPalettes.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowControls.h"
#include "ui/HelpWindow.h"
#include "ui/untAbout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zorvane::test {
namespace {

// The width a caption needs, access-key marks taken out.
int CaptionWidth(const QWidget& control, const QString& text) {
    // Measured in the control's own font, so a control whose font differs from the application's
    // is still judged by what it draws with.
    return control.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// Why the caption of control does not fit, or empty when it does.
std::string CaptionCut(QWidget& control) {
    // The first matching branch decides. A control of a kind not named here falls through to the
    // empty string at the end and counts as fitting.
    const QSize size = control.size();
    // One short dimension is enough to fail; a size exactly equal to the need passes.
    const auto wider = [](QSize needed, QSize has) {
        return needed.width() > has.width() || needed.height() > has.height();
    };
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        const QStyle* style = button->style();
        // The style's button margin counts once and its frame twice, for left and right. The width
        // is worked out here because a style may put a minimum button width into sizeHint(), which
        // would fail a short caption that fits.
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (CaptionWidth(*button, button->text()) + margins > size.width() ||
            button->sizeHint().height() > size.height()) {
            return "button caption";
        }
    } else if (qobject_cast<QCheckBox*>(&control) != nullptr ||
               qobject_cast<QRadioButton*>(&control) != nullptr) {
        if (wider(control.sizeHint(), size)) {
            return "option caption";
        }
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        // A wrapping label has no fixed width need, so its present width is taken as given and
        // only the height that the wrapped lines take can be too much.
        if (label->wordWrap() ? label->heightForWidth(label->contentsRect().width()) > size.height()
                              : wider(label->sizeHint(), size)) {
            return "label text";
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        if (wider(group->minimumSizeHint(), size)) {
            return "group title or contents";
        }
    } else if (auto* list = qobject_cast<QComboBox*>(&control)) {
        // Under Qt's default size policy the hint covers the items in the list, so a long item can
        // fail here even while a short one is chosen.
        if (list->sizeHint().width() > size.width()) {
            return "longest item";
        }
    } else if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // The bare text is compared with the whole tab, without allowance for padding, so this
            // fails only when the caption is wider than the tab itself.
            if (CaptionWidth(*tabs, tabs->tabText(tab)) > tabs->tabRect(tab).width()) {
                return "page caption";
            }
        }
    } else if (auto* header = qobject_cast<QHeaderView*>(&control)) {
        for (int section = 0; section < header->count(); ++section) {
            const QString title =
                header->model()->headerData(section, header->orientation()).toString();
            if (CaptionWidth(*header, title) > header->sectionSize(section)) {
                return "column title";
            }
        }
    }
    return {};
}

// Checks the window's descendants at every depth. EXPECT rather than ASSERT lets one run name each
// caption that is cut.
void ExpectEveryCaptionFits(QWidget& window, int pointSize) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the control would show if the window did, so the window need
        // not be on screen. Controls hidden within it, such as those on a tab page not in front,
        // are skipped, as their layout may not have sized them.
        if (!control->isVisibleTo(&window)) {
            continue;
        }
        const std::string cut = CaptionCut(*control);
        EXPECT_TRUE(cut.empty()) << window.objectName().toStdString() << "."
                                 << control->objectName().toStdString() << ": " << cut << " cut at "
                                 << pointSize << " pt";
    }
}

// The parameter is the point size given to the whole application for one test.
class TextFitTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        QFont font = QApplication::font();
        // Only the size changes; the family and style stay those of the machine's font.
        font.setPointSize(GetParam());
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(savedFont_); }

    // Initialised while the fixture is constructed, before SetUp() changes the font. TearDown()
    // must put it back because all tests of the program share one QApplication.
    QFont savedFont_ = QApplication::font();
    QTemporaryDir folder_;
    // Needs folder_ to be constructed already, so it has to stay declared after it.
    std::string path_ = folder_.filePath(QStringLiteral("zorvane.dic")).toStdString();
    FakePrompter prompter_;
};

TEST_P(TextFitTest, EveryCaptionFitsItsControl) {
    ProgramWindows program(prompter_, path_);
    ui::TfrmAbout about;
    // Showing a window and then running the event loop lets its layout settle; measured earlier,
    // controls could still have provisional sizes.
    program.Dict().show();
    about.show();
    QApplication::processEvents();
    for (QWidget* window :
         {static_cast<QWidget*>(&program.Main()), static_cast<QWidget*>(&program.Dict()),
          static_cast<QWidget*>(&about)}) {
        // Shows that the window really took the tested size. A window that kept a fixed font could
        // otherwise pass the caption check at all three sizes.
        EXPECT_EQ(window->font().pointSize(), GetParam()) << window->objectName().toStdString();
        ExpectEveryCaptionFits(*window, GetParam());
    }
    program.Dict().hide();
}

// The suffix makes names such as "EveryCaptionFitsItsControl/12pt". GoogleTest accepts only
// letters, digits and underscores in it, and each must be unique.
INSTANTIATE_TEST_SUITE_P(DesktopFontSizes, TextFitTest, ::testing::Values(8, 12, 16),
                         [](const auto& info) { return std::to_string(info.param) + "pt"; });

// Large fonts: the window grows taller as well as wider, so its list still
// shows the rows it was drawn with (as far as the screen allows), and the
// small arrow buttons grow with the text beside them.
TEST(LargeFontTest, WindowGrowsTallerAndSmallButtonsGrowWithTheFont) {
    const QFont saved = QApplication::font();
    // Does the work of TearDown() for this test without a fixture: the font comes back however the
    // body is left.
    const auto restore = qScopeGuard([&saved] { QApplication::setFont(saved); });
    QTemporaryDir folder;
    FakePrompter prompter;
    int heightAt8 = 0;
    // The order matters: the round at 8 points records the height that the round at 18 compares
    // with.
    for (const int points : {8, 18}) {
        QFont font = saved;
        font.setPointSize(points);
        QApplication::setFont(font);
        ProgramWindows program(prompter,
                               folder.filePath(QStringLiteral("zorvane.dic")).toStdString());
        QWidget& main = program.Main();
        QApplication::processEvents();
        const auto& list = Find<QTableView>(main, "lvwPass");
        // Integer division counts whole rows only: a viewport 400 high with rows of 21 shows 19.
        const int rowsShown =
            list.viewport()->height() / list.verticalHeader()->defaultSectionSize();
        const int screenHeight = main.screen()->availableGeometry().height();
        // Either 19 whole rows show, or the window already takes nine tenths of the screen's
        // height and cannot be expected to grow much more. On a screen 600 high, a window of 540
        // is enough. Multiplying both sides keeps the comparison in whole numbers.
        EXPECT_TRUE(rowsShown >= 19 || main.height() * 10 >= screenHeight * 9)
            << points << " pt: " << rowsShown << " rows in a window " << main.height()
            << " high on a screen " << screenHeight << " high";
        if (points == 8) {
            heightAt8 = main.height();
        } else {
            EXPECT_GT(main.height(), heightAt8);
        }

        const int lineHeight = QFontMetrics(font).height();
        EXPECT_GE(Find<QWidget>(main, "UpDown1").width(), lineHeight) << points << " pt";
        ui::HelpWindow guide;
        guide.show();
        for (const char* arrow : {"findPrevious", "findNext"}) {
            // The guide's buttons are judged by the height they ask for, whereas the spinner above
            // is judged by the width it was given.
            EXPECT_GE(Find<QWidget>(guide, arrow).sizeHint().height(), lineHeight)
                << arrow << " at " << points << " pt";
        }
    }
}

// Black on white and white on black: every window takes its colours from the
// palette, so no text is drawn in a colour fixed for one of them.
class ThemeTest : public ::testing::TestWithParam<bool> {
protected:
    // True gives the dark palette, as the test names below show. It is set before the test body
    // builds its windows.
    void SetUp() override { QApplication::setPalette(PlainPalette(GetParam())); }
    void TearDown() override { QApplication::setPalette(savedPalette_); }

    QPalette savedPalette_ = QApplication::palette();
    QTemporaryDir folder_;
    FakePrompter prompter_;
};

// Relative luminance contrast as the accessibility guidelines define it.
double Contrast(const QColor& a, const QColor& b) {
    // Undoes the gamma curve of each channel, then weighs the channels into one brightness from 0
    // for black to 1 for white. A channel of 0.5 becomes about 0.214.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21, equal
    // colours give 1, and the added 0.05 keeps the divisor above zero for black.
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_P(ThemeTest, EveryTextIsDrawnInThePalettesColours) {
    ProgramWindows program(prompter_,
                           folder_.filePath(QStringLiteral("zorvane.dic")).toStdString());
    ui::TfrmAbout about;
    for (QWidget* window :
         {static_cast<QWidget*>(&program.Main()), static_cast<QWidget*>(&program.Dict()),
          static_cast<QWidget*>(&about)}) {
        // Hidden controls are included here, since colours do not depend on layout.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const std::string name = control->objectName().toStdString();
            // A style sheet could fix colours that the palette roles read below would not reveal,
            // so none may be set on a control.
            EXPECT_TRUE(control->styleSheet().isEmpty()) << name;
            const QPalette& palette = control->palette();
            EXPECT_GE(Contrast(palette.color(control->foregroundRole()),
                               palette.color(control->backgroundRole())),
                      4.5)
                << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, ThemeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

class PasswordColumnTest : public ::testing::Test {
protected:
    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("zorvane.dic"));
    FakePrompter prompter_;
};

// The column never goes below its 200 pixels nor stops short of the list's
// edge, widens to the longest password of each run so that none ends in "…",
// and can still be dragged wider than the list.
TEST_F(PasswordColumnTest, WidensToTheLongestPasswordAndStaysResizable) {
    // Written and closed before the windows are built, so that the word is on disk when they open
    // the path.
    QFile dictionary(path_);
    ASSERT_TRUE(dictionary.open(QIODevice::WriteOnly));
    // Three times the word: wider than the list reaches at any window size.
    dictionary.write("Donaudampfschifffahrtsgesellschaftskapitän"
                     "Donaudampfschifffahrtsgesellschaftskapitän"
                     "Donaudampfschifffahrtsgesellschaftskapitän\n");
    dictionary.close();
    ProgramWindows program(prompter_, path_.toStdString());
    auto& list = Find<QTableView>(program.Main(), "lvwPass");
    // The widest cell the view itself measures among its rows.
    const auto widest = [&list] {
        // QTableView makes this method protected while its base class leaves it public; the cast
        // to the base gives access, and the virtual call still reaches the table's own version.
        return static_cast<const QAbstractItemView&>(list).sizeHintForColumn(1);
    };
    const auto fitsWhole = [&] { return widest() <= list.columnWidth(1); };
    const auto reachesTheEdge = [&list] {
        return list.horizontalHeader()->length() >= list.viewport()->width();
    };
    // The width before any run is the baseline for the rest of the test.
    const int toTheEdge = list.columnWidth(1);
    EXPECT_GE(toTheEdge, 200);
    EXPECT_TRUE(reachesTheEdge());

    Type(program.Main(), "edLen", QStringLiteral("30"));
    program.Generate(QStringLiteral("20"));
    // Not strictly greater: thirty characters may already fit in the baseline width.
    EXPECT_GE(list.columnWidth(1), toTheEdge);
    EXPECT_TRUE(fitsWhole()) << widest() << " > " << list.columnWidth(1);
    const int thirty = list.columnWidth(1);

    Click(program.Main(), "cbDict");
    program.Generate(QStringLiteral("3"));
    EXPECT_GT(list.columnWidth(1), thirty) << "a 126-letter word and 30 characters";
    EXPECT_TRUE(fitsWhole()) << widest() << " > " << list.columnWidth(1);

    Type(program.Main(), "edLen", QStringLiteral("4"));
    Click(program.Main(), "cbDict");
    program.Generate(QStringLiteral("3"));
    // The equality proves that the width is worked out anew for each run and can shrink, rather
    // than only grow to the widest password so far.
    EXPECT_EQ(list.columnWidth(1), toTheEdge) << "short passwords: back to the list's edge";

    QHeaderView& header = *list.horizontalHeader();
    // In Interactive mode a section keeps the size it is given; a stretched one would be fitted
    // back to the list's edge.
    EXPECT_EQ(header.sectionResizeMode(1), QHeaderView::Interactive);
    header.resizeSection(1, toTheEdge + 150);
    EXPECT_EQ(list.columnWidth(1), toTheEdge + 150);
}

} // namespace
} // namespace zorvane::test
