// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Conversions between numbers and display texts with a given decimal separator.
// They never consult the C locale, so the process locale cannot change a result.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace number_text {

// Plain decimal notation rounded to 15 significant digits, trailing fraction zeros and a
// bare separator dropped, no grouping, no exponent. Zero is "0".
std::string format(double value, std::string_view decimal_separator);

// The exact decimal units × 10^exponent in the same notation as format(), with every digit:
// nothing is rounded.
std::string format_exact(std::int64_t units, int exponent, std::string_view decimal_separator);

// Reads what format() writes, and digit strings with leading zeros such as "05".
// Anything else is nullopt.
std::optional<double> parse(std::string_view text, std::string_view decimal_separator);

} // namespace number_text
