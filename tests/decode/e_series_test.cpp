// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The standard series of IEC 60063 and where a value stands in them.

#include "e_series.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lists as the standard prints them, one decade each, read as whole numbers of their
// last figure ("4,7" is 47, "4,75" is 475).
struct Published {
    E_Series series;
    // The number after the letter is also the count of values in one decade, and a test reads it
    // from here to check the list.
    const char* name;
    // Words separated by blanks. Each piece of a long list but the last ends in a space, because
    // adjacent literals are joined with nothing between them and two values would otherwise fuse
    // into one.
    const char* values;
};

const Published published[] = {
    {E_Series::E6, "E6", "1,0 1,5 2,2 3,3 4,7 6,8"},
    {E_Series::E12, "E12", "1,0 1,2 1,5 1,8 2,2 2,7 3,3 3,9 4,7 5,6 6,8 8,2"},
    {E_Series::E24, "E24",
     "1,0 1,1 1,2 1,3 1,5 1,6 1,8 2,0 2,2 2,4 2,7 3,0 "
     "3,3 3,6 3,9 4,3 4,7 5,1 5,6 6,2 6,8 7,5 8,2 9,1"},
    {E_Series::E48, "E48",
     "1,00 1,05 1,10 1,15 1,21 1,27 1,33 1,40 1,47 1,54 1,62 1,69 "
     "1,78 1,87 1,96 2,05 2,15 2,26 2,37 2,49 2,61 2,74 2,87 3,01 "
     "3,16 3,32 3,48 3,65 3,83 4,02 4,22 4,42 4,64 4,87 5,11 5,36 "
     "5,62 5,90 6,19 6,49 6,81 7,15 7,50 7,87 8,25 8,66 9,09 9,53"},
    {E_Series::E96, "E96",
     "1,00 1,02 1,05 1,07 1,10 1,13 1,15 1,18 1,21 1,24 1,27 1,30 "
     "1,33 1,37 1,40 1,43 1,47 1,50 1,54 1,58 1,62 1,65 1,69 1,74 "
     "1,78 1,82 1,87 1,91 1,96 2,00 2,05 2,10 2,15 2,21 2,26 2,32 "
     "2,37 2,43 2,49 2,55 2,61 2,67 2,74 2,80 2,87 2,94 3,01 3,09 "
     "3,16 3,24 3,32 3,40 3,48 3,57 3,65 3,74 3,83 3,92 4,02 4,12 "
     "4,22 4,32 4,42 4,53 4,64 4,75 4,87 4,99 5,11 5,23 5,36 5,49 "
     "5,62 5,76 5,90 6,04 6,19 6,34 6,49 6,65 6,81 6,98 7,15 7,32 "
     "7,50 7,68 7,87 8,06 8,25 8,45 8,66 8,87 9,09 9,31 9,53 9,76"},
    {E_Series::E192, "E192",
     "1,00 1,01 1,02 1,04 1,05 1,06 1,07 1,09 1,10 1,11 1,13 1,14 "
     "1,15 1,17 1,18 1,20 1,21 1,23 1,24 1,26 1,27 1,29 1,30 1,32 "
     "1,33 1,35 1,37 1,38 1,40 1,42 1,43 1,45 1,47 1,49 1,50 1,52 "
     "1,54 1,56 1,58 1,60 1,62 1,64 1,65 1,67 1,69 1,72 1,74 1,76 "
     "1,78 1,80 1,82 1,84 1,87 1,89 1,91 1,93 1,96 1,98 2,00 2,03 "
     "2,05 2,08 2,10 2,13 2,15 2,18 2,21 2,23 2,26 2,29 2,32 2,34 "
     "2,37 2,40 2,43 2,46 2,49 2,52 2,55 2,58 2,61 2,64 2,67 2,71 "
     "2,74 2,77 2,80 2,84 2,87 2,91 2,94 2,98 3,01 3,05 3,09 3,12 "
     "3,16 3,20 3,24 3,28 3,32 3,36 3,40 3,44 3,48 3,52 3,57 3,61 "
     "3,65 3,70 3,74 3,79 3,83 3,88 3,92 3,97 4,02 4,07 4,12 4,17 "
     "4,22 4,27 4,32 4,37 4,42 4,48 4,53 4,59 4,64 4,70 4,75 4,81 "
     "4,87 4,93 4,99 5,05 5,11 5,17 5,23 5,30 5,36 5,42 5,49 5,56 "
     "5,62 5,69 5,76 5,83 5,90 5,97 6,04 6,12 6,19 6,26 6,34 6,42 "
     "6,49 6,57 6,65 6,73 6,81 6,90 6,98 7,06 7,15 7,23 7,32 7,41 "
     "7,50 7,59 7,68 7,77 7,87 7,96 8,06 8,16 8,25 8,35 8,45 8,56 "
     "8,66 8,76 8,87 8,98 9,09 9,20 9,31 9,42 9,53 9,65 9,76 9,88"},
};

