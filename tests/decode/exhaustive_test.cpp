// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Every state the window can reach, decoded and compared with a reference that counts in
// exact hundredths of the unit: integers only, its own decimal writer, no number_text.

#include "band_reference.h"
#include "colour_code.h"
#include "decode_bands.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using Sel = std::array<std::int16_t, 5>;

using reference::Band_Layout;
using reference::band_layouts;

// The three suffixes start with their own space, so they can be appended straight to the number.
// The two limits are inclusive: a value equal to middle_from already takes the middle unit.
struct Reference_Units {
    std::string_view nominal;
    std::string_view lower, middle, upper;
    std::int64_t middle_from, upper_from; // in the unit of the nominal
};

// Capacitance changes units at other points than the rest. 10000 pF is the first value in
// nanofarads and 100000 pF the first in microfarads, so 100000 pF reads 0,1 мкФ and not 100 нФ.
Reference_Units units(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        return {"Ом", " Ом", " кОм", " МОм", 1000, 1000000};
    case Elem_Kind::capacitance:
        return {"пФ", " пФ", " нФ", " мкФ", 10000, 100000};
    case Elem_Kind::inductance:
        return {"мкГн", " мкГн", " мГн", " Гн", 1000, 1000000};
    }
    return {};
}

// The multiplier of a colour in hundredths: black 1 is 100, silver 0.01 is 1.
std::int64_t multiplier_hundredths(int colour) {
    if (colour == gold) {
        return 10;
    }
    if (colour == silver) {
        return 1;
    }
    // Ten to the power of the colour, in hundredths. White (9) gives 10^11, which needs the 64-bit
    // type.
    std::int64_t m = 100;
    for (int i = 0; i < colour; ++i) {
        m *= 10;
    }
    return m;
}

