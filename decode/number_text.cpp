#include "number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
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
    // to_chars rounds correctly and is independent of the locale: "-d.dddddddddddddde+XX".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                   significant_digits - 1);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));

    const bool negative = sci.front() == '-';
    const std::size_t e_pos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, e_pos - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exp_text = sci.substr(e_pos + 1);
    if (exp_text.front() == '+') {
        exp_text.remove_prefix(1);
    }
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int int_digits = exponent + 1; // digits before the separator
    const int n = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    if (int_digits <= 0) {
        out += '0';
        out += decimal_separator;
        out.append(static_cast<std::size_t>(-int_digits), '0');
        out += digits;
    } else if (int_digits >= n) {
        out += digits;
        out.append(static_cast<std::size_t>(int_digits - n), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(int_digits));
        out += decimal_separator;
        out.append(digits, static_cast<std::size_t>(int_digits));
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
