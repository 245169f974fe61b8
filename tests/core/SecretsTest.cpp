// What the process leaves behind: used random words, core dumps, strings that
// held passwords, and the memory a run may take.

#include "core/Generator.h"
#include "core/ProcessHardening.h"
#include "core/RandomSource.h"
#include "core/SecretWipe.h"
#include "tests/support/SystemRandomSourceTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <malloc.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorvane {
namespace {

constexpr std::uint32_t kFullRange = 0xFFFFFFFFu;

TEST(RandomBufferTest, UsedWordsAreWipedAtOnce) {
    SystemRandomSource source;
    for (int i = 0; i < 1000; ++i) {
        source.Draw(kFullRange);
    }
    const auto buffer = SystemRandomSourceTestAccess::Buffer(source);
    const std::size_t used = buffer.size() - SystemRandomSourceTestAccess::UnusedWords(source);
    ASSERT_GE(used, 1000u);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(used),
                            [](std::uint32_t word) { return word == 0; }));
    // The unused words are still random: far from all zero.
    EXPECT_GT(std::count_if(buffer.begin() + static_cast<std::ptrdiff_t>(used), buffer.end(),
                            [](std::uint32_t word) { return word != 0; }),
              static_cast<std::ptrdiff_t>(SystemRandomSourceTestAccess::UnusedWords(source)) - 4);
}

std::array<std::uint32_t, 32> DrawMany(RandomSource& source) {
    std::array<std::uint32_t, 32> draws{};
    for (auto& draw : draws) {
        draw = source.Draw(kFullRange);
    }
    return draws;
}

// What draw gives in a child forked now, sent back to the parent through a pipe.
template <typename Value> Value DrawnInForkedChild(const std::function<Value()>& draw) {
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
        const Value value = draw();
        const bool sent =
            ::write(channel[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    Value childValue{};
    EXPECT_EQ(::read(channel[0], &childValue, sizeof childValue),
              static_cast<ssize_t>(sizeof childValue));
    ::close(channel[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return childValue;
}

// A child forked with a half-used buffer must not repeat the parent's next draws.
TEST(RandomBufferTest, ForkedChildNeverRepeatsTheParentsDraws) {
    SystemRandomSource source;
    source.Draw(kFullRange);
    const std::function<std::array<std::uint32_t, 32>()> draws = [&source] {
        return DrawMany(source);
    };
    const auto childDraws = DrawnInForkedChild(draws);
    EXPECT_NE(DrawMany(source), childDraws);
}

// Small draws leave spare bits behind; a child must not draw them either.
TEST(RandomBufferTest, ForkedChildNeverRepeatsTheParentsSpareBits) {
    SystemRandomSource source;
    source.Draw(26); // 5 of a word's 32 bits: 27 spare ones wait
    const std::function<std::uint64_t()> coinFlips = [&source] {
        std::uint64_t flips = 0;
        for (int i = 0; i < 64; ++i) {
            flips = flips << 1 | source.Draw(2);
        }
        return flips;
    };
    const std::uint64_t childFlips = DrawnInForkedChild(coinFlips);
    EXPECT_NE(coinFlips(), childFlips);
}

// A run leaves each class the rest of its batch for the next run; a child
// must not draw those either. Twelve characters of type All take four draws
// of each class, fewer than any batch holds, so the second password is made
// of spare draws alone.
TEST(RandomBufferTest, ForkedChildNeverRepeatsTheSpareDrawsOfARun) {
    SystemRandomSource source;
    using Password = std::array<char, 12>;
    const std::function<Password()> nextPassword = [&source] {
        PasswordOptions options;
        options.quantity = 1;
        options.length = static_cast<std::int32_t>(Password{}.size());
        options.contentType = ContentType::All;
        Password password{};
        Generate(
            options, {},
            [&password](GeneratedPassword&& row) {
                std::copy_n(row.text.begin(), password.size(), password.begin());
            },
            source);
        return password;
    };
    nextPassword();
    const Password childPassword = DrawnInForkedChild(nextPassword);
    EXPECT_NE(nextPassword(), childPassword);
}

TEST(ProcessHardeningTest, ProcessBecomesUndumpableWithoutCoreFiles) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool reported = MakeProcessUndumpable();
        rlimit core{};
        ::getrlimit(RLIMIT_CORE, &core);
        const bool holds =
            reported && ::prctl(PR_GET_DUMPABLE) == 0 && core.rlim_cur == 0 && core.rlim_max == 0;
        ::_exit(holds ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(WipeStringTest, EveryOwnedByteIsZeroedAndTheStringEmptied) {
    for (const std::size_t length : {std::size_t{5}, std::size_t{300}}) {
        std::string secret(length, 'p');
        secret.reserve(length * 2);
        const char* buffer = secret.data();
        const std::size_t capacity = secret.capacity();
        WipeString(secret);
        EXPECT_TRUE(secret.empty());
        ASSERT_EQ(secret.data(), buffer) << "the buffer must be wiped in place, not replaced";
        EXPECT_TRUE(std::all_of(buffer, buffer + capacity, [](char c) { return c == 0; }));
    }
}

// What a list of rows really takes: each string object and, for a text too
// long to live inside it, its heap block and the allocator's header.
std::uint64_t MeasuredListBytes(const std::vector<std::string>& rows) {
    constexpr std::uint64_t kMallocHeader = sizeof(std::size_t);
    std::uint64_t bytes = 0;
    for (const auto& row : rows) {
        bytes += sizeof(std::string);
        if (row.capacity() > std::string().capacity()) {
            bytes += ::malloc_usable_size(const_cast<char*>(row.data())) + kMallocHeader;
        }
    }
    return bytes;
}

TEST(RunSizeBoundTest, BoundsTheMemoryOfRealRuns) {
    const WordList words = {"a", "longest-word-here", "\xC3\xA9t\xC3\xA9"};
    struct Case {
        std::int32_t quantity, length;
        bool useDictionary;
    };
    for (const Case& run :
         {Case{200, 1, false}, Case{200, 15, false}, Case{200, 16, false}, Case{50, 99, true},
          Case{50, 3, true}, Case{10, 0, true}, Case{10, -5, false}}) {
        SCOPED_TRACE(std::to_string(run.quantity) + "x" + std::to_string(run.length));
        PasswordOptions options;
        options.quantity = run.quantity;
        options.length = run.length;
        options.contentType = ContentType::All;
        options.useDictionary = run.useDictionary;
        std::vector<std::string> rows;
        Generate(options, words, [&rows](GeneratedPassword&& password) {
            rows.push_back(std::move(password.text));
        });
        EXPECT_GE(RunListSizeBound(options, LongestWordBytes(words)), MeasuredListBytes(rows));
    }
}

TEST(RunSizeBoundTest, HugeRunsPassTheLimitAndNeverWrap) {
    PasswordOptions options;
    options.quantity = 99999;
    options.length = 8;
    options.useDictionary = true;
    EXPECT_GT(RunListSizeBound(options, 1 << 20), kMaxRunListBytes);
    EXPECT_LT(RunListSizeBound(options, 20), kMaxRunListBytes);
    options.quantity = INT32_MAX;
    EXPECT_EQ(RunListSizeBound(options, SIZE_MAX), UINT64_MAX);
    EXPECT_EQ(LongestWordBytes({"ab", "\xC3\xA9\xC3\xA9\xC3\xA9", ""}), 6u);
    EXPECT_EQ(LongestWordBytes({}), 0u);
}

} // namespace
} // namespace zorvane
