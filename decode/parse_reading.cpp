#include "parse_reading.h"

#include "band_layout.h"
#include "exact_reading.h"
#include "number_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// A reading is a short line; anything longer is not one, and is not looked at further.
constexpr std::size_t longest_text = 100; // characters

// ---- Characters ------------------------------------------------------------------------

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t c = byte;
        if ((byte & 0xE0) == 0xC0) {
            extra = 1;
            c = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2;
            c = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3;
            c = byte & 0x07;
        } else if (byte >= 0x80) {
            extra = text.size(); // not the first byte of a character
        }
        bool valid = i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out += valid ? c : U'\uFFFD';
        i += valid ? extra + 1 : 1;
    }
    return out;
}

std::string encode_utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Latin and Cyrillic capitals to small letters; nothing else changes.
char32_t lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u0410' && c <= U'\u042F')) {
        return c + 0x20;
    }
    return c == U'Ё' ? U'ё' : c;
}

bool same_letters(std::u32string_view a, std::u32string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char32_t x, char32_t y) { return lower(x) == lower(y); });
}

bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || (c >= U'\u2000' && c <= U'\u200A') ||
           c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

bool is_line_break(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' ||
           c == U'\u2028' || c == U'\u2029';
}

bool is_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Whichever separator the locale that wrote the text uses; the Arabic one too.
bool is_decimal_separator(char32_t c) {
    return c == U',' || c == U'.' || c == U'\u066B';
}

bool is_letter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'\u0400' && c <= U'\u04FF') || c == U'\u03A9' || c == U'\u2126' ||
           c == U'\u00B5' || c == U'\u03BC';
}

// ---- Tokens ----------------------------------------------------------------------------

enum class Tok { number, word, plus_minus, plus, minus, percent, list, slash, open, close, other };

struct Token {
    Tok kind = Tok::other;
    std::u32string text;  // as written
    bool spaced = false;  // white space before it
    std::string whole;    // number: the digits before the separator ...
    std::string fraction; // ... and after it
};

std::vector<Token> tokens_of(const std::u32string& s) {
    std::vector<Token> out;
    bool spaced = false;
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = s[i];
        if (is_space(c)) {
            spaced = true;
            ++i;
            continue;
        }
        Token t;
        t.spaced = spaced;
        spaced = false;
        const std::size_t start = i;
        if (is_digit(c)) {
            t.kind = Tok::number;
            while (i < s.size() && is_digit(s[i])) {
                t.whole += static_cast<char>(s[i++]);
            }
            // A separator between digits is the decimal one; elsewhere a comma separates.
            if (i + 1 < s.size() && is_decimal_separator(s[i]) && is_digit(s[i + 1])) {
                ++i;
                while (i < s.size() && is_digit(s[i])) {
                    t.fraction += static_cast<char>(s[i++]);
                }
            }
        } else if (is_letter(c)) {
            t.kind = Tok::word;
            while (i < s.size() && is_letter(s[i])) {
                ++i;
            }
        } else {
            ++i;
            const auto is_minus = [](char32_t m) { return m == U'-' || m == U'−' || m == U'–'; };
            switch (c) {
            case U'±':
                t.kind = Tok::plus_minus;
                break;
            case U'+':
                t.kind = Tok::plus;
                if (i < s.size() && is_minus(s[i])) {
                    t.kind = Tok::plus_minus;
                    ++i;
                } else if (i + 1 < s.size() && s[i] == U'/' && is_minus(s[i + 1])) {
                    t.kind = Tok::plus_minus;
                    i += 2;
                }
                break;
            case U'-':
            case U'−':
            case U'–':
                t.kind = Tok::minus;
                break;
            case U'%':
                t.kind = Tok::percent;
                break;
            case U',':
            case U';':
                t.kind = Tok::list;
                break;
            case U'/':
                t.kind = Tok::slash;
                break;
            case U'(':
                t.kind = Tok::open;
                break;
            case U')':
                t.kind = Tok::close;
                break;
            default:
                break;
            }
        }
        t.text = s.substr(start, i - start);
        out.push_back(std::move(t));
    }
    return out;
}

