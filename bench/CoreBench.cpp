// Speed of the generation core: generation against its floor (the kernel's
// random bytes alone) and against an established generator run side by side,
// the saved-list text and dictionary loading.

#include "core/DictionaryFile.h"
#include "core/Generator.h"
#include "core/ListExport.h"
#include "core/RandomSource.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zorvane {
namespace {

void GenerateRun(benchmark::State& state, std::int32_t quantity, std::int32_t length) {
    PasswordOptions options;
    options.quantity = quantity;
    options.length = length;
    options.contentType = ContentType::All;
    options.caseMode = CaseMode::Random;
    for (auto _ : state) {
        std::vector<std::string> rows;
        rows.reserve(static_cast<std::size_t>(quantity));
        Generate(options, {},
                 [&](GeneratedPassword&& row) { rows.push_back(std::move(row.text)); });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * quantity * length);
}

void BM_Generate_10000x99_All_Random(benchmark::State& state) {
    GenerateRun(state, 10000, 99);
}
BENCHMARK(BM_Generate_10000x99_All_Random)->Unit(benchmark::kMillisecond);

// The floor: 4 random bytes per generated character, read in bulk.
void BM_Getrandom_Floor_10000x99x4Bytes(benchmark::State& state) {
    std::vector<unsigned char> bytes(10000 * 99 * 4);
    for (auto _ : state) {
        FillFromKernel(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_Getrandom_Floor_10000x99x4Bytes)->Unit(benchmark::kMillisecond);

void BM_Generate_99999x30_All_Random(benchmark::State& state) {
    GenerateRun(state, 99999, 30);
}
BENCHMARK(BM_Generate_99999x30_All_Random)->Unit(benchmark::kMillisecond);

// What zorvane-cli's run of a million 16-character passwords costs inside the
// core: the same generation, each password only looked at, none kept. The
// whole command is measured against it by bench/cli-bench.sh.
void BM_Generate_1000000x16_All_Streamed(benchmark::State& state) {
    PasswordOptions options;
    options.quantity = 1000000;
    options.length = 16;
    options.contentType = ContentType::All;
    for (auto _ : state) {
        Generate(options, {}, [](GeneratedPassword&& row) { benchmark::DoNotOptimize(row.text); });
    }
    state.SetItemsProcessed(state.iterations() * options.quantity);
}
BENCHMARK(BM_Generate_1000000x16_All_Streamed)->Unit(benchmark::kMillisecond);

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
        std::ofstream out(path, std::ios::binary);
        out << BuildWordsText(words);
    }
    for (auto _ : state) {
        auto words = LoadWords(path.string());
        benchmark::DoNotOptimize(words->size());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadWords_100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvane

BENCHMARK_MAIN();
