/*
 * Checks parseInteger and formatInteger on 32-bit values. Accepted texts may have leading spaces,
 * a sign, leading zeros and a hex prefix of $, x, X, 0x or 0X, and eight hex digits wrap into the
 * signed range. Refused texts must fail with a message that quotes the whole text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "error_text.h"
#include "platform/files/game_error.h"
#include "platform/files/integer_text.h"

namespace lumera {
namespace {

// One accepted text and the value parseInteger must give for it; PrintTo names each row by its
// quoted text.
struct Accepted {
    const char* text;
    std::int32_t value;
};

void PrintTo(const Accepted& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepted, GivesItsValue)
{
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hex is read as 32 bits and then the sign applies, so "-$FFFFFFFF" is -(-1) = 1 and "-$80000000"
// stays INT32_MIN. Leading zeros do not count toward the range, as the 24-character INT32_MAX row
// shows.
INSTANTIATE_TEST_SUITE_P(Texts, ParseAccepted,
                         ::testing::Values(Accepted{"0", 0}, Accepted{"-0", 0}, Accepted{"007", 7},
                                           Accepted{" 12", 12}, Accepted{"   -12", -12}, Accepted{"+12", 12},
                                           Accepted{"-$10", -16}, Accepted{"x1F", 31}, Accepted{"X1f", 31},
                                           Accepted{"0x1f", 31}, Accepted{"0X1f", 31}, Accepted{"$ff", 255},
                                           Accepted{"2147483647", INT32_MAX}, Accepted{"-2147483648", INT32_MIN},
                                           Accepted{"000000000000002147483647", INT32_MAX},
                                           Accepted{"$FFFFFFFF", -1}, Accepted{"$80000000", INT32_MIN},
                                           Accepted{"-$80000000", INT32_MIN}, Accepted{"-$FFFFFFFF", 1},
                                           Accepted{"$000000000001", 1}, Accepted{"+0x7FFFFFFF", INT32_MAX}));

class ParseRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseRefused, QuotesTheWholeText)
{
    const std::string text = GetParam();
    EXPECT_EQ(testing::errorOf([&] { parseInteger(text); }), "'" + text + "' is not a valid integer value");
}

// Only leading spaces are skipped: a tab, a trailing space or a CR refuses the text. So do a ninth
// hex digit in "$100000000", a sign with no digits, and a value one past either end of the range.
INSTANTIATE_TEST_SUITE_P(Texts, ParseRefused,
                         ::testing::Values("", " ", "12 ", "\t12", "$", "-", "+", "1e3", "2147483648",
                                           "-2147483649", "99999999999999999999", "$100000000", "0x",
                                           "x", "- 1", "+-1", "--1", "1-", "12\r", "0x1G", "$-1", "1 2",
                                           "00x1", "0b101"));

TEST(ParseInteger, RefusedWindows1251TextIsQuotedAsCyrillic)
{
    EXPECT_EQ(testing::errorOf([] { parseInteger("\xC0\xE1"); }), "'Аб' is not a valid integer value");
}

TEST(FormatInteger, WritesPlainDecimal)
{
    EXPECT_EQ(formatInteger(0), "0");
    EXPECT_EQ(formatInteger(7), "7");
    EXPECT_EQ(formatInteger(-15), "-15");
    EXPECT_EQ(formatInteger(INT32_MAX), "2147483647");
    EXPECT_EQ(formatInteger(INT32_MIN), "-2147483648");
}

} // namespace
} // namespace lumera
