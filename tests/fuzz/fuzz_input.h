// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// One input of the written-reading fuzzer: the state shown, the regional settings' number
// symbols, and the text as Qt hands it over (UTF-32, any code at all). Bytes: the state and
// the symbols, the five band selections, then the text as little-endian 32-bit codes.

#include "number_symbols.h"
#include "reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz_input {

constexpr std::size_t header_size = 6;

// The regional settings people have: Russian, English, German, Swiss, Arabic, and a decimal
// symbol set by hand on Windows.
inline const std::array<Number_Symbols, 6> symbol_sets{{
    {U",", U"\u00A0"},
    {U".", U","},
    {U",", U"."},
    {U".", U"\u2019"},
    {U"\u066B", U"\u066C"},
    {U"\u00B7", U" "},
}};

struct Input {
    Reading current;
    const Number_Symbols* symbols;
    std::u32string text;
};

inline Input decoded(const std::uint8_t* data, std::size_t size) {
    Input in{{}, &symbol_sets[0], {}};
    if (size < header_size) {
        return in;
    }
    constexpr Elem_Kind kinds[] = {Elem_Kind::resistance, Elem_Kind::capacitance,
                                   Elem_Kind::inductance};
    in.current.kind = kinds[data[0] % 3];
    in.current.Band_Count = 3 + data[0] / 3 % 3;
    if (in.current.kind == Elem_Kind::inductance && in.current.Band_Count == 5) {
        in.current.Band_Count = 4;
    }
    in.symbols = &symbol_sets[data[0] / 9 % symbol_sets.size()];
    // Only selections the window can hold: no gold or silver in columns 1 and 2, which never
    // offer them, and an inductor's fourth band gold or silver, as its option sets it.
    for (std::size_t b = 0; b < 5; ++b) {
        in.current.Band_Sel[b] = static_cast<Colour_Index>(data[1 + b] % colour_count);
    }
    for (std::size_t b = 0; b < 2; ++b) {
        in.current.Band_Sel[b] = static_cast<Colour_Index>(data[1 + b] % 10);
    }
    if (in.current.kind == Elem_Kind::inductance) {
        in.current.Band_Sel[3] = static_cast<Colour_Index>(gold + data[4] % 2);
    }
    for (std::size_t i = header_size; i + 4 <= size; i += 4) {
        std::uint32_t code = 0;
        for (std::size_t k = 4; k-- > 0;) {
            code = code << 8 | data[i + k];
        }
        in.text += static_cast<char32_t>(code);
    }
    return in;
}

// The bytes of an input, for the seeds.
inline std::string encoded(std::uint8_t state_and_symbols, const Reading& current,
                           std::u32string_view text) {
    std::string out(1, static_cast<char>(state_and_symbols));
    for (const Colour_Index i : current.Band_Sel) {
        out += static_cast<char>(i);
    }
    for (const char32_t c : text) {
        for (int shift = 0; shift < 32; shift += 8) {
            out += static_cast<char>(static_cast<std::uint32_t>(c) >> shift & 0xFF);
        }
    }
    return out;
}

// The first header byte that decodes to this kind, band count and set of symbols.
inline std::uint8_t state_byte(const Reading& r, std::size_t symbols) {
    const int kind = r.kind == Elem_Kind::resistance ? 0 : r.kind == Elem_Kind::capacitance ? 1 : 2;
    return static_cast<std::uint8_t>(kind + 3 * (r.Band_Count - 3) + 9 * static_cast<int>(symbols));
}

} // namespace fuzz_input
