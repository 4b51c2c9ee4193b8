// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Conversions between numbers and display texts.

#include "decode_bands.h"
#include "number_text.h"

#include <clocale>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The Arabic decimal separator U+066B: two bytes in UTF-8.
constexpr std::string_view arabic_separator = "\u066B";
// The separator tests mean something only if this literal is longer than one byte, and this stops
// the build if it is not.
static_assert(arabic_separator.size() == 2);

struct Format_Case {
    double value;
    std::string_view text; // with a decimal comma
};

// The rows sit at the edges of 15 significant digits. 0.1 + 0.2 is 0.30000000000000004 as a double
// and reads 0,3, while 9.99999999999999 has exactly 15 digits and keeps them. Negative zero loses
// its sign.
const Format_Case format_cases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {1.0, "1"},
    {10.0, "10"},
    {1000000000.0, "1000000000"}, // no exponent, no grouping
    {999000000000.0, "999000000000"},
    {1e15, "1000000000000000"},
    {0.1, "0,1"},
    {0.01, "0,01"},
    {0.00001, "0,00001"},
    {4.7, "4,7"},
    {999.99, "999,99"},
    {1234567.891, "1234567,891"},
    {123456789012345.0, "123456789012345"},
    {1.0 / 3.0, "0,333333333333333"}, // cut to 15 significant digits
    {2.0 / 3.0, "0,666666666666667"}, // ... and rounded, not truncated
    {0.1234567890123456, "0,123456789012346"},
    {9.9999999999999996, "10"}, // rounding carries into a new digit
    {99.99999999999999, "100"},
    {9.99999999999999, "9,99999999999999"},
    {0.1 + 0.2, "0,3"},
    {4700.0 / 1000.0, "4,7"},
    {-2.5, "-2,5"},
};

TEST(NumberTextFormat, WritesPlainDecimalRoundedToFifteenSignificantDigits) {
    for (const auto& c : format_cases) {
        EXPECT_EQ(number_text::format(c.value, ","), c.text) << "value " << c.value;
    }
}

TEST(NumberTextFormat, HidesTheRepresentationErrorOfDoubleProducts) {
    // Both products miss the double nearest to the decimal value ...
    ASSERT_NE(33 * 0.1, 3.3);
    // Without this inequality the test would prove nothing, since an exact product needs no
    // rounding to read well. 33 * 0.1, for one, is 3.3000000000000003.
    ASSERT_NE(47 * 0.01, 0.47);
    // ... and still read as that value.
    EXPECT_EQ(number_text::format(33 * 0.1, ","), "3,3");
    EXPECT_EQ(number_text::format(47 * 0.01, ","), "0,47");
    EXPECT_EQ(number_text::format(33 * 0.1, "."), "3.3");
}

TEST(NumberTextFormat, PutsTheGivenSeparatorWhateverItsLength) {
    EXPECT_EQ(number_text::format(4.7, "."), "4.7");
    EXPECT_EQ(number_text::format(0.01, "."), "0.01");
    EXPECT_EQ(number_text::format(4.7, arabic_separator), "4\u066B7");
    EXPECT_EQ(number_text::format(0.47, arabic_separator), "0\u066B47");
    // Integral values have no separator at all.
    EXPECT_EQ(number_text::format(470.0, arabic_separator), "470");
}

// The same "?" is among the texts parse rejects, so a value without digits never reads back as a
// number.
TEST(NumberTextFormat, WritesAQuestionMarkForValuesWithoutDigits) {
    EXPECT_EQ(number_text::format(std::numeric_limits<double>::infinity(), ","), "?");
    EXPECT_EQ(number_text::format(std::numeric_limits<double>::quiet_NaN(), ","), "?");
}

struct Parse_Case {
    std::string_view text;
    std::string_view separator;
    double value;
};

// Leading zeros are accepted although format does not write them: digit bands read one after the
// other can give a text such as "05".
const Parse_Case parse_cases[] = {
    {"0", ",", 0.0},
    {"000", ",", 0.0},
    {"05", ",", 5.0},
    {"01", ",", 1.0},
    {"999", ",", 999.0},
    {"1000000000", ",", 1e9},
    {"999000000000", ",", 999e9},
    {"0,1", ",", 0.1},
    {"0,01", ",", 0.01},
    {"4,7", ",", 4.7},
    {"4.7", ".", 4.7},
    {"0\u066B47", arabic_separator, 0.47},
};