// Dropping the comma scales each word by its own number of decimals: "4,7" gives 47 and "4,75"
// gives 475. So the words of one list must have equally many decimals, or their numbers would not
// be comparable.
std::vector<int> read_list(const char* text) {
    std::vector<int> out;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        std::string digits;
        for (char c : word) {
            if (c != ',') {
                digits += c;
            }
        }
        out.push_back(std::stoi(digits));
    }
    return out;
}

// Copies the values into a vector so that they compare directly with a parsed list. The named
// local makes begin and end come from the same object.
std::vector<int> values_of(E_Series series) {
    const auto values = decade_of(series).values;
    return {values.begin(), values.end()};
}

TEST(E_Series, EachSeriesHoldsTheStandardsListInOrder) {
    for (const Published& list : published) {
        const Series_Decade decade = decade_of(list.series);
        EXPECT_EQ(decade.name, list.name);
        const std::vector<int> expected = read_list(list.values);
        EXPECT_EQ(values_of(list.series), expected) << list.name;
        // Guards the typed list as well as the table: "E96" without its first letter is 96, so a
        // value lost from both would still be noticed.
        EXPECT_EQ(expected.size(), std::stoul(list.name + 1)) << list.name;
    }
}

// A check built another way: the series are rounded powers of 10^(1/n), except the values
// the standard fixed by hand long before the rule.
TEST(E_Series, ValuesFollowTheGeometricRuleExceptTheKnownOnes) {
    // Looked up by value and shared by the series with the same number of figures, so E6 and E12
    // use the E24 list too. In whole numbers, 27 stands where 10 x 10^(10/24) = 26,1 rounds to 26,
    // and 920 where the rule gives 919.
    const std::vector<int> e24_exceptions{27, 30, 33, 36, 39, 43, 47, 82};
    const std::vector<int> e192_exceptions{920};
    for (const Published& list : published) {
        const Series_Decade decade = decade_of(list.series);
        const auto n = static_cast<int>(decade.values.size());
        // The first value of the decade in whole numbers: 10 for two figures, 100 for three.
        const double first = std::pow(10.0, decade.figures - 1);
        for (int i = 0; i < n; ++i) {
            const int value = decade.values[static_cast<std::size_t>(i)];
            // The index is made a double before the division; as integers, i / n would be 0 for
            // every i and each value would be compared with the first.
            const auto rule =
                static_cast<int>(std::lround(first * std::pow(10.0, static_cast<double>(i) / n)));
            const auto& exceptions = decade.figures == 2 ? e24_exceptions : e192_exceptions;
            const bool excepted =
                std::find(exceptions.begin(), exceptions.end(), value) != exceptions.end();
            // An exception must really depart from the rule, so a needless entry in the lists
            // fails, and by no more than two units, so a mistyped value does not hide behind its
            // exemption.
            if (excepted) {
                EXPECT_NE(value, rule) << list.name << " " << value;
                EXPECT_LE(std::abs(value - rule), 2) << list.name << " " << value;
            } else {
                EXPECT_EQ(value, rule) << list.name << " at " << i;
            }
        }
    }
}

// The pairs stay within the two-figure series and within the three-figure ones; E24 and E48 are
// not linked, since their values have different numbers of figures. Counting starts at index 0:
// 10, 12, 15, 18, 22 in E12 leaves 10, 15, 22 for E6.
TEST(E_Series, EachCoarserSeriesIsEveryOtherValueOfTheNextFinerOne) {
    const std::pair<E_Series, E_Series> pairs[] = {
        {E_Series::E6, E_Series::E12},
        {E_Series::E12, E_Series::E24},
        {E_Series::E48, E_Series::E96},
        {E_Series::E96, E_Series::E192},
    };
    for (const auto& [coarse, fine] : pairs) {
        const std::vector<int> fine_values = values_of(fine);
        std::vector<int> every_other;
        for (std::size_t i = 0; i < fine_values.size(); i += 2) {
            every_other.push_back(fine_values[i]);
        }
        EXPECT_EQ(values_of(coarse), every_other) << decade_of(coarse).name;
    }
}

// The two widths above 20 % still choose E6, and those below 1 % share E192. A width of 25 is 0,25
// %.
TEST(E_Series, TheToleranceChoosesTheSeries) {
    // Widths in hundredths of a percent, as the tolerance colours give them.
    const std::pair<int, E_Series> cases[] = {
        {8000, E_Series::E6}, {3000, E_Series::E6}, {2000, E_Series::E6}, {1000, E_Series::E12},
        {500, E_Series::E24}, {200, E_Series::E48}, {100, E_Series::E96}, {50, E_Series::E192},
        {25, E_Series::E192}, {10, E_Series::E192},
    };
    for (const auto& [width, series] : cases) {
        EXPECT_EQ(decade_of(series_for(width)).name, decade_of(series).name) << width;
    }
}

// Powers of ten from 1 to 10^14. The largest product formed from them is 988 x 10^14, well inside
// a 64-bit integer.
constexpr std::int64_t decades[] = {
    1,           10,           100,           1000,           10000,
    100000,      1000000,      10000000,      100000000,      1000000000,
    10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};

