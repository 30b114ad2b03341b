// The short number texts: thousands grouped, millions and billions shortened, in both languages.

#include <gtest/gtest.h>

#include <climits>

#include "engine/text/Localization.h"
#include "foundation/core/NumberFormatter.h"

namespace {

using TamrokCode::NumberFormat;
using TamrokCode::NumberFormatter;

TEST(NumberFormatterTest, FormatNumberGroupsThousandsAndShortensMillionsAndBillions) {
    struct Case {
        int number;
        const char* indonesian;
        const char* english;
    };
    // Shortened numbers are rounded to at most three decimals and lose trailing zeros: 1,234,567 /
    // 1,000,000 = 1.234567 becomes 1.235M, and 1,500,000 becomes 1.5M. Negative numbers are
    // grouped but not shortened, whatever their size. INT_MIN is in the table because its
    // magnitude does not fit in an int, so code that negates the number first would overflow.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1'000, "1.000", "1,000"},
        {999'999, "999.999", "999,999"},
        {1'000'000, "1M", "1M"},
        {1'500'000, "1,5M", "1.5M"},
        {1'234'567, "1,235M", "1.235M"},
        // The single-precision quotient of 999,999,999 by a million rounds up to 1000.
        {999'999'999, "1000M", "1000M"},
        {1'000'000'000, "1B", "1B"},
        {1'234'567'890, "1,235B", "1.235B"},
        {INT_MAX, "2,147B", "2.147B"},
        {-1'500'000, "-1.500.000", "-1,500,000"},
        {INT_MIN, "-2.147.483.648", "-2,147,483,648"},
    };
    for (const Case& c : cases) {
        // The number is streamed into the message so that a failure names its row of the table.
        EXPECT_EQ(NumberFormatter::FormatNumber(c.number, NumberFormat::Indonesian()), c.indonesian)
            << c.number;
        EXPECT_EQ(NumberFormatter::FormatNumber(c.number, NumberFormat::English()), c.english) << c.number;
    }
}

TEST(NumberFormatterTest, FormatFloatWritesExactlyTheDecimalsAskedFor) {
    struct Case {
        float value;
        int decimals;
        const char* english;
    };
    // The value -7.25 lies exactly halfway between two results and goes to the even digit, -7.2. A
    // negative count of decimals acts as zero, so 5 with -3 gives "5". Unlike FormatNumber, this
    // one does not group thousands: 1234.5 becomes "1234.50".
    const Case cases[] = {{12.0f, 0, "12"}, {2.5f, 1, "2.5"},    {3.0f, 1, "3.0"}, {1234.5f, 2, "1234.50"},
                          {0.4f, 0, "0"},   {-7.25f, 1, "-7.2"}, {5.0f, -3, "5"}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormatter::FormatFloat(c.value, c.decimals, NumberFormat::English()), c.english)
            << c.value;
    EXPECT_EQ(NumberFormatter::FormatFloat(2.5f, 1, NumberFormat::Indonesian()), "2,5");
}

TEST(NumberFormatterTest, TheSelectedLanguageChoosesTheSeparators) {
    auto& texts = engine::text::Localization::Get();
    // The selected language is shared by the whole process, so the test starts from the reset
    // state, in which the Indonesian separators apply.
    texts.Reset();
    // The integer division drops the last digit and leaves 123,456, the same number as in the
    // English check below.
    EXPECT_EQ(NumberFormatter::FormatNumber(1'234'567 / 10), "123.456");
    ASSERT_TRUE(texts.Select("en"));
    EXPECT_EQ(NumberFormatter::FormatNumber(123'456), "123,456");
    EXPECT_EQ(NumberFormatter::FormatFloat(0.5f, 1), "0.5");
    ASSERT_TRUE(texts.Select("id"));
    EXPECT_EQ(NumberFormatter::FormatFloat(0.5f, 1), "0,5");
    // Puts the shared selection back, so that later tests do not depend on the language chosen
    // last here.
    texts.Reset();
}

}  // namespace
