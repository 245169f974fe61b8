// The dictionary read at start-up behind the shown main window: a read that
// lasts shows its progress after half a second, Cancel leaves the program
// without words and the file as it was, and a read that ends gives both
// windows the words.

#include "app/ApplicationWindows.h"
#include "tests/support/ApplicationWindowsTestAccess.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/WindowControls.h"
#include "ui/UserTexts.h"
#include "ui/WordFileRead.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace zorvane::test {
namespace {

using app::ApplicationWindows;

const QByteArray kDictionary("kiwi\r\nfig\r\n");

class StartupLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kDictionary);
        file.close();
        stampBefore_ = StampOf(path_.toStdString());
    }

    // The windows as the program starts them, the main window shown before
    // the read begins.
    ApplicationWindows& Start(bool slowly) {
        windows_ = std::make_unique<ApplicationWindows>(prompter_, path_.toStdString(),
                                                        ApplicationWindows::LoadLater{});
        if (slowly) {
            app::ApplicationWindowsTestAccess::ReadDictionaryWith(*windows_, SlowRead());
        }
        windows_->Main().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows_->Main()));
        windows_->LoadDictionary();
        return *windows_;
    }

    // A read that says it is half done and waits until it is let go on or
    // told to stop, then reads the file.
    app::ApplicationWindowsTestAccess::DictionaryReader SlowRead() {
        return [this](const std::string& path,
                      const ReadSteps& steps) -> std::optional<DictionaryRead> {
            while (!letGo_) {
                if (!steps(1, 2)) {
                    throw ReadStopped();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return ReadDictionary(path, steps);
        };
    }

    bool LoadEnded() const {
        return QTest::qWaitFor([this] { return !windows_->DictionaryLoading(); }, 30'000);
    }

    QProgressDialog* Progress() const {
        return windows_->Main().findChild<QProgressDialog*>(QStringLiteral("dlgProgress"));
    }

    QByteArray FileBytes() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    // Opens the manager with its button; inside its modal loop, checks then closes it.
    void InManager(const std::function<void(ui::TfrmDict&)>& check) {
        ui::TfrmDict& manager = windows_->Dict();
        bool ran = false;
        QTimer::singleShot(0, &manager, [&] {
            ran = true;
            check(manager);
            manager.close();
        });
        Click(windows_->Main(), "btnDict");
        EXPECT_TRUE(ran);
    }

    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("zorvane.dic"));
    std::optional<FileStamp> stampBefore_;
    FakePrompter prompter_;
    std::atomic<bool> letGo_ = false;
    std::unique_ptr<ApplicationWindows> windows_;
};

TEST_F(StartupLoadTest, ProgressShowsAfterHalfASecondAndCancelKeepsTheFileAsItWas) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    ApplicationWindows& windows = Start(true);
    ui::TfrmMain& main = windows.Main();
    QApplication::processEvents();
    EXPECT_TRUE(Progress() == nullptr || !Progress()->isVisible());
    // The manager would show no words, Use Dictionary none to draw.
    EXPECT_FALSE(Find<QPushButton>(main, "btnDict").isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(main, "cbDict").isEnabled());

    ASSERT_TRUE(QTest::qWaitFor([this] { return Progress() && Progress()->isVisible(); }, 10'000));
    // A timer may fire a little early, never a good part of the delay.
    EXPECT_GE(sinceStart.elapsed(), ui::WordFileRead::kProgressDelayMs * 9 / 10);
    QProgressDialog& progress = *Progress();
    EXPECT_EQ(progress.windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Loading the Dictionary"));
    EXPECT_EQ(progress.labelText(), QStringLiteral("Reading the words of the dictionary…"));
    const QProgressBar* bar = progress.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->value() == bar->maximum() / 2; }));

    QPushButton* cancel = progress.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    ASSERT_TRUE(LoadEnded());
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_TRUE(main.DictionaryWords().empty());
    const QString why = ui::DictionaryNotLoadedText();
    EXPECT_TRUE(Find<QLabel>(main, "lblStatus").text().contains(why));
    EXPECT_TRUE(Find<QPushButton>(main, "btnDict").isEnabled());

    auto& useDictionary = Find<QCheckBox>(main, "cbDict");
    QTest::mouseClick(&useDictionary, Qt::LeftButton);
    EXPECT_EQ(prompter_.warnings, QStringList{why});
    EXPECT_FALSE(useDictionary.isChecked());

    // The manager says why its list is empty, takes no edits and writes nothing.
    InManager([&](ui::TfrmDict& manager) {
        EXPECT_EQ(prompter_.informations, QStringList{why});
        EXPECT_EQ(Find<QLabel>(manager, "lblWords").text(), QStringLiteral("0"));
        EXPECT_FALSE(Find<QLineEdit>(manager, "edWord").isEnabled());
        EXPECT_FALSE(Find<QPushButton>(manager, "btImport").isEnabled());
    });
    EXPECT_TRUE(main.DictionaryWords().empty());
    EXPECT_TRUE(prompter_.errors.isEmpty()) << prompter_.errors.join('\n').toStdString();
    EXPECT_EQ(FileBytes(), kDictionary);
    EXPECT_EQ(StampOf(path_.toStdString()), stampBefore_);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"zorvane.dic"});
}

TEST_F(StartupLoadTest, ReadThatEndsGivesBothWindowsTheWords) {
    ApplicationWindows& windows = Start(true);
    letGo_ = true;
    ASSERT_TRUE(LoadEnded());
    EXPECT_EQ(Progress(), nullptr);
    // In the manager's order: the main window takes its words and their figures.
    EXPECT_EQ(windows.Main().DictionaryWords(), (WordList{"fig", "kiwi"}));
    EXPECT_TRUE(Find<QCheckBox>(windows.Main(), "cbDict").isEnabled());
    InManager([](ui::TfrmDict& manager) {
        EXPECT_EQ(Find<QLabel>(manager, "lblWords").text(), QStringLiteral("2"));
        EXPECT_TRUE(Find<QLineEdit>(manager, "edWord").isEnabled());
    });
    EXPECT_TRUE(prompter_.informations.isEmpty());
    EXPECT_TRUE(prompter_.errors.isEmpty()) << prompter_.errors.join('\n').toStdString();
    EXPECT_EQ(FileBytes(), QByteArray("fig\r\nkiwi\r\n")); // the manager's close writes its order
}

// Quitting while the words are read ends the read and writes nothing.
TEST_F(StartupLoadTest, ClosingWhileTheWordsAreReadStopsTheRead) {
    Start(true);
    ASSERT_TRUE(windows_->DictionaryLoading());
    windows_.reset();
    EXPECT_EQ(FileBytes(), kDictionary);
    EXPECT_EQ(StampOf(path_.toStdString()), stampBefore_);
}

} // namespace
} // namespace zorvane::test
