// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Decoding of chosen band colours into the window's texts, on hand-worked cases.

#include "decode_bands.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// Readable failure messages for whole decoded results.
static void PrintTo(const Decoded& d, std::ostream* os) {
    *os << "{Result \"" << d.Result << "\", Result2 \"" << d.Result2 << "\", Result3 \""
        << d.Result3 << "\", Result4 " << (d.Result4 ? '"' + *d.Result4 + '"' : "none")
        << ", Ed_Izm \"" << d.Ed_Izm << "\", R_Full \"" << d.R_Full << "\"}";
}

namespace {

using Sel = std::array<std::int16_t, 5>;
constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;

// The expected unit follows from the kind alone, so the case rows need not carry it. The switch
// has no default, which lets a compiler warn when an enumerator is added; the empty text is
// reached only by a value outside the enumerators.
std::string_view unit_of(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        return "Ом";
    case Elem_Kind::capacitance:
        return "пФ";
    case Elem_Kind::inductance:
        return "мкГн";
    }
    return "";
}

// Computed texts are written with a decimal comma; tolerance texts keep theirs in any locale.
struct Case {
    Elem_Kind kind;
    int bands;
    Sel sel; // ignored bands hold arbitrary colours
    // The digit bands as text, not as a number, so leading zeros stay: colours 0 and 1 give "01".
    // Five-band resistors have three digits here, the other layouts two.
    std::string_view result;
    // The multiplier as a plain number. It is written with a comma here and converted to the
    // separator under test before it is compared.
    std::string_view result2;
    // The tolerance text. Three-band resistors and capacitors expect the fixed "+-20%", three-band
    // inductors "20% (M)"; the other rows take the text of their tolerance band.
    std::string_view result3;
    // The voltage text, empty for resistors and inductors. A capacitor whose voltage colour has no
    // value still has a text, "-", which is not the same as none.
    std::optional<std::string_view> result4;
    std::string_view r_full;
};

constexpr auto none = std::nullopt;

// Each row can be checked by hand. In the third, colours 4 and 7 give "47", gold (10) multiplies
// by 0,1, silver (11) is "10% (K)" and the fifth colour has no role, so the full value is 4,7 Ом.
// The five-band capacitor 4, 7, 2, 10, 11 is 47 x 100 = 4700 пФ, with 5 % from the fourth band and
// 200v from the fifth.
const Case worked_cases[] = {
    {R, 5, {9, 9, 9, 9, 9}, "999", "1000000000", "+80% -20% (Z)", none, "999000 МОм"},
    {R, 4, {1, 0, 2, 10, 7}, "10", "100", "5% (J)", none, "1 кОм"},
    {R, 4, {4, 7, 10, 11, 3}, "47", "0,1", "10% (K)", none, "4,7 Ом"},
    {R, 3, {0, 1, 0, 8, 2}, "01", "1", "+-20%", none, "1 Ом"},
    {R, 3, {0, 0, 5, 11, 10}, "00", "100000", "+-20%", none, "0 Ом"},
    {R, 3, {3, 3, 10, 0, 0}, "33", "0,1", "+-20%", none, "3,3 Ом"},
    {R, 3, {4, 7, 11, 5, 6}, "47", "0,01", "+-20%", none, "0,47 Ом"},
    {R, 5, {1, 0, 0, 1, 2}, "100", "10", "2% (G)", none, "1 кОм"},
    {R, 4, {9, 9, 4, 5, 11}, "99", "10000", "0,5% (D)", none, "990 кОм"},
    {R, 4, {4, 7, 5, 10, 1}, "47", "100000", "5% (J)", none, "4,7 МОм"},
    {R, 5, {0, 0, 0, 11, 8}, "000", "0,01", "30% (N); 0,1% ", none, "0 Ом"},
    {C, 3, {1, 0, 3, 4, 9}, "10", "1000", "+-20%", "500v", "10 нФ"},
    {C, 4, {9, 9, 3, 0, 10}, "99", "1000", "20% (M)", "50v", "99 нФ"},
    {C, 4, {1, 0, 4, 5, 2}, "10", "10000", "0,5% (D)", "50v", "0,1 мкФ"},
    {C, 5, {4, 7, 2, 10, 11}, "47", "100", "5% (J)", "200v", "4700 пФ"},
    {C, 5, {2, 2, 11, 3, 0}, "22", "0,01", "-", "-", "0,22 пФ"},
    {C, 5, {9, 9, 9, 9, 9}, "99", "1000000000", "+80% -20% (Z)", "90v", "99000 мкФ"},
    {L, 3, {1, 0, 2, 3, 4}, "10", "100", "20% (M)", none, "1 мГн"},
    {L, 4, {1, 0, 0, 10, 9}, "10", "1", "5% (J)", none, "10 мкГн"},
    {L, 3, {1, 0, 5, 6, 7}, "10", "100000", "20% (M)", none, "1 Гн"},
    {L, 4, {6, 8, 10, 6, 0}, "68", "0,1", "0,25% (C)", none, "6,8 мкГн"},
};

