// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "parse_reading.h"

#include "band_layout.h"
#include "exact_reading.h"
#include "number_text.h"
#include "power_of_ten.h"
#include "reading_texts.h"
#include "utf8_text.h"
#include "written_reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using written::Code_Kind;
using written::Decimal;
using written::Unit;

// ---- The texts of the reasons ----------------------------------------------------------

std::string tolerances_text(const std::vector<Tolerance>& tolerances, std::string_view sep) {
    std::string out;
    for (const Tolerance& t : tolerances) {
        if (!out.empty()) {
            out += " или ";
        }
        out += tolerance_text(t, sep);
    }
    return out;
}

// "у резистора", "у конденсатора", "у катушки"
std::string_view of_kind(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        return "у резистора";
    case Elem_Kind::inductance:
        return "у катушки";
    case Elem_Kind::capacitance:
        break;
    }
    return "у конденсатора";
}

// ---- From the value to the bands -------------------------------------------------------

struct Wanted {
    Elem_Kind kind;
    Decimal value;                     // in the kind's own unit (Ом, пФ, мкГн)
    std::vector<Tolerance> tolerances; // empty: not given
    std::optional<std::int64_t> volts;
};

// How many powers of ten the kind's own unit lies below the unit with no prefix.
int own_unit_exponent(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        return 0;
    case Elem_Kind::inductance:
        return -6;
    case Elem_Kind::capacitance:
        break;
    }
    return -12;
}

// Besides success, these say why a value cannot be placed: more significant digits than digit
// bands, a last digit below the smallest multiplier, or a multiplier above the greatest.
enum class Value_Fit { fits, digits, finer, larger };

struct Multiplier_Range {
    int lowest;
    int highest;
};

Multiplier_Range multipliers(Elem_Kind kind, int count, int band) {
    // The range starts inverted so that the first colour offered sets both ends. It becomes 0 to 9
    // for five-band capacitance, whose third band refuses gold and silver, and -2 to 9 for the
    // other layouts.
    Multiplier_Range range{100, -100};
    for (int i = 0; i < colour_count; ++i) {
        if (column_offers(kind, count, band, static_cast<Colour_Index>(i))) {
            range.lowest = std::min(range.lowest, Mult_Exponent[static_cast<std::size_t>(i)]);
            range.highest = std::max(range.highest, Mult_Exponent[static_cast<std::size_t>(i)]);
        }
    }
    return range;
}

// Exponents 0 to 9 give the colour of that index, -1 gold and -2 silver. Any other exponent would
// give 12, outside the colour tables, so place_value checks the range first.
Colour_Index multiplier_colour(int exponent) {
    const auto* at = std::find(Mult_Exponent.begin(), Mult_Exponent.end(), exponent);
    return static_cast<Colour_Index>(at - Mult_Exponent.begin());
}

// The digits and multiplier; with a choice, the first digit is not zero where it can be.
// Zero is black digits with a black multiplier.
Value_Fit place_value(const Decimal& value, int digit_bands, Multiplier_Range range, Reading* sel,
                      int mult_band) {
    std::string digits = value.digits;
    int exponent = 0;
    if (!digits.empty()) {
        const int length = static_cast<int>(digits.size());
        if (length > digit_bands) {
            return Value_Fit::digits;
        }
        exponent = std::max(value.exponent + length - digit_bands, range.lowest);
        if (exponent > value.exponent) {
            return Value_Fit::finer;
        }
        if (exponent > range.highest) {
            return Value_Fit::larger;
        }
        digits.append(static_cast<std::size_t>(value.exponent - exponent), '0');
    }
    digits.insert(0, static_cast<std::size_t>(digit_bands) - digits.size(), '0');
    if (sel) {
        for (int band = 1; band <= digit_bands; ++band) {
            *sel = choose(
                *sel, Colour_Choice{band, static_cast<Colour_Index>(
                                              digits[static_cast<std::size_t>(band - 1)] - '0')});
        }
        *sel = choose(*sel, Colour_Choice{mult_band, multiplier_colour(exponent)});
    }
    return Value_Fit::fits;
}

