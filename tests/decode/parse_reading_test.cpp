// From a written reading to the bands that show it: every accepted form, unit, prefix and
// code letter against bands worked out by hand, the limits of each layout, the reasons for
// what no layout shows, and the round trip of the copied line through every selection of
// every reachable state.

#include "band_reference.h"
#include "decode_bands.h"
#include "parse_reading.h"
#include "reading_texts.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;

using Sel = std::array<Colour_Index, 5>;
constexpr Sel all_white{9, 9, 9, 9, 9};

} // namespace

void PrintTo(const Reading& r, std::ostream* os) {
    *os << (r.kind == R ? "R" : r.kind == C ? "C" : "L") << r.Band_Count << " {";
    for (const Colour_Index i : r.Band_Sel) {
        *os << ' ' << i;
    }
    *os << " }";
}

namespace {

Parsed_Reading parse(const Reading& current, std::string_view text) {
    return parse_reading(current, text, ",");
}

struct Accepted {
    std::string_view text;
    Reading current;
    Reading expected;
};

// Resistance, capacitance and inductance with every band white; four bands unless named.
constexpr Reading R4{R, 4, all_white};
constexpr Reading R3{R, 3, all_white};
constexpr Reading R5{R, 5, all_white};
constexpr Reading C4{C, 4, all_white};
constexpr Reading C5{C, 5, all_white};
constexpr Reading L4{L, 4, {9, 9, 9, 10, 9}};

// Colour indices: 0 black 1 brown 2 red 3 orange 4 yellow 5 green 6 blue 7 violet 8 gray
// 9 white 10 gold 11 silver.
// clang-format off
const Accepted accepted[] = {
    // The copied line of the window, each kind.
    {"4,7 кОм ± 5 %",                R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7 кОм ± 20 %",               R3, {R, 3, {4, 7, 2, 9, 9}}},
    {"99000 МОм ± 30 % или ± 0,1 %", R4, {R, 4, {9, 9, 9, 8, 9}}},
    {"999000 МОм +80 % −20 %",       R5, {R, 5, {9, 9, 9, 9, 9}}},
    {"47 нФ ± 5 %, 10v",             C5, {C, 5, {4, 7, 3, 10, 1}}},
    {"0,22 пФ ± 0,5 %, 50v",         C4, {C, 4, {2, 2, 11, 5, 9}}},
    {"99000 мкФ +80 % −20 %",        C4, {C, 4, {9, 9, 9, 9, 9}}},
    {"10 мкГн ± 5 %",                L4, {L, 4, {1, 0, 0, 10, 9}}},
    {"10 мГн ± 10 %",                L4, {L, 4, {1, 0, 3, 11, 9}}},
    {"1 мГн ± 20 %",                 {L, 3, all_white}, {L, 3, {1, 0, 2, 9, 9}}},
    // Either separator, the Arabic one too.
    {"4.7 кОм ± 5 %",                R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4\u066B7 кОм",                 R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"0.1 мкФ",                      C4, {C, 4, {1, 0, 4, 9, 9}}},
    // Units and prefixes, Russian and Latin; the tolerance band keeps its colour.
    {"4,7 кОм",                      R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4.7k",                         R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4.7 kΩ",                       R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4,7 к Ом",                     R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4700",                         R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"470 Ом",                       R4, {R, 4, {4, 7, 1, 9, 9}}},
    {"470 ohm",                      R4, {R, 4, {4, 7, 1, 9, 9}}},
    {"470Ω",                         R4, {R, 4, {4, 7, 1, 9, 9}}},
    {"470 \u2126",                   R4, {R, 4, {4, 7, 1, 9, 9}}},
    {"2,2 МОм",                      R4, {R, 4, {2, 2, 5, 9, 9}}},
    {"2.2 Mohm",                     R4, {R, 4, {2, 2, 5, 9, 9}}},
    {"10 мОм",                       R4, {R, 4, {0, 1, 11, 9, 9}}},
    {"1 ГОм",                        R4, {R, 4, {1, 0, 8, 9, 9}}},
    {"47 нФ",                        C4, {C, 4, {4, 7, 3, 9, 9}}},
    {"47nF",                         C4, {C, 4, {4, 7, 3, 9, 9}}},
    {"47n",                          R4, {C, 4, {4, 7, 3, 9, 9}}},
    {"0,1 мкФ",                      C4, {C, 4, {1, 0, 4, 9, 9}}},
    {"0,1 µF",                       C4, {C, 4, {1, 0, 4, 9, 9}}},
    {"0,1uF",                        C4, {C, 4, {1, 0, 4, 9, 9}}},
    {"100 pF",                       C4, {C, 4, {1, 0, 1, 9, 9}}},
    {"100 пФ",                       C4, {C, 4, {1, 0, 1, 9, 9}}},
    {"1 мФ",                         C4, {C, 4, {1, 0, 8, 9, 9}}},
    {"0,01 F",                       C4, {C, 4, {1, 0, 9, 9, 9}}},
    {"100 мкГн",                     L4, {L, 4, {1, 0, 1, 10, 9}}},
    {"100 µH",                       L4, {L, 4, {1, 0, 1, 10, 9}}},
    {"1 mH",                         L4, {L, 4, {1, 0, 2, 10, 9}}},
    {"2 Гн",                         L4, {L, 4, {2, 0, 5, 10, 9}}},
    {"470 nH",                       L4, {L, 4, {4, 7, 11, 10, 9}}},
    // The letter codes: the letter is the decimal point and the multiplier.
    {"4K7",                          R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4k7",                          R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4к7",                          R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4R7",                          R4, {R, 4, {4, 7, 10, 9, 9}}},
    {"R47",                          R4, {R, 4, {4, 7, 11, 9, 9}}},
    {"47R",                          R4, {R, 4, {4, 7, 0, 9, 9}}},
    {"1M0",                          R4, {R, 4, {1, 0, 5, 9, 9}}},
    {"2G2",                          R4, {R, 4, {2, 2, 8, 9, 9}}},
    {"4p7",                          C4, {C, 4, {4, 7, 10, 9, 9}}},
    {"2n2",                          R4, {C, 4, {2, 2, 2, 9, 9}}},
    {"n47",                          C4, {C, 4, {4, 7, 1, 9, 9}}},
    {"2мк2",                         C4, {C, 4, {2, 2, 5, 9, 9}}},
    // u and m: the kind shown when that is a capacitor or an inductor, else farads.
    {"2u2",                          R4, {C, 4, {2, 2, 5, 9, 9}}},
    {"2u2",                          C4, {C, 4, {2, 2, 5, 9, 9}}},
    {"2u2",                          L4, {L, 4, {2, 2, 10, 10, 9}}},
    {"2µ2",                          L4, {L, 4, {2, 2, 10, 10, 9}}},
    {"10m",                          R4, {C, 4, {1, 0, 9, 9, 9}}},
    {"10m",                          L4, {L, 4, {1, 0, 3, 10, 9}}},
    // Case matters between m and M only.
    {"1M",                           C4, {R, 4, {1, 0, 5, 9, 9}}},
    {"1m",                           C4, {C, 4, {1, 0, 8, 9, 9}}},
    {"47N",                          C4, {C, 4, {4, 7, 3, 9, 9}}},
    // A bare number is in the shown kind's own unit: Ом, пФ, мкГн.
    {"47",                           R4, {R, 4, {4, 7, 0, 9, 9}}},
    {"47",                           C4, {C, 4, {4, 7, 0, 9, 9}}},
    {"47",                           L4, {L, 4, {4, 7, 0, 10, 9}}},
    // A voltage with a bare number makes it a capacitor.
    {"4700 50v",                     R4, {C, 4, {4, 7, 2, 9, 9}}},
    // Each tolerance letter after a code.
    {"4K7F",                         R4, {R, 4, {4, 7, 2, 1, 9}}},
    {"4K7G",                         R4, {R, 4, {4, 7, 2, 2, 9}}},
    {"4K7J",                         R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4K7K",                         R4, {R, 4, {4, 7, 2, 11, 9}}},
    {"4K7M",                         R4, {R, 4, {4, 7, 2, 0, 9}}},
    {"4K7D",                         R4, {R, 4, {4, 7, 2, 5, 9}}},
    {"4K7C",                         R4, {R, 4, {4, 7, 2, 6, 9}}},
    {"4K7B",                         R4, {R, 4, {4, 7, 2, 7, 9}}},
    {"4K7N",                         R4, {R, 4, {4, 7, 2, 8, 9}}},
    {"4K7Z",                         R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4k7j",                         R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"47KJ",                         R4, {R, 4, {4, 7, 3, 10, 9}}},
    {"47KF",                         R4, {R, 4, {4, 7, 3, 1, 9}}},
    {"R47K",                         R4, {R, 4, {4, 7, 11, 11, 9}}},
    {"47nJ",                         C4, {C, 4, {4, 7, 3, 10, 9}}},
    {"4n7F",                         C4, {C, 4, {4, 7, 2, 1, 9}}},
    {"4K7 J",                        R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"47 кОм K",                     R4, {R, 4, {4, 7, 3, 11, 9}}},
    {"4,7k M",                       R4, {R, 4, {4, 7, 2, 0, 9}}},
    {"47 нФ F",                      C4, {C, 4, {4, 7, 3, 1, 9}}},
    {"4K7M",                         R3, {R, 3, {4, 7, 2, 9, 9}}},
    // Tolerances written out.
    {"4,7 кОм 5%",                   R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7 kOhm +-5%",                R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,75k",                        R4, {R, 5, {4, 7, 5, 1, 9}}},
    {"47n 5% 10V",                   R4, {C, 5, {4, 7, 3, 10, 1}}},
    {"100 uH",                       R4, {L, 4, {1, 0, 1, 10, 9}}},
    {"0,047 мкФ",                    R4, {C, 4, {4, 7, 3, 9, 9}}},
    {"47000 pF",                     R4, {C, 4, {4, 7, 3, 9, 9}}},
    {"4k7 +-5%",                     R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"47 нФ ± 5 %, 10v",             R4, {C, 5, {4, 7, 3, 10, 1}}},
    {"100 Ом",                       R4, {R, 4, {1, 0, 1, 9, 9}}},
    {"4,7 кОм +-5%",                 R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7 кОм ±5 %",                 R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7k +/-5%",                   R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7k 5% (J)",                  R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7k ± 0,25 %",                R4, {R, 4, {4, 7, 2, 6, 9}}},
    {"4,7k ± 0.1 %",                 R4, {R, 4, {4, 7, 2, 7, 9}}},
    {"4,7k ± 30 %",                  R4, {R, 4, {4, 7, 2, 8, 9}}},
    {"4,7k 30% (N); 0,1%",           R4, {R, 4, {4, 7, 2, 8, 9}}},
    {"4,7k +80/-20%",                R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4,7k -20% +80%",               R4, {R, 4, {4, 7, 2, 9, 9}}},
    {"4,7k +-20%",                   R3, {R, 3, {4, 7, 2, 9, 9}}},
    // Capacitor voltages: the fixed ones, the voltage band's.
    {"47 нФ, 50 В",                  C4, {C, 4, {4, 7, 3, 9, 9}}},
    {"47 нФ, 500v",                  C4, {C, 3, {4, 7, 3, 9, 9}}},
    {"47 нФ ± 5 %, 100v",            C4, {C, 5, {4, 7, 3, 10, 10}}},
    {"47 нФ ± 5 %, 200 V",           C4, {C, 5, {4, 7, 3, 10, 11}}},
    {"47 нФ ± 5 %, 0,09 кВ",         C4, {C, 5, {4, 7, 3, 10, 9}}},
    {"47n 50v 5%",                   C5, {C, 5, {4, 7, 3, 10, 5}}},
    {"47 пФ ± 5 %, 10v",             C4, {C, 5, {4, 7, 0, 10, 1}}},
    // Limits: zero, the smallest and the largest of each count.
    {"0",                            R4, {R, 4, {0, 0, 0, 9, 9}}},
    {"0 Ом",                         R5, {R, 5, {0, 0, 0, 0, 9}}},
    {"0,01 Ом",                      R4, {R, 4, {0, 1, 11, 9, 9}}},
    {"0,01 Ом",                      R5, {R, 5, {0, 0, 1, 11, 9}}},
    {"0,01 Ом",                      R3, {R, 3, {0, 1, 11, 9, 9}}},
    {"99 ГОм",                       R3, {R, 3, {9, 9, 9, 9, 9}}},
    {"999 ГОм",                      R4, {R, 5, {9, 9, 9, 9, 9}}},
    {"1 пФ",                         C5, {C, 5, {0, 1, 0, 9, 9}}},
    {"0,99 пФ",                      C4, {C, 4, {9, 9, 11, 9, 9}}},
    {"0,1 пФ",                       C5, {C, 3, {1, 0, 11, 9, 9}}},
    {"99 мФ",                        C5, {C, 5, {9, 9, 9, 9, 9}}},
    {"0,01 мкГн",                    L4, {L, 4, {0, 1, 11, 10, 9}}},
    {"99000 Гн",                     L4, {L, 4, {9, 9, 9, 10, 9}}},
    // The band count stays where the reading fits it; else the fewest that show it.
    {"4,75 кОм",                     R4, {R, 5, {4, 7, 5, 1, 9}}},
    {"4,7 кОм",                      R5, {R, 5, {4, 7, 0, 1, 9}}},
    {"4,7 кОм ± 5 %",                R3, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7 кОм ± 20 %",               R5, {R, 5, {4, 7, 0, 1, 0}}},
    {"4,7 пФ",                       C5, {C, 3, {4, 7, 10, 9, 9}}},
    {"4,7 пФ ± 5 %",                 C5, {C, 4, {4, 7, 10, 10, 9}}},
    {"10 мкГн ± 20 %",               L4, {L, 3, {1, 0, 0, 10, 9}}},
    // Bands the reading does not set keep their colours, the hidden ones too.
    {"4,7 кОм",                      {R, 5, {1, 2, 3, 4, 5}}, {R, 5, {4, 7, 0, 1, 5}}},
    {"4,7 кОм",                      {R, 3, {1, 2, 3, 4, 5}}, {R, 3, {4, 7, 2, 4, 5}}},
    {"47 нФ",                        {C, 5, {1, 2, 3, 4, 5}}, {C, 5, {4, 7, 3, 4, 5}}},
    {"47 Ом",                        {R, 5, {9, 9, 10, 9, 9}}, {R, 5, {4, 7, 0, 10, 9}}},
    // A change of kind is the kind's option first: an inductor gets four bands, gold.
    {"10 мкГн",                      {R, 5, {1, 2, 3, 4, 5}}, {L, 4, {1, 0, 0, 10, 5}}},
    {"10 мкГн",                      {R, 3, {1, 2, 3, 4, 5}}, {L, 4, {1, 0, 0, 10, 5}}},
    {"4,7 кОм",                      {L, 3, {1, 2, 3, 11, 5}}, {R, 3, {4, 7, 2, 11, 5}}},
    {"4,7 кОм ± 1 %",                {L, 4, {1, 2, 3, 11, 5}}, {R, 4, {4, 7, 2, 1, 5}}},
    {"47 нФ ± 5 %, 10v",             {L, 4, {1, 2, 3, 11, 5}}, {C, 5, {4, 7, 3, 10, 1}}},
    // White space round it, and a line break at its end, as copied from elsewhere.
    {"  4K7J \n",                    R4, {R, 4, {4, 7, 2, 10, 9}}},
    {"4,7\u00A0кОм",                 R4, {R, 4, {4, 7, 2, 9, 9}}},
};
// clang-format on

TEST(ParseReading, AcceptedFormsGiveTheBandsWorkedOutByHand) {
    for (const Accepted& c : accepted) {
        const Parsed_Reading got = parse(c.current, c.text);
        EXPECT_TRUE(got.ok()) << c.text << ": " << got.reason;
        EXPECT_EQ(got.reading, c.expected)
            << c.text << " from " << ::testing::PrintToString(c.current);
    }
}

struct Refused {
    std::string_view text;
    Reading current;
    std::string_view reason;
};

// clang-format off
const Refused refused[] = {
    // One digit too precise, too small a step, too large.
    {"4,75 нФ",               C4, "У конденсатора две значащие цифры; три бывают только у резистора с пятью полосами"},
    {"1,23 мкГн",             L4, "У катушки две значащие цифры; три бывают только у резистора с пятью полосами"},
    {"4,751 кОм",             R4, "Больше трёх значащих цифр полосы не показывают"},
    {"0,001 Ом",              R5, "Точнее 0,01 Ом полосы не показывают"},
    {"0,475 Ом",              R5, "Точнее 0,01 Ом полосы не показывают"},
    {"0,005 пФ",              C4, "Точнее 0,01 пФ полосы не показывают"},
    {"1000 ГОм",              R5, "Больше 999000 МОм полосы не показывают"},
    {"100 мФ",                C4, "Больше 99000 мкФ полосы не показывают"},
    {"100000 Гн",             L4, "Больше 99000 Гн полосы не показывают"},
    // Tolerances and voltages no colour names.
    {"4,7 кОм ± 3 %",         R4, "Допуск ± 3 % не обозначается цветом"},
    {"4,7 кОм ± 5 % ± 10 %",  R4, "Допуск ± 5 % или ± 10 % не обозначается цветом"},
    {"4,7 кОм +50 % −10 %",   R4, "Допуск +50 % −10 % не обозначается цветом"},
    {"4,7 кОм ± 0,001 %",     R4, "Допуск точнее 0,01 % не обозначается цветом"},
    {"10 мкГн ± 1 %",         L4, "У катушки допуск ± 5 % или ± 10 %, с тремя полосами ± 20 %"},
    {"47 нФ, 15v",            C4, "Напряжение 15v не обозначается цветом"},
    {"47 нФ, 2,5v",           C4, "Напряжение 2,5v не обозначается цветом"},
    {"4,7 кОм, 50v",          R4, "Напряжение указывают только у конденсатора"},
    {"10 мкГн 50 В",          L4, "Напряжение указывают только у конденсатора"},
    {"47 нФ 10v 20v",         C4, "Напряжение указано дважды"},
    // Parts that each exist, but not together.
    {"47 нФ ± 5 %, 500v",     C4, "Напряжение 500v бывает только с тремя полосами, а у них допуск ± 20 %"},
    {"4,7 пФ ± 5 %, 10v",     C4, "Полоса напряжения есть только у пяти полос, а у них нет множителей 0,1 и 0,01"},
    // Not a reading.
    {"",                      R4, "Пусто: нет номинала"},
    {" \t ",                  R4, "Пусто: нет номинала"},
    {"4,7\nкОм",              R4, "Несколько строк: номинал пишут одной строкой"},
    {"4,7 кОм\r\n± 5 %",      R4, "Несколько строк: номинал пишут одной строкой"},
    {"кОм",                   R4, "Нет номинала: текст начинается не с числа, а с «кОм»"},
    {"-5 Ом",                 R4, "Номинал не бывает отрицательным"},
    {"? ± 5 %",               R4, "Номинал неизвестен: «?»"},
    {"? Ом",                  R4, "Номинал неизвестен: «?»"},
    {"10v",                   C4, "Нет номинала: первым стоит напряжение"},
    {"4,7 кОм xyz",           R4, "Непонятно: «xyz»"},
    {"4,7 кОм 10 кОм",        R4, "Лишнее число: «10»"},
    {"4k7 Ф",                 R4, "«k» не подходит к «Ф»"},
    {"4,7 кОм 5% (K)",        R4, "Буква «K» не совпадает с допуском"},
    {"4,7 кОм +5 %",          R4, "Допуск только в плюс: нет минуса"},
    {"4,7 кОм ± %",           R4, "Непонятно: «%»"},
};
// clang-format on

TEST(ParseReading, WhatNoLayoutShowsGivesItsReasonAndKeepsTheState) {
    for (const Refused& c : refused) {
        const Parsed_Reading got = parse(c.current, c.text);
        EXPECT_EQ(got.reason, c.reason) << c.text;
        EXPECT_EQ(got.reading, c.current) << c.text;
    }
}

TEST(ParseReading, ATextFarTooLongIsNotReadAtAll) {
    const std::string long_text(10000, '4');
    EXPECT_EQ(parse(R4, long_text).reason,
              "Слишком длинный текст: номинал пишут одной короткой строкой");
    // A hundred characters is still read, one more is not; white space round it counts not.
    const std::string hundred = "4,7" + std::string(94, ' ') + "кОм";
    EXPECT_TRUE(parse(R4, hundred).ok()) << parse(R4, hundred).reason;
    EXPECT_FALSE(parse(R4, "4,7 " + std::string(94, ' ') + "кОм").ok());
    EXPECT_TRUE(parse(R4, std::string(200, ' ') + "4,7 кОм" + std::string(200, '\n')).ok());
    // Bytes that are not UTF-8 are no reading either, and break nothing.
    EXPECT_EQ(parse(R4, "4,7 \xFF\xFE").reason, "Непонятно: «\uFFFD»");
}

TEST(ParseReading, ReasonsWriteNumbersWithTheGivenSeparator) {
    EXPECT_EQ(parse_reading(R4, "0,001 Ом", ".").reason, "Точнее 0.01 Ом полосы не показывают");
    EXPECT_EQ(parse_reading(R4, "4.7k ± 0.3 %", ".").reason,
              "Допуск ± 0.3 % не обозначается цветом");
    EXPECT_EQ(parse_reading(R5, "2000 ГОм", ".").reason, "Больше 999000 МОм полосы не показывают");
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
TEST(ParseReading, TheCopiedLineOfEveryStateReadsBackToTheSameBoxes) {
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
        const Decoded target_boxes = Decode_Bands(target, ",");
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
            const Decoded shown = Decode_Bands(shown_reading, ",");
            const std::string line = reading_line(shown_reading, ",");
            const Parsed_Reading back = parse(target, line);
            ASSERT_TRUE(back.ok()) << line << ": " << back.reason;
            ASSERT_EQ(back.reading.kind, state.kind) << line;
            ASSERT_EQ(back.reading.Band_Count, state.bands) << line;
            const Decoded got =
                Decode_Bands(Reading{state.kind, state.bands, back.reading.Band_Sel}, ",");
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
                    got.Result2 == (state.l3_gold_silver || layout.roles[3] == 'M' ? "0,01" : "1");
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
    EXPECT_EQ(checked, 12000 + 1000 + 6 * 1200);
}

} // namespace
