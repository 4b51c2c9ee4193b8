#pragma once
// Which band plays which part in each combination of element kind and band count, and the
// units the full value is shown in. Shared by the decoder and the exact reading.

#include "decode_bands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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

// Five-band inductance does not exist and is laid out as four bands.
const Band_Layout& layout_for(Elem_Kind kind, int Band_Count);

struct Unit_Scale {
    std::string_view nominal_unit;
    std::array<std::string_view, 3> suffixes; // lower, middle, upper range
    double middle_from;
    double upper_from;
};

Unit_Scale units_for(Elem_Kind kind);

// The middle range is shown in thousands, the upper one in millions.
inline constexpr std::array<int, 3> unit_range_exponents{0, 3, 6};
