// Working the windows with the keyboard alone: Tab into a group of options,
// the dictionary manager's word box, and where the start-up error boxes
// appear.

#include "app/ApplicationWindows.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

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

// Tab and Shift+Tab land on the chosen option of each group, whichever it
// is; Space there keeps the choice.
TEST_F(KeyboardTest, TabIntoAGroupOfOptionsLandsOnTheChosenOne) {
    ProgramWindows program(prompter_, path_);
    QWidget& main = program.Main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const auto find = [&main](const char* name) -> QWidget& { return Find<QWidget>(main, name); };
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
        EXPECT_EQ(FocusAfter(find("cbDict"), Qt::Key_Tab), QString::fromLatin1(c.placement))
            << chosen;
        EXPECT_EQ(FocusAfter(find(c.placement), Qt::Key_Tab), QString::fromLatin1(c.letterCase))
            << chosen;
        EXPECT_EQ(FocusAfter(find("lvwPass"), Qt::Key_Backtab), QString::fromLatin1(c.letterCase))
            << chosen;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(Find<QRadioButton>(main, c.letterCase).isChecked()) << chosen;
    }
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
// open, not over a window that has no place yet.
class PlaceRecordingPrompter final : public ui::Prompter {
public:
    void Warning(QWidget*, const QString&) override {}
    void Information(QWidget*, const QString&) override {}
    bool Question(QWidget*, const QString&) override { return false; }
    void Error(QWidget* parent, const QString&) override {
        ASSERT_NE(parent, nullptr);
        centres.push_back(parent->window()->geometry().center());
    }
    QString RunFileDialog(QFileDialog&) override { return {}; }

    std::vector<QPoint> centres;
};

TEST_F(KeyboardTest, StartUpErrorBoxesAppearOverTheirWindowsInTheMiddle) {
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path_))); // unreadable: a folder
    PlaceRecordingPrompter prompter;
    app::ApplicationWindows windows(prompter, path_);
    ASSERT_EQ(prompter.centres.size(), 2u);
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const QPoint& centre : prompter.centres) {
        EXPECT_LE((centre - middle).manhattanLength(), 2) << centre.x() << "," << centre.y();
    }
}

} // namespace
} // namespace zorvane::test
