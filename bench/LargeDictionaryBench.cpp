// What a user with a large dictionary waits for, step by step through one
// session: start-up until both windows are usable, the first tick of Use
// Dictionary, a keystroke, opening the dictionary manager, adding a word,
// adding one that is already there, removing a word, and closing the manager
// until the main window answers again. A file of 1 or 10 million words of
// ten letters (12 or 120 MB), in the manager's order or shuffled.
//
// Peak memory is the process's high-water mark, so run one case per process:
//   for words in 1M 10M; do for order in Sorted Unsorted; do
//     zorvane_large_dictionary_bench --benchmark_filter="Session/${words}_${order}/"
//   done; done
// The time is start-up as the program runs it: from making the windows,
// through the main window shown and the dictionary read behind it, until the
// words are in both windows and the window has painted. Counters in milliseconds: tick_ms,
// keystroke_ms (one key in Quantity or Length, averaged), open_ms, add_ms, duplicate_ms, remove_ms,
// close_ms; peak_MB is the resident high-water mark of the whole session, beside aim_MB = 4 x
// file_MB + 60.

#include "app/ApplicationWindows.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/WindowControls.h"
#include "ui/WordListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace zorvane {
namespace {

constexpr int kLetters = 10; // with CR LF, twelve bytes a line

// The word of number: ten lower-case letters counting up in base 26, so
// that increasing numbers are in the manager's order.
std::string WordOf(std::uint64_t number) {
    std::string word(kLetters, 'a');
    for (int at = kLetters - 1; at >= 0; --at) {
        word[static_cast<std::size_t>(at)] = static_cast<char>('a' + number % 26);
        number /= 26;
    }
    return word;
}

// Written as the program writes a dictionary, in its order, or shuffled
// (a stride coprime to both counts visits every word once).
std::string WriteDictionary(const QTemporaryDir& folder, std::uint64_t words, bool sorted) {
    const std::string path = folder.filePath(QStringLiteral("zorvane.dic")).toStdString();
    std::ofstream out(path, std::ios::binary);
    constexpr std::uint64_t kStride = 7'654'321;
    for (std::uint64_t i = 0; i < words; ++i) {
        out << WordOf(sorted ? i : (i * kStride) % words) << "\r\n";
    }
    out.close();
    // On the disk before start-up begins, as a user's dictionary is: the
    // kernel's writing it back would otherwise run beside the start-up timed.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        ::fdatasync(file);
        ::close(file);
    }
    return path;
}

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keys typed into Quantity and Length by turns, each box kept a valid number.
double KeystrokeMilliseconds(ui::TfrmMain& window) {
    auto& quantity = test::Find<QLineEdit>(window, "edQty");
    auto& length = test::Find<QLineEdit>(window, "edLen");
    constexpr int kRounds = 25;
    const auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round) {
        for (QLineEdit* box : {&quantity, &length}) {
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, static_cast<Qt::Key>(Qt::Key_1 + round % 9));
        }
    }
    return MillisecondsSince(start) / (kRounds * 4);
}

QString StatusOf(const ui::TfrmMain& window) {
    return test::Find<QLabel>(window, "lblStatus").text();
}

// Enter in the manager's word box, and the time until the list has it.
double AddMilliseconds(ui::TfrmDict& manager, const QString& word) {
    auto& box = test::Find<QLineEdit>(manager, "edWord");
    box.setText(word);
    const auto start = Clock::now();
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::processEvents();
    return MillisecondsSince(start);
}

double RemoveMilliseconds(ui::TfrmDict& manager, int row) {
    auto& list = test::Find<ui::WordListView>(manager, "lvwDict");
    list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect);
    const auto start = Clock::now();
    test::Click(manager, "btRemove");
    QApplication::processEvents();
    return MillisecondsSince(start);
}

struct ManagerSteps {
    double openMs = 0;
    double addMs = 0;
    double duplicateMs = 0;
    double removeMs = 0;
    double closeMs = 0;
    QString wordCount;
};