bool same_set(std::vector<Tolerance> a, std::vector<Tolerance> b) {
    const auto order = [](Tolerance x, Tolerance y) {
        return std::pair(x.minus, x.plus) < std::pair(y.minus, y.plus);
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return a == b;
}

bool contains_all(const std::vector<Tolerance>& whole, const std::vector<Tolerance>& part) {
    return std::all_of(part.begin(), part.end(), [&](Tolerance t) {
        return std::find(whole.begin(), whole.end(), t) != whole.end();
    });
}

// The colour whose text gives exactly these tolerances, else one whose text gives them
// among others (gray: 30 % and 0,1 %).
bool place_tolerance(const Wanted& w, int count, Reading* sel) {
    if (w.tolerances.empty()) {
        return true;
    }
    const Band_Layout& layout = layout_for(w.kind, count);
    if (layout.tol_band == 0) {
        const std::span<const Tolerance> fixed = layout.fixed_tol->tolerances();
        return same_set(w.tolerances, std::vector<Tolerance>(fixed.begin(), fixed.end()));
    }
    for (const bool exact : {true, false}) {
        for (int i = 0; i < colour_count; ++i) {
            const auto index = static_cast<Colour_Index>(i);
            const std::span<const Tolerance> stated =
                Tol_Tab[static_cast<std::size_t>(i)].tolerances();
            const std::vector<Tolerance> readings(stated.begin(), stated.end());
            if (!column_offers(w.kind, count, layout.tol_band, index) || readings.empty()) {
                continue;
            }
            if (exact ? same_set(readings, w.tolerances) : contains_all(readings, w.tolerances)) {
                if (sel) {
                    *sel = choose(*sel, Colour_Choice{layout.tol_band, index});
                }
                return true;
            }
        }
    }
    return false;
}

std::string volts_text(std::int64_t volts) {
    return std::to_string(volts) + "v";
}

bool place_volts(const Wanted& w, int count, Reading* sel) {
    if (!w.volts) {
        return true;
    }
    const std::string text = volts_text(*w.volts);
    const Band_Layout& layout = layout_for(w.kind, count);
    if (layout.volt_band == 0) {
        return layout.fixed_volt && *layout.fixed_volt == text;
    }
    for (int i = 0; i < colour_count; ++i) {
        const auto index = static_cast<Colour_Index>(i);
        if (column_offers(w.kind, count, layout.volt_band, index) &&
            Volt_Tab[static_cast<std::size_t>(i)] == text) {
            if (sel) {
                *sel = choose(*sel, Colour_Choice{layout.volt_band, index});
            }
            return true;
        }
    }
    return false;
}

Value_Fit place_value_in(const Wanted& w, int count, Reading* sel) {
    const Band_Layout& layout = layout_for(w.kind, count);
    return place_value(w.value, layout.digit_bands, multipliers(w.kind, count, layout.mult_band),
                       sel, layout.mult_band);
}

// The most digits and the widest range of multipliers any layout of the kind shows.
struct Most_Shown {
    int digits = 0;
    Multiplier_Range multipliers{100, -100};
};

Most_Shown most_shown(Elem_Kind kind) {
    Most_Shown most;
    for (const int count : band_counts_of(kind)) {
        const Band_Layout& layout = layout_for(kind, count);
        const Multiplier_Range range = multipliers(kind, count, layout.mult_band);
        most.digits = std::max(most.digits, layout.digit_bands);
        most.multipliers.lowest = std::min(most.multipliers.lowest, range.lowest);
        most.multipliers.highest = std::max(most.multipliers.highest, range.highest);
    }
    return most;
}

std::string value_reason(const Wanted& w, std::string_view sep) {
    // Judged by the most any layout of the kind can show.
    const Most_Shown most = most_shown(w.kind);
    switch (place_value(w.value, most.digits, most.multipliers, nullptr, 0)) {
    case Value_Fit::digits:
        if (w.kind == Elem_Kind::resistance) {
            return "Больше трёх значащих цифр полосы не показывают";
        }
        return std::string(of_kind(w.kind)) +
               " две значащие цифры; три бывают только у резистора с пятью полосами";
    case Value_Fit::finer:
        return "Точнее " + number_text::format_exact(1, most.multipliers.lowest, sep) + " " +
               std::string(units_for(w.kind).nominal_unit) + " полосы не показывают";
    case Value_Fit::larger:
    case Value_Fit::fits:
        break;
    }
    // The largest: all digits white, times the largest multiplier, in millionths of the own
    // unit.
    std::int64_t largest = 0;
    for (int i = 0; i < most.digits; ++i) {
        largest = largest * 10 + 9;
    }
    largest *= ten_to(most.multipliers.highest - value_exponent);
    const Shown_Unit unit = shown_unit(w.kind, largest);
    return "Больше " + number_text::format_exact(largest, value_exponent - unit.exponent, sep) +
           std::string(unit.suffix) + " полосы не показывают";
}

std::string together_reason(const Wanted& w, std::string_view sep) {
    const Band_Layout& three = layout_for(Elem_Kind::capacitance, 3);
    const Band_Layout& four = layout_for(Elem_Kind::capacitance, 4);
    if (w.volts && three.fixed_volt == volts_text(*w.volts)) {
        return "Напряжение " + volts_text(*w.volts) +
               " бывает только с тремя полосами, а у них допуск " +
               tolerances_text({three.fixed_tol->stated[0]}, sep);
    }
    if (w.volts && four.fixed_volt != volts_text(*w.volts)) {
        return "Полоса напряжения есть только у пяти полос, а у них нет множителей 0,1 и 0,01";
    }
    return "Номинал, допуск и напряжение вместе не показывает ни одна маркировка";
}

std::string capitalised(std::string_view text) {
    // The reasons that begin with "у ..." start a sentence.
    constexpr std::string_view lower = "у";
    std::string out;
    // The Cyrillic letter takes two bytes in UTF-8, so it is compared and replaced as a string.
    // Testing for the space keeps other words that begin with it unchanged.
    if (text.substr(0, lower.size()) == lower && text.substr(lower.size(), 1) == " ") {
        out = "У";
        text.remove_prefix(lower.size());
    }
    out.append(text);
    return out;
}

} // namespace

