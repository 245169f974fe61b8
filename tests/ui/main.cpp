// GoogleTest entry for the window tests: one QApplication on the offscreen
// platform, a private data folder so no real dictionary is touched, and the
// windows in English as the program shows them to an English user, its
// plural forms included, whatever the machine's language.

#include "tests/support/EnglishCatalogue.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir dataHome;
    ::setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    zorvane::test::InstallEnglishCatalogue();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    zorvane::test::EnglishCatalogue().reset(); // while the application still runs
    return result;
}
