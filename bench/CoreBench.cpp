// Speed of the generation core: generation against its floor (the kernel's
// random bytes alone) and against an established generator run side by side,
// the saved-list text and dictionary loading, and the speed tricks beside the
// plain ways they replaced.

#include "core/DictionaryFile.h"
#include "core/Generator.h"
#include "core/ListExport.h"
#include "core/RandomSource.h"
#include "core/RepeatCount.h"
#include "core/Strength.h"
#include "core/WordEdits.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <random>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zorvane {
namespace {

void GenerateRun(benchmark::State& state, const PasswordOptions& options) {
    for (auto _ : state) {
        std::vector<std::string> rows;
        rows.reserve(static_cast<std::size_t>(options.quantity));
        Generate(options, {},
                 [&](GeneratedPassword&& row) { rows.push_back(std::move(row.text)); });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * options.quantity * options.length);
}

PasswordOptions AllRandom(std::int32_t quantity, std::int32_t length) {
    PasswordOptions options;
    options.quantity = quantity;
    options.length = length;
    options.contentType = ContentType::All;
    options.caseMode = CaseMode::Random;
    return options;
}

void GenerateRun(benchmark::State& state, std::int32_t quantity, std::int32_t length) {
    GenerateRun(state, AllRandom(quantity, length));
}

// The next three side by side: the Options page at its defaults, the same
// run with every option set by hand to a value that changes no password (a
// blank left out, which no set holds), and look-alikes left out. The first
// two must stay within 2 % of each other.
void BM_Generate_10000x99_All_Random(benchmark::State& state) {
    GenerateRun(state, 10000, 99);
}
BENCHMARK(BM_Generate_10000x99_All_Random)->Unit(benchmark::kMillisecond);

void BM_Generate_10000x99_All_Random_OptionsSetToNoChange(benchmark::State& state) {
    PasswordOptions options = AllRandom(10000, 99);
    options.noLookAlikes = false;
    options.exclude = " ";
    options.specials = "!@#$&*%";
    options.wordCount = 1;
    options.separator = "-";
    options.mixed = false;
    GenerateRun(state, options);
}
BENCHMARK(BM_Generate_10000x99_All_Random_OptionsSetToNoChange)->Unit(benchmark::kMillisecond);

void BM_Generate_10000x99_All_Random_NoLookAlikes(benchmark::State& state) {
    PasswordOptions options = AllRandom(10000, 99);
    options.noLookAlikes = true;
    GenerateRun(state, options);
}
BENCHMARK(BM_Generate_10000x99_All_Random_NoLookAlikes)->Unit(benchmark::kMillisecond);

// The plain way beside a run's class-by-class draws: every character drawn
// on its own through Draw, from the same batches of the same stock.
class OneDrawAtATime final : public RandomSource {
    std::uint32_t DrawUnstocked(std::uint32_t n) override { return ProcessRandomSource().Draw(n); }
};

void BM_Generate_10000x99_All_Random_OneDrawAtATime(benchmark::State& state) {
    const PasswordOptions options = AllRandom(10000, 99);
    OneDrawAtATime source;
    for (auto _ : state) {
        std::vector<std::string> rows;
        rows.reserve(static_cast<std::size_t>(options.quantity));
        Generate(
            options, {}, [&](GeneratedPassword&& row) { rows.push_back(std::move(row.text)); },
            source);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * options.quantity * options.length);
}
BENCHMARK(BM_Generate_10000x99_All_Random_OneDrawAtATime)->Unit(benchmark::kMillisecond);

// The floor: the randomness the passwords carry, log2(10), log2(7) and
// log2(26) bits for each digit, special and letter, in whole bytes, read in
// one getrandom call.
std::size_t CarriedRandomBytes(std::int32_t quantity, std::int32_t length) {
    const double bitsPerCycle = std::log2(10.0) + std::log2(7.0) + std::log2(26.0);
    const double bits = bitsPerCycle * quantity * length / 3.0;
    return static_cast<std::size_t>(std::ceil(bits / 8.0));
}

void BM_Getrandom_Floor_10000x99_CarriedBytes(benchmark::State& state) {
    std::vector<unsigned char> bytes(CarriedRandomBytes(10000, 99));
    for (auto _ : state) {
        FillFromKernel(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_Getrandom_Floor_10000x99_CarriedBytes)->Unit(benchmark::kMillisecond);

void BM_Generate_99999x30_All_Random(benchmark::State& state) {
    GenerateRun(state, 99999, 30);
}
BENCHMARK(BM_Generate_99999x30_All_Random)->Unit(benchmark::kMillisecond);

// A run that only looks at each password and keeps none.
void GenerateStreamed(benchmark::State& state, const PasswordOptions& options) {
    for (auto _ : state) {
        Generate(options, {}, [](GeneratedPassword&& row) { benchmark::DoNotOptimize(row.text); });
    }
    state.SetItemsProcessed(state.iterations() * options.quantity);
}

// What zorvane-cli's run of a million 16-character passwords costs inside the
// core: the same generation, each password only looked at, none kept. The
// whole command is measured against it by bench/cli-bench.sh.
void BM_Generate_1000000x16_All_Streamed(benchmark::State& state) {
    GenerateStreamed(state, AllRandom(1000000, 16));
}
BENCHMARK(BM_Generate_1000000x16_All_Streamed)->Unit(benchmark::kMillisecond);

// The same million mixed: every character from all 69 of All's characters,
// the whole password drawn again while it misses a class (about one in four
// at 16 characters with 7 specials). Its counter is the expected number of
// draws per password kept, worked out from the count of valid passwords: 16
// would mean no redraw at all.
void BM_Generate_1000000x16_All_Mixed_Streamed(benchmark::State& state) {
    PasswordOptions options = AllRandom(1000000, 16);
    options.mixed = true;
    GenerateStreamed(state, options);
    const MixedAlphabet alphabet = MixedAlphabetFor(options);
    // Expected whole draws per kept password: alphabet^16 over the valid strings.
    state.counters["draws_per_password"] =
        16.0 * std::exp2(16.0 * std::log2(static_cast<double>(alphabet.characters.size())) -
                         static_cast<double>(MixedStringsLog2(alphabet.classSizes, 16)));
}
BENCHMARK(BM_Generate_1000000x16_All_Mixed_Streamed)->Unit(benchmark::kMillisecond);

// The slowest redraws the window allows: three characters of All with one
// special, where about 79 in 80 candidates miss a class.
void BM_Generate_10000x3_All_Mixed_OneSpecial(benchmark::State& state) {
    PasswordOptions options = AllRandom(10000, 3);
    options.mixed = true;
    options.specials = "!";
    GenerateRun(state, options);
}
BENCHMARK(BM_Generate_10000x3_All_Mixed_OneSpecial)->Unit(benchmark::kMillisecond);

// The same list from pwgen in secure mode, as a whole process, for comparison.
void BM_Pwgen_Secure_10000x99_Process(benchmark::State& state) {
    char* const argv[] = {const_cast<char*>("pwgen"), const_cast<char*>("-s"),
                          const_cast<char*>("-1"),    const_cast<char*>("99"),
                          const_cast<char*>("10000"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawnp(&child, "pwgen", &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("pwgen is not installed");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_Pwgen_Secure_10000x99_Process)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildListFileText_99999(benchmark::State& state) {
    std::vector<std::string> passwords(99999, std::string(30, 'x'));
    for (auto _ : state) {
        std::string text = BuildListFileText(passwords);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_BuildListFileText_99999)->Unit(benchmark::kMillisecond);

void BM_LoadWords_100000(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("zorvane-bench-" + std::to_string(::getpid()) + ".dic");
    {
        WordList words;
        for (int i = 0; i < 100000; ++i) {
            words.push_back("word" + std::to_string(i * 7919));
        }
        SaveWords(path.string(), words);
    }
    for (auto _ : state) {
        auto words = LoadWords(path.string());
        benchmark::DoNotOptimize(words->size());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadWords_100000)->Unit(benchmark::kMillisecond);

// The drawable-word rule over a dictionary the window has just read: the
// ASCII bytes pass without a look-up, other characters through the binary
// search of the Unicode table. No word is taken out, so the list is not copied.
void RemoveUndrawableWords_1M(benchmark::State& state, std::string_view stem) {
    WordList words;
    for (int i = 0; i < 1'000'000; ++i) {
        words.push_back(std::string(stem) + std::to_string(i));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(RemoveUndrawableWords(words).Total());
    }
}
BENCHMARK_CAPTURE(RemoveUndrawableWords_1M, Ascii, "word")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RemoveUndrawableWords_1M, Accented,
                  "caf\xC3\xA9-stra\xC3\x9F"
                  "e")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RemoveUndrawableWords_1M, CyrillicAndCjk, "\xD0\xBF\xD0\xB0\xE5\xAF\x86")
    ->Unit(benchmark::kMillisecond);

// What the speed tricks pay for, each beside the plain way it replaced
// (bench/README.md has the figures).

// The random source's stock: a getrandom call for every character's 4 bytes.
void BM_Getrandom_PerDraw_10000x99(benchmark::State& state) {
    for (auto _ : state) {
        for (int draw = 0; draw < 10000 * 99; ++draw) {
            std::uint32_t word = 0;
            FillFromKernel(&word, sizeof word);
            benchmark::DoNotOptimize(word);
        }
    }
}
BENCHMARK(BM_Getrandom_PerDraw_10000x99)->Unit(benchmark::kMillisecond);

// The dictionary's single buffer: a million words of 3 to 20 letters held in
// a WordList, beside the same words as a vector of strings. heap_MB is what
// the held words take from the heap.
std::vector<std::string> WordsOfDictionaryLengths() {
    std::mt19937 draws(20261215); // the same words in every run
    std::uniform_int_distribution<int> length(3, 20);
    std::vector<std::string> words(1'000'000);
    for (std::string& word : words) {
        word.assign(static_cast<std::size_t>(length(draws)), 'w');
    }
    return words;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

template <typename Hold> void HoldWords(benchmark::State& state, Hold hold) {
    const std::vector<std::string> source = WordsOfDictionaryLengths();
    double held = 0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        hold(source, [&] { held = HeapMegabytes() - before; });
    }
    state.counters["heap_MB"] = held;
}

void BM_HoldWords_1M_WordList(benchmark::State& state) {
    HoldWords(state, [](const std::vector<std::string>& source, const auto& measure) {
        WordList words;
        for (const std::string& word : source) {
            words.push_back(word);
        }
        measure();
        benchmark::DoNotOptimize(words.ByteCount());
    });
}
BENCHMARK(BM_HoldWords_1M_WordList)->Unit(benchmark::kMillisecond);

void BM_HoldWords_1M_VectorOfStrings(benchmark::State& state) {
    HoldWords(state, [](const std::vector<std::string>& source, const auto& measure) {
        std::vector<std::string> words;
        for (const std::string& word : source) {
            words.push_back(word);
        }
        measure();
        benchmark::DoNotOptimize(words.data());
    });
}
BENCHMARK(BM_HoldWords_1M_VectorOfStrings)->Unit(benchmark::kMillisecond);

// The list the status line counts repeats in: 99 999 passwords of 99
// characters, one in a hundred a repeat.
std::vector<std::string> RowsWithRepeats() {
    std::vector<std::string> rows;
    rows.reserve(99999);
    for (int row = 0; row < 99999; ++row) {
        std::string text(99, 'a');
        const std::string number = std::to_string(row % 100 == 99 ? row - 1 : row);
        std::copy(number.rbegin(), number.rend(), text.begin());
        rows.push_back(std::move(text));
    }
    return rows;
}

void BM_CountRepeatedRows_Hashed_99999x99(benchmark::State& state) {
    const std::vector<std::string> rows = RowsWithRepeats();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountRepeatedRows(rows));
    }
}
BENCHMARK(BM_CountRepeatedRows_Hashed_99999x99)->Unit(benchmark::kMillisecond);

// The same count by sorting views of the rows.
void BM_CountRepeatedRows_Sorted_99999x99(benchmark::State& state) {
    const std::vector<std::string> rows = RowsWithRepeats();
    for (auto _ : state) {
        std::vector<std::string_view> sorted(rows.begin(), rows.end());
        std::sort(sorted.begin(), sorted.end());
        const auto unique = std::unique(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.end() - unique);
    }
}
BENCHMARK(BM_CountRepeatedRows_Sorted_99999x99)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvane

BENCHMARK_MAIN();
