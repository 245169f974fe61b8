// Working the windows with the keyboard alone: Tab into a group of options,
// the dictionary manager's word box, and where the start-up error boxes
// appear.

#include "app/ApplicationWindows.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UiTabStops.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zorvane::test {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    QTemporaryDir folder_;
    std::string path_ = folder_.filePath(QStringLiteral("zorvane.dic")).toStdString();
    FakePrompter prompter_;
};

QString FocusAfter(QWidget& start, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    start.setFocus();
    QTest::keyClick(&start, key, modifiers);
    return QApplication::focusWidget()->objectName();
}

// The General page's Tab stops as Tab meets them, in the order of the .ui
// file: a group of radio buttons once, on its chosen option.
QStringList GeneralPageStops(const QWidget& main) {
    return WhereTabLands(main, UiTabStopsOn(Find<QWidget>(main, "tsGeneral")));
}

// Tab from the stop before a group and Shift+Tab from the stop after it land
// on its chosen option, whichever it is; Space there keeps the choice.
TEST_F(KeyboardTest, TabIntoAGroupOfOptionsLandsOnTheChosenOne) {
    ProgramWindows program(prompter_, path_);
    QWidget& main = program.Main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const auto find = [&main](const QString& name) -> QWidget& {
        return Find<QWidget>(main, name.toLatin1().constData());
    };
    struct Case {
        const char* choose;
        const char* placement;
        const char* letterCase;
    };
    for (const Case& c :
         {Case{nullptr, "rbPrefix", "rbRandom"}, Case{"rbSuffix", "rbSuffix", "rbRandom"},
          Case{"rbLower", "rbSuffix", "rbLower"}, Case{"rbUpper", "rbSuffix", "rbUpper"},
          Case{"rbPrefix", "rbPrefix", "rbUpper"}}) {
        if (c.choose != nullptr) {
            Click(main, c.choose);
        }
        const std::string chosen = c.choose != nullptr ? c.choose : "start";
        const QStringList stops = GeneralPageStops(main);
        for (const QString& group :
             {QString::fromLatin1(c.placement), QString::fromLatin1(c.letterCase)}) {
            const qsizetype at = stops.indexOf(group);
            ASSERT_TRUE(at > 0 && at + 1 < stops.size()) << chosen << ": " << group.toStdString();
            EXPECT_EQ(FocusAfter(find(stops[at - 1]), Qt::Key_Tab), group) << chosen;
            EXPECT_EQ(FocusAfter(find(stops[at + 1]), Qt::Key_Backtab), group) << chosen;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            EXPECT_TRUE(Find<QRadioButton>(main, qPrintable(group)).isChecked()) << chosen;
        }
    }
}

// The window opens in Quantity. Tab goes round the page's controls and never
// stops on the lone tab bar; Ctrl+Tab and Ctrl+Shift+Tab reach it, and Tab
// goes on from there into the page.
TEST_F(KeyboardTest, StartsInQuantityAndOnlyCtrlTabReachesThePages) {
    ProgramWindows program(prompter_, path_);
    QWidget& main = program.Main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget& quantity = Find<QWidget>(main, "edQty");
    EXPECT_EQ(QApplication::focusWidget(), &quantity);
    QTabBar* pages = Find<QTabWidget>(main, "pcMain").tabBar();
    int stops = 0;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), pages) << "after " << stops << " stops";
    } while (++stops < 30 && QApplication::focusWidget() != &quantity);
    EXPECT_EQ(QApplication::focusWidget(), &quantity);

    // The Options page's first stop in the order of the .ui file.
    const QString optionsPageFirst =
        WhereTabLands(main, UiTabStopsOn(Find<QWidget>(main, "tsOptions"))).value(0);
    ASSERT_FALSE(optionsPageFirst.isEmpty());
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        quantity.setFocus();
        QTest::keyClick(&quantity, Qt::Key_Tab, modifiers);
        EXPECT_EQ(QApplication::focusWidget(), pages);
        // Two pages: either way round, the Options page comes next.
        EXPECT_EQ(pages->currentIndex(), 1);
        QTest::keyClick(pages, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), optionsPageFirst);
        pages->setCurrentIndex(0);
    }
}

// Enter in either number box generates, as the default button would in a
// dialog, and leaves the focus where it was.
TEST_F(KeyboardTest, EnterInANumberBoxGenerates) {
    ProgramWindows program(prompter_, path_);
    QWidget& main = program.Main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_TRUE(Find<QPushButton>(main, "btnGenerate").isDefault());
    std::size_t rows = 1;
    for (const char* box : {"edQty", "edLen"}) {
        Type(main, "edQty", QString::number(++rows));
        auto& edit = Find<QLineEdit>(main, box);
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(program.Passwords().size(), rows) << box;
        EXPECT_EQ(QApplication::focusWidget(), &edit);
    }
}

