/*
 * Checks the text helpers of the core library on small fixed inputs: padding, reading integers,
 * trimming, and the tests and conversion of bytes. Reading integers has two parameterised suites,
 * one for the value returned and one for the exact message of the error thrown. The printable
 * check builds its own inputs by changing one byte of a good string at a time. Text beyond ASCII
 * is spelled as byte escapes, so each expectation shows the exact bytes.
 */
#include "core/untGenLib.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace zorvane {
namespace {

TEST(PadRightTest, PadsByCharactersAndNeverShortens) {
    const auto padded = [](std::string_view text, std::size_t width) {
        // The bar shows that PadRight appends to what is there and that the width covers only the
        // new text: "Sr No" is 5 characters, so 5 blanks follow for a width of 10.
        std::string out = "|";
        PadRight(out, text, width);
        return out;
    };
    EXPECT_EQ(padded("Sr No", 10), "|Sr No     ");
    EXPECT_EQ(padded("elevenchars", 10), "|elevenchars");
    EXPECT_EQ(padded("", 3), "|   ");
    // "é" is one character in two bytes.
    EXPECT_EQ(padded("\xC3\xA9", 3), "|\xC3\xA9  ");
}

struct IntCase {
    const char* text;
    std::int32_t value;
};

// GoogleTest finds this by argument lookup, so it must stay in IntCase's namespace; failures then
// show the quoted text.
void PrintTo(const IntCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class StrToIntAcceptsTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntAcceptsTest, Converts) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Leading zeros do not mean octal: "007" gives 7. The lowest value is written as a subtraction
// because 2147483648 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntAcceptsTest,
                         ::testing::Values(IntCase{"0", 0}, IntCase{"99999", 99999},
                                           IntCase{"  12", 12}, IntCase{"-3", -3}, IntCase{"+7", 7},
                                           IntCase{" -0", 0}, IntCase{"007", 7},
                                           IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1}));

class StrToIntRejectsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntRejectsTest, NamesTheTextInTheError) {
    const std::string text = GetParam();
    try {
        (void)StrToInt(text);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // and fails the test too.
        FAIL() << "accepted '" << text << "'";
    } catch (const ConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

// Blanks are allowed only in front, so "1 " and "- 1" fail, as does a leading tab. Both range ends
// are tried one step too far.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntRejectsTest,
                         ::testing::Values("", "abc", " ", "-", "+", "1 ", "1a", "--1", "+-1",
                                           "\t1", "0x10", "2147483648", "-2147483649",
                                           "99999999999999999999", "1.5", "- 1"));

TEST(TrimControlsTest, RemovesBytesUpToBlankAtBothEnds) {
    EXPECT_EQ(TrimControls(" \t\r\nword \x1F"), "word");
    EXPECT_EQ(TrimControls("\xC2\xA0x"), "\xC2\xA0x"); // bytes above 127 are kept
    EXPECT_EQ(TrimControls("   "), "");
}

// Eight bytes are checked at a time, so every edge of the range is tried at
// each place of a block of eight and in the bytes after the last whole block.
TEST(AllPrintableAsciiTest, FindsEveryByteOutsideBlankToTilde) {
    EXPECT_TRUE(AllPrintableAscii(""));
    // 7 has no whole block, 9 leaves one byte over, and 23 is two blocks and 7 bytes.
    for (const std::size_t length : {1U, 7U, 8U, 9U, 16U, 23U}) {
        const std::string printable(length, '~');
        EXPECT_TRUE(AllPrintableAscii(printable)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            // 0x1F and 0x7F lie just outside the range; from 0x80 on, the top bit is set.
            for (const unsigned char byte : {0x00, 0x1F, 0x7F, 0x80, 0xC3, 0xFF}) {
                std::string text = printable;
                text[at] = static_cast<char>(byte);
                EXPECT_FALSE(AllPrintableAscii(text)) << length << " " << at << " " << int{byte};
            }
            std::string edges = printable;
            edges[at] = ' ';
            EXPECT_TRUE(AllPrintableAscii(edges)) << length << " " << at;
        }
    }
}

TEST(Utf8Test, RecognisesValidAndInvalidText) {
    EXPECT_TRUE(IsValidUtf8("plain ascii"));
    EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC \xF0\x9F\x94\x91"));
    EXPECT_FALSE(IsValidUtf8("\xE9"));             // Latin-1 é
    EXPECT_FALSE(IsValidUtf8("\xC3"));             // cut short
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));         // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));     // surrogate
    // These bytes would decode to U+110000, the first value past the limit.
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80")); // beyond U+10FFFF
}

TEST(Utf8Test, Windows1252MapsItsOwnHighRange) {
    // The expected literal is split because "A" is a hex digit and would otherwise be read as part
    // of the \xA9 escape.
    EXPECT_EQ(Windows1252ToUtf8("\x80\x99\xE9\x41"), "\xE2\x82\xAC\xE2\x84\xA2\xC3\xA9"
                                                     "A");
}

} // namespace
} // namespace zorvane