// ---- What a word means -----------------------------------------------------------------

enum class Unit { ohm, farad, henry, volt };
// Without a unit, the letter of a code names the kind: ohms, farads, or either of farads
// and henries.
enum class Code_Kind { ohm, farad, either };

struct Letter {
    std::u32string_view text;
    int exponent;
    Code_Kind kind;
    bool prefix; // also a prefix of a unit; R is a decimal point only
};

// Case matters only between m (milli) and M (mega), in both alphabets.
constexpr Letter letters[] = {
    {U"R", 0, Code_Kind::ohm, false},         {U"r", 0, Code_Kind::ohm, false},
    {U"k", 3, Code_Kind::ohm, true},          {U"K", 3, Code_Kind::ohm, true},
    {U"к", 3, Code_Kind::ohm, true},          {U"К", 3, Code_Kind::ohm, true},
    {U"M", 6, Code_Kind::ohm, true},          {U"М", 6, Code_Kind::ohm, true},
    {U"G", 9, Code_Kind::ohm, true},          {U"Г", 9, Code_Kind::ohm, true},
    {U"p", -12, Code_Kind::farad, true},      {U"P", -12, Code_Kind::farad, true},
    {U"п", -12, Code_Kind::farad, true},      {U"П", -12, Code_Kind::farad, true},
    {U"n", -9, Code_Kind::farad, true},       {U"N", -9, Code_Kind::farad, true},
    {U"н", -9, Code_Kind::farad, true},       {U"Н", -9, Code_Kind::farad, true},
    {U"u", -6, Code_Kind::either, true},      {U"U", -6, Code_Kind::either, true},
    {U"\u00B5", -6, Code_Kind::either, true}, {U"\u03BC", -6, Code_Kind::either, true},
    {U"мк", -6, Code_Kind::either, true},     {U"m", -3, Code_Kind::either, true},
    {U"м", -3, Code_Kind::either, true},
};

struct Unit_Word {
    std::u32string_view text; // compared without case
    Unit unit;
};

constexpr Unit_Word unit_words[] = {
    {U"ом", Unit::ohm},     {U"ohm", Unit::ohm}, {U"ohms", Unit::ohm}, {U"\u03A9", Unit::ohm},
    {U"\u2126", Unit::ohm}, {U"ф", Unit::farad}, {U"f", Unit::farad},  {U"гн", Unit::henry},
    {U"h", Unit::henry},    {U"в", Unit::volt},  {U"v", Unit::volt},
};

// The prefixes each unit is written with on these parts; any other letter before a unit is
// read another way ("47KF": 47 kΩ, tolerance F).
bool takes_prefix(Unit unit, int exponent) {
    switch (unit) {
    case Unit::ohm:
        return exponent == -3 || exponent == 3 || exponent == 6 || exponent == 9;
    case Unit::farad:
        return exponent == -12 || exponent == -9 || exponent == -6 || exponent == -3;
    case Unit::henry:
        return exponent == -9 || exponent == -6 || exponent == -3;
    case Unit::volt:
        break;
    }
    return exponent == 3;
}

// The tolerance letters of IEC 60062.
struct Tolerance_Letter {
    char32_t letter;
    Tolerance tolerance; // minus, plus
};

constexpr Tolerance_Letter tolerance_letters[] = {
    {U'F', {100, 100}},   {U'G', {200, 200}},   {U'J', {500, 500}}, {U'K', {1000, 1000}},
    {U'M', {2000, 2000}}, {U'D', {50, 50}},     {U'C', {25, 25}},   {U'B', {10, 10}},
    {U'N', {3000, 3000}}, {U'Z', {2000, 8000}},
};

const Letter* letter_of(std::u32string_view text) {
    for (const Letter& letter : letters) {
        if (letter.text == text) {
            return &letter;
        }
    }
    return nullptr;
}