class ResultListKeysTest : public KeyboardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program_.Main()));
        program_.Generate(QStringLiteral("3"));
        ASSERT_EQ(program_.Passwords().size(), 3u);
    }

    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        for (const QModelIndex& row : list_.selectionModel()->selectedRows()) {
            rows.push_back(row.row());
        }
        return rows;
    }

    ProgramWindows program_{prompter_, path_};
    QTableView& list_ = Find<QTableView>(program_.Main(), "lvwPass");
};

// Shift+F10 and the Menu key open the list's menu over the current row.
TEST_F(ResultListKeysTest, MenuKeysOpenTheListsMenuAtTheCurrentRow) {
    list_.setFocus();
    list_.setCurrentIndex(list_.model()->index(1, 1));
    const QPoint row =
        list_.viewport()->mapToGlobal(list_.visualRect(list_.currentIndex()).center());
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_F10, Qt::ShiftModifier},
                                                             {Qt::Key_Menu, Qt::NoModifier}};
    QAction* copy = &Find<QAction>(program_.Main(), "Copylisttoclipboard1");
    for (const auto& [key, modifier] : keys) {
        // The menu lives only while it is open.
        bool opened = false;
        bool offersCopy = false;
        QPoint at;
        QTimer::singleShot(0, &list_, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = true;
                offersCopy = menu->actions().contains(copy);
                at = menu->pos();
                menu->close();
            }
        });
        QTest::keyClick(&list_, key, modifier);
        const std::string keyName = QKeySequence(key | modifier).toString().toStdString();
        ASSERT_TRUE(opened) << keyName;
        EXPECT_TRUE(offersCopy) << keyName;
        EXPECT_EQ(at, row);
    }
}

// Tabbing into a list where nothing is selected selects the row with the
// focus, so Ctrl+C copies that password rather than emptying the clipboard.
TEST_F(ResultListKeysTest, TabbingIntoTheListSelectsTheFocusedRow) {
    list_.clearSelection();
    const QStringList stops = GeneralPageStops(program_.Main());
    const qsizetype list = stops.indexOf(QStringLiteral("lvwPass"));
    ASSERT_GT(list, 0);
    FocusAfter(Find<QWidget>(program_.Main(), qPrintable(stops[list - 1])), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &list_);
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
    QTest::keyClick(&list_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), program_.Passwords()[0]);

    // Back from the buttons, onto the row last focused.
    list_.selectionModel()->setCurrentIndex(list_.model()->index(2, 0), QItemSelectionModel::Clear);
    FocusAfter(Find<QWidget>(program_.Main(), "btnGenerate"), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), &list_);
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});

    // A selection the user made stays as it is.
    list_.selectionModel()->select(list_.model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    FocusAfter(Find<QWidget>(program_.Main(), "btnGenerate"), Qt::Key_Backtab);
    EXPECT_EQ(SelectedRows().size(), 2u);
}

// Whatever had the focus when the manager closed, it opens in the word box.
TEST_F(KeyboardTest, TheManagerOpensWithTheFocusInTheWordBoxEveryTime) {
    ProgramWindows program(prompter_, path_);
    for (const char* lastFocus : {"btRemove", "lvwDict", "btAdd"}) {
        program.WithManagerOpen([&] {
            EXPECT_EQ(program.Dict().focusWidget(), &Find<QWidget>(program.Dict(), "edWord"))
                << "after " << lastFocus;
            Find<QWidget>(program.Dict(), lastFocus).setFocus();
            program.Dict().close();
        });
    }
}

// Both windows read the dictionary before the program shows anything; each
// error box must appear over the middle of the screen, where the windows
// open, not over a window that has no place yet. A window larger than the
// screen's free area keeps its top left corner inside it instead.
class PlaceRecordingPrompter final : public ui::Prompter {
public:
    void Warning(QWidget*, const QString&) override {}
    void Information(QWidget*, const QString&) override {}
    bool Question(QWidget*, const QString&) override { return false; }
    void Error(QWidget* parent, const QString&) override {
        ASSERT_NE(parent, nullptr);
        places.push_back(parent->window()->geometry());
    }
    QString RunFileDialog(QFileDialog&) override { return {}; }

    std::vector<QRect> places;
};

TEST_F(KeyboardTest, StartUpErrorBoxesAppearOverTheirWindowsInTheMiddle) {
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path_))); // unreadable: a folder
    PlaceRecordingPrompter prompter;
    app::ApplicationWindows windows(prompter, path_);
    ASSERT_EQ(prompter.places.size(), 2u);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QRect& place : prompter.places) {
        const QPoint off = place.center() - free.center();
        if (place.width() <= free.width()) {
            EXPECT_LE(std::abs(off.x()), 1) << place.x() << "," << place.y();
        } else {
            EXPECT_EQ(place.left(), free.left());
        }
        if (place.height() <= free.height()) {
            EXPECT_LE(std::abs(off.y()), 1) << place.x() << "," << place.y();
        } else {
            EXPECT_EQ(place.top(), free.top());
        }
    }
}

} // namespace
} // namespace zorvane::test
