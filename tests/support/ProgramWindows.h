#pragma once
// The program's three windows as start-up makes them, all on one dictionary
// file, with the dictionary manager opening modally from the main window; and
// the user's ways of driving them: clicks, typing and keys.

#include "app/ApplicationWindows.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/WindowControls.h"
#include "ui/PasswordListModel.h"
#include "ui/WordListView.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::test {

class ProgramWindows {
public:
    ProgramWindows(FakePrompter& prompter, const std::optional<std::string>& dictionaryPath)
        : windows_(prompter, dictionaryPath), main_(windows_.Main()), dict_(windows_.Dict()) {
        main_.show();
    }

    // Writes dictionary as the file at path, then starts the windows on it with
    // the main window active, as a user starting the program meets them.
    static std::unique_ptr<ProgramWindows> StartOn(FakePrompter& prompter, const QString& path,
                                                   const QByteArray& dictionary) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(dictionary) != dictionary.size()) {
            ADD_FAILURE() << "cannot write the dictionary file " << path.toStdString();
        }
        file.close();
        auto program = std::make_unique<ProgramWindows>(prompter, path.toStdString());
        program->Main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program->Main()));
        return program;
    }

    ui::TfrmMain& Main() { return main_; }
    ui::TfrmDict& Dict() { return dict_; }

    // Lets the window's event loop run until the list file has been written.
    static void WaitForSave(ui::TfrmMain& main) {
        if (!QTest::qWaitFor([&main] { return !main.SaveRunning(); }, 30000)) {
            ADD_FAILURE() << "the save never ended";
        }
    }

    void Generate(const QString& quantity) {
        Type(main_, "edQty", quantity);
        Click(main_, "btnGenerate");
    }

    // A copy of the list's rows.
    std::vector<std::string> Passwords() const {
        const PasswordBlock& rows = main_.Passwords().Passwords();
        return {rows.begin(), rows.end()};
    }

    // Ctrl+A in the list, then the copy button.
    void CopyAll() {
        auto& list = Find<QTableView>(main_, "lvwPass");
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
        Click(main_, "btnCopyClip");
    }

    // Types the word into the manager's word box and presses Enter.
    void AddWord(const QString& word) {
        auto& box = Find<QLineEdit>(dict_, "edWord");
        box.setText(word);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    QStringList DictionaryRows() {
        const QAbstractItemModel& model = *Find<ui::WordListView>(dict_, "lvwDict").model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows.append(model.index(row, 0).data().toString());
        }
        return rows;
    }

    QString WordCount() { return Find<QLabel>(dict_, "lblWords").text(); }

    // Opens the manager with its button and runs steps inside its modal loop,
    // where the user's clicks would arrive. The steps must close it.
    void WithManagerOpen(const std::function<void()>& steps) {
        bool ran = false;
        QTimer::singleShot(0, &dict_, [&] {
            ran = true;
            EXPECT_EQ(QApplication::activeModalWidget(), &dict_);
            steps();
            if (dict_.isVisible()) {
                ADD_FAILURE() << "the manager is still open";
                dict_.hide(); // ends its loop without writing
            }
        });
        Click(main_, "btnDict");
        EXPECT_TRUE(ran);
    }

private:
    app::ApplicationWindows windows_;
    ui::TfrmMain& main_;
    ui::TfrmDict& dict_;
};

} // namespace zorvane::test
