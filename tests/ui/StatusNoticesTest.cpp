// What the status line says a command did (a save, a copy, nothing to save
// or copy), and the clipboard clearing itself after a copy: its countdown,
// its end, the user's own copy left alone, and the option that turns it off.
// Time passes through the countdown's one-second step, not by waiting.

#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "ui/ClipboardCountdown.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zorvane::test {
namespace {

const QString kSeparator = QStringLiteral(" \u2014 ");

class StatusNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        program_ = ProgramWindows::StartOn(
            prompter_, folder_.filePath(QStringLiteral("zorvane.dic")), QByteArray());
    }

    QWidget& Main() { return program_->Main(); }
    void Click(const char* button) { test::Click(Main(), button); }
    void Type(const char* box, const QString& text) { test::Type(Main(), box, text); }
    QString Status() { return Find<QLabel>(Main(), "lblStatus").text(); }
    void ShowPage(int index) {
        Find<QTabWidget>(Main(), "pcMain").setCurrentIndex(index);
        QCoreApplication::sendPostedEvents(); // the page lays its controls out
    }

    ui::ClipboardCountdown& Countdown() {
        auto* countdown = Main().findChild<ui::ClipboardCountdown*>("clipboardCountdown");
        EXPECT_NE(countdown, nullptr);
        return *countdown;
    }
    void Tick(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Countdown().Tick();
        }
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    // A run of three, all copied.
    void GenerateAndCopyAll() {
        ShowPage(0);
        program_->Generate(QStringLiteral("3"));
        program_->CopyAll();
    }

    FakePrompter prompter_;
    QTemporaryDir folder_;
    std::unique_ptr<ProgramWindows> program_;
};

TEST_F(StatusNoticesTest, CopyCountsDownEachSecondThenClearsTheClipboard) {
    GenerateAndCopyAll();
    ASSERT_FALSE(Clipboard().isEmpty());
    const QString copied = Clipboard();
    EXPECT_TRUE(Status().startsWith(QStringLiteral("3 passwords copied") + kSeparator +
                                    QStringLiteral("Clipboard clears in 30 s") + kSeparator +
                                    QStringLiteral("3 passwords generated")))
        << Status().toStdString();
    const auto* timer = Main().findChild<QTimer*>("clipboardTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    Tick(29);
    EXPECT_TRUE(Status().contains(QStringLiteral("Clipboard clears in 1 s")))
        << Status().toStdString();
    EXPECT_EQ(Clipboard(), copied);
    Tick(1);
    EXPECT_EQ(Clipboard(), QString());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(Status().startsWith(QStringLiteral("3 passwords copied") + kSeparator +
                                    QStringLiteral("Clipboard cleared") + kSeparator))
        << Status().toStdString();
    // A new copy counts afresh, from the seconds the box holds.
    Click("btnCopyClip");
    EXPECT_TRUE(Status().contains(QStringLiteral("Clipboard clears in 30 s")))
        << Status().toStdString();
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

TEST_F(StatusNoticesTest, TheUsersOwnCopyIsNeverCleared) {
    GenerateAndCopyAll();
    Tick(10);
    QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
    EXPECT_FALSE(Status().contains(QStringLiteral("Clipboard"))) << Status().toStdString();
    Tick(30);
    EXPECT_EQ(Clipboard(), QStringLiteral("mine"));
    EXPECT_FALSE(Status().contains(QStringLiteral("Clipboard"))) << Status().toStdString();
}

TEST_F(StatusNoticesTest, SecondsAndTheTickFollowTheOptionsPageAndReset) {
    ShowPage(1);
    auto& clear = Find<QCheckBox>(Main(), "cbClearClipboard");
    auto& seconds = Find<QLineEdit>(Main(), "edClearSeconds");
    EXPECT_TRUE(clear.isChecked());
    EXPECT_EQ(seconds.text(), QStringLiteral("30"));

    Type("edClearSeconds", QStringLiteral("5"));
    GenerateAndCopyAll();
    EXPECT_TRUE(Status().contains(QStringLiteral("Clipboard clears in 5 s")))
        << Status().toStdString();
    Tick(5);
    EXPECT_EQ(Clipboard(), QString());

    // Unticked: no count, and the copy stays for as long as the program runs.
    ShowPage(1);
    Click("cbClearClipboard");
    EXPECT_FALSE(seconds.isEnabled());
    ShowPage(0);
    Click("btnCopyClip");
    EXPECT_FALSE(Main().findChild<QTimer*>("clipboardTimer")->isActive());
    EXPECT_EQ(Status().left(Status().indexOf(kSeparator)), QStringLiteral("3 passwords copied"));
    EXPECT_FALSE(Status().contains(QStringLiteral("Clipboard"))) << Status().toStdString();
    Tick(600);
    EXPECT_FALSE(Clipboard().isEmpty());

    // An empty seconds box is named in the error, and nothing is copied.
    ShowPage(1);
    Click("cbClearClipboard");
    Type("edClearSeconds", QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
    ShowPage(0);
    Click("btnCopyClip");
    EXPECT_EQ(prompter_.errors,
              QStringList{"Seconds before the clipboard clears: '' is not a valid integer value"});
    EXPECT_EQ(Clipboard(), QStringLiteral("mine"));

    ShowPage(1);
    Click("btnReset");
    EXPECT_TRUE(clear.isChecked());
    EXPECT_TRUE(seconds.isEnabled());
    EXPECT_EQ(seconds.text(), QStringLiteral("30"));
}

TEST_F(StatusNoticesTest, SaveCopyAndTheEmptyListSayWhatHappened) {
    Click("btnSaveToFile");
    EXPECT_EQ(Status().section(kSeparator, 0, 0),
              QStringLiteral("Nothing to save: the list is empty"));
    EXPECT_EQ(prompter_.fileDialogsShown, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
    Click("btnCopyClip");
    EXPECT_EQ(Status().section(kSeparator, 0, 0),
              QStringLiteral("Nothing to copy: the list is empty"));
    EXPECT_EQ(Clipboard(), QStringLiteral("mine"));

    program_->Generate(QStringLiteral("2"));
    // A run starts the line afresh: the notice belonged to the empty list.
    EXPECT_EQ(Status(), QStringLiteral("2 passwords generated") + kSeparator +
                            QStringLiteral("Strength of these options: 47 bits (Weak)"));
    prompter_.fileToChoose = folder_.filePath(QStringLiteral("list.txt"));
    Click("btnSaveToFile");
    ProgramWindows::WaitForSave(program_->Main());
    EXPECT_EQ(Status().section(kSeparator, 0, 0), QStringLiteral("2 passwords saved to list.txt"));

    // A save that fails says so in its box, not as saved.
    prompter_.fileToChoose = folder_.filePath(QStringLiteral("missing/list.txt"));
    Type("edQty", QStringLiteral("1"));
    Click("btnGenerate");
    Click("btnSaveToFile");
    ProgramWindows::WaitForSave(program_->Main());
    EXPECT_EQ(prompter_.errors.size(), 1);
    EXPECT_FALSE(Status().contains(QStringLiteral("saved"))) << Status().toStdString();
}

// The count stays with the list shown and the figure with the options as
// they stand, each worded as what it is.
TEST_F(StatusNoticesTest, ChangedOptionsAfterARunAreNotPairedWithTheList) {
    program_->Generate(QStringLiteral("20"));
    Type("edLen", QStringLiteral("7"));
    EXPECT_EQ(Status(), QStringLiteral("20 passwords generated") + kSeparator +
                            QStringLiteral("Strength of these options: 32 bits (Poor)"));
}

} // namespace
} // namespace zorvane::test
