// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "decode_bands.h"

#include "band_layout.h"
#include "number_text.h"

namespace {

constexpr std::string_view unknown = "?";

std::string full_value(const std::string& nominal, const std::string& multiplier,
                       const Unit_Scale& units, std::string_view sep) {
    // The full value is computed from the shown texts, read back as numbers.
    const auto n = number_text::parse(nominal, sep);
    const auto m = number_text::parse(multiplier, sep);
    if (!n || !m) {
        return std::string(unknown);
    }
    // Formatting and reading back rounds the product to 15 digits, so the unit is chosen from the
    // rounded number: "47" and "100" give 4700, which is past 1000 and is shown as 4.7 кОм.
    const std::string product = number_text::format(*m * *n, sep);
    const double x = number_text::parse(product, sep).value_or(0);
    if (x < units.middle_from) {
        return product + std::string(units.suffixes[0]);
    }
    if (x < units.upper_from) {
        return number_text::format(x / 1000, sep) + std::string(units.suffixes[1]);
    }
    return number_text::format(x / 1000000, sep) + std::string(units.suffixes[2]);
}

} // namespace

Decoded Decode_Bands(const Reading& reading, std::string_view decimal_separator) {
    const Band_Layout& layout = layout_for(reading);
    const Unit_Scale units = units_for(reading.kind);

    Decoded out;
    for (int band = 1; band <= layout.digit_bands; ++band) {
        const auto* digit = entry(Digit_Tab, reading.band(band));
        out.Result += digit ? static_cast<char>('0' + *digit) : unknown.front();
    }

    const auto* mult = entry(Mult_Tab, reading.band(layout.mult_band));
    out.Result2 = mult ? number_text::format(*mult, decimal_separator) : std::string(unknown);

    const Tol_Row* tol = tolerance_row(reading);
    out.Result3 = tol ? tol->text : unknown;

    // Result4 stays nullopt when the layout has neither a voltage band nor a fixed voltage, as for
    // resistance and inductance.
    if (layout.volt_band != 0) {
        const auto* volt = entry(Volt_Tab, reading.band(layout.volt_band));
        out.Result4 = std::string(volt ? *volt : unknown);
    } else if (layout.fixed_volt) {
        out.Result4 = std::string(*layout.fixed_volt);
    }

    out.Ed_Izm = units.nominal_unit;
    out.R_Full = full_value(out.Result, out.Result2, units, decimal_separator);
    return out;
}
