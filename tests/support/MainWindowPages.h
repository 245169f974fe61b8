#pragma once
// A test of the main window's two pages as a user drives them: the program
// started on a small dictionary, its pages shown by their tabs, the Type
// chosen by the keyboard, runs generated, and the list and status read back.

#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zorvane::test {

class MainWindowPages : public ::testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    void Open(const QByteArray& dictionary = "Kiwi\r\npear\r\nplum\r\nfig\r\n") {
        program_ = ProgramWindows::StartOn(
            prompter_, folder_.filePath(QStringLiteral("zorvane.dic")), dictionary);
    }

    QWidget& Main() { return program_->Main(); }
    template <typename Control> Control& Get(const char* name) {
        return Find<Control>(Main(), name);
    }
    void Click(const char* button) { test::Click(Main(), button); }
    void Type(const char* box, const QString& text) { test::Type(Main(), box, text); }

    void ShowPage(int index) {
        QTabBar& tabs = *Get<QTabWidget>("pcMain").tabBar();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
        // The page lays its controls out once shown; clicks aim at where they end up.
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(Get<QTabWidget>("pcMain").currentIndex(), index);
    }

    // Picks an entry of a list by the keyboard, as its list is not opened
    // offscreen.
    void Choose(const char* list, int index) {
        auto& entries = Get<QComboBox>(list);
        QTest::keyClick(&entries, Qt::Key_Home);
        for (int step = 0; step < index; ++step) {
            QTest::keyClick(&entries, Qt::Key_Down);
        }
        ASSERT_EQ(entries.currentIndex(), index);
    }

    void ChooseType(int index) { Choose("cboType", index); }

    void Generate(const QString& quantity, const QString& length) {
        ShowPage(0);
        Type("edLen", length);
        program_->Generate(quantity);
    }

    QStringList Shown() const {
        QStringList shown;
        for (const std::string& row : program_->Passwords()) {
            shown.append(QString::fromStdString(row));
        }
        return shown;
    }

    QString Status() { return Get<QLabel>("lblStatus").text(); }

    FakePrompter prompter_;
    QTemporaryDir folder_;
    std::unique_ptr<ProgramWindows> program_;
};

} // namespace zorvane::test
