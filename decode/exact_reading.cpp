// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "exact_reading.h"

#include "band_layout.h"
#include "power_of_ten.h"

namespace {

constexpr std::int64_t hundred_percent = 10000; // in hundredths of a percent

// Black's voltage text, "-", stands for no voltage.
constexpr Colour_Index no_voltage = 0;

} // namespace

std::optional<Exact_Reading> exact_reading(const Reading& reading) {
    const Band_Layout& layout = layout_for(reading);
    std::int64_t digits = 0;
    for (int band = 1; band <= layout.digit_bands; ++band) {
        const auto* digit = entry(Digit_Tab, reading.band(band));
        if (!digit) {
            return std::nullopt;
        }
        digits = digits * 10 + *digit;
    }
    const int* exponent = entry(Mult_Exponent, reading.band(layout.mult_band));
    const Tol_Row* tolerance = tolerance_row(reading);
    if (!exponent || !tolerance) {
        return std::nullopt;
    }
    // Multiplier exponents run from -2 to 9, so the power of ten runs from 4 to 15: it is never
    // negative, and 999 × 10^15 still fits 64 bits.
    Exact_Reading out{digits * ten_to(*exponent - value_exponent), tolerance->tolerances(),
                      layout.fixed_volt};
    if (layout.volt_band != 0) {
        const Colour_Index band = reading.band(layout.volt_band);
        const auto* voltage = entry(Volt_Tab, band);
        if (!voltage) {
            return std::nullopt;
        }
        if (band != no_voltage) {
            out.voltage = *voltage;
        }
    }
    return out;
}

Value_Range range_of(std::int64_t nominal, Tolerance tolerance) {
    // Every nominal is a whole multiple of 10^4 millionths, so the division is exact.
    const std::int64_t one_hundredth_percent = nominal / hundred_percent;
    // Dividing before multiplying keeps large nominals inside 64 bits. For 4700 Ом at ±5 %,
    // 4700000000 / 10000 = 470000, and times 9500 and 10500 that is 4465 and 4935 Ом in
    // millionths.
    return {one_hundredth_percent * (hundred_percent - tolerance.minus),
            one_hundredth_percent * (hundred_percent + tolerance.plus)};
}

Shown_Unit shown_unit(Elem_Kind kind, std::int64_t nominal) {
    const Unit_Scale units = units_for(kind);
    const std::int64_t base = ten_to(-value_exponent);
    const auto middle_from = static_cast<std::int64_t>(units.middle_from) * base;
    const auto upper_from = static_cast<std::int64_t>(units.upper_from) * base;
    // 4700 Ом is 4.7 × 10^9 millionths, between the limits 10^9 and 10^12, so it gets range 1: кОм
    // with exponent 3.
    const std::size_t range = nominal < middle_from ? 0 : nominal < upper_from ? 1 : 2;
    return {units.suffixes[range], unit_range_exponents[range]};
}
