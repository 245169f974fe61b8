// Start-up with a large dictionary, as a user with one meets it: a 100 MB file
// of 10 million words, read by the main window and by the dictionary
// manager, both made as start-up makes them, then the strength line's cost
// per keystroke with Use Dictionary ticked.
//
// Peak memory is the process's high-water mark, so run one case per process:
//   zorvane_large_dictionary_bench --benchmark_filter=Sorted
//   zorvane_large_dictionary_bench --benchmark_filter=Unsorted
// Counters: peak_MB (resident high-water mark of the whole process at
// start-up), file_MB, tick_ms (ticking Use Dictionary, which measures the
// words once), keystroke_ms (one key in Quantity or Length, averaged), and
// manager_open_ms and peak_manager_MB once the manager has been shown.

#include "tests/support/FakePrompter.h"
#include "ui/untDict.h"
#include "ui/untMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace zorvane {
namespace {

constexpr std::uint64_t kWords = 10'000'000;
constexpr int kLetters = 8; // with CR LF, ten bytes a line: 100 MB in all

// The word of number: eight lower-case letters counting up in base 26, so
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
// (a stride coprime to the count visits every word once).
std::string WriteDictionary(const QTemporaryDir& folder, bool sorted) {
    const std::string path = folder.filePath(QStringLiteral("zorvane.dic")).toStdString();
    std::ofstream out(path, std::ios::binary);
    constexpr std::uint64_t kStride = 7'654'321;
    for (std::uint64_t i = 0; i < kWords; ++i) {
        out << WordOf(sorted ? i : (i * kStride) % kWords) << "\r\n";
    }
    return path;
}

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Both windows made as start-up makes them, the main one shown.
struct StartedProgram {
    StartedProgram(test::FakePrompter& prompter, const std::string& path)
        : main(prompter, path), manager(prompter, path) {
        main.show();
        QApplication::processEvents();
    }
    ui::TfrmMain main;
    ui::TfrmDict manager;
};

// Keys typed into Quantity and Length by turns, each box kept a valid number.
double KeystrokeMilliseconds(ui::TfrmMain& window) {
    auto* quantity = window.findChild<QLineEdit*>(QStringLiteral("edQty"));
    auto* length = window.findChild<QLineEdit*>(QStringLiteral("edLen"));
    constexpr int kRounds = 100;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        for (QLineEdit* box : {quantity, length}) {
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, static_cast<Qt::Key>(Qt::Key_1 + round % 9));
        }
    }
    return MillisecondsSince(start) / (kRounds * 4);
}

void StartWithLargeDictionary(benchmark::State& state, bool sorted) {
    const QTemporaryDir folder;
    const std::string path = WriteDictionary(folder, sorted);
    test::FakePrompter prompter;
    std::unique_ptr<StartedProgram> program;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program = std::make_unique<StartedProgram>(prompter, path);
        state.SetIterationTime(MillisecondsSince(start) / 1000.0);
    }
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["file_MB"] = static_cast<double>(kWords * (kLetters + 2)) / 1e6;
    if (!prompter.errors.isEmpty() || program->main.DictionaryWords().size() != kWords) {
        state.SkipWithError("the dictionary did not load");
        return;
    }
    const auto tick = std::chrono::steady_clock::now();
    program->main.findChild<QCheckBox*>(QStringLiteral("cbDict"))->click();
    state.counters["tick_ms"] = MillisecondsSince(tick);
    state.counters["keystroke_ms"] = KeystrokeMilliseconds(program->main);
    const QString status = program->main.findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    if (!status.startsWith(QStringLiteral("Strength: "))) {
        state.SkipWithError("no strength figure");
    }
    // The user opens the manager: its list lays out every row once.
    const auto open = std::chrono::steady_clock::now();
    program->manager.show();
    QApplication::processEvents();
    state.counters["manager_open_ms"] = MillisecondsSince(open);
    state.counters["peak_manager_MB"] = PeakMegabytes();
    program->manager.hide();
}

BENCHMARK_CAPTURE(StartWithLargeDictionary, Sorted, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(StartWithLargeDictionary, Unsorted, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
} // namespace zorvane