TEST(E_Series, EveryValueOfEverySeriesIsStandardInEveryDecade) {
    for (const Published& list : published) {
        const int figures = decade_of(list.series).figures;
        for (int v : read_list(list.values)) {
            for (std::int64_t decade : decades) {
                // Two-figure values get one more factor of ten, because fit_in places nothing
                // below 100: 47 starts at 470, while 475 can start as it is. The decade is 64 bits
                // wide, so the product is too.
                const std::int64_t value = v * (figures == 2 ? decade * 10 : decade);
                const auto fit = fit_in(list.series, value);
                // Has to be fatal, since the next line dereferences the result.
                ASSERT_TRUE(fit) << value;
                EXPECT_TRUE(fit->standard) << list.name << " " << value;
            }
        }
    }
}

// Between two neighbours of the list, a value is not standard and has them as neighbours;
// past the last one the next is the first of the next decade.
TEST(E_Series, ValuesBetweenNeighboursAreNotStandardAndNameThem) {
    for (const Published& list : published) {
        std::vector<int> values = read_list(list.values);
        const int decade_end = decade_of(list.series).figures == 2 ? 100 : 1000;
        // Adds the start of the next decade as a last neighbour, so the gap after the final value
        // is tested as well: 91 to 100 in E24, 988 to 1000 in E192.
        values.push_back(decade_end);
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            // Chosen so that both kinds of list start at 1000000, which leaves room for whole
            // numbers between any two neighbours.
            const std::int64_t scale = decade_end == 100 ? 100000 : 10000; // any decade
            const std::int64_t below = values[i] * scale, above = values[i + 1] * scale;
            // One above the lower neighbour, the middle and one below the upper: 1000001, 1050000
            // and 1099999 between 10 and 11 of E24. The outer two show that a value must match
            // exactly and is not rounded to a near one.
            for (std::int64_t value : {below + 1, (below + above) / 2, above - 1}) {
                const auto fit = fit_in(list.series, value);
                ASSERT_TRUE(fit) << value;
                EXPECT_FALSE(fit->standard) << list.name << " " << value;
                EXPECT_EQ(fit->below, below) << list.name << " " << value;
                EXPECT_EQ(fit->above, above) << list.name << " " << value;
            }
        }
    }
}

struct Edge_Case {
    E_Series series;
    std::int64_t value;
    bool standard;
    // Compared only for values that are placed but not standard. Standard rows repeat the value
    // here, and the row for 99 holds zeros that no check reads.
    std::int64_t below, above;
};

// Worked by hand at the edges of a decade.
const Edge_Case edges[] = {
    {E_Series::E24, 9900, false, 9100, 10000},  // 9,9 lies between 9,1 and the next 10
    {E_Series::E24, 10000, true, 10000, 10000}, // the decade's end is the next one's start
    {E_Series::E24, 1000, true, 1000, 1000},
    {E_Series::E24, 999, false, 910, 1000},
    {E_Series::E24, 101, false, 100, 110},
    {E_Series::E24, 100, true, 100, 100},
    {E_Series::E6, 6900, false, 6800, 10000},
    {E_Series::E6, 999000, false, 680000, 1000000},
    {E_Series::E12, 8300, false, 8200, 10000},
    {E_Series::E192, 989, false, 988, 1000},
    {E_Series::E192, 9990, false, 9880, 10000},
    {E_Series::E192, 919, false, 909, 920}, // 920, not the rule's 919
    {E_Series::E192, 920, true, 920, 920},
    {E_Series::E96, 999, false, 976, 1000},
    {E_Series::E96, 470, false, 464, 475},
    {E_Series::E48, 100, true, 100, 100},
    {E_Series::E48, 99, false, 0, 0}, // below three figures: not placed
    // Large values: the decode's largest nominal, 999 G, in millionths.
    {E_Series::E24, 999000000000000000, false, 910000000000000000, 1000000000000000000},
    {E_Series::E192, 999000000000000000, false, 988000000000000000, 1000000000000000000},
};

TEST(E_Series, DecadeEdgesWorkedByHand) {
    for (const Edge_Case& c : edges) {
        const auto fit = fit_in(c.series, c.value);
        const std::string what =
            std::string(decade_of(c.series).name) + " " + std::to_string(c.value);
        // Values under three figures must give no result at all, which is different from a result
        // that says the value is not standard. The loop goes on before anything is dereferenced.
        if (c.value < 100) {
            EXPECT_FALSE(fit) << what;
            continue;
        }
        ASSERT_TRUE(fit) << what;
        EXPECT_EQ(fit->standard, c.standard) << what;
        if (!c.standard) {
            EXPECT_EQ(fit->below, c.below) << what;
            EXPECT_EQ(fit->above, c.above) << what;
        }
    }
    EXPECT_FALSE(fit_in(E_Series::E24, 0)) << "zero is in no series";
    // Here the next decade would start at 10^19, beyond the signed 64-bit limit of about 9,22 x
    // 10^18. The table's 999000000000000000 lies just below this value and is still placed, with
    // 10^18 as its upper neighbour.
    EXPECT_FALSE(fit_in(E_Series::E24, 1000000000000000000)) << "the next decade would overflow";
}

} // namespace
