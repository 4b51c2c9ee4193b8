// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "e_series.h"

#include "power_of_ten.h"

#include <algorithm>

namespace {

struct Series_Step {
    int from_width; // hundredths of a percent
    E_Series series;
};

// Each series' step between neighbours is about twice the tolerance it is made for; a
// tolerance wider than ±20 % still goes with E6, the coarsest of them.
constexpr Series_Step series_by_tolerance[] = {
    {2000, E_Series::E6}, {1000, E_Series::E12}, {500, E_Series::E24},
    {200, E_Series::E48}, {100, E_Series::E96},  {0, E_Series::E192},
};

constexpr std::int64_t largest_value = ten_to(18) - 1;

} // namespace

Series_Decade decade_of(E_Series series) {
    switch (series) {
    case E_Series::E6:
        return {"E6", E6_values, 2};
    case E_Series::E12:
        return {"E12", E12_values, 2};
    case E_Series::E24:
        return {"E24", E24_values, 2};
    case E_Series::E48:
        return {"E48", E48_values, 3};
    case E_Series::E96:
        return {"E96", E96_values, 3};
    case E_Series::E192:
        break;
    }
    return {"E192", E192_values, 3};
}

E_Series series_for(int width) {
    for (const Series_Step& step : series_by_tolerance) {
        if (width >= step.from_width) {
            return step.series;
        }
    }
    return E_Series::E192;
}

std::optional<Series_Fit> fit_in(E_Series series, std::int64_t value) {
    if (value < 100 || value > largest_value) {
        return std::nullopt;
    }
    const Series_Decade decade = decade_of(series);
    const std::int64_t decade_end = ten_to(decade.figures); // 100 or 1000
    // The value's decade: value / scale lies in [decade_end / 10, decade_end).
    std::int64_t scale = 1;
    while (value / scale >= decade_end) {
        scale *= 10;
    }
    const auto first_above = std::find_if(decade.values.begin(), decade.values.end(),
                                          [&](int v) { return v * scale > value; });
    // The first value of a decade is always 10 or 100, at most the value itself.
    const std::int64_t at_or_below = *(first_above - 1) * scale;
    const std::int64_t above =
        first_above == decade.values.end() ? decade_end * scale : *first_above * scale;
    if (at_or_below == value) {
        return Series_Fit{true, value, value};
    }
    return Series_Fit{false, at_or_below, above};
}