std::optional<Tolerance> tolerance_letter(char32_t c) {
    for (const Tolerance_Letter& t : tolerance_letters) {
        if (lower(t.letter) == lower(c)) {
            return t.tolerance;
        }
    }
    return std::nullopt;
}

std::optional<Unit> unit_of(std::u32string_view text) {
    for (const Unit_Word& word : unit_words) {
        if (same_letters(text, word.text)) {
            return word.unit;
        }
    }
    return std::nullopt;
}

struct Meaning {
    const Letter* letter = nullptr; // a code letter, or the prefix of the unit
    std::optional<Unit> unit;
    std::optional<Tolerance> tolerance;
    bool known = false;
};

Meaning meaning_of(std::u32string_view word) {
    if (const auto unit = unit_of(word)) {
        return {nullptr, unit, std::nullopt, true};
    }
    for (const Unit_Word& unit_word : unit_words) {
        const std::size_t n = unit_word.text.size();
        if (word.size() > n && same_letters(word.substr(word.size() - n), unit_word.text)) {
            const Letter* prefix = letter_of(word.substr(0, word.size() - n));
            if (prefix && prefix->prefix && takes_prefix(unit_word.unit, prefix->exponent)) {
                return {prefix, unit_word.unit, std::nullopt, true};
            }
        }
    }
    if (const Letter* letter = letter_of(word)) {
        return {letter, std::nullopt, std::nullopt, true};
    }
    if (word.size() >= 2) {
        const Letter* letter = letter_of(word.substr(0, word.size() - 1));
        if (const auto tolerance = tolerance_letter(word.back()); letter && tolerance) {
            return {letter, std::nullopt, tolerance, true};
        }
    }
    if (word.size() == 1) {
        if (const auto tolerance = tolerance_letter(word.front())) {
            return {nullptr, std::nullopt, tolerance, true};
        }
    }
    return {};
}

// ---- Numbers ---------------------------------------------------------------------------