// value / 10^places in plain decimal: trailing fraction zeros and a bare separator dropped.
std::string fixed_point(std::int64_t value, int places, std::string_view sep) {
    std::string digits = std::to_string(value);
    // Pads with zeros until one digit is left for the whole part. Value 1 with 2 places becomes
    // "001", which splits into "0" and "01". The value must not be negative, because a minus sign
    // would be counted as a digit.
    if (digits.size() <= static_cast<std::size_t>(places)) {
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    std::string fraction = digits.substr(whole.size());
    // Zeros are taken from the fraction alone, so 100000 with 2 places keeps the zeros of "1000".
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? whole : whole + std::string(sep) + fraction;
}

// The texts that depend on the digit and multiplier bands: nominal, multiplier, full value.
struct Reference_Value {
    std::string result;
    std::string result2;
    std::string r_full;
};

// Walks the role letters band by band: 'D' adds a digit and 'M' sets the multiplier. Other roles
// are passed over, as they do not change these texts.
Reference_Value reference_value(const Band_Layout& layout, const Sel& sel, std::string_view sep) {
    Reference_Value out;
    std::int64_t nominal = 0;
    bool nominal_known = true;
    std::int64_t multiplier = 0;
    for (std::size_t band = 0; band < layout.roles.size(); ++band) {
        const int colour = sel[band];
        if (layout.roles[band] == 'D') {
            // Gold and silver are no digits. They put '?' in the nominal, but the walk goes on, so
            // the remaining digits and the multiplier still get their texts.
            if (colour <= 9) {
                out.result += static_cast<char>('0' + colour);
                nominal = nominal * 10 + colour;
            } else {
                out.result += '?';
                nominal_known = false;
            }
        } else if (layout.roles[band] == 'M') {
            multiplier = multiplier_hundredths(colour);
            out.result2 = fixed_point(multiplier, 2, sep);
        }
    }
    if (!nominal_known) {
        out.r_full.assign(1, '?');
        return out;
    }
    const Reference_Units u = units(layout.kind);
    // The largest case, 999 * 10^11, is far inside 64 bits. The limits below are multiplied by 100
    // to compare in hundredths too.
    const std::int64_t full = nominal * multiplier; // hundredths of the unit
    if (full < u.middle_from * 100) {
        out.r_full = fixed_point(full, 2, sep) + std::string(u.lower);
    } else if (full < u.upper_from * 100) {
        // Two places for the hundredths and three for the thousandfold unit. 47 with red is 47 *
        // 10000 = 470000, and five places give 4,7 кОм.
        out.r_full = fixed_point(full, 2 + 3, sep) + std::string(u.middle);
    } else {
        out.r_full = fixed_point(full, 2 + 6, sep) + std::string(u.upper);
    }
    return out;
}

std::string_view reference_tolerance(const Band_Layout& layout, const Sel& sel) {
    const auto band = layout.roles.find('T');
    return band == std::string_view::npos ? layout.fixed_tolerance
                                          : Tol_Tab[static_cast<std::size_t>(sel[band])].text;
}

std::optional<std::string_view> reference_voltage(const Band_Layout& layout, const Sel& sel) {
    const auto band = layout.roles.find('V');
    return band == std::string_view::npos ? layout.fixed_voltage
                                          : Volt_Tab[static_cast<std::size_t>(sel[band])];
}

// Result4 is compared as an optional, so an unset box matches only an unset reference.
bool matches(const Decoded& got, const Band_Layout& layout, const Reference_Value& value,
             const Sel& sel) {
    return got.Result == value.result && got.Result2 == value.result2 &&
           got.R_Full == value.r_full && got.Ed_Izm == units(layout.kind).nominal &&
           got.Result3 == reference_tolerance(layout, sel) &&
           got.Result4 == reference_voltage(layout, sel);
}

std::string describe(const Band_Layout& layout, const Sel& sel, const Decoded& got,
                     const Reference_Value& value) {
    std::ostringstream os;
    os << "kind " << static_cast<int>(layout.kind) << ", " << layout.bands << " bands, colours "
       << sel[0] << ' ' << sel[1] << ' ' << sel[2] << ' ' << sel[3] << ' ' << sel[4] << '\n';
    // Prints only the boxes that differ, so a failure shows just the texts in dispute.
    const auto line = [&](std::string_view name, std::string_view g, std::string_view w) {
        if (g != w) {
            os << "  " << name << ": got \"" << g << "\", want \"" << w << "\"\n";
        }
    };
    line("Result", got.Result, value.result);
    line("Result2", got.Result2, value.result2);
    line("Result3", got.Result3, reference_tolerance(layout, sel));
    line("Result4", got.Result4.value_or("<not written>"),
         reference_voltage(layout, sel).value_or("<not written>"));
    line("Ed_Izm", got.Ed_Izm, units(layout.kind).nominal);
    line("R_Full", got.R_Full, value.r_full);
    return os.str();
}

// The writer is checked by itself first, since every full value and multiplier of the reference
// goes through it. The last case is the largest full value, 999 * 10^11 hundredths, in millions of
// the unit.
TEST(ReferenceDecoder, WritesExactDecimals) {
    EXPECT_EQ(fixed_point(0, 2, ","), "0");
    EXPECT_EQ(fixed_point(1, 2, ","), "0,01");
    EXPECT_EQ(fixed_point(470, 2, ","), "4,7");
    EXPECT_EQ(fixed_point(100000, 2, ","), "1000");
    EXPECT_EQ(fixed_point(10000000, 8, ","), "0,1");
    EXPECT_EQ(fixed_point(99900000000000, 8, ","), "999000");
}

// Calls visit with every selection a layout can receive, the last band changing fastest.
// Bands 1 and 2 offer the ten digit colours, bands 3 to 5 all twelve. A band without a role
// stays at one colour: other tests show that it changes nothing.
template <typename Visit> void for_each_selection(const Band_Layout& layout, Visit visit) {
    std::array<int, 5> choices{};
    for (std::size_t band = 0; band < 5; ++band) {
        // One choice means the band overflows on every step and passes the carry on, so it stays
        // at 0.
        choices[band] = layout.roles[band] == '-' ? 1 : band < 2 ? 10 : colour_count;
    }
    Sel sel{};
    for (;;) {
        visit(sel);
        std::size_t band = 5;
        // Counts like an odometer: a band that reaches its number of choices goes back to 0 and
        // carries to the band before it. With four bands, {0,0,0,11,0} is followed by {0,0,1,0,0}.
        // A carry out of band 1 means every selection was visited.
        while (band > 0 && ++sel[band - 1] == choices[band - 1]) {
            sel[band - 1] = 0;
            --band;
        }
        if (band == 0) {
            return;
        }
    }
}

// The bands the value texts depend on; the others are zeroed.
Sel value_bands(const Band_Layout& layout, Sel sel) {
    for (std::size_t band = 0; band < 5; ++band) {
        if (layout.roles[band] != 'D' && layout.roles[band] != 'M') {
            sel[band] = 0;
        }
    }
    return sel;
}

TEST(DecodeBands, AgreesWithExactArithmeticOnEveryReachableState) {
    int checked = 0;
    int mismatches = 0;
    for (const auto& layout : band_layouts) {
        // The reference value is kept while the value bands stay the same. Tolerance and voltage
        // change fastest, so 144 selections in a row share one value for a five-band capacitor.
        // The key starts empty for each layout, because equal bands can mean another value there.
        std::optional<Sel> value_key;
        Reference_Value value;
        for_each_selection(layout, [&](const Sel& sel) {
            // The walk itself cannot be stopped, so after 20 mismatches the remaining visits
            // return at once.
            if (mismatches >= 20) {
                return;
            }
            if (const Sel key = value_bands(layout, sel); key != value_key) {
                value_key = key;
                value = reference_value(layout, sel, ",");
            }
            const Decoded got = Decode_Bands({layout.kind, layout.bands, sel}, ",");
            ++checked;
            if (!matches(got, layout, value, sel)) {
                ADD_FAILURE() << describe(layout, sel, got, value);
                ++mismatches;
            }
        });
    }
    // Ends the test here when the visits were cut short, as the count below would then fail as
    // well.
    ASSERT_LT(mismatches, 20) << "stopped after 20 mismatches";
    // 3 bands: 10*10*12, 4 bands: *12, five-band resistor and capacitor: *12*12.
    EXPECT_EQ(checked, 3 * 1200 + 3 * 14400 + 2 * 172800);
}

} // namespace