// Works for a separator of any length in bytes: "0,1" becomes "0.1" with a point, and four bytes
// with the two-byte Arabic sign. It replaces every comma, so it must not be applied to the fixed
// tolerance texts.
std::string with_separator(std::string_view text, std::string_view sep) {
    std::string out;
    for (char c : text) {
        if (c == ',') {
            out += sep;
        } else {
            out += c;
        }
    }
    return out;
}

// Decodes one row and compares all six texts with non-fatal checks, so one run shows every text
// that differs. The trace names the row, which the callers' loop would otherwise leave unknown.
void expect_case(const Case& c, std::string_view sep) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << static_cast<int>(c.kind) << ", " << c.bands << " bands, colours "
                 << c.sel[0] << ' ' << c.sel[1] << ' ' << c.sel[2] << ' ' << c.sel[3] << ' '
                 << c.sel[4] << ", separator \"" << sep << '"');
    const Decoded d = Decode_Bands({c.kind, c.bands, c.sel}, sep);
    EXPECT_EQ(d.Result, c.result);
    EXPECT_EQ(d.Result2, with_separator(c.result2, sep));
    EXPECT_EQ(d.Result3, c.result3); // fixed text: its comma stays
    // The expected view is turned into a string by hand, because a string is built from a
    // string_view only explicitly. The conditional keeps an absent voltage distinct from an empty
    // text.
    EXPECT_EQ(d.Result4, c.result4 ? std::optional<std::string>(*c.result4) : std::nullopt);
    EXPECT_EQ(d.Ed_Izm, unit_of(c.kind));
    EXPECT_EQ(d.R_Full, with_separator(c.r_full, sep));
}

struct Separator {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores; the separator itself could not serve.
    const char* name;
    std::string_view text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Separator. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Separator& separator, std::ostream* os) {
    *os << separator.name;
}

class Worked_Cases : public ::testing::TestWithParam<Separator> {};

// Runs the whole table once for each separator, so a row needs writing only once, with commas.
TEST_P(Worked_Cases, DecodeWithTheSeparatorGiven) {
    for (const auto& c : worked_cases) {
        expect_case(c, GetParam().text);
    }
}

