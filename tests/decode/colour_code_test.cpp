// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The colour index and its four tables, checked against the colour code as printed on parts.

#include "colour_code.h"
#include "colour_reference.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <type_traits>

// Compares the colour tables with lists held outside them, row by row. The position of a row is
// the colour index, so the order of an expected list matters as much as its contents. Legend
// names, swatch colours and grid rows come from the reference header, while the multiplier,
// tolerance and voltage lists are spelled out in their tests. The static assertions pin the index
// and digit types at compile time, and each test pins the table's size before it looks at the
// entries.
static_assert(std::is_same_v<Colour_Index, std::int16_t>, "a band selection is a 16-bit integer");
static_assert(std::is_same_v<decltype(Digit_Tab)::value_type, std::int16_t>);

namespace {

TEST(ColourTable, GivesEachColourItsLegendNameSwatchColourAndGridRow) {
    // The assertion has to stop the test on a size mismatch, because the loop uses one index for
    // both tables and would otherwise read past the shorter one.
    ASSERT_EQ(colour_table.size(), reference::colours.size());
    for (std::size_t i = 0; i < colour_table.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "colour index " << i);
        EXPECT_EQ(colour_table[i].legend_name, reference::colours[i].legend);
        EXPECT_EQ(colour_table[i].rgb, reference::colours[i].rgb);
        EXPECT_EQ(colour_table[i].grid_row, reference::colours[i].grid_row);
    }
    EXPECT_EQ(white, reference::white);
    EXPECT_EQ(gold, reference::gold);
    EXPECT_EQ(silver, reference::silver);
}

TEST(DigitTab, AnswersTheDigitColoursWithTheirDigitAndHasNoEntryForGoldOrSilver) {
    ASSERT_EQ(Digit_Tab.size(), 10u); // indices 10 and 11 lie outside
    for (std::int16_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Digit_Tab[static_cast<std::size_t>(i)], i);
    }
}

TEST(MultTab, HoldsTheNearestDoubleToEachPowerOfTen) {
    // Written as exact values, not as expressions that could carry their own rounding.
    constexpr double expected[colour_count] = {
        1.0,
        10.0,
        100.0,
        1000.0,
        10000.0,
        100000.0,
        1000000.0,
        10000000.0,
        100000000.0,
        1000000000.0,
        0x1.999999999999ap-4 /* 0.1 */,
        0x1.47ae147ae147bp-7 /* 0.01 */,
    };
    ASSERT_EQ(Mult_Tab.size(), static_cast<std::size_t>(colour_count));
    for (std::size_t i = 0; i < Mult_Tab.size(); ++i) {
        EXPECT_EQ(Mult_Tab[i], expected[i]) << "colour index " << i;
    }
}

TEST(TolTab, GivesEachColourItsToleranceText) {
    constexpr std::string_view expected[colour_count] = {
        "20% (M)",  "1% (F)",         "2% (G)",        "-",      "-",       "0,5% (D)", "0,25% (C)",
        "0,1% (B)", "30% (N); 0,1% ", "+80% -20% (Z)", "5% (J)", "10% (K)",
    };
    // A fatal check, since the loop bounds itself by Tol_Tab but also indexes expected. The
    // comparison is exact, so the trailing space in the text at index 8 counts.
    ASSERT_EQ(Tol_Tab.size(), static_cast<std::size_t>(colour_count));
    for (std::size_t i = 0; i < Tol_Tab.size(); ++i) {
        EXPECT_EQ(Tol_Tab[i].text, expected[i]) << "colour index " << i;
    }
}

TEST(VoltTab, GivesEachColourItsVoltageWithALatinV) {
    constexpr std::string_view expected[colour_count] = {
        "-", "10v", "20v", "30v", "40v", "50v", "60v", "70v", "80v", "90v", "100v", "200v",
    };
    ASSERT_EQ(Volt_Tab.size(), static_cast<std::size_t>(colour_count));
    for (std::size_t i = 0; i < Volt_Tab.size(); ++i) {
        EXPECT_EQ(Volt_Tab[i], expected[i]) << "colour index " << i;
        // A Cyrillic "в" would be two bytes; every voltage text is plain ASCII.
        for (char c : Volt_Tab[i]) {
            // The cast matters where char is signed: a byte such as 0xD0 would be negative there
            // and pass as less than 0x80.
            EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << "colour index " << i;
        }
    }
}

} // namespace
