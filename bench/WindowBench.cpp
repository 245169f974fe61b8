// Speed of the main window as a user meets it: the real window on the
// offscreen platform, driven by clicks, each measured until the list is
// painted or the copy or file is done. peak_MB is the process's peak
// resident memory so far. Beside the window's run, the core's time for the
// same passwords, and the memory the process holds around a run.

#include "core/DictionaryFile.h"
#include "core/Generator.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/MillionWords.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowControls.h"
#include "ui/LocaleSort.h"
#include "ui/PasswordListModel.h"
#include "ui/untDict.h"
#include "ui/untMain.h"

#include <QApplication>
#include <QCollator>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace zorvane {
namespace {

// One window for every benchmark, as one program run would have it.
class Bench {
public:
    Bench() : window_(prompter_, folder_.filePath(QStringLiteral("zorvane.dic")).toStdString()) {
        window_.show();
        QApplication::processEvents();
    }

    void Type(const char* box, const QString& text) { test::Type(window_, box, text); }
    void Click(const char* button) { test::Click(window_, button); }

    // Paints the list now, so a measurement includes showing the rows.
    void ShowList() { List().viewport()->repaint(); }

    QTableView& List() { return test::Find<QTableView>(window_, "lvwPass"); }
    int Rows() const { return window_.Passwords().rowCount(); }
    // Runs the window's loop until the list file is written.
    void WaitForSave() {
        if (!QTest::qWaitFor([this] { return !window_.SaveRunning(); }, 60000)) {
            std::abort();
        }
    }
    QString SavePath() const { return folder_.filePath(QStringLiteral("list.txt")); }
    test::FakePrompter& Prompter() { return prompter_; }

private:
    test::FakePrompter prompter_;
    QTemporaryDir folder_;
    ui::TfrmMain window_;
};

Bench* theWindow = nullptr;

// Made at its first use, and closed while the application still runs, as a
// window must be.
Bench& Window() {
    if (theWindow == nullptr) {
        theWindow = new Bench;
        qAddPostRoutine([] { delete std::exchange(theWindow, nullptr); });
    }
    return *theWindow;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void GenerateRows(const QString& quantity, const QString& length) {
    Window().Type("edQty", quantity);
    Window().Type("edLen", length);
    Window().Click("btnGenerate");
}

void GenerateAndShow(benchmark::State& state, const char* quantity, const char* length) {
    Window().Type("edQty", QString::fromLatin1(quantity));
    Window().Type("edLen", QString::fromLatin1(length));
    for (auto _ : state) {
        Window().Click("btnGenerate");
        Window().ShowList();
    }
    if (Window().Rows() != QString::fromLatin1(quantity).toInt()) {
        state.SkipWithError("the run did not fill the list");
    }
    ReportPeakMemory(state);
}

void BM_Window_Generate_99999x99(benchmark::State& state) {
    GenerateAndShow(state, "99999", "99");
}
BENCHMARK(BM_Window_Generate_99999x99)->Unit(benchmark::kMillisecond);

// The window's run above without the window: its default type and case.
PasswordOptions WindowRun() {
    PasswordOptions options;
    options.quantity = 99999;
    options.length = 99;
    options.contentType = ContentType::Alphabets;
    options.caseMode = CaseMode::Random;
    return options;
}

// The core's time for the same passwords, each a string of its own.
void BM_Core_Generate_99999x99(benchmark::State& state) {
    const PasswordOptions options = WindowRun();
    for (auto _ : state) {
        std::vector<std::string> rows;
        rows.reserve(static_cast<std::size_t>(options.quantity));
        Generate(options, {}, [&rows](GeneratedPassword&& password) {
            rows.push_back(std::move(password.text));
        });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_Core_Generate_99999x99)->Unit(benchmark::kMillisecond);

// The same passwords written into one block, as the window keeps them.
void BM_Core_GenerateInto_99999x99(benchmark::State& state) {
    const PasswordOptions options = WindowRun();
    for (auto _ : state) {
        PasswordBlock rows;
        rows.Reserve(99999, 99999 * 99, 99999 * 99);
        GenerateInto(options, {}, rows);
        benchmark::DoNotOptimize(rows.Bytes());
    }
}
BENCHMARK(BM_Core_GenerateInto_99999x99)->Unit(benchmark::kMillisecond);

void BM_Window_Generate_10000x10(benchmark::State& state) {
    GenerateAndShow(state, "10000", "10");
}
BENCHMARK(BM_Window_Generate_10000x10)->Unit(benchmark::kMillisecond);

void BM_Window_ClearList_99999(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        GenerateRows(QStringLiteral("99999"), QStringLiteral("10"));
        Window().ShowList();
        state.ResumeTiming();
        Window().Click("btnClearList");
        Window().ShowList();
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_Window_ClearList_99999)->Unit(benchmark::kMillisecond);

double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The process's resident memory with an empty list, with 99 999 x 99 rows
// shown, and after Clear List: what the list holds and what it gives back.
void BM_Window_Memory_99999x99(benchmark::State& state) {
    for (auto _ : state) {
        Window().Click("btnClearList");
        Window().ShowList();
        state.counters["empty_MB"] = ResidentMB();
        GenerateRows(QStringLiteral("99999"), QStringLiteral("99"));
        Window().ShowList();
        state.counters["run_MB"] = ResidentMB();
        Window().Click("btnClearList");
        Window().ShowList();
        state.counters["cleared_MB"] = ResidentMB();
    }
}
BENCHMARK(BM_Window_Memory_99999x99)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Window_CopyAllSelected_99999x99(benchmark::State& state) {
    GenerateRows(QStringLiteral("99999"), QStringLiteral("99"));
    Window().List().setFocus();
    QTest::keyClick(&Window().List(), Qt::Key_A, Qt::ControlModifier);
    for (auto _ : state) {
        Window().Click("btnCopyClip");
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_Window_CopyAllSelected_99999x99)->Unit(benchmark::kMillisecond);

void BM_Window_Save_99999x99(benchmark::State& state) {
    GenerateRows(QStringLiteral("99999"), QStringLiteral("99"));
    Window().Prompter().fileToChoose = Window().SavePath();
    for (auto _ : state) {
        Window().Click("btnSaveToFile");
        Window().WaitForSave();
    }
    if (!Window().Prompter().errors.isEmpty()) {
        state.SkipWithError("the save failed");
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_Window_Save_99999x99)->Unit(benchmark::kMillisecond);

// The big dictionary of the tests, written in the given order.
std::string MillionWordDictionary(const QString& name, test::WordOrder order) {
    constexpr std::array<std::string_view, 1> kCrLf = {"\r\n"};
    static QTemporaryDir folder;
    const std::string path = folder.filePath(name).toStdString();
    test::WriteBytes(path, test::MillionWordsText(order, kCrLf));
    return path;
}

// The dictionary manager made at start-up: reading, and sorting for display.
void OpenDictionaryManager(benchmark::State& state, bool sorted) {
    const std::string path =
        sorted ? MillionWordDictionary(QStringLiteral("sorted.dic"), test::WordOrder::Sorted)
               : MillionWordDictionary(QStringLiteral("reversed.dic"), test::WordOrder::Reversed);
    for (auto _ : state) {
        test::FakePrompter prompter;
        ui::TfrmDict manager(prompter, path);
        benchmark::DoNotOptimize(&manager);
    }
    ReportPeakMemory(state);
}

void BM_DictionaryManager_Create_1MWords_Sorted(benchmark::State& state) {
    OpenDictionaryManager(state, true);
}
BENCHMARK(BM_DictionaryManager_Create_1MWords_Sorted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DictionaryManager_Create_1MWords_Reversed(benchmark::State& state) {
    OpenDictionaryManager(state, false);
}
BENCHMARK(BM_DictionaryManager_Create_1MWords_Reversed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A word list as the system's own: 100 000 lines of 4 to 12 lower-case
// letters in no order, some of them twice.
std::string HundredThousandWordFile() {
    static QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("words.txt")).toStdString();
    std::string text;
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525U + 1013904223U;
        return state >> 8;
    };
    for (int line = 0; line < 100'000; ++line) {
        const std::uint32_t letters = 4 + next() % 9;
        for (std::uint32_t i = 0; i < letters; ++i) {
            text.push_back(static_cast<char>('a' + next() % 26));
        }
        text.push_back('\n');
    }
    test::WriteBytes(path, text);
    return path;
}

// "Import words…" with a file of 100 000 words, from the click until the box
// saying how many were added and the list painted again.
void ImportHundredThousandWords(benchmark::State& state, const std::string& dictionary) {
    const QString words = QString::fromStdString(HundredThousandWordFile());
    for (auto _ : state) {
        state.PauseTiming();
        test::FakePrompter prompter;
        prompter.fileToChoose = words;
        ui::TfrmDict manager(prompter, dictionary);
        manager.show();
        QApplication::processEvents();
        state.ResumeTiming();
        test::Click(manager, "btImport");
        test::Find<QWidget>(manager, "lvwDict").repaint();
        state.PauseTiming();
        if (prompter.informations.size() != 1 || !prompter.errors.isEmpty()) {
            std::abort();
        }
        manager.hide(); // closes without writing the file
        state.ResumeTiming();
    }
    ReportPeakMemory(state);
}

void BM_DictionaryManager_Import_100000Words(benchmark::State& state) {
    static QTemporaryDir folder;
    ImportHundredThousandWords(state, folder.filePath(QStringLiteral("none.dic")).toStdString());
}
BENCHMARK(BM_DictionaryManager_Import_100000Words)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DictionaryManager_Import_100000Words_Into1MWords(benchmark::State& state) {
    ImportHundredThousandWords(
        state, MillionWordDictionary(QStringLiteral("sorted.dic"), test::WordOrder::Sorted));
}
BENCHMARK(BM_DictionaryManager_Import_100000Words_Into1MWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The plain way beside it: the new words appended and the whole list sorted
// again, where the import sorts only the new words and joins them in.
void BM_SortForDisplay_1MWordsWith100000Appended(benchmark::State& state) {
    WordList joined;
    test::MillionthWordBuffer buffer{};
    for (int i = 0; i < test::kMillionWords; ++i) {
        joined.push_back(test::MillionthWord(i, buffer));
    }
    for (const std::string_view word : ReadWordLines(HundredThousandWordFile()).words) {
        joined.push_back(word);
    }
    const QCollator collator = ui::DictionaryCollator();
    for (auto _ : state) {
        state.PauseTiming();
        WordList words = joined;
        state.ResumeTiming();
        ui::SortForDisplay(words, collator);
        benchmark::DoNotOptimize(words.size());
    }
}
BENCHMARK(BM_SortForDisplay_1MWordsWith100000Appended)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the chunked keys of the manager's sort pay for: a million shuffled
// words of lower-case letters, sorted for English, where such words are
// sorted by their bytes six letters at a time, beside the same words sorted
// for Danish, where "aa" sorts as one letter, so every word goes through
// collation keys. Both sort on all cores.
WordList ShuffledLetterWords() {
    constexpr int kWords = 1'000'000;
    std::mt19937 draws(20261215); // the same words in every run
    std::uniform_int_distribution<int> length(4, 12);
    std::uniform_int_distribution<int> letter(0, 25);
    WordList words;
    words.reserve(kWords, kWords * 8);
    std::string word;
    for (int i = 0; i < kWords; ++i) {
        word.assign(static_cast<std::size_t>(length(draws)), ' ');
        for (char& c : word) {
            c = static_cast<char>('a' + letter(draws));
        }
        words.push_back(word);
    }
    return words;
}

void SortLetterWords(benchmark::State& state, const char* localeName) {
    const WordList shuffled = ShuffledLetterWords();
    const QCollator collator{QLocale(QString::fromLatin1(localeName))};
    for (auto _ : state) {
        state.PauseTiming();
        WordList words = shuffled;
        state.ResumeTiming();
        ui::SortForDisplay(words, collator);
        benchmark::DoNotOptimize(words.size());
    }
}

void BM_SortForDisplay_1MLetterWords_ChunkedKeys_English(benchmark::State& state) {
    SortLetterWords(state, "en_US");
}
BENCHMARK(BM_SortForDisplay_1MLetterWords_ChunkedKeys_English)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SortForDisplay_1MLetterWords_CollationKeys_Danish(benchmark::State& state) {
    SortLetterWords(state, "da_DK");
}
BENCHMARK(BM_SortForDisplay_1MLetterWords_CollationKeys_Danish)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace zorvane