// A comma, a point and the two-byte Arabic decimal separator.
INSTANTIATE_TEST_SUITE_P(Separators, Worked_Cases,
                         ::testing::Values(Separator{"Comma", ","}, Separator{"Point", "."},
                                           Separator{"ArabicSeparator", "\u066B"}),
                         [](const ::testing::TestParamInfo<Separator>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST(DecodeBands, ShowsTheSeparatorOfTheLocaleInComputedTextsOnly) {
    const Decoded point = Decode_Bands({R, 4, {4, 7, 10, 11, 0}}, ".");
    EXPECT_EQ(point.Result2, "0.1");
    EXPECT_EQ(point.R_Full, "4.7 Ом");

    const Decoded arabic = Decode_Bands({R, 4, {4, 7, 10, 5, 0}}, "\u066B");
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, \xAB and the 1 would be read as one escape. The 7 below needs the same split.
    EXPECT_EQ(arabic.Result2, "0\xD9\xAB"
                              "1");
    EXPECT_EQ(arabic.R_Full, "4\xD9\xAB"
                             "7 Ом");
    EXPECT_EQ(arabic.Result3, "0,5% (D)");
}

// Carries only the full value, since the thresholds affect the choice of unit and not the other
// texts.
struct Threshold_Case {
    Elem_Kind kind;
    int bands;
    Sel sel;
    std::string_view r_full;
};

// Each pair: the last value of a range, then the first of the next, which already scales.
const Threshold_Case threshold_cases[] = {
    {R, 5, {9, 9, 9, 0, 0}, "999 Ом"},   {R, 3, {1, 0, 2, 0, 0}, "1 кОм"},   // 1000 Ω
    {R, 5, {9, 9, 9, 3, 0}, "999 кОм"},  {R, 3, {1, 0, 5, 0, 0}, "1 МОм"},   // 1000000 Ω
    {C, 3, {9, 9, 2, 0, 0}, "9900 пФ"},  {C, 3, {1, 0, 3, 0, 0}, "10 нФ"},   // 10000 pF
    {C, 3, {9, 9, 3, 0, 0}, "99 нФ"},    {C, 3, {1, 0, 4, 0, 0}, "0,1 мкФ"}, // 100000 pF
    {C, 3, {9, 9, 4, 0, 0}, "0,99 мкФ"}, {C, 3, {1, 0, 5, 0, 0}, "1 мкФ"},   // no step at 1e6
    {L, 3, {9, 9, 1, 0, 0}, "990 мкГн"}, {L, 3, {1, 0, 2, 0, 0}, "1 мГн"},   // 1000 µH
    {L, 3, {9, 9, 4, 0, 0}, "990 мГн"},  {L, 3, {1, 0, 5, 0, 0}, "1 Гн"},    // 1000000 µH
};

// The limits differ by kind. A resistor of 10 x 100 = 1000 already reads "1 кОм", while a
// capacitor stays in пФ up to 9900 and changes at 10000, then again at 100000, where 10 x 10000
// reads "0,1 мкФ".
TEST(DecodeBands, PutsEachThresholdValueIntoTheRangeAboveIt) {
    for (const auto& c : threshold_cases) {
        const Decoded d = Decode_Bands({c.kind, c.bands, c.sel}, ",");
        EXPECT_EQ(d.R_Full, c.r_full)
            << "kind " << static_cast<int>(c.kind) << ", colours " << c.sel[0] << ' ' << c.sel[1]
            << ' ' << c.sel[2] << ' ' << c.sel[3];
    }
}

struct Layout_Case {
    Elem_Kind kind;
    int bands;
    // Indexed from zero, so element 3 is band 4; true marks a band that must not affect the
    // result.
    std::array<bool, 5> ignored;
};

const Layout_Case layouts[] = {
    {R, 3, {false, false, false, true, true}},   {R, 4, {false, false, false, false, true}},
    {R, 5, {false, false, false, false, false}}, {C, 3, {false, false, false, true, true}},
    {C, 4, {false, false, false, false, true}},  {C, 5, {false, false, false, false, false}},
    {L, 3, {false, false, false, true, true}},   {L, 4, {false, false, false, false, true}},
};

// Replaces one ignored band at a time with each of the twelve colours and compares the whole
// decoded result, so a leak into any text shows up. The bases differ in digits, multiplier and
// tolerance, and one has the value zero.
TEST(DecodeBands, IgnoresEveryColourOnABandWithoutARole) {
    const Sel bases[] = {{1, 0, 2, 10, 5}, {4, 7, 11, 0, 9}, {0, 0, 0, 3, 11}};
    for (const auto& layout : layouts) {
        for (const Sel& base : bases) {
            const Decoded reference = Decode_Bands({layout.kind, layout.bands, base}, ",");
            for (std::size_t band = 0; band < 5; ++band) {
                if (!layout.ignored[band]) {
                    continue;
                }
                for (std::int16_t colour = 0; colour < 12; ++colour) {
                    Sel sel = base;
                    sel[band] = colour;
                    EXPECT_EQ(Decode_Bands({layout.kind, layout.bands, sel}, ","), reference)
                        << "kind " << static_cast<int>(layout.kind) << ", " << layout.bands
                        << " bands, band " << band + 1 << " colour " << colour;
                }
            }
        }
    }
}

// The selection is the same for every row, so differences come from the kind and the number of
// bands alone. Three- and four-band capacitors expect the fixed 500v and 50v; with five bands,
// colour 3 in the last one gives 30v.
TEST(DecodeBands, WritesTheVoltageOnlyForCapacitors) {
    struct Voltage_Case {
        Elem_Kind kind;
        int bands;
        std::optional<std::string_view> result4;
    };
    const Voltage_Case cases[] = {
        {R, 3, none}, {R, 4, none},   {R, 5, none},  {L, 3, none},
        {L, 4, none}, {C, 3, "500v"}, {C, 4, "50v"}, {C, 5, "30v"}, // band 5 orange
    };
    for (const auto& c : cases) {
        const Decoded d = Decode_Bands({c.kind, c.bands, {2, 2, 2, 1, 3}}, ",");
        EXPECT_EQ(d.Result4, c.result4 ? std::optional<std::string>(*c.result4) : std::nullopt)
            << "kind " << static_cast<int>(c.kind) << ", " << c.bands << " bands";
    }
}

// Only the fifth band changes, so the value must stay at 10 x 1000 = 10000 pF, shown as "10 нФ".
// Colour 0 has to give the text "-", not an absent voltage.
TEST(DecodeBands, ReadsTheVoltageOfFiveBandCapacitorsFromTheFifthBand) {
    const std::string_view volts[] = {"-",   "10v", "20v", "30v", "40v",  "50v",
                                      "60v", "70v", "80v", "90v", "100v", "200v"};
    for (std::int16_t colour = 0; colour < 12; ++colour) {
        const Decoded d = Decode_Bands({C, 5, {1, 0, 3, 1, colour}}, ",");
        EXPECT_EQ(d.Result4, std::optional<std::string>(volts[colour])) << "colour " << colour;
        EXPECT_EQ(d.R_Full, "10 нФ");
    }
}

// One unreadable digit spoils only what depends on it: its own place in the digits and the full
// value. The multiplier and tolerance are still read from bands 4 and 5, so colours 2 and 1 give
// "100" and "1% (F)".
TEST(DecodeBands, ShowsAQuestionMarkForGoldOrSilverOnTheThirdDigitOfAResistor) {
    const Decoded gold_digit = Decode_Bands({R, 5, {9, 9, 10, 2, 1}}, ",");
    EXPECT_EQ(gold_digit.Result, "99?");
    EXPECT_EQ(gold_digit.Result2, "100");
    EXPECT_EQ(gold_digit.Result3, "1% (F)");
    EXPECT_EQ(gold_digit.Ed_Izm, "Ом");
    EXPECT_EQ(gold_digit.R_Full, "?");
    EXPECT_FALSE(gold_digit.Result4.has_value());

    const Decoded silver_digit = Decode_Bands({R, 5, {4, 7, 11, 10, 11}}, ",");
    EXPECT_EQ(silver_digit.Result, "47?");
    EXPECT_EQ(silver_digit.Result2, "0,1");
    EXPECT_EQ(silver_digit.Result3, "10% (K)");
    EXPECT_EQ(silver_digit.R_Full, "?");
}

// The selections lie just past the last colour (12), below the first (-1) and far outside (100).
// Each bad digit gives its own question mark, and the voltage is present as "?" because a
// capacitor has one. The unit depends only on the kind, so it survives.
TEST(DecodeBands, ShowsAQuestionMarkForAnySelectionOutsideItsTable) {
    const Decoded d = Decode_Bands({C, 5, {12, -1, 12, -1, 100}}, ",");
    EXPECT_EQ(d.Result, "??");
    EXPECT_EQ(d.Result2, "?");
    EXPECT_EQ(d.Result3, "?");
    EXPECT_EQ(d.Result4, std::optional<std::string>("?"));
    EXPECT_EQ(d.Ed_Izm, "пФ");
    EXPECT_EQ(d.R_Full, "?");
}

// The fifth colours differ, 5, 9 and 0, and must have no effect; the fourth band stays the
// tolerance. Comparing two decodes covers all the texts without listing them.
TEST(DecodeBands, DecodesFiveBandInductorsAsFourBands) {
    const Sel sels[] = {{1, 0, 2, 10, 5}, {9, 9, 9, 9, 9}, {4, 7, 11, 1, 0}};
    for (const Sel& sel : sels) {
        EXPECT_EQ(Decode_Bands({L, 5, sel}, ","), Decode_Bands({L, 4, sel}, ","));
    }
}

} // namespace
