// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// From a written reading to the bands that show it: every accepted form, unit, prefix and
// code letter against bands worked out by hand, the limits of each layout, the reasons for
// what no layout shows, and the round trip of the copied line through every selection of
// every reachable state.

#include "band_reference.h"
#include "decode_bands.h"
#include "parse_reading.h"
#include "reading_texts.h"
#include "utf32_of.h"
#include "utf8_text.h"
#include "written_cases.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>

using namespace written_cases;

void PrintTo(const Reading& r, std::ostream* os) {
    *os << (r.kind == R ? "R" : r.kind == C ? "C" : "L") << r.Band_Count << " {";
    for (const Colour_Index i : r.Band_Sel) {
        *os << ' ' << i;
    }
    *os << " }";
}

namespace {

const Number_Symbols russian{U",", U"\u00A0"};
const Number_Symbols english{U".", U","};

Parsed_Reading parse(const Reading& current, std::u32string_view text,
                     const Number_Symbols& symbols = russian) {
    return parse_reading(current, text, symbols);
}

// Pieces one after another: GCC 12 at -O2 warns falsely on a literal plus a string.
std::u32string joined(std::initializer_list<std::u32string_view> pieces) {
    std::u32string out;
    for (const std::u32string_view piece : pieces) {
        out.append(piece);
    }
    return out;
}

std::string utf8(std::u32string_view text) {
    return utf8_of(text);
}

TEST(ParseReading, AcceptedFormsGiveTheBandsWorkedOutByHand) {
    for (const Accepted& c : accepted) {
        const Parsed_Reading got = parse(c.current, c.text);
        ASSERT_TRUE(got.ok()) << utf8(c.text) << ": " << got.reason();
        EXPECT_EQ(got.value(), c.expected)
            << utf8(c.text) << " from " << ::testing::PrintToString(c.current);
    }
}

TEST(ParseReading, WhatNoLayoutShowsGivesItsReason) {
    for (const Refused& c : refused) {
        const Parsed_Reading got = parse(c.current, c.text);
        EXPECT_FALSE(got.ok()) << utf8(c.text);
        EXPECT_EQ(got.reason(), c.reason) << utf8(c.text);
    }
}

TEST(ParseReading, ATextFarTooLongIsNotReadAtAll) {
    const std::u32string long_text(10000, U'4');
    EXPECT_EQ(parse(R4, long_text).reason(),
              "Слишком длинный текст: номинал пишут одной короткой строкой");
    // A hundred characters is still read, one more is not; white space round it counts not,
    // nor do marks that show nothing.
    const std::u32string hundred = joined({U"4,7", std::u32string(94, U' '), U"кОм"});
    EXPECT_TRUE(parse(R4, hundred).ok()) << parse(R4, hundred).reason();
    EXPECT_FALSE(parse(R4, joined({U"4,7 ", std::u32string(94, U' '), U"кОм"})).ok());
    EXPECT_TRUE(
        parse(R4, joined({std::u32string(200, U' '), U"4,7 кОм", std::u32string(200, U'\n')}))
            .ok());
    EXPECT_TRUE(parse(R4, joined({U"4,7", std::u32string(300, U'\u200B'), U"кОм"})).ok());
    EXPECT_FALSE(parse(R4, joined({U"4", std::u32string(500, U' '), U"x"})).ok());
}

// Qt hands over characters, never bytes: what is no character at all, a lone surrogate or
// a code past U+10FFFF, is named by its code and shown as U+FFFD, and breaks nothing.
TEST(ParseReading, CodesThatAreNoCharactersAreRefusedByTheirCode) {
    EXPECT_EQ(parse(R4, U"4,7 кОм \xD800").reason(), "Непонятно: «\uFFFD» (U+D800)");
    EXPECT_EQ(parse(R4, joined({U"4,7 кОм ", std::u32string(1, char32_t{0x110000})})).reason(),
              "Непонятно: «\uFFFD» (U+110000)");
    EXPECT_EQ(parse(R4, joined({U"4,7 кОм ", std::u32string(1, char32_t{0xFFFFFFFF})})).reason(),
              "Непонятно: «\uFFFD» (U+FFFFFFFF)");
    // What the old reader of bytes took for a zero (an overlong "0") is two characters now.
    EXPECT_EQ(parse(R4, U"\u00C0\u00B0 Ом").reason(),
              "Нет номинала: текст начинается не с числа, а с «\u00C0» (U+00C0)");
    // Qt's own decoding of such bytes: a replacement character for each.
    EXPECT_EQ(parse(R4, U"\uFFFD\uFFFD Ом").reason(),
              "Нет номинала: текст начинается не с числа, а с «\uFFFD» (U+FFFD)");
}

TEST(ParseReading, ReasonsWriteNumbersWithTheGivenSeparator) {
    EXPECT_EQ(parse(R4, U"0,001 Ом", english).reason(), "Точнее 0.01 Ом полосы не показывают");
    EXPECT_EQ(parse(R4, U"4.7k ± 0.3 %", english).reason(),
              "Допуск ± 0.3 % не обозначается цветом");
    EXPECT_EQ(parse(R5, U"2000 ГОм", english).reason(), "Больше 999000 МОм полосы не показывают");
    EXPECT_EQ(parse(R4, U"0·001 Ом", {U"·", U" "}).reason(), "Точнее 0·01 Ом полосы не показывают");
}

// Where the decimal is a point the locale's grouping symbol groups: "10,000 pF" is ten
// thousand picofarads there, ten in Russian. A text that also writes a fraction with that
// symbol may mean either, and is refused.
TEST(ParseReading, TheLocalesGroupingIsGroupingWhereItsDecimalIsAPoint) {
    const struct {
        std::u32string_view text;
        Reading current;
        Reading expected;
    } grouped[] = {
        {U"10,000 pF", C4, {C, 4, {1, 0, 3, 9, 9}}},
        {U"10,000 пФ", C4, {C, 4, {1, 0, 3, 9, 9}}},
        {U"4,700 ohm", R4, {R, 4, {4, 7, 2, 9, 9}}},
        {U"1,000,000 ohm", R4, {R, 4, {1, 0, 5, 9, 9}}},
        {U"1,200.0 ohm", R4, {R, 4, {1, 2, 2, 9, 9}}},
        // Not three digits after it, or a zero before it: a decimal comma still.
        {U"4,7 кОм", R4, {R, 4, {4, 7, 2, 9, 9}}},
        {U"0,047 мкФ", C4, {C, 4, {4, 7, 3, 9, 9}}},
        {U"4,75k", R4, {R, 5, {4, 7, 5, 1, 9}}},
        {U"4.7 kΩ", R4, {R, 4, {4, 7, 2, 9, 9}}},
        {U"4 700 Ом", R4, {R, 4, {4, 7, 2, 9, 9}}},
        // The window's own line there: "0,1" of gray's tolerance text is no grouping.
        {U"99000 МОм ± 30 % или ± 0,1 %", R4, {R, 4, {9, 9, 9, 8, 9}}},
    };
    for (const auto& c : grouped) {
        const Parsed_Reading got = parse(c.current, c.text, english);
        ASSERT_TRUE(got.ok()) << utf8(c.text) << ": " << got.reason();
        EXPECT_EQ(got.value(), c.expected) << utf8(c.text);
    }
    // Swiss German groups with an apostrophe, decimal point.
    const Parsed_Reading swiss = parse(R4, U"4’700 Ω", {U".", U"’"});
    ASSERT_TRUE(swiss.ok()) << swiss.reason();
    EXPECT_EQ(swiss.value(), (Reading{R, 4, {4, 7, 2, 9, 9}}));

    EXPECT_EQ(parse(C4, U"10,000 pF ± 0,5 %", english).reason(),
              "Неясно, что значит «10,000»: «,» в тексте и разделяет разряды, и отделяет дробь");
    EXPECT_EQ(parse(C4, U"10,000,5 pF", english).reason(),
              "Неясно, что значит «10,000,5»: «,» в тексте и разделяет разряды, и отделяет дробь");
    // Where the decimal is the comma the same text is plain.
    EXPECT_EQ(parse(C4, U"10,000 pF ± 0,5 %").value(), (Reading{C, 4, {1, 0, 0, 5, 9}}));
}

// Windows lets the decimal symbol be any one to three characters; the value is read with it
// as well as with a comma or a point.
TEST(ParseReading, AnyDecimalSymbolOfTheRegionalSettingsIsRead) {
    const struct {
        Number_Symbols symbols;
        std::u32string_view text;
        Reading expected;
    } cases[] = {
        {{U"·", U" "}, U"47·2 Ом", {R, 5, {4, 7, 2, 10, 9}}},
        {{U"·", U" "}, U"4·7 кОм ± 0,5 %", {R, 4, {4, 7, 2, 5, 9}}},
        {{U"·", U" "}, U"·47 мкФ", {C, 4, {4, 7, 4, 9, 9}}},
        {{U"::", U" "}, U"4::7k", {R, 4, {4, 7, 2, 9, 9}}},
        {{U"\u066B", U"\u066C"}, U"4\u066B7 кОм", {R, 4, {4, 7, 2, 9, 9}}},
        {{U"\u066B", U"\u066C"}, U"4\u066C700 Ом", {R, 4, {4, 7, 2, 9, 9}}},
        // A symbol with a digit or a letter in it cannot be one: the usual ones still read.
        {{U"1", U" "}, U"4,7k", {R, 4, {4, 7, 2, 9, 9}}},
        {{U"k", U" "}, U"4k7", {R, 4, {4, 7, 2, 9, 9}}},
        {{U"", U""}, U"4.7k", {R, 4, {4, 7, 2, 9, 9}}},
    };
    for (const auto& c : cases) {
        const Parsed_Reading got = parse(R4, c.text, c.symbols);
        ASSERT_TRUE(got.ok()) << utf8(c.text) << ": " << got.reason();
        EXPECT_EQ(got.value(), c.expected) << utf8(c.text);
    }
}

// Which colours each column offers, from the tests' own table of what each state shows.
bool offered_by_reference(const reference::Shown& state, int band, int index) {
    const bool digit = index < 10;
    switch (band) {
    case 1:
    case 2:
        return digit;
    case 3:
        return digit || state.l3_gold_silver;
    case 4:
        return state.lab4_line4 && (digit ? state.l4_digits : state.l4_gold_silver);
    default:
        return state.column5;
    }
}

TEST(ParseReading, ColumnsOfferWhatTheWindowShowsInEachState) {
    for (const reference::Shown& state : reference::reachable_states) {
        for (int band = 1; band <= 5; ++band) {
            for (int index = -1; index <= colour_count; ++index) {
                const bool expected =
                    index >= 0 && index < colour_count && offered_by_reference(state, band, index);
                EXPECT_EQ(
                    column_offers(state.kind, state.bands, band, static_cast<Colour_Index>(index)),
                    expected)
                    << static_cast<int>(state.kind) << " " << state.bands << " bands, band " << band
                    << ", colour " << index;
            }
        }
    }
}

TEST(ParseReading, NamesTheColoursOfTheShownBandsInFull) {
    EXPECT_EQ(colour_names({R, 4, {4, 7, 2, 10, 9}}), "жёлтый, фиолетовый, красный, золотой");
    EXPECT_EQ(colour_names({R, 3, {0, 1, 3, 10, 9}}), "чёрный, коричневый, оранжевый");
    EXPECT_EQ(colour_names({C, 5, {5, 6, 8, 9, 11}}), "зелёный, голубой, серый, белый, серебряный");
    EXPECT_EQ(colour_names({L, 4, {2, 2, 10, 11, 9}}), "красный, красный, золотой, серебряный");
    EXPECT_EQ(kind_name(C), "Емкость");
    EXPECT_EQ(band_count_name(5), "5 полос");
    EXPECT_EQ(band_count_name(3), "3 полосы");
}

// The copied line of every selection of every reachable state, read back into the same
// kind and band count showing other colours, shows the same full value, tolerance and
// voltage. Where the line carries less: a tolerance band of "-" and a voltage band of "-"
// leave the target's own; digits that begin with 0 where they need not come back with the
// first digit not 0 (01 × 10 is 10 × 1), and zero as black digits times 1.
// Under the Russian, English and Arabic symbols and a decimal symbol set by hand.
TEST(ParseReading, TheCopiedLineOfEveryStateReadsBackToTheSameBoxes) {
    const Number_Symbols symbol_sets[] = {russian, english, {U"\u066B", U"\u066C"}, {U"·", U" "}};
    for (const Number_Symbols& symbols : symbol_sets) {
        const std::string sep = utf8(symbols.decimal);
        const std::string hundredth = std::string("0").append(sep).append("01");
        int checked = 0;
        for (const reference::Shown& state : reference::reachable_states) {
            const reference::Band_Layout& layout = *std::find_if(
                reference::band_layouts.begin(), reference::band_layouts.end(),
                [&](const auto& l) { return l.kind == state.kind && l.bands == state.bands; });
            // Every band's offered colours; a band the layout does not use holds blue.
            std::array<std::vector<Colour_Index>, 5> choices;
            for (int band = 1; band <= 5; ++band) {
                for (int i = 0; i < colour_count; ++i) {
                    if (layout.roles[static_cast<std::size_t>(band - 1)] != '-' &&
                        offered_by_reference(state, band, i)) {
                        choices[static_cast<std::size_t>(band - 1)].push_back(
                            static_cast<Colour_Index>(i));
                    }
                }
                if (choices[static_cast<std::size_t>(band - 1)].empty()) {
                    choices[static_cast<std::size_t>(band - 1)].push_back(6);
                }
            }
            // The target: the same state with other colours, each offered in its column.
            Reading target{state.kind, state.bands, {}};
            for (std::size_t b = 0; b < 5; ++b) {
                target.Band_Sel[b] = choices[b][choices[b].size() / 2];
            }
            const Decoded target_boxes = Decode_Bands(target, sep);
            // Every digit and multiplier, each tolerance and voltage colour with each other one
            // across them: the reading of the value does not depend on the tolerance's.
            std::array<std::size_t, 5> at{};
            std::size_t round = 0;
            for (;;) {
                Sel sel;
                std::size_t pairing = round++;
                for (std::size_t b = 0; b < 5; ++b) {
                    const std::size_t n = choices[b].size();
                    if (layout.roles[b] == 'T' || layout.roles[b] == 'V') {
                        sel[b] = choices[b][pairing % n];
                        pairing /= n;
                    } else {
                        sel[b] = choices[b][at[b]];
                    }
                }
                const Reading shown_reading{state.kind, state.bands, sel};
                const Decoded shown = Decode_Bands(shown_reading, sep);
                const std::string line = reading_line(shown_reading, sep);
                const Parsed_Reading back = parse(target, utf32_of(line), symbols);
                ASSERT_TRUE(back.ok()) << line << ": " << back.reason();
                ASSERT_EQ(back.value().kind, state.kind) << line;
                ASSERT_EQ(back.value().Band_Count, state.bands) << line;
                const Decoded got =
                    Decode_Bands(Reading{state.kind, state.bands, back.value().Band_Sel}, sep);
                ASSERT_EQ(got.R_Full, shown.R_Full) << line;
                ASSERT_EQ(got.Ed_Izm, shown.Ed_Izm) << line;
                ASSERT_EQ(got.Result3, shown.Result3 == "-" ? target_boxes.Result3 : shown.Result3)
                    << line;
                ASSERT_EQ(got.Result4, shown.Result4 == "-" ? target_boxes.Result4 : shown.Result4)
                    << line;
                const bool zero = shown.Result.find_first_not_of('0') == std::string::npos;
                if (zero) {
                    ASSERT_EQ(got.Result, std::string(shown.Result.size(), '0')) << line;
                    ASSERT_EQ(got.Result2, "1") << line;
                } else if (shown.Result.front() != '0') {
                    ASSERT_EQ(got.Result, shown.Result) << line;
                    ASSERT_EQ(got.Result2, shown.Result2) << line;
                } else {
                    // The lowest multiplier the column offers, or a first digit that is not 0.
                    const bool lowest =
                        got.Result2 ==
                        (state.l3_gold_silver || layout.roles[3] == 'M' ? hundredth : "1");
                    ASSERT_TRUE(got.Result.front() != '0' || lowest)
                        << line << " -> " << got.Result << " × " << got.Result2;
                }
                ++checked;
                std::size_t b = 0;
                while (b < 5 && (layout.roles[b] == 'T' || layout.roles[b] == 'V' ||
                                 ++at[b] == choices[b].size())) {
                    at[b++] = 0;
                }
                if (b == 5) {
                    break;
                }
            }
        }
        // The values of five-band resistance, of five-band capacitance (no gold or silver in
        // column 3), and of the six two-digit layouts with all twelve multipliers.
        EXPECT_EQ(checked, 12000 + 1000 + 6 * 1200) << sep;
    }
}

} // namespace
