#include "decode_bands.h"

#include "number_text.h"

#include <span>

namespace {

// What each band does in one combination of kind and count. Band numbers are 1-based;
// 0 means the role is not taken by a band.
struct Band_Layout {
    int digit_bands;                            // bands 1..digit_bands are digits
    int mult_band;                              // band read through Mult_Tab
    int tol_band;                               // band read through Tol_Tab, or 0
    std::string_view fixed_tol;                 // tolerance when tol_band is 0
    int volt_band;                              // band read through Volt_Tab, or 0
    std::optional<std::string_view> fixed_volt; // voltage when volt_band is 0; nullopt: none
};

constexpr Band_Layout resistance_3{2, 3, 0, "+-20%", 0, std::nullopt};
constexpr Band_Layout resistance_4{2, 3, 4, "", 0, std::nullopt};
constexpr Band_Layout resistance_5{3, 4, 5, "", 0, std::nullopt};
constexpr Band_Layout inductance_3{2, 3, 0, "20% (M)", 0, std::nullopt};
constexpr Band_Layout inductance_4{2, 3, 4, "", 0, std::nullopt};
constexpr Band_Layout capacitance_3{2, 3, 0, "+-20%", 0, "500v"};
constexpr Band_Layout capacitance_4{2, 3, 4, "", 0, "50v"};
constexpr Band_Layout capacitance_5{2, 3, 4, "", 5, std::nullopt};

const Band_Layout& layout_for(Elem_Kind kind, int count) {
    switch (kind) {
    case Elem_Kind::resistance:
        return count == 3 ? resistance_3 : count == 4 ? resistance_4 : resistance_5;
    case Elem_Kind::inductance:
        return count == 3 ? inductance_3 : inductance_4;
    case Elem_Kind::capacitance:
        break;
    }
    return count == 3 ? capacitance_3 : count == 4 ? capacitance_4 : capacitance_5;
}

struct Unit_Scale {
    std::string_view nominal_unit;
    std::array<std::string_view, 3> suffixes; // lower, middle, upper range
    double middle_from;
    double upper_from;
};

Unit_Scale units_for(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        // Capital М: megaohm. A small м would read as milliohm.
        return {"Ом", {" Ом", " кОм", " МОм"}, 1000, 1000000};
    case Elem_Kind::inductance:
        return {"мкГн", {" мкГн", " мГн", " Гн"}, 1000, 1000000};
    case Elem_Kind::capacitance:
        break;
    }
    // From 100000 pF on, values are shown in microfarads.
    return {"пФ", {" пФ", " нФ", " мкФ"}, 10000, 100000};
}

constexpr std::string_view unknown = "?";

template <typename T> const T* entry(std::span<const T> table, std::int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return nullptr;
    }
    return &table[static_cast<std::size_t>(index)];
}

std::string full_value(const std::string& nominal, const std::string& multiplier,
                       const Unit_Scale& units, std::string_view sep) {
    // The full value is computed from the shown texts, read back as numbers.
    const auto n = number_text::parse(nominal, sep);
    const auto m = number_text::parse(multiplier, sep);
    if (!n || !m) {
        return std::string(unknown);
    }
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

Decoded Decode_Bands(Elem_Kind kind, int Band_Count, const std::array<std::int16_t, 5>& Band_Sel,
                     std::string_view decimal_separator) {
    const Band_Layout& layout = layout_for(kind, Band_Count);
    const Unit_Scale units = units_for(kind);
    const auto sel = [&](int band) { return Band_Sel[static_cast<std::size_t>(band - 1)]; };

    Decoded out;
    for (int band = 1; band <= layout.digit_bands; ++band) {
        const auto* digit = entry<std::int16_t>(Digit_Tab, sel(band));
        out.Result += digit ? static_cast<char>('0' + *digit) : unknown.front();
    }

    const auto* mult = entry<double>(Mult_Tab, sel(layout.mult_band));
    out.Result2 = mult ? number_text::format(*mult, decimal_separator) : std::string(unknown);

    if (layout.tol_band == 0) {
        out.Result3 = layout.fixed_tol;
    } else {
        const auto* tol = entry<std::string_view>(Tol_Tab, sel(layout.tol_band));
        out.Result3 = tol ? *tol : unknown;
    }

    if (layout.volt_band != 0) {
        const auto* volt = entry<std::string_view>(Volt_Tab, sel(layout.volt_band));
        out.Result4 = std::string(volt ? *volt : unknown);
    } else if (layout.fixed_volt) {
        out.Result4 = std::string(*layout.fixed_volt);
    }

    out.Ed_Izm = units.nominal_unit;
    out.R_Full = full_value(out.Result, out.Result2, units, decimal_separator);
    return out;
}
