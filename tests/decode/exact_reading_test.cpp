// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The exact reading of value and tolerance, and the texts made from it: the tolerance
// range, the standard series and the one-line reading.

#include "band_layout.h"
#include "decode_bands.h"
#include "exact_reading.h"
#include "number_text.h"
#include "reading_texts.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// These letters are the element kinds in the tables below. A reading is written as kind, band
// count and selection, in that order.
constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;

using Sel = std::array<std::int16_t, 5>;

// format_exact takes a whole number of units and a power of ten and writes their product in plain
// decimal. For example, 4465000000 units at exponent -9 are 4,465.
TEST(NumberTextFormatExact, WritesEveryDigitWithTheSeparator) {
    struct Case {
        std::int64_t units;
        int exponent;
        std::string_view text;
    };
    // Zero stays "0" under any exponent, a positive exponent appends zeros, and an exponent deeper
    // than the digits pads in front, so 99 at -4 is 0,0099. The minimum of int64_t is here because
    // its magnitude does not fit the type, so negating the units before writing them would
    // overflow.
    const Case cases[] = {
        {0, -6, "0"},
        {0, 3, "0"},
        {5, 0, "5"},
        {5, 3, "5000"},
        {1, -2, "0,01"},
        {99, -4, "0,0099"},
        {100, -2, "1"}, // trailing fraction zeros go, with the separator
        {120, -2, "1,2"},
        {4465000000, -9, "4,465"},
        {-25, -1, "-2,5"},
        {1798200000000000000, -12, "1798200"},
        {123456789012345678, -17, "1,23456789012345678"}, // more than 15 digits: none lost
        {std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(number_text::format_exact(c.units, c.exponent, ","), c.text)
            << c.units << "e" << c.exponent;
    }
    EXPECT_EQ(number_text::format_exact(4465, -3, "."), "4.465");
    // This separator takes two bytes in UTF-8, so it has to go in as a string, not as one char.
    EXPECT_EQ(number_text::format_exact(4465, -3, "\u066B"), "4\u066B465");
}

// The tests' own reading of a tolerance text: every "number%" in it, a sign before it
// making that side only, "+-" both.
std::vector<Tolerance> read_tolerance_text(std::string_view text) {
    // Finds each '%', walks back over its number and lets the characters before the number decide
    // which side it sets. The result is in hundredths of a percent, in text order.
    std::vector<Tolerance> out;
    // -1 marks a side not read yet, so a stated zero would still count as read. The first member
    // is the minus side and the second the plus side, as in {2000, 8000} for "+80% -20%".
    Tolerance pending{-1, -1};
    for (std::size_t at = text.find('%'); at != std::string_view::npos;
         at = text.find('%', at + 1)) {
        std::size_t first = at;
        // std::isdigit is undefined for negative values other than EOF, which the bytes of
        // non-ASCII characters are where char is signed, hence the cast.
        while (first > 0 && (std::isdigit(static_cast<unsigned char>(text[first - 1])) ||
                             text[first - 1] == ',')) {
            --first;
        }
        // The number needs a digit before the '%' and before any comma, because std::stoi throws
        // on an empty string.
        std::string number(text.substr(first, at - first));
        int hundredths = 0;
        const auto comma = number.find(',');
        const std::string whole = number.substr(0, comma);
        std::string fraction = comma == std::string::npos ? "" : number.substr(comma + 1);
        // Padding to two places turns the fraction into hundredths: "0,1" has fraction "1", which
        // becomes "10" and gives 10, "0,25" gives 25, and "20" has none, so "00" is added to 20 *
        // 100 and gives 2000.
        fraction.resize(2, '0');
        hundredths = std::stoi(whole) * 100 + std::stoi(fraction);
        // The sign counts only when it touches the number. At the start of the text a space stands
        // in for it, which reads as no sign.
        const char sign = first > 0 ? text[first - 1] : ' ';
        // A lone sign sets one side and adds nothing to the result yet. The test for "+-" has to
        // come before the one for a plain '-', since both have '-' next to the number.
        if (sign == '+') {
            pending.plus = hundredths;
        } else if (sign == '-' && first > 1 && text[first - 2] == '+') {
            out.push_back({hundredths, hundredths});
        } else if (sign == '-') {
            pending.minus = hundredths;
        } else {
            out.push_back({hundredths, hundredths});
        }
        // A one-sided pair is complete only when both signs were seen. In "+80% -20%" the first
        // '%' sets plus to 8000, the second sets minus to 2000, and the pair goes out as one
        // tolerance. The reset keeps it from leaking into a later pair, and a side left without
        // its partner is dropped.
        if (pending.minus >= 0 && pending.plus >= 0) {
            out.push_back(pending);
            pending = {-1, -1};
        }
    }
    return out;
}

// Each row of the tolerance table, and each fixed tolerance of three bands, states the
// numbers its own text says.
TEST(ExactReading, EveryToleranceRowStatesWhatItsTextSays) {
    const auto check = [](const Tol_Row& row) {
        // Comparing whole vectors checks the count and the order as well as the numbers. A row
        // whose text has no '%' must therefore state no tolerance at all.
        const std::vector<Tolerance> stated(row.tolerances().begin(), row.tolerances().end());
        EXPECT_EQ(stated, read_tolerance_text(row.text)) << row.text;
    };
    for (const Tol_Row& row : Tol_Tab) {
        check(row);
    }
    // With three bands no band is read for the tolerance, so its row hangs on the layout as
    // fixed_tol.
    for (const Elem_Kind kind : {R, C, L}) {
        const Band_Layout& three = layout_for(kind, 3);
        // Stops the test before the next line would dereference a null pointer.
        ASSERT_NE(three.fixed_tol, nullptr);
        check(*three.fixed_tol);
    }
    // Spot checks of the reader itself.
    EXPECT_EQ(read_tolerance_text("+80% -20% (Z)"), (std::vector<Tolerance>{{2000, 8000}}));
    EXPECT_EQ(read_tolerance_text("0,25% (C)"), (std::vector<Tolerance>{{25, 25}}));
    EXPECT_EQ(read_tolerance_text("+-20%"), (std::vector<Tolerance>{{2000, 2000}}));
    // Two unsigned numbers in one text are two separate tolerances, not the two sides of one.
    EXPECT_EQ(read_tolerance_text("30% (N); 0,1% "),
              (std::vector<Tolerance>{{3000, 3000}, {10, 10}}));
    EXPECT_TRUE(read_tolerance_text("-").empty());
}

TEST(ExactReading, MultiplierExponentsAreTheTablesPowersOfTen) {
    for (std::size_t i = 0; i < Mult_Tab.size(); ++i) {
        // Powers of ten up to 10^22 are exact in a double, so the loop adds no error, and a
        // negative exponent costs a single rounded division. Multiplying by 0.1 repeatedly would
        // gather error, and the exact comparison below could then fail.
        const int e = Mult_Exponent[i];
        double power = 1;
        for (int k = 0; k < (e < 0 ? -e : e); ++k) {
            power *= 10;
        }
        EXPECT_EQ(e < 0 ? 1 / power : power, Mult_Tab[i]) << i;
    }
}

// Every full value the window can show is the exact value in the unit chosen for it:
// the shown number, although worked in floating point, loses no digit.
TEST(ExactReading, TheFullValueBoxShowsTheExactNominal) {
    struct Layout {
        Elem_Kind kind;
        int bands;
        int read_bands; // digit bands and the multiplier band
    };
    // The last number is how many bands make up the value. It is 4 only for the five-band
    // resistor, which has three digits. A five-band capacitor still has 3, as its band 5 is the
    // voltage.
    const Layout layouts[] = {{R, 3, 3}, {R, 4, 3}, {R, 5, 4}, {C, 3, 3},
                              {C, 4, 3}, {C, 5, 3}, {L, 3, 3}, {L, 4, 3}};
    int compared = 0;
    for (const Layout& layout : layouts) {
        // Twelve colours on each band of the value: 12^3 = 1728 selections, or 12^4 = 20736 for
        // the five-band resistor.
        int combinations = 1;
        for (int b = 0; b < layout.read_bands; ++b) {
            combinations *= 12;
        }
        for (int n = 0; n < combinations; ++n) {
            // Bands outside the value stay at 10, the colour hint_cases calls gold and reads as ±5
            // %.
            Sel sel{10, 10, 10, 10, 10};
            // Reads n as a base-12 number with band 1 as its lowest digit. For n = 29, band 1 gets
            // 29 % 12 = 5 and band 2 gets 2.
            for (int b = 0, rest = n; b < layout.read_bands; ++b, rest /= 12) {
                sel[static_cast<std::size_t>(b)] = static_cast<std::int16_t>(rest % 12);
            }
            for (std::string_view sep : {",", "."}) {
                const Decoded shown = Decode_Bands({layout.kind, layout.bands, sel}, sep);
                const auto reading = exact_reading({layout.kind, layout.bands, sel});
                // The two sides must also agree on what cannot be read: no exact reading means "?"
                // in the box. There is no nominal to compare then.
                if (!reading) {
                    EXPECT_EQ(shown.R_Full, "?");
                    continue;
                }
                const Shown_Unit unit = shown_unit(layout.kind, reading->nominal);
                // The nominal counts in steps of 10^value_exponent, so subtracting the exponent of
                // the chosen unit re-expresses it in that unit without any division.
                ASSERT_EQ(number_text::format_exact(reading->nominal,
                                                    value_exponent - unit.exponent, sep) +
                              std::string(unit.suffix),
                          shown.R_Full)
                    << "selection " << sel[0] << sel[1] << sel[2] << sel[3];
                ++compared;
            }
        }
    }
    // Keeps the test from passing because nearly every selection was skipped. If colours 0 to 9
    // alone read as digits, 7 * 1200 + 12000 = 20400 selections have a reading, each under two
    // separators.
    EXPECT_GT(compared, 20000);
}

// The selection always holds five bands, and those past the band count must not matter. In "three
// bands ignore band 4" the 3 would leave a four-band resistor without a tolerance, yet here ±20 %
// applies: 5600 ± 1120 gives 4480 to 6720 Ω. Two tolerances give two lines joined by a newline,
// and empty texts mean there is no reading.
struct Hint_Case {
    const char* what;
    Elem_Kind kind;
    int bands;
    Sel sel;
    std::string_view range;
    std::string_view series;
};

// clang-format off
// Worked by hand: 4,7 kΩ ± 5 % is 4700 ± 235 Ω.
const Hint_Case hint_cases[] = {
    {"4,7 kΩ gold", R, 4, {4, 7, 2, 10, 0},
     "от 4,465 до 4,935 кОм", "Ряд E24: стандартное значение"},
    {"4,9 kΩ gold", R, 4, {4, 9, 2, 10, 0},
     "от 4,655 до 5,145 кОм", "Ряд E24: нет; ближайшие 4,7 и 5,1 кОм"},
    {"4,7 kΩ brown: not in E96", R, 4, {4, 7, 2, 1, 0},
     "от 4,653 до 4,747 кОм", "Ряд E96: нет; ближайшие 4,64 и 4,75 кОм"},
    {"4,75 kΩ red, five bands", R, 5, {4, 7, 5, 1, 2},
     "от 4,655 до 4,845 кОм", "Ряд E48: нет; ближайшие 4,64 и 4,87 кОм"},
    {"4,75 kΩ brown, five bands", R, 5, {4, 7, 5, 1, 1},
     "от 4,7025 до 4,7975 кОм", "Ряд E96: стандартное значение"},
    {"three bands: ±20 %", R, 3, {4, 7, 2, 0, 0},
     "от 3,76 до 5,64 кОм", "Ряд E6: стандартное значение"},
    {"three bands ignore band 4", R, 3, {5, 6, 2, 3, 0},
     "от 4,48 до 6,72 кОм", "Ряд E6: нет; ближайшие 4,7 и 6,8 кОм"},
    {"white: +80 % −20 %", R, 4, {4, 7, 2, 9, 0},
     "от 3,76 до 8,46 кОм", "Ряд E6: стандартное значение"},
    {"gray: both readings", R, 4, {4, 7, 2, 8, 0},
     "от 3,29 до 6,11 кОм при ± 30 %\nот 4,6953 до 4,7047 кОм при ± 0,1 %",
     "Ряд E6: стандартное значение при ± 30 %\nРяд E192: стандартное значение при ± 0,1 %"},
    {"orange gives no tolerance", R, 4, {4, 7, 2, 3, 0},
     "Допуск не указан", "Ряд не определён: допуск не указан"},
    {"blue 0,25 %", R, 4, {1, 0, 0, 6, 0},
     "от 9,975 до 10,025 Ом", "Ряд E192: стандартное значение"},
    {"1 Ω from silver", R, 5, {1, 0, 0, 11, 1},
     "от 0,99 до 1,01 Ом", "Ряд E96: стандартное значение"},
    {"the smallest value, 0,01 Ω", R, 4, {0, 1, 11, 1, 0},
     "от 0,0099 до 0,0101 Ом", "Ряд E96: стандартное значение"},
    {"violet 0,1 % of 0,01 Ω", R, 4, {0, 1, 11, 7, 0},
     "от 0,00999 до 0,01001 Ом", "Ряд E192: стандартное значение"},
    {"zero", R, 4, {0, 0, 5, 10, 0},
     "от 0 до 0 Ом", "Ряд E24: нет"},
    {"999 Ω in ohms, limits too", R, 5, {9, 9, 9, 0, 10},
     "от 949,05 до 1048,95 Ом", "Ряд E24: нет; ближайшие 910 и 1000 Ом"},
    {"the largest value", R, 5, {9, 9, 9, 9, 9},
     "от 799200 до 1798200 МОм", "Ряд E6: нет; ближайшие 680000 и 1000000 МОм"},
    {"0,1 µF", C, 4, {1, 0, 4, 11, 0},
     "от 0,09 до 0,11 мкФ", "Ряд E12: стандартное значение"},
    {"99 nF", C, 4, {9, 9, 3, 10, 0},
     "от 94,05 до 103,95 нФ", "Ряд E24: нет; ближайшие 91 и 100 нФ"},
    {"capacitance, five bands: band 5 is the voltage", C, 5, {2, 2, 1, 5, 3},
     "от 218,9 до 221,1 пФ", "Ряд E192: нет; ближайшие 218 и 221 пФ"},
    {"3,3 µH, three bands", L, 3, {3, 3, 10, 0, 0},
     "от 2,64 до 3,96 мкГн", "Ряд E6: стандартное значение"},
    {"inductance, four bands", L, 4, {1, 5, 3, 11, 0},
     "от 13,5 до 16,5 мГн", "Ряд E12: стандартное значение"},
    {"a gold digit: unknown", R, 5, {1, 0, 10, 2, 10},
     "", ""},
    {"a tolerance outside its table: unknown", R, 4, {4, 7, 2, 12, 0},
     "", ""},
};
// clang-format on

TEST(ReadingHints, RangeAndSeriesWorkedByHand) {
    for (const Hint_Case& c : hint_cases) {
        // The two sides of a tolerance apply separately. White on 4700 Ω takes 20 % off for 3760
        // and adds 80 % for 8460.
        EXPECT_EQ(range_hint({c.kind, c.bands, c.sel}, ","), c.range) << c.what;
        EXPECT_EQ(series_hint({c.kind, c.bands, c.sel}, ","), c.series) << c.what;
    }
}

TEST(ReadingHints, NumbersTakeTheGivenSeparator) {
    // Gray has two tolerances, so the separator must reach the limits on both lines and the "0.1"
    // of the percentage too.
    const Sel gray{4, 7, 2, 8, 0};
    EXPECT_EQ(range_hint({R, 4, gray}, "."),
              "от 3.29 до 6.11 кОм при ± 30 %\nот 4.6953 до 4.7047 кОм при ± 0.1 %");
    EXPECT_EQ(series_hint({R, 4, {4, 9, 2, 10, 0}}, "."), "Ряд E24: нет; ближайшие 4.7 и 5.1 кОм");
    EXPECT_EQ(range_hint({R, 4, {4, 7, 2, 10, 0}}, "\u066B"), "от 4\u066B465 до 4\u066B935 кОм");
}

// clang-format off
// Worked by hand from the bands.
const struct Line_Case {
    const char* what;
    // Bands past the count stay in the selection and must not show in the line. The three-band
    // capacitor has gold in band 4, which would be ±5 % with four bands, but its line says ±20 %.
    Reading reading;
    std::string_view separator;
    std::string_view line;
} line_cases[] = {
    {"4,7 kΩ gold", {R, 4, {4, 7, 2, 10, 0}}, ",", "4,7 кОм ± 5 %"},
    {"three bands: ±20 %, 500v", {C, 3, {4, 7, 3, 10, 10}}, ",", "47 нФ ± 20 %, 500v"},
    {"capacitance, four bands: 50v", {C, 4, {4, 7, 0, 11, 3}}, ",", "47 пФ ± 10 %, 50v"},
    {"capacitance, five bands: the voltage band", {C, 5, {4, 7, 3, 10, 1}}, ",",
     "47 нФ ± 5 %, 10v"},
    {"a black voltage band gives none", {C, 5, {4, 7, 0, 9, 0}}, ",", "47 пФ +80 % −20 %"},
    {"gray: both of its tolerances", {R, 4, {4, 7, 2, 8, 0}}, ",", "4,7 кОм ± 30 % или ± 0,1 %"},
    {"orange states no tolerance", {R, 4, {4, 7, 2, 3, 0}}, ",", "4,7 кОм"},
    {"inductance, three bands: 20 %", {L, 3, {3, 3, 10, 0, 0}}, ",", "3,3 мкГн ± 20 %"},
    {"inductance has no fifth band", {L, 5, {1, 0, 0, 10, 3}}, ",", "10 мкГн ± 5 %"},
    {"a decimal point", {R, 5, {1, 0, 0, 11, 5}}, ".", "1 Ом ± 0.5 %"},
    {"megaohms", {R, 4, {4, 7, 5, 1, 0}}, ",", "4,7 МОм ± 1 %"},
    {"a gold digit: no reading", {R, 5, {9, 9, 10, 2, 1}}, ",", ""},
    {"a silver digit: no reading", {R, 5, {4, 7, 11, 10, 11}}, ",", ""},
    {"a tolerance outside its table", {R, 4, {4, 7, 2, 12, 0}}, ",", ""},
    {"a voltage outside its table", {C, 5, {1, 0, 3, 1, -1}}, ",", ""},
};
// clang-format on

TEST(ReadingLine, JoinsTheValueToleranceAndVoltageWorkedByHand) {
    for (const Line_Case& c : line_cases) {
        EXPECT_EQ(reading_line(c.reading, c.separator), c.line) << c.what;
    }
}

// Against the boxes the decoder fills: the line opens with the full-value box's text, ends
// with the voltage box's where it is shown and given, and is empty exactly where a box
// shows "?", for selections in and out of every table on every band.
TEST(ReadingLine, AgreesWithTheBoxesAndIsEmptyWhereABoxShowsAQuestionMark) {
    // One colour below the tables (-1), the two ends of the digits (0 and 9), gold and silver (10
    // and 11), and one past the last colour (12).
    constexpr std::array<Colour_Index, 6> colours{-1, 0, 9, 10, 11, 12};
    int empty = 0;
    for (const Elem_Kind kind : {R, C, L}) {
        for (const int bands : {3, 4, 5}) {
            // 6^5 = 7776 selections for each pair of kind and band count, 69984 in all. Bands the
            // layout does not use vary as well, so a line that wrongly depended on them would show
            // up here.
            for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
                Reading reading{kind, bands, {}};
                for (int b = 0, rest = n; b < 5; ++b, rest /= 6) {
                    reading.Band_Sel[static_cast<std::size_t>(b)] =
                        colours[static_cast<std::size_t>(rest % 6)];
                }
                const Decoded boxes = Decode_Bands(reading, ",");
                const std::string line = reading_line(reading, ",");
                // Joining the boxes lets one search find a '?' in whichever box has it. Result4
                // may be unset, and an unset box counts as empty text.
                const bool unknown = (boxes.Result + boxes.Result2 + boxes.R_Full + boxes.Result3 +
                                      boxes.Result4.value_or(""))
                                         .find('?') != std::string::npos;
                ASSERT_EQ(line.empty(), unknown) << "\"" << line << "\" " << boxes.R_Full;
                // An empty line has no opening or ending to compare, so only the count goes on.
                if (unknown) {
                    ++empty;
                    continue;
                }
                ASSERT_EQ(line.substr(0, boxes.R_Full.size()), boxes.R_Full);
                // "-" in the voltage box means no voltage is given. The dereference below relies
                // on Result4 being set for every capacitance reading.
                const bool voltage = kind == C && boxes.Result4 != "-";
                const std::string tail = voltage ? ", " + *boxes.Result4 : "";
                // The size test has to come first: the subtraction is unsigned and would wrap if
                // the line were shorter than the tail. An empty tail matches any line.
                ASSERT_EQ(line.size() >= tail.size() &&
                              line.compare(line.size() - tail.size(), tail.size(), tail) == 0,
                          true)
                    << line;
                // A comma followed by a space may stand only before the voltage. Decimal commas
                // have a digit after them, so they are not found here.
                ASSERT_EQ(line.find(", "), voltage ? line.size() - tail.size() : std::string::npos)
                    << line;
            }
        }
    }
    // Proves that the "?" branch was taken at least once.
    EXPECT_GT(empty, 0);
}

} // namespace
