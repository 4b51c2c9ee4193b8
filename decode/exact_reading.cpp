#include "exact_reading.h"

#include "band_layout.h"
#include "power_of_ten.h"

namespace {

constexpr std::int64_t hundred_percent = 10000; // in hundredths of a percent

bool in_table(std::int16_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

std::vector<Tolerance> readings_of(const Tolerance_Entry& entry) {
    return {entry.readings.begin(), entry.readings.begin() + entry.count};
}

} // namespace

std::optional<Exact_Reading> exact_reading(Elem_Kind kind, int Band_Count,
                                           const std::array<std::int16_t, 5>& Band_Sel) {
    const Band_Layout& layout = layout_for(kind, Band_Count);
    const auto sel = [&](int band) { return Band_Sel[static_cast<std::size_t>(band - 1)]; };
    std::int64_t digits = 0;
    for (int band = 1; band <= layout.digit_bands; ++band) {
        if (!in_table(sel(band), Digit_Tab.size())) {
            return std::nullopt;
        }
        digits = digits * 10 + Digit_Tab[static_cast<std::size_t>(sel(band))];
    }
    const std::int16_t mult = sel(layout.mult_band);
    if (!in_table(mult, Mult_Exponent.size())) {
        return std::nullopt;
    }
    Exact_Reading out;
    out.nominal = digits * ten_to(Mult_Exponent[static_cast<std::size_t>(mult)] - value_exponent);
    if (layout.tol_band == 0) {
        out.tolerances = {fixed_tolerance};
    } else if (const std::int16_t tol = sel(layout.tol_band); in_table(tol, Tol_Values.size())) {
        out.tolerances = readings_of(Tol_Values[static_cast<std::size_t>(tol)]);
    }
    return out;
}

std::optional<std::vector<Tolerance>> tolerances_of_text(std::string_view text) {
    for (const Band_Layout* layout :
         {&layout_for(Elem_Kind::resistance, 3), &layout_for(Elem_Kind::inductance, 3)}) {
        if (text == layout->fixed_tol) {
            return std::vector<Tolerance>{fixed_tolerance};
        }
    }
    for (std::size_t i = 0; i < Tol_Tab.size(); ++i) {
        if (text == Tol_Tab[i]) {
            return readings_of(Tol_Values[i]);
        }
    }
    return std::nullopt;
}

Value_Range range_of(std::int64_t nominal, Tolerance tolerance) {
    // Every nominal is a whole multiple of 10^4 millionths, so the division is exact.
    const std::int64_t one_hundredth_percent = nominal / hundred_percent;
    return {one_hundredth_percent * (hundred_percent - tolerance.minus),
            one_hundredth_percent * (hundred_percent + tolerance.plus)};
}

Shown_Unit shown_unit(Elem_Kind kind, std::int64_t nominal) {
    const Unit_Scale units = units_for(kind);
    const std::int64_t base = ten_to(-value_exponent);
    const auto middle_from = static_cast<std::int64_t>(units.middle_from) * base;
    const auto upper_from = static_cast<std::int64_t>(units.upper_from) * base;
    const std::size_t range = nominal < middle_from ? 0 : nominal < upper_from ? 1 : 2;
    return {units.suffixes[range], unit_range_exponents[range]};
}