Parsed_Reading parse_reading(const Reading& current, std::u32string_view text,
                             const Number_Symbols& symbols) {
    const auto fail = [](std::string_view reason) {
        return Parsed_Reading::refused(capitalised(reason));
    };
    const Outcome<written::Reading_Text> read = written::read(text, symbols);
    if (!read.ok()) {
        return fail(read.reason());
    }
    const written::Reading_Text& written = read.value();
    const std::string decimal_separator = symbols.decimal.empty() ? "," : utf8_of(symbols.decimal);

    // The unit decides the kind; else the letter of the code; else a voltage, which only
    // capacitors carry; else the kind shown now.
    Wanted w{current.kind, written.value, written.tolerances, written.volts};
    const bool either = current.kind != Elem_Kind::resistance;
    if (written.unit) {
        w.kind = *written.unit == Unit::ohm     ? Elem_Kind::resistance
                 : *written.unit == Unit::henry ? Elem_Kind::inductance
                                                : Elem_Kind::capacitance;
    } else if (written.letter) {
        w.kind = written.letter->kind == Code_Kind::ohm     ? Elem_Kind::resistance
                 : written.letter->kind == Code_Kind::farad ? Elem_Kind::capacitance
                 : either                                   ? current.kind
                                                            : Elem_Kind::capacitance;
    } else if (written.volts) {
        w.kind = Elem_Kind::capacitance;
    }
    if (w.volts && w.kind != Elem_Kind::capacitance) {
        return fail("Напряжение указывают только у конденсатора");
    }
    if (!w.value.digits.empty()) {
        const bool in_own_unit = !written.unit && !written.letter;
        w.value.exponent += in_own_unit ? 0
                                        : (written.letter ? written.letter->exponent : 0) -
                                              own_unit_exponent(w.kind);
    }

    // Choosing the kind, as its option does; then the band count it has, or another.
    Reading start = choose(current, Kind_Choice{w.kind});
    start.Band_Count = shown_band_count(w.kind, start.Band_Count);
    std::vector<int> order{start.Band_Count};
    for (const int count : band_counts_of(w.kind)) {
        if (count != start.Band_Count) {
            order.push_back(count);
        }
    }
    for (const int count : order) {
        Reading r = choose(start, Band_Count_Choice{count});
        if (place_value_in(w, count, &r) == Value_Fit::fits && place_tolerance(w, count, &r) &&
            place_volts(w, count, &r)) {
            return r;
        }
    }

    // Nothing shows it: say which part no layout can show, or that they do not go together.
    const std::vector<int> counts = band_counts_of(w.kind);
    const auto any = [&](auto fits) { return std::any_of(counts.begin(), counts.end(), fits); };
    if (!any([&](int c) { return place_value_in(w, c, nullptr) == Value_Fit::fits; })) {
        return fail(value_reason(w, decimal_separator));
    }
    if (!any([&](int c) { return place_tolerance(w, c, nullptr); })) {
        if (w.kind == Elem_Kind::inductance) {
            return fail("У катушки допуск ± 5 % или ± 10 %, с тремя полосами ± 20 %");
        }
        return fail("Допуск " + tolerances_text(w.tolerances, decimal_separator) +
                    " не обозначается цветом");
    }
    if (!any([&](int c) { return place_volts(w, c, nullptr); })) {
        return fail("Напряжение " + volts_text(*w.volts) + " не обозначается цветом");
    }
    return fail(together_reason(w, decimal_separator));
}

std::string colour_names(const Reading& reading) {
    std::string out;
    for (int band = 1; band <= shown_band_count(reading.kind, reading.Band_Count); ++band) {
        const Colour_Index index = reading.band(band);
        if (!out.empty()) {
            out += ", ";
        }
        const Colour_Info* colour = entry(colour_table, index);
        out += colour ? colour->full_name : "?";
    }
    return out;
}