// The manager opened with its button; inside its modal loop a word is added
// near the top of the list (the most to move), the last word is typed again
// in capitals and refused as a duplicate, and the word added is removed; then
// it is closed, and the time runs until the main window has handled an event
// again.
ManagerSteps UseManager(app::ApplicationWindows& windows, test::FakePrompter& prompter,
                        const std::string& lastWord) {
    ManagerSteps steps;
    Clock::time_point start;
    Clock::time_point closing;
    QTimer::singleShot(0, &windows.Dict(), [&] {
        QApplication::processEvents(); // the manager's first paint
        steps.openMs = MillisecondsSince(start);
        steps.addMs = AddMilliseconds(windows.Dict(), QStringLiteral("aaaaaaaaa"));
        const qsizetype warnings = prompter.warnings.size();
        steps.duplicateMs =
            AddMilliseconds(windows.Dict(), QString::fromStdString(lastWord).toUpper());
        if (prompter.warnings.size() != warnings + 1) {
            steps.duplicateMs = -1;
        }
        steps.removeMs = RemoveMilliseconds(windows.Dict(), 1);
        steps.wordCount = test::Find<QLabel>(windows.Dict(), "lblWords").text();
        closing = Clock::now();
        windows.Dict().close();
    });
    start = Clock::now();
    test::Click(windows.Main(), "btnDict");
    QApplication::processEvents();
    steps.closeMs = MillisecondsSince(closing);
    return steps;
}

void Session(benchmark::State& state, std::uint64_t words, bool sorted) {
    const QTemporaryDir folder;
    const std::string path = WriteDictionary(folder, words, sorted);
    test::FakePrompter prompter;
    std::unique_ptr<app::ApplicationWindows> windows;
    for (auto _ : state) {
        const auto start = Clock::now();
        windows = std::make_unique<app::ApplicationWindows>(prompter, path,
                                                            app::ApplicationWindows::LoadLater{});
        windows->Main().show();
        windows->LoadDictionary();
        // The read's end is an event: waiting for events loses no time to polling.
        while (windows->DictionaryLoading()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QApplication::processEvents();
        state.SetIterationTime(MillisecondsSince(start) / 1000.0);
    }
    const double fileMegabytes = static_cast<double>(words * (kLetters + 2)) / 1e6;
    state.counters["file_MB"] = fileMegabytes;
    if (!prompter.errors.isEmpty() || windows->Main().DictionaryWords().size() != words) {
        state.SkipWithError("the dictionary did not load");
        return;
    }
    ui::TfrmMain& main = windows->Main();
    const auto tick = Clock::now();
    test::Click(main, "cbDict");
    state.counters["tick_ms"] = MillisecondsSince(tick);
    state.counters["keystroke_ms"] = KeystrokeMilliseconds(main);
    const QString strength = StatusOf(main);
    if (!strength.startsWith(QStringLiteral("Strength of these options: "))) {
        state.SkipWithError("no strength figure");
        return;
    }
    const ManagerSteps steps = UseManager(*windows, prompter, WordOf(words - 1));
    state.counters["open_ms"] = steps.openMs;
    state.counters["add_ms"] = steps.addMs;
    state.counters["duplicate_ms"] = steps.duplicateMs;
    state.counters["remove_ms"] = steps.removeMs;
    state.counters["close_ms"] = steps.closeMs;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["aim_MB"] = 4 * fileMegabytes + 60;
    // The word added and removed leaves the words, and the figure, as they were.
    if (steps.duplicateMs < 0 || steps.wordCount != QString::number(words) ||
        main.DictionaryWords().size() != words || StatusOf(main) != strength ||
        !prompter.errors.isEmpty()) {
        state.SkipWithError("the manager's steps did not do what a user asked");
    }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

BENCHMARK_CAPTURE(Session, 1M_Sorted, 1'000'000, true)->Apply(Configure);
BENCHMARK_CAPTURE(Session, 1M_Unsorted, 1'000'000, false)->Apply(Configure);
BENCHMARK_CAPTURE(Session, 10M_Sorted, 10'000'000, true)->Apply(Configure);
BENCHMARK_CAPTURE(Session, 10M_Unsorted, 10'000'000, false)->Apply(Configure);

} // namespace
} // namespace zorvane
