// The About box, the user guide window and the hand-overs to the browser and
// the mail program. A stand-in xdg-open, first on PATH, records the arguments
// it was started with, one per line.

#include "tests/support/QtPrinters.h"
#include "tests/support/WindowControls.h"
#include "ui/HelpWindow.h"
#include "ui/Launches.h"
#include "ui/untAbout.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace zorvane::test {
namespace {

using ui::TfrmAbout;

// Puts a recording xdg-open first on PATH for as long as it lives.
class StandInOpener {
public:
    StandInOpener() : savedPath_(qgetenv("PATH")) {
        // The script writes its record under a ".partial" name and renames it only when done. The
        // rename is one step within one folder, so a record that exists under its final name is
        // complete and Arguments() can't read half of it.
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "for argument in \"$@\"; do\n"
                                              "  printf '%s\\n' \"$argument\"\n"
                                              "done > '%1.partial'\n"
                                              "mv '%1.partial' '%1'\n")
                                   .arg(RecordPath());
        QFile opener(folder_.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(script.toUtf8());
        // A program is found on PATH only if it may be executed. The close that follows writes out
        // what QFile still buffers and must come before any launch, as Linux refuses to execute a
        // file still open for writing.
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        opener.close();
        // The old PATH stays behind the folder because the script itself needs mv from it.
        qputenv("PATH", folder_.path().toLocal8Bit() + ':' + savedPath_);
    }
    // This body runs before folder_ is destroyed, so PATH no longer names the folder when it is
    // deleted.
    ~StandInOpener() { qputenv("PATH", savedPath_); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The arguments of the first start, once the detached process has written them.
    std::optional<QStringList> Arguments() const {
        // The opener runs detached, so there is no process to wait on, only its record, for up to
        // ten seconds. A timeout gives nullopt, which equals no list, so a comparison with the
        // expected arguments fails.
        if (!QTest::qWaitFor([this] { return QFile::exists(RecordPath()); }, 10000)) {
            return std::nullopt;
        }
        QFile record(RecordPath());
        if (!record.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        QString text = QString::fromUtf8(record.readAll());
        // "a\nb\n" becomes "a\nb" and splits into two entries; with the ending kept, the split
        // would add an empty third.
        text.chop(1); // the last line's ending
        return text.split(QLatin1Char('\n'));
    }

    QString MarkerPath() const { return folder_.filePath(QStringLiteral("injected")); }

private:
    QString RecordPath() const { return folder_.filePath(QStringLiteral("arguments")); }

    QTemporaryDir folder_;
    QByteArray savedPath_;
};

TEST(LaunchTest, WebsiteIsTheOnlyArgument) {
    StandInOpener opener;
    ui::VisitWebsite();
    EXPECT_EQ(opener.Arguments(), QStringList{ui::WebsiteUrl()});
    EXPECT_TRUE(ui::WebsiteUrl().startsWith(QStringLiteral("https://")));
}

TEST(LaunchTest, SupportMailIsMailtoTheBuildSettingsAddress) {
    StandInOpener opener;
    ui::ContactSupport();
    EXPECT_EQ(opener.Arguments(), QStringList{QStringLiteral("mailto:") + ui::SupportEmail()});
}

TEST(LaunchTest, AddressReachesTheOpenerUntouchedByAnyShell) {
    StandInOpener opener;
    const QString marker = opener.MarkerPath();
    // Every %1 becomes the same marker path, so a shell running any of the three touch commands
    // would create that file. The space would also split an unquoted address into several
    // arguments, which the one-entry list below rules out.
    const QString address = QStringLiteral("o'hara\"x $(touch %1)`touch %1`;touch %1|&<>*?~{a,b}"
                                           "@example.com")
                                .arg(marker);
    ui::ContactSupport(address);
    EXPECT_EQ(opener.Arguments(), QStringList{QStringLiteral("mailto:") + address});
    EXPECT_FALSE(QFile::exists(marker));
}

class AboutBoxTest : public ::testing::Test {
protected:
    // Waits for the window to be active, since QApplication::focusWidget() is null while no window
    // of the program has the focus. Calling it again shows the same box.
    TfrmAbout& Open() {
        about_.show();
        about_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&about_));
        return about_;
    }

    template <typename Control> Control* Find(const char* name) {
        // The qualifier is needed: inside the class, plain Find names this member and hides the
        // namespace's function.
        return &test::Find<Control>(about_, name);
    }

    TfrmAbout about_;
};

TEST_F(AboutBoxTest, ShowsNameVersionAndOnlyItsTwoButtons) {
    TfrmAbout& about = Open();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    // The larger value counts in each direction: a size hint of 500 by 200 would make the expected
    // size 500 by 220.
    EXPECT_EQ(about.size(), QSize(478, 220).expandedTo(about.minimumSizeHint()));
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "fixed border";
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Find<QLabel>("Label3")->text(), QStringLiteral("Zorvane"));
    EXPECT_EQ(Find<QLabel>("Label2")->text(), QStringLiteral("Version 1.0"));
    EXPECT_TRUE(Find<QLabel>("Label11")->text().contains(QStringLiteral("Copyright")));
    EXPECT_TRUE(Find<QPushButton>("btnVisit")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("btnCredits")->isVisible());
}

TEST_F(AboutBoxTest, OkHasTheFocusAndEnterCloses) {
    TfrmAbout& about = Open();
    QPushButton* ok = Find<QPushButton>("btnOK");
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_TRUE(ok->isDefault());
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutBoxTest, VisitWebsiteOpensTheSiteAndCloses) {
    StandInOpener opener;
    TfrmAbout& about = Open();
    QTest::mouseClick(Find<QPushButton>("btnVisit"), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(opener.Arguments(), QStringList{ui::WebsiteUrl()});
}

// The box is made once and shown again: the focus it had when it closed
// ("Visit Website" after a visit) must not stay, or Enter would launch again.
TEST_F(AboutBoxTest, EveryOpeningPutsTheFocusOnOk) {
    StandInOpener opener;
    Open();
    QPushButton* visit = Find<QPushButton>("btnVisit");
    visit->setFocus();
    QTest::keyClick(visit, Qt::Key_Space);
    // Waiting here lets the detached opener finish before the temporary folder goes.
    ASSERT_TRUE(opener.Arguments().has_value());
    // The first opening follows a close by "Visit Website", the second a close by OK.
    for (int opening = 0; opening < 2; ++opening) {
        TfrmAbout& about = Open();
        EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("btnOK")) << opening;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(about.isVisible());
    }
}

TEST(UserGuideTest, OpensMaximisedWithTheGuideAndIsReused) {
    ui::HelpWindow* guide = ui::ShowUserGuide(nullptr);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(guide->isMaximized());
    EXPECT_TRUE(guide->isWindow());
    const QString text = guide->Page()->document()->toPlainText();
    for (const char* expected : {"How to use Zorvane", "Character patterns", "AlphaSpecial",
                                 "~/.local/share/zorvane/zorvane.dic", "Keyboard shortcuts"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_EQ(ui::ShowUserGuide(nullptr), guide) << "one guide window, brought to the front";
    guide->close();
    // No event loop runs after this, so a deletion posted by the close is carried out here; guide
    // must not be used afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace zorvane::test
