// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Which band plays which part in each combination of element kind and band count, and the
// units the full value is shown in. Shared by the decoder and the exact reading.

#include "colour_code.h"
#include "reading.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// What each band does in one combination of kind and count. Band numbers are 1-based;
// 0 means the role is not taken by a band.
struct Band_Layout {
    int digit_bands;                            // bands 1..digit_bands are digits
    int mult_band;                              // band read through Mult_Tab
    int tol_band;                               // band read through Tol_Tab, or 0
    const Tol_Row* fixed_tol;                   // tolerance when tol_band is 0
    int volt_band;                              // band read through Volt_Tab, or 0
    std::optional<std::string_view> fixed_volt; // voltage when volt_band is 0; nullopt: none
};

struct Unit_Scale {
    std::string_view nominal_unit;
    std::array<std::string_view, 3> suffixes; // lower, middle, upper range
    double middle_from;
    double upper_from;
};

// Inline: the decoder asks for them on every call.
namespace band_layouts {

// Three bands carry no tolerance band: ±20 % for every kind, in the words of each kind.
inline constexpr Tol_Row plus_minus_20{"+-20%", 1, {{{2000, 2000}}}};
inline constexpr Tol_Row twenty_percent_m{"20% (M)", 1, {{{2000, 2000}}}};

inline constexpr Band_Layout resistance_3{2, 3, 0, &plus_minus_20, 0, std::nullopt};
inline constexpr Band_Layout resistance_4{2, 3, 4, nullptr, 0, std::nullopt};
inline constexpr Band_Layout resistance_5{3, 4, 5, nullptr, 0, std::nullopt};
inline constexpr Band_Layout inductance_3{2, 3, 0, &twenty_percent_m, 0, std::nullopt};
inline constexpr Band_Layout inductance_4{2, 3, 4, nullptr, 0, std::nullopt};
inline constexpr Band_Layout capacitance_3{2, 3, 0, &plus_minus_20, 0, "500v"};
inline constexpr Band_Layout capacitance_4{2, 3, 4, nullptr, 0, "50v"};
inline constexpr Band_Layout capacitance_5{2, 3, 4, nullptr, 5, std::nullopt};

} // namespace band_layouts

// Five-band inductance is laid out as four bands (shown_band_count).
inline const Band_Layout& layout_for(Elem_Kind kind, int Band_Count) {
    using namespace band_layouts;
    const int count = shown_band_count(kind, Band_Count);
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

inline const Band_Layout& layout_for(const Reading& reading) {
    return layout_for(reading.kind, reading.Band_Count);
}

// The entry of a colour table at a selection; nullptr for a selection outside the table.
template <typename T, std::size_t N>
constexpr const T* entry(const std::array<T, N>& table, Colour_Index index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? &table[static_cast<std::size_t>(index)]
               : nullptr;
}

// The tolerance a reading shows: its tolerance band's row of Tol_Tab, or the fixed one of
// its layout; nullptr for a selection outside Tol_Tab.
inline const Tol_Row* tolerance_row(const Reading& reading) {
    const Band_Layout& layout = layout_for(reading);
    return layout.tol_band == 0 ? layout.fixed_tol : entry(Tol_Tab, reading.band(layout.tol_band));
}

inline Unit_Scale units_for(Elem_Kind kind) {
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

// The middle range is shown in thousands, the upper one in millions.
inline constexpr std::array<int, 3> unit_range_exponents{0, 3, 6};