TEST(NumberTextParse, ReadsDigitStringsAndFormattedNumbers) {
    for (const auto& c : parse_cases) {
        const auto got = number_text::parse(c.text, c.separator);
        // Ends the test before the next line would dereference an empty optional.
        ASSERT_TRUE(got.has_value()) << "text " << c.text;
        EXPECT_EQ(*got, c.value) << "text " << c.text; // the nearest double, exactly
    }
}

TEST(NumberTextParse, ReadsBackEveryTextItWrites) {
    const double values[] = {0.01, 0.1, 0.47, 3.3, 4.7, 999.0, 4700.0, 99e9, 1.0 / 3.0};
    // Each element is spelled as a string_view because a braced list in a range-for needs one
    // common type.
    for (std::string_view sep : {std::string_view(","), std::string_view("."), arabic_separator}) {
        for (double v : values) {
            const std::string text = number_text::format(v, sep);
            const auto back = number_text::parse(text, sep);
            ASSERT_TRUE(back.has_value()) << text;
            // Compares texts and not doubles: 1.0 / 3.0 is written with 15 digits, and those read
            // back as a slightly different double.
            EXPECT_EQ(number_text::format(*back, sep), text);
        }
    }
}

TEST(NumberTextParse, RejectsTextsItWouldNeverWrite) {
    // A text must match in full and with the separator it is given. That excludes exponents,
    // spaces, a leading plus, a separator without digits on both sides, and a second separator.
    const std::pair<std::string_view, std::string_view> rejected[] = {
        {"", ","},    {"?", ","},  {"99?", ","}, {"4.7", ","},   {"4,7", "."}, {"4,7", "\u066B"},
        {"1e5", ","}, {" 5", ","}, {"5 ", ","},  {"inf", ","},   {"nan", ","}, {",5", ","},
        {"5,", ","},  {"-", ","},  {"+5", ","},  {"0,1,2", ","},
    };
    for (const auto& [text, separator] : rejected) {
        EXPECT_FALSE(number_text::parse(text, separator).has_value())
            << "text \"" << text << "\" with separator \"" << separator << "\"";
    }
}

// Sets a process locale whose decimal separator is a comma for the life of the object.
class Comma_Locale : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because the pointer from setlocale refers to storage that later
        // calls may overwrite.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // glibc's names, then the Windows C runtime's.
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8", "ru_RU.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
              "de-DE", "ru-RU", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                // An accepted name is not enough: the test needs the comma, so the active locale
                // is asked for its separator.
                if (std::string_view(std::localeconv()->decimal_point) == ",") {
                    return;
                }
            }
        }
        // A name in the loop may have been accepted without having a comma, so the old locale is
        // put back before skipping. A skip in SetUp keeps the test body from running.
        std::setlocale(LC_ALL, saved_.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // The locale belongs to the whole process, so without this the tests that run later would
    // inherit the comma.
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

// C functions such as printf and strtod follow the process locale, and with them 4.7 would come
// out as "4,7" here. Only the separator passed in may count.
TEST_F(Comma_Locale, LeavesFormattingAndParsingUnchanged) {
    EXPECT_EQ(number_text::format(4.7, "."), "4.7");
    EXPECT_EQ(number_text::format(33 * 0.1, "."), "3.3");
    EXPECT_EQ(number_text::format(1000000000.0, "."), "1000000000");
    EXPECT_EQ(number_text::format(4.7, ","), "4,7");
    EXPECT_EQ(number_text::parse("4.7", "."), 4.7);
    EXPECT_EQ(number_text::parse("0,47", ","), 0.47);
    // The locale's own comma must not make this text acceptable when a point was asked for.
    EXPECT_FALSE(number_text::parse("4,7", ".").has_value());
}

// The same holds through the decoder. 47 with gold is 47 * 0.1 = 4.7 Ω, and 10 * 10^4 pF is 100000
// pF, shown as 0.1 мкФ, so both full values need a fraction.
TEST_F(Comma_Locale, LeavesDecodingUnchanged) {
    const Decoded d = Decode_Bands({Elem_Kind::resistance, 4, {4, 7, 10, 11, 0}}, ".");
    EXPECT_EQ(d.Result2, "0.1");
    EXPECT_EQ(d.R_Full, "4.7 Ом");
    const Decoded c = Decode_Bands({Elem_Kind::capacitance, 4, {1, 0, 4, 5, 0}}, ".");
    EXPECT_EQ(c.R_Full, "0.1 мкФ");
}

} // namespace