// Significant digits and the power of ten of the last one; no digits: zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal decimal_of(const std::string& whole, const std::string& fraction) {
    Decimal d{whole + fraction, -static_cast<int>(fraction.size())};
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    d.digits.erase(0, first);
    while (d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

// The whole number the decimal stands for, when it is one below 10^12.
std::optional<std::int64_t> whole_of(const Decimal& d) {
    if (d.digits.empty()) {
        return 0;
    }
    if (d.exponent < 0 || d.digits.size() + static_cast<std::size_t>(d.exponent) > 12) {
        return std::nullopt;
    }
    std::int64_t n = 0;
    for (const char c : d.digits) {
        n = n * 10 + (c - '0');
    }
    for (int i = 0; i < d.exponent; ++i) {
        n *= 10;
    }
    return n;
}

// ---- The texts of the reasons ----------------------------------------------------------

std::string percent_text(int hundredths, std::string_view sep) {
    return number_text::format_exact(hundredths, -2, sep) + " %";
}

std::string tolerance_text(const std::vector<Tolerance>& tolerances, std::string_view sep) {
    std::string out;
    for (const Tolerance& t : tolerances) {
        if (!out.empty()) {
            out += " или ";
        }
        if (t.minus == t.plus) {
            out += "± " + percent_text(t.plus, sep);
        } else {
            out += "+" + percent_text(t.plus, sep) + " −" + percent_text(t.minus, sep);
        }
    }
    return out;
}

std::string quoted(std::u32string_view text) {
    return "«" + encode_utf8(text) + "»";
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

// ---- The text read ---------------------------------------------------------------------

struct Written {
    Decimal value;                  // as written, before the letter or unit
    const Letter* letter = nullptr; // the code letter or the unit's prefix
    std::optional<Unit> unit;
    std::vector<Tolerance> tolerances;
    std::optional<std::int64_t> volts;
};

class Reader {
public:
    Reader(const std::vector<Token>& tokens, Written& out) : t_(tokens), out_(out) {}

    // Empty when the whole text was read; else the reason it cannot be.
    std::string read() {
        if (std::string why = read_value(); !why.empty()) {
            return why;
        }
        while (at_ < t_.size()) {
            if (std::string why = read_rest(); !why.empty()) {
                return why;
            }
        }
        return {};
    }

private:
    const Token* peek(std::size_t ahead = 0) const {
        return at_ + ahead < t_.size() ? &t_[at_ + ahead] : nullptr;
    }
    bool is(std::size_t ahead, Tok kind, bool joined = false) const {
        const Token* t = peek(ahead);
        return t && t->kind == kind && (!joined || !t->spaced);
    }
    static bool integer(const Token* t) { return t && t->fraction.empty(); }
    // A code letter alone ("K" of "4K7"), which a number follows or ends.
    static const Letter* code_letter(const Token* t) {
        if (!t || t->kind != Tok::word) {
            return nullptr;
        }
        const Meaning m = meaning_of(t->text);
        return m.letter && !m.unit && !m.tolerance ? m.letter : nullptr;
    }

    std::string not_understood(const Token& t) const { return "Непонятно: " + quoted(t.text); }

    std::string read_value() {
        const Token* first = peek();
        if (!first || first->kind == Tok::minus) {
            return first ? "Номинал не бывает отрицательным" : "Нет номинала";
        }
        if (first->text == U"?") {
            return "Номинал неизвестен: «?»";
        }
        // "R47", "n47": the letter stands for the point before the digits.
        if (const Letter* letter = code_letter(first);
            letter && is(1, Tok::number, true) && integer(peek(1))) {
            out_.value = decimal_of("0", peek(1)->whole);
            out_.letter = letter;
            at_ += 2;
            return read_code_end();
        }
        if (first->kind != Tok::number) {
            return "Нет номинала: текст начинается не с числа, а с " + quoted(first->text);
        }
        // "4K7", "2u2", "1M0": the letter stands for the point between the digits.
        if (const Letter* letter = code_letter(peek(1));
            letter && integer(first) && !peek(1)->spaced && is(2, Tok::number, true) &&
            integer(peek(2))) {
            out_.value = decimal_of(first->whole, peek(2)->whole);
            out_.letter = letter;
            at_ += 3;
            return read_code_end();
        }
        out_.value = decimal_of(first->whole, first->fraction);
        ++at_;
        if (!is(0, Tok::word)) {
            return {};
        }
        const Meaning m = meaning_of(peek()->text);
        if (!m.known || (!m.letter && !m.unit)) {
            // A tolerance letter, or what follows is not about the value.
            return {};
        }
        if (m.unit == Unit::volt) {
            return "Нет номинала: первым стоит напряжение";
        }
        out_.letter = m.letter;
        out_.unit = m.unit;
        if (m.tolerance) {
            out_.tolerances.push_back(*m.tolerance);
        }
        ++at_;
        // "4,7 к Ом": a prefix, then its unit apart.
        if (out_.letter && !out_.unit && !m.tolerance) {
            return read_unit_after_code();
        }
        return {};
    }

    // After "4K7" or "R47": a tolerance letter joined to it ("4K7J"), a unit.
    std::string read_code_end() {
        if (is(0, Tok::word, true)) {
            const Token& t = *peek();
            if (t.text.size() == 1) {
                if (const auto tolerance = tolerance_letter(t.text.front())) {
                    out_.tolerances.push_back(*tolerance);
                    ++at_;
                    return read_unit_after_code();
                }
            }
        }
        return read_unit_after_code();
    }

    std::string read_unit_after_code() {
        if (!is(0, Tok::word)) {
            return {};
        }
        const auto unit = unit_of(peek()->text);
        if (!unit || *unit == Unit::volt) {
            return {};
        }
        const bool fits = out_.letter->kind == Code_Kind::either
                              ? *unit != Unit::ohm
                              : (*unit == Unit::ohm) == (out_.letter->kind == Code_Kind::ohm) &&
                                    (*unit != Unit::henry);
        if (!fits || (!out_.letter->prefix && *unit != Unit::ohm)) {
            return quoted(out_.letter->text) + " не подходит к " + quoted(peek()->text);
        }
        out_.unit = unit;
        ++at_;
        return {};
    }

    // One hundredth of a percent is the finest step a colour names.
    std::optional<int> hundredths(const Token& number, std::string& why) const {
        if (number.whole.size() > 4) {
            why = "Допуск больше 100 % не обозначается цветом";
            return std::nullopt;
        }
        std::string fraction = number.fraction;
        while (fraction.size() > 2 && fraction.back() == '0') {
            fraction.pop_back();
        }
        if (fraction.size() > 2) {
            why = "Допуск точнее 0,01 % не обозначается цветом";
            return std::nullopt;
        }
        fraction.resize(2, '0');
        return std::stoi(number.whole) * 100 + std::stoi(fraction);
    }

    // A number and the percent sign after it.
    std::optional<int> percent(std::string& why) {
        if (!is(0, Tok::number) || !is(1, Tok::percent)) {
            why = peek() ? not_understood(*peek()) : "Допуск без числа";
            return std::nullopt;
        }
        const auto value = hundredths(*peek(), why);
        at_ += 2;
        return value;
    }

    void add_tolerance(Tolerance t) {
        if (std::find(out_.tolerances.begin(), out_.tolerances.end(), t) == out_.tolerances.end()) {
            out_.tolerances.push_back(t);
        }
    }

    std::string read_rest() {
        const Token& t = *peek();
        std::string why;
        switch (t.kind) {
        case Tok::list:
            ++at_;
            return {};
        case Tok::plus_minus: {
            ++at_;
            const auto p = percent(why);
            if (p) {
                add_tolerance({*p, *p});
            }
            return why;
        }
        case Tok::plus:
        case Tok::minus: {
            // "+80 % −20 %", "+80/-20 %", "−20 % +80 %"
            const bool plus_first = t.kind == Tok::plus;
            ++at_;
            if (!is(0, Tok::number)) {
                return not_understood(t);
            }
            const Token& first_number = *peek();
            ++at_;
            const bool first_percent = is(0, Tok::percent);
            at_ += first_percent ? 1 : 0;
            at_ += is(0, Tok::slash) ? 1 : 0;
            if (!is(0, plus_first ? Tok::minus : Tok::plus)) {
                return plus_first ? "Допуск только в плюс: нет минуса"
                                  : "Допуск только в минус: нет плюса";
            }
            ++at_;
            const auto first = hundredths(first_number, why);
            const auto second = first ? percent(why) : std::nullopt;
            if (!second) {
                return why;
            }
            add_tolerance(plus_first ? Tolerance{*second, *first} : Tolerance{*first, *second});
            return {};
        }
        case Tok::number: {
            if (is(1, Tok::percent)) {
                const auto p = percent(why);
                if (p) {
                    add_tolerance({*p, *p});
                }
                return why;
            }
            if (is(1, Tok::word)) {
                const Meaning m = meaning_of(peek(1)->text);
                if (m.unit == Unit::volt) {
                    return read_volts(m);
                }
            }
            return "Лишнее число: " + quoted(t.text);
        }
        case Tok::open: {
            // The letter the window shows after a tolerance: "5% (J)".
            if (!is(1, Tok::word) || !is(2, Tok::close) || peek(1)->text.size() != 1 ||
                !tolerance_letter(peek(1)->text.front())) {
                return not_understood(t);
            }
            const Tolerance letter = *tolerance_letter(peek(1)->text.front());
            const bool agrees = std::find(out_.tolerances.begin(), out_.tolerances.end(), letter) !=
                                out_.tolerances.end();
            if (!out_.tolerances.empty() && !agrees) {
                return "Буква " + quoted(peek(1)->text) + " не совпадает с допуском";
            }
            add_tolerance(letter);
            at_ += 3;
            return {};
        }
        case Tok::word: {
            if (same_letters(t.text, U"или") || same_letters(t.text, U"or")) {
                ++at_;
                return {};
            }
            const Meaning m = meaning_of(t.text);
            if (m.known && m.tolerance && !m.letter && !m.unit) {
                add_tolerance(*m.tolerance);
                ++at_;
                return {};
            }
            return not_understood(t);
        }
        default:
            return not_understood(t);
        }
    }

    std::string read_volts(const Meaning& m) {
        if (out_.volts) {
            return "Напряжение указано дважды";
        }
        Decimal volts = decimal_of(peek()->whole, peek()->fraction);
        if (!volts.digits.empty() && m.letter) {
            volts.exponent += m.letter->exponent;
        }
        const auto whole = whole_of(volts);
        if (!whole) {
            return "Напряжение " + encode_utf8(peek()->text) + encode_utf8(peek(1)->text) +
                   " не обозначается цветом";
        }
        out_.volts = *whole;
        at_ += 2;
        return {};
    }

    const std::vector<Token>& t_;
    Written& out_;
    std::size_t at_ = 0;
};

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

int shown_bands(Elem_Kind kind, int Band_Count) {
    const int count = Band_Count == 3 || Band_Count == 4 ? Band_Count : 5;
    return kind == Elem_Kind::inductance ? std::min(count, 4) : count;
}

enum class Value_Fit { fits, digits, finer, larger };

struct Multiplier_Range {
    int lowest;
    int highest;
};

Multiplier_Range multipliers(Elem_Kind kind, int count, int band) {
    Multiplier_Range range{100, -100};
    for (int i = 0; i < colour_count; ++i) {
        if (column_offers(kind, count, band, static_cast<Colour_Index>(i))) {
            range.lowest = std::min(range.lowest, Mult_Exponent[static_cast<std::size_t>(i)]);
            range.highest = std::max(range.highest, Mult_Exponent[static_cast<std::size_t>(i)]);
        }
    }
    return range;
}

Colour_Index multiplier_colour(int exponent) {
    const auto* at = std::find(Mult_Exponent.begin(), Mult_Exponent.end(), exponent);
    return static_cast<Colour_Index>(at - Mult_Exponent.begin());
}

// The digits and multiplier; with a choice, the first digit is not zero where it can be.
// Zero is black digits with a black multiplier.
Value_Fit place_value(const Decimal& value, int digit_bands, Multiplier_Range range,
                      std::array<Colour_Index, 5>* sel, int mult_band) {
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
            (*sel)[static_cast<std::size_t>(band - 1)] =
                static_cast<Colour_Index>(digits[static_cast<std::size_t>(band - 1)] - '0');
        }
        (*sel)[static_cast<std::size_t>(mult_band - 1)] = multiplier_colour(exponent);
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
bool place_tolerance(const Wanted& w, int count, std::array<Colour_Index, 5>* sel) {
    if (w.tolerances.empty()) {
        return true;
    }
    const Band_Layout& layout = layout_for(w.kind, count);
    if (layout.tol_band == 0) {
        return same_set(w.tolerances, {fixed_tolerance});
    }
    for (const bool exact : {true, false}) {
        for (int i = 0; i < colour_count; ++i) {
            const auto index = static_cast<Colour_Index>(i);
            const Tolerance_Entry& entry = Tol_Values[static_cast<std::size_t>(i)];
            const std::vector<Tolerance> readings(entry.readings.begin(),
                                                  entry.readings.begin() + entry.count);
            if (!column_offers(w.kind, count, layout.tol_band, index) || readings.empty()) {
                continue;
            }
            if (exact ? same_set(readings, w.tolerances) : contains_all(readings, w.tolerances)) {
                if (sel) {
                    (*sel)[static_cast<std::size_t>(layout.tol_band - 1)] = index;
                }
                return true;
            }
        }
    }
    return false;
}

bool place_volts(const Wanted& w, int count, std::array<Colour_Index, 5>* sel) {
    if (!w.volts) {
        return true;
    }
    const std::string text = std::to_string(*w.volts) + "v";
    const Band_Layout& layout = layout_for(w.kind, count);
    if (layout.volt_band == 0) {
        return layout.fixed_volt && *layout.fixed_volt == text;
    }
    for (int i = 0; i < colour_count; ++i) {
        const auto index = static_cast<Colour_Index>(i);
        if (column_offers(w.kind, count, layout.volt_band, index) &&
            Volt_Tab[static_cast<std::size_t>(i)] == text) {
            if (sel) {
                (*sel)[static_cast<std::size_t>(layout.volt_band - 1)] = index;
            }
            return true;
        }
    }
    return false;
}

Value_Fit place_value_in(const Wanted& w, int count, std::array<Colour_Index, 5>* sel) {
    const Band_Layout& layout = layout_for(w.kind, count);
    return place_value(w.value, layout.digit_bands, multipliers(w.kind, count, layout.mult_band),
                       sel, layout.mult_band);
}

std::vector<int> counts_of(Elem_Kind kind) {
    return kind == Elem_Kind::inductance ? std::vector<int>{3, 4} : std::vector<int>{3, 4, 5};
}

std::string value_reason(const Wanted& w, std::string_view sep) {
    // Judged by the most any layout of the kind can show.
    const int most_digits = w.kind == Elem_Kind::resistance ? 3 : 2;
    switch (place_value(w.value, most_digits, {-2, 9}, nullptr, 0)) {
    case Value_Fit::digits:
        if (w.kind == Elem_Kind::resistance) {
            return "Больше трёх значащих цифр полосы не показывают";
        }
        return std::string(of_kind(w.kind)) +
               " две значащие цифры; три бывают только у резистора с пятью полосами";
    case Value_Fit::finer:
        return "Точнее " + number_text::format_exact(1, -2, sep) + " " +
               std::string(units_for(w.kind).nominal_unit) + " полосы не показывают";
    case Value_Fit::larger:
    case Value_Fit::fits:
        break;
    }
    // The largest: all digits white, times 10^9, in millionths of the own unit.
    std::int64_t largest = 0;
    for (int i = 0; i < most_digits; ++i) {
        largest = largest * 10 + 9;
    }
    for (int i = 0; i < 9 - value_exponent; ++i) {
        largest *= 10;
    }
    const Shown_Unit unit = shown_unit(w.kind, largest);
    return "Больше " + number_text::format_exact(largest, value_exponent - unit.exponent, sep) +
           std::string(unit.suffix) + " полосы не показывают";
}

std::string together_reason(const Wanted& w) {
    if (w.volts == 500) {
        return "Напряжение 500v бывает только с тремя полосами, а у них допуск ± 20 %";
    }
    if (w.volts && w.volts != 50) {
        return "Полоса напряжения есть только у пяти полос, а у них нет множителей 0,1 и 0,01";
    }
    return "Номинал, допуск и напряжение вместе не показывает ни одна маркировка";
}

std::string capitalised(std::string text) {
    // The reasons that begin with "у ..." start a sentence.
    if (text.rfind("у ", 0) == 0) {
        text.replace(0, std::string_view("у").size(), "У");
    }
    return text;
}

} // namespace

bool column_offers(Elem_Kind kind, int Band_Count, int band, Colour_Index index) {
    if (index < 0 || index >= colour_count || band < 1 || band > shown_bands(kind, Band_Count)) {
        return false;
    }
    const bool gold_or_silver = index >= gold;
    switch (band) {
    case 1:
    case 2:
        return !gold_or_silver;
    case 3:
        return shown_bands(kind, Band_Count) == 5 ? !gold_or_silver : true;
    case 4:
        return kind == Elem_Kind::inductance ? gold_or_silver : true;
    default:
        return true;
    }
}

Parsed_Reading parse_reading(const Reading& current, std::string_view text,
                             std::string_view decimal_separator) {
    const auto fail = [&](std::string reason) {
        return Parsed_Reading{current, capitalised(std::move(reason))};
    };
    std::u32string s = decode_utf8(text);
    const auto blank = [](char32_t c) { return is_space(c) || is_line_break(c); };
    while (!s.empty() && blank(s.back())) {
        s.pop_back();
    }
    const auto first = std::find_if_not(s.begin(), s.end(), blank);
    s.erase(s.begin(), first);
    if (s.empty()) {
        return fail("Пусто: нет номинала");
    }
    if (s.size() > longest_text) {
        return fail("Слишком длинный текст: номинал пишут одной короткой строкой");
    }
    if (std::any_of(s.begin(), s.end(), is_line_break)) {
        return fail("Несколько строк: номинал пишут одной строкой");
    }

    const std::vector<Token> tokens = tokens_of(s);
    Written written;
    if (std::string why = Reader(tokens, written).read(); !why.empty()) {
        return fail(std::move(why));
    }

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

    // Choosing the kind, as its option does: inductors get four bands, the fourth gold.
    Reading start = current;
    if (w.kind != current.kind) {
        start.kind = w.kind;
        if (w.kind == Elem_Kind::inductance) {
            start.Band_Count = 4;
            start.Band_Sel[3] = gold;
        }
    }
    start.Band_Count = shown_bands(w.kind, start.Band_Count);
    std::vector<int> order{start.Band_Count};
    for (const int count : counts_of(w.kind)) {
        if (count != start.Band_Count) {
            order.push_back(count);
        }
    }
    for (const int count : order) {
        Reading r = start;
        r.Band_Count = count;
        if (place_value_in(w, count, &r.Band_Sel) == Value_Fit::fits &&
            place_tolerance(w, count, &r.Band_Sel) && place_volts(w, count, &r.Band_Sel)) {
            return {r, {}};
        }
    }

    // Nothing shows it: say which part no layout can show, or that they do not go together.
    const std::vector<int> counts = counts_of(w.kind);
    const auto any = [&](auto fits) { return std::any_of(counts.begin(), counts.end(), fits); };
    if (!any([&](int c) { return place_value_in(w, c, nullptr) == Value_Fit::fits; })) {
        return fail(value_reason(w, decimal_separator));
    }
    if (!any([&](int c) { return place_tolerance(w, c, nullptr); })) {
        if (w.kind == Elem_Kind::inductance) {
            return fail("У катушки допуск ± 5 % или ± 10 %, с тремя полосами ± 20 %");
        }
        return fail("Допуск " + tolerance_text(w.tolerances, decimal_separator) +
                    " не обозначается цветом");
    }
    if (!any([&](int c) { return place_volts(w, c, nullptr); })) {
        return fail("Напряжение " + std::to_string(*w.volts) + "v не обозначается цветом");
    }
    return fail(together_reason(w));
}

std::string colour_names(const Reading& reading) {
    static constexpr std::array<std::string_view, colour_count> names{
        "чёрный",  "коричневый", "красный", "оранжевый", "жёлтый",  "зелёный",
        "голубой", "фиолетовый", "серый",   "белый",     "золотой", "серебряный",
    };
    std::string out;
    for (int band = 1; band <= shown_bands(reading.kind, reading.Band_Count); ++band) {
        const Colour_Index index = reading.Band_Sel[static_cast<std::size_t>(band - 1)];
        if (!out.empty()) {
            out += ", ";
        }
        out += index >= 0 && index < colour_count ? names[static_cast<std::size_t>(index)] : "?";
    }
    return out;
}

std::string kind_name(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        return "Сопротивление";
    case Elem_Kind::inductance:
        return "Индуктивность";
    case Elem_Kind::capacitance:
        break;
    }
    return "Емкость";
}

std::string band_count_name(int Band_Count) {
    switch (shown_bands(Elem_Kind::resistance, Band_Count)) {
    case 3:
        return "3 полосы";
    case 4:
        return "4 полосы";
    default:
        return "5 полос";
    }
}
