// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace number_text {

namespace {
constexpr int significant_digits = 15;
}

std::string format(double value, std::string_view decimal_separator) {
    if (!std::isfinite(value)) {
        return "?";
    }
    if (value == 0) {
        return "0";
    }
    // The shortest text that reads back as the value is already its 15-digit rounding when it
    // has at most 15 digits; only longer ones need the slower rounding to a precision.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const bool negative = buf[0] == '-';
    const char* first = buf + (negative ? 1 : 0);
    auto e_pos = static_cast<const char*>(
        std::memchr(first, 'e', static_cast<std::size_t>(res.ptr - first)));
    if (e_pos - first > significant_digits + 1) {
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                            significant_digits - 1);
        e_pos = static_cast<const char*>(
            std::memchr(first, 'e', static_cast<std::size_t>(res.ptr - first)));
    }
    char digits[significant_digits + 1];
    int n = 0;
    for (const char* p = first; p != e_pos; ++p) {
        if (*p != '.') {
            digits[n++] = *p;
        }
    }
    while (n > 1 && digits[n - 1] == '0') {
        --n;
    }
    const char* exp_first = e_pos + 1 + (e_pos[1] == '+' ? 1 : 0);
    int exponent = 0;
    std::from_chars(exp_first, res.ptr, exponent);
    const int int_digits = exponent + 1; // digits before the separator

    std::string out;
    out.reserve(static_cast<std::size_t>(n + std::abs(exponent) + 2) + decimal_separator.size());
    if (negative) {
        out += '-';
    }
    const auto count = [](int c) { return static_cast<std::size_t>(c); };
    if (int_digits <= 0) {
        out += '0';
        out += decimal_separator;
        out.append(count(-int_digits), '0');
        out.append(digits, count(n));
    } else if (int_digits >= n) {
        out.append(digits, count(n));
        out.append(count(int_digits - n), '0');
    } else {
        out.append(digits, count(int_digits));
        out += decimal_separator;
        out.append(digits + int_digits, count(n - int_digits));
    }
    return out;
}

std::string format_exact(std::int64_t units, int exponent, std::string_view decimal_separator) {
    if (units == 0) {
        return "0";
    }
    // Trailing zeros of the fraction are dropped: move them into the exponent first.
    while (exponent < 0 && units % 10 == 0) {
        units /= 10;
        ++exponent;
    }
    const bool negative = units < 0;
    // The magnitude of the most negative value does not fit its own type.
    std::string digits = std::to_string(units);
    if (negative) {
        digits.erase(0, 1);
    }
    std::string out = negative ? "-" : "";
    if (exponent >= 0) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent), '0');
        return out;
    }
    const auto fraction = static_cast<std::size_t>(-exponent);
    if (digits.size() <= fraction) {
        out += '0';
        out += decimal_separator;
        out.append(fraction - digits.size(), '0');
        out += digits;
    } else {
        out.append(digits, 0, digits.size() - fraction);
        out += decimal_separator;
        out.append(digits, digits.size() - fraction, fraction);
    }
    return out;
}

std::optional<double> parse(std::string_view text, std::string_view decimal_separator) {
    // Only an optional minus, digits and one separator between digits: from_chars alone would
    // also take "inf", "nan" and a '.' that is not the separator.
    const auto at =
        decimal_separator.empty() ? std::string_view::npos : text.find(decimal_separator);
    std::string plain(text.substr(0, at));
    if (at != std::string_view::npos) {
        plain += '.';
        plain += text.substr(at + decimal_separator.size());
    }
    const std::size_t sign = plain.starts_with('-') ? 1 : 0;
    for (std::size_t i = sign; i < plain.size(); ++i) {
        const bool separator_between_digits = i == at && i > sign && i + 1 < plain.size();
        if (!std::isdigit(static_cast<unsigned char>(plain[i])) && !separator_between_digits) {
            return std::nullopt;
        }
    }
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto res = std::from_chars(plain.data(), end, value, std::chars_format::fixed);
    if (res.ec != std::errc{} || res.ptr != end || plain.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace number_text
