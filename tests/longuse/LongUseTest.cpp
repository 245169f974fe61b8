// Long use of the program as one person would: round after round of the
// largest list through the real windows (generate, copy it all, save it,
// clear it, open and close the dictionary manager). Under the sanitizers the
// run shows no error and, at exit, no leak; in every build the live heap stops
// growing once the first rounds have warmed up the caches.

#include "core/ListExport.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Part of the sanitizer runtime's public interface; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace zorvane::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count. Its quarantine keeps freed memory resident, so
// the resident size says little there.
std::size_t LiveHeapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
constexpr int kRounds = 8; // each round takes several times longer
#else
std::size_t LiveHeapBytes() {
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
constexpr int kRounds = 12;
#endif

constexpr int kRows = 99999;
constexpr int kDictionaryWords = 2000;
// Rounds before the font engine's glyph cache, the views' caches and the
// allocator's pools have reached their working size.
constexpr int kWarmUpRounds = 2;
// Anything kept per row and round would add at least 100 KB a round; the
// caches still filling after warm-up add about 1 KB.
constexpr std::size_t kAllowedRise = 256 * 1024;

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0;
    std::size_t resident = 0;
    statm >> total >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The dictionary both windows read at start; returns its path.
std::string WriteDictionary(const TempFolder& folder) {
    std::string words;
    for (int i = 0; i < kDictionaryWords; ++i) {
        words += "word" + std::to_string(i) + "\r\n";
    }
    const std::string path = folder.File("zorvane.dic");
    WriteBytes(path, words);
    return path;
}

// How far the heap climbed above an earlier measurement, at most; falling
// back is no growth.
std::size_t LargestRise(const std::vector<std::size_t>& heap) {
    std::size_t lowestSoFar = heap.front();
    std::size_t rise = 0;
    for (const std::size_t bytes : heap) {
        lowestSoFar = std::min(lowestSoFar, bytes);
        rise = std::max(rise, bytes - lowestSoFar);
    }
    return rise;
}

// Lets deferred deletions and queued events run, so that a measurement sees
// the program between two user actions.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class LongUseTest : public ::testing::Test {
protected:
    LongUseTest() { prompter_.fileToChoose = QString::fromStdString(list_); }

    void RunRound() {
        ui::TfrmMain& main = windows_.Main();
        Click(main, "btnGenerate");
        ASSERT_EQ(windows_.Passwords().size(), static_cast<std::size_t>(kRows));

        windows_.CopyAll();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().toStdString() ==
                    BuildClipboardText(windows_.Passwords()))
            << "the clipboard holds every row";

        Click(main, "btnSaveToFile");
        ProgramWindows::WaitForSave(main);
        EXPECT_TRUE(ReadBytes(list_) == BuildListFileText(windows_.Passwords()))
            << "the file holds the list";

        Click(main, "btnClearList");
        EXPECT_EQ(main.Passwords().rowCount(), 0);

        // Closed as a click on the close box of the window in front would.
        windows_.WithManagerOpen([] {
            if (QWidget* inFront = QApplication::activeModalWidget(); inFront != nullptr) {
                inFront->close();
            }
        });
        EXPECT_EQ(main.DictionaryWords().size(), static_cast<std::size_t>(kDictionaryWords));
        EXPECT_TRUE(prompter_.errors.isEmpty()) << prompter_.errors.join(u'\n').toStdString();
    }

    TempFolder folder_;
    const std::string dictionary_ = WriteDictionary(folder_);
    const std::string list_ = folder_.File("list.txt");
    FakePrompter prompter_;
    ProgramWindows windows_{prompter_, dictionary_};
};

TEST_F(LongUseTest, RoundsOfTheLargestListLeaveTheHeapWhereItWas) {
    ui::TfrmMain& main = windows_.Main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    Click(main, "cbDict");
    ASSERT_TRUE(Find<QAbstractButton>(main, "cbDict").isChecked());
    Type(main, "edQty", QString::number(kRows));

    std::vector<std::size_t> heap;
    for (int round = 1; round <= kRounds; ++round) {
        RunRound();
        if (HasFatalFailure()) {
            return;
        }
        Settle();
        heap.push_back(LiveHeapBytes());
        std::printf("round %2d: live heap %10zu bytes, resident %7.1f MB\n", round, heap.back(),
                    Megabytes(ResidentBytes()));
    }

    EXPECT_LE(LargestRise({heap.begin() + kWarmUpRounds, heap.end()}), kAllowedRise);
}

} // namespace
} // namespace zorvane::test
