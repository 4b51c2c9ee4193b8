// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "reading_texts.h"

#include "e_series.h"
#include "exact_reading.h"
#include "number_text.h"

namespace {

// Several readings of one tolerance colour go on lines of their own.
constexpr std::string_view between_readings = "\n";

// The exponent is -2 because tolerances are kept in hundredths of a percent: 500 is written as 5
// and 25 as 0,25.
std::string percent(int hundredths, std::string_view sep) {
    return number_text::format_exact(hundredths, -2, sep) + " %";
}

// The value counts steps of ten to the value_exponent, so taking away the unit's exponent leaves
// the power that turns it into a number of units. The suffix is left to the caller, so that a pair
// of numbers can name its unit once.
std::string in_unit(std::int64_t value, const Shown_Unit& unit, std::string_view sep) {
    return number_text::format_exact(value, value_exponent - unit.exponent, sep);
}

// The value as the full-value box shows it: "4,7 кОм".
std::string value_text(const Exact_Reading& reading, const Shown_Unit& unit, std::string_view sep) {
    std::string out = in_unit(reading.nominal, unit, sep);
    out += unit.suffix;
    return out;
}

std::string range_text(const Exact_Reading& reading, Tolerance tolerance, const Shown_Unit& unit,
                       std::string_view sep) {
    // Both ends are written in the unit chosen for the nominal, even where an end alone might suit
    // another one, so the single suffix holds for both.
    const Value_Range range = range_of(reading.nominal, tolerance);
    return "от " + in_unit(range.low, unit, sep) + " до " + in_unit(range.high, unit, sep) +
           std::string(unit.suffix);
}

std::string series_text(const Exact_Reading& reading, Tolerance tolerance, const Shown_Unit& unit,
                        std::string_view sep) {
    const E_Series series = series_for(tolerance.width());
    std::string out = "Ряд " + std::string(decade_of(series).name) + ": ";
    const std::optional<Series_Fit> fit = fit_in(series, reading.nominal);
    if (!fit) {
        return out + "нет";
    }
    if (fit->standard) {
        return out + "стандартное значение";
    }
    return out + "нет; ближайшие " + in_unit(fit->below, unit, sep) + " и " +
           in_unit(fit->above, unit, sep) + std::string(unit.suffix);
}

using Text_Of = std::string (*)(const Exact_Reading&, Tolerance, const Shown_Unit&,
                                std::string_view);

// One text per tolerance reading; with two, each names its tolerance.
std::string per_reading(const Reading& state, std::string_view sep, Text_Of text_of,
                        std::string_view without) {
    const std::optional<Exact_Reading> reading = exact_reading(state);
    if (!reading) {
        return {};
    }
    // A known value without a tolerance still gets a text, the caller's own; only an unknown value
    // gives an empty one.
    if (reading->tolerances.empty()) {
        return std::string(without);
    }
    const Shown_Unit unit = shown_unit(state.kind, reading->nominal);
    if (reading->tolerances.size() == 1) {
        return text_of(*reading, reading->tolerances.front(), unit, sep);
    }
    std::string out;
    for (const Tolerance& tolerance : reading->tolerances) {
        if (!out.empty()) {
            out += between_readings;
        }
        out += text_of(*reading, tolerance, unit, sep) + " при " + tolerance_text(tolerance, sep);
    }
    return out;
}

} // namespace

std::string range_hint(const Reading& reading, std::string_view decimal_separator) {
    return per_reading(reading, decimal_separator, range_text, "Допуск не указан");
}

std::string series_hint(const Reading& reading, std::string_view decimal_separator) {
    return per_reading(reading, decimal_separator, series_text,
                       "Ряд не определён: допуск не указан");
}

std::string reading_line(const Reading& reading, std::string_view decimal_separator) {
    const std::optional<Exact_Reading> exact = exact_reading(reading);
    if (!exact) {
        return {};
    }
    std::string line =
        value_text(*exact, shown_unit(reading.kind, exact->nominal), decimal_separator);
    // The first tolerance follows the value after a space and each later one after "или", as in "±
    // 5 % или ± 10 %"; with no tolerance the joint is not used at all.
    std::string_view joint = " ";
    for (const Tolerance& tolerance : exact->tolerances) {
        line += joint;
        line += tolerance_text(tolerance, decimal_separator);
        joint = " или ";
    }
    if (exact->voltage) {
        line += ", ";
        line += *exact->voltage;
    }
    return line;
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal added to a
// temporary string in optimised builds.
std::string tolerance_text(Tolerance tolerance, std::string_view sep) {
    std::string out;
    if (tolerance.minus == tolerance.plus) {
        out += "± ";
        out += percent(tolerance.plus, sep);
        return out;
    }
    out += "+";
    out += percent(tolerance.plus, sep);
    out += " −";
    out += percent(tolerance.minus, sep);
    return out;
}
