// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "written_reading.h"

#include "utf8_text.h"

#include <algorithm>
#include <iterator>

namespace written {

namespace {

// A reading is a short line; anything longer is not one, and is not looked at further.
constexpr std::size_t longest_text = 100; // characters

// ---- Characters ------------------------------------------------------------------------

// Latin and Cyrillic capitals to small letters; nothing else changes.
char32_t lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u0410' && c <= U'\u042F')) {
        // In both alphabets the small letter stands 0x20 after its capital. Ё lies outside that
        // run and so has its own case below.
        return c + 0x20;
    }
    return c == U'Ё' ? U'ё' : c;
}

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has.
bool same_letters(std::u32string_view a, std::u32string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char32_t x, char32_t y) { return lower(x) == lower(y); });
}

// Line breaks are left out on purpose: read() trims them at the ends but refuses them inside the
// text, so the two sets must stay apart.
bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || (c >= U'\u2000' && c <= U'\u200A') ||
           c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

// The spaces that group digits: "10 000", with the no-break and the narrow ones.
bool is_group_space(char32_t c) {
    return c == U' ' || c == U'\u00A0' || c == U'\u202F' || c == U'\u2009';
}

// Marks that show nothing and that copying from a web page or a document brings along: the
// zero-width space, joiners, direction marks, the word joiner and the byte order mark.
bool is_invisible(char32_t c) {
    return (c >= U'\u200B' && c <= U'\u200F') || c == U'\u2060' || c == U'\uFEFF';
}

bool is_line_break(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' ||
           c == U'\u2028' || c == U'\u2029';
}

bool is_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool is_latin(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool is_cyrillic(char32_t c) {
    return c >= U'\u0400' && c <= U'\u04FF';
}

bool is_letter(char32_t c) {
    return is_latin(c) || is_cyrillic(c) || c == U'\u03A9' || c == U'\u2126' || c == U'\u00B5' ||
           c == U'\u03BC';
}

bool is_minus(char32_t c) {
    // The hyphen-minus, the minus sign, the en dash and the hyphens a word processor puts in.
    return c == U'-' || c == U'−' || c == U'–' || (c >= U'\u2010' && c <= U'\u2012');
}

// Latin letters that look like Cyrillic ones, the same in both alphabets' keyboards' fonts.
struct Look_Alike {
    char32_t latin;
    char32_t cyrillic;
};

constexpr Look_Alike look_alikes[] = {
    {U'A', U'А'}, {U'a', U'а'}, {U'B', U'В'}, {U'C', U'С'}, {U'c', U'с'},
    {U'E', U'Е'}, {U'e', U'е'}, {U'H', U'Н'}, {U'K', U'К'}, {U'k', U'к'},
    {U'M', U'М'}, {U'O', U'О'}, {U'o', U'о'}, {U'P', U'Р'}, {U'p', U'р'},
    {U'T', U'Т'}, {U'X', U'Х'}, {U'x', U'х'}, {U'y', U'у'},
};

// The word in one alphabet, each letter of the other (from) replaced by its look-alike (to);
// empty where a letter of the other has none.
std::u32string with_look_alikes(std::u32string_view word, bool (*of_the_other)(char32_t),
                                char32_t Look_Alike::*from, char32_t Look_Alike::*to) {
    std::u32string out;
    for (const char32_t c : word) {
        if (!of_the_other(c)) {
            out += c;
            continue;
        }
        const auto* at = std::find_if(std::begin(look_alikes), std::end(look_alikes),
                                      [c, from](const Look_Alike& l) { return l.*from == c; });
        if (at == std::end(look_alikes)) {
            return {};
        }
        out += (*at).*to;
    }
    return out;
}

std::u32string in_cyrillic(std::u32string_view word) {
    return with_look_alikes(word, is_latin, &Look_Alike::latin, &Look_Alike::cyrillic);
}

std::u32string in_latin(std::u32string_view word) {
    return with_look_alikes(word, is_cyrillic, &Look_Alike::cyrillic, &Look_Alike::latin);
}

// "U+00B7": how a character that may not show, or may look like another, is named.
std::string code_of(char32_t c) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    for (auto v = static_cast<std::uint32_t>(c); v != 0 || digits.size() < 4; v >>= 4) {
        digits.insert(digits.begin(), hex[v & 0xF]);
    }
    return "U+" + digits;
}

std::string quoted(std::u32string_view text) {
    return "«" + utf8_of(text) + "»";
}

// ---- What a word means -----------------------------------------------------------------

struct Letter_Entry {
    Letter letter;
    bool exact_case; // m (milli) and M (mega); every other letter is read without case
};

constexpr Letter_Entry letters[] = {
    {{U"r", 0, Code_Kind::ohm, false}, false},
    {{U"k", 3, Code_Kind::ohm, true}, false},
    {{U"к", 3, Code_Kind::ohm, true}, false},
    {{U"M", 6, Code_Kind::ohm, true}, true},
    {{U"М", 6, Code_Kind::ohm, true}, true},
    {{U"g", 9, Code_Kind::ohm, true}, false},
    {{U"г", 9, Code_Kind::ohm, true}, false},
    {{U"p", -12, Code_Kind::farad, true}, false},
    {{U"п", -12, Code_Kind::farad, true}, false},
    {{U"n", -9, Code_Kind::farad, true}, false},
    {{U"н", -9, Code_Kind::farad, true}, false},
    {{U"u", -6, Code_Kind::either, true}, false},
    {{U"\u00B5", -6, Code_Kind::either, true}, false},
    {{U"\u03BC", -6, Code_Kind::either, true}, false},
    {{U"мк", -6, Code_Kind::either, true}, false},
    {{U"m", -3, Code_Kind::either, true}, true},
    {{U"м", -3, Code_Kind::either, true}, true},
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
    // Only volts get here, and kilo is the one prefix they take: "1kV" is understood, while "mV"
    // comes out of meaning_of as unknown.
    return exponent == 3;
}

// The tolerance letters of IEC 60062.
struct Tolerance_Letter {
    char32_t letter;
    Tolerance tolerance; // minus, plus
};

// The numbers are hundredths of a percent, the same unit that hundredths() returns, so a letter
// and a written percentage compare equal: J and "5 %" both give {500, 500}.
constexpr Tolerance_Letter tolerance_letters[] = {
    {U'F', {100, 100}},   {U'G', {200, 200}},   {U'J', {500, 500}}, {U'K', {1000, 1000}},
    {U'M', {2000, 2000}}, {U'D', {50, 50}},     {U'C', {25, 25}},   {U'B', {10, 10}},
    {U'N', {3000, 3000}}, {U'Z', {2000, 8000}},
};

const Letter* letter_of(std::u32string_view text) {
    for (const Letter_Entry& entry : letters) {
        if (entry.exact_case ? entry.letter.text == text : same_letters(entry.letter.text, text)) {
            return &entry.letter;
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

// Holds one of these: a unit with or without a prefix, a code letter with or without a tolerance,
// or a tolerance alone. With known false the rest is empty.
struct Meaning {
    const Letter* letter = nullptr; // a code letter, or the prefix of the unit
    std::optional<Unit> unit;
    std::optional<Tolerance> tolerance;
    bool known = false;
};

// The order of the tests settles words that can be read in several ways. A lone "F" is the unit
// farad before it is a tolerance, and a lone "K" is kilo before it is ±10 %. Callers that want the
// tolerance must ask tolerance_letter themselves.
Meaning meaning_of(std::u32string_view word) {
    if (const auto unit = unit_of(word)) {
        return {nullptr, unit, std::nullopt, true};
    }
    for (const Unit_Word& unit_word : unit_words) {
        const std::size_t n = unit_word.text.size();
        if (word.size() > n && same_letters(word.substr(word.size() - n), unit_word.text)) {
            const Letter* prefix = letter_of(word.substr(0, word.size() - n));
            // A prefix the unit does not take does not end the search. For "KF" the farad refuses
            // kilo here, and the word is split further down into the letter K and the tolerance F.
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

// A word of both alphabets ("кOм" with a Latin O) is read in the one its look-alikes make
// it; else the reason names the letter that does not belong.
Meaning meaning_of_mixed(std::u32string_view word, std::string& why) {
    if (const Meaning m = meaning_of(word); m.known) {
        return m;
    }
    const auto latin = std::count_if(word.begin(), word.end(), is_latin);
    const auto cyrillic = std::count_if(word.begin(), word.end(), is_cyrillic);
    if (latin == 0 || cyrillic == 0) {
        return {};
    }
    for (const std::u32string& in_one : {in_cyrillic(word), in_latin(word)}) {
        if (!in_one.empty()) {
            if (const Meaning m = meaning_of(in_one); m.known) {
                return m;
            }
        }
    }
    const bool latin_stray = latin <= cyrillic;
    const char32_t stray =
        *std::find_if(word.begin(), word.end(), latin_stray ? is_latin : is_cyrillic);
    why = "Непонятно: " + quoted(word) + ", в нём " +
          (latin_stray ? "латинская буква " : "русская буква ") + quoted({&stray, 1}) + " (" +
          code_of(stray) + ") среди " + (latin_stray ? "русских" : "латинских");
    return {};
}

// A voltage written with a Latin B or kB for the Russian В: "50 B", "0,1 kB".
bool is_volt_look_alike(std::u32string_view word) {
    const std::u32string cyrillic = in_cyrillic(word);
    if (cyrillic.empty() || cyrillic == word) {
        return false;
    }
    const Meaning m = meaning_of(cyrillic);
    return m.unit == Unit::volt && !meaning_of(word).unit;
}

// ---- Tokens ----------------------------------------------------------------------------

enum class Tok {
    number,
    word,
    plus_minus,
    plus,
    minus,
    percent,
    list,
    alternative,
    slash,
    open,
    close,
    other
};

struct Token {
    Tok kind = Tok::other;
    std::u32string text;            // as written
    std::size_t begin = 0;          // where it stands in the text
    bool spaced = false;            // white space before it
    std::string whole;              // number: the digits before the separator ...
    std::string fraction;           // ... and after it
    std::u32string decimal;         // the separator it was written with
    bool grouped_by_locale = false; // "10,000" under a locale that groups with a comma
};

// The symbols a text may write its numbers with.
class Number_Reading {
public:
    explicit Number_Reading(const Number_Symbols& symbols) {
        const auto usable = [](const std::u32string& text) {
            return !text.empty() && text.size() <= 3 &&
                   std::none_of(text.begin(), text.end(), [](char32_t c) {
                       return is_digit(c) || is_letter(c) || is_space(c) || is_line_break(c) ||
                              is_invisible(c);
                   });
        };
        if (usable(symbols.decimal)) {
            decimal_ = symbols.decimal;
        }
        // Where the decimal is the comma, as in Russian, a point is a decimal point too, as
        // people write on these parts; elsewhere the locale's grouping is grouping.
        if (usable(symbols.group) && symbols.decimal != U"," && symbols.group != symbols.decimal) {
            group_ = symbols.group;
        }
    }

    // The length of the decimal separator at i, 0 where there is none.
    std::size_t decimal_at(std::u32string_view s, std::size_t i) const {
        if (!decimal_.empty() && s.substr(i, decimal_.size()) == decimal_) {
            return decimal_.size();
        }
        const char32_t c = i < s.size() ? s[i] : 0;
        return c == U',' || c == U'.' || c == U'\u066B' ? 1 : 0;
    }
    std::size_t group_at(std::u32string_view s, std::size_t i) const {
        return !group_.empty() && s.substr(i, group_.size()) == group_ ? group_.size() : 0;
    }
    const std::u32string& group() const { return group_; }

private:
    std::u32string decimal_;
    std::u32string group_;
};

bool three_digits_at(std::u32string_view s, std::size_t i) {
    return i + 3 <= s.size() && is_digit(s[i]) && is_digit(s[i + 1]) && is_digit(s[i + 2]) &&
           (i + 3 == s.size() || !is_digit(s[i + 3]));
}

// After a group of digits set off by a space: a percent sign or a voltage makes the group a
// number of its own ("470 100 %", "470 250 В").
bool ends_space_group(std::u32string_view s, std::size_t i) {
    while (i < s.size() && is_space(s[i])) {
        ++i;
    }
    if (i < s.size() && s[i] == U'%') {
        return false;
    }
    std::size_t end = i;
    while (end < s.size() && is_letter(s[end])) {
        ++end;
    }
    const std::u32string_view word = s.substr(i, end - i);
    return word.empty() || (meaning_of(word).unit != Unit::volt && !is_volt_look_alike(word));
}

// The value's own number: a decimal separator may begin it (".47 мкФ", as old capacitors
// are printed) and digits may be grouped by threes ("10 000 пФ", "10,000 pF" where the
// locale groups with a comma).
std::size_t read_number(std::u32string_view s, std::size_t i, bool first,
                        const Number_Reading& numbers, Token& t) {
    while (i < s.size() && is_digit(s[i])) {
        t.whole += static_cast<char>(s[i++]);
    }
    if (first && !t.whole.empty() && t.whole.size() <= 3 && t.whole.front() != '0') {
        for (std::size_t n; (n = numbers.group_at(s, i)) != 0 && three_digits_at(s, i + n);) {
            t.whole.append(s.begin() + static_cast<std::ptrdiff_t>(i + n),
                           s.begin() + static_cast<std::ptrdiff_t>(i + n + 3));
            i += n + 3;
            t.grouped_by_locale = true;
        }
        while (!t.grouped_by_locale && i < s.size() && is_group_space(s[i]) &&
               three_digits_at(s, i + 1) && ends_space_group(s, i + 4)) {
            t.whole.append(s.begin() + static_cast<std::ptrdiff_t>(i + 1),
                           s.begin() + static_cast<std::ptrdiff_t>(i + 4));
            i += 4;
        }
    }
    // A separator between digits is the decimal one; elsewhere a comma separates.
    if (const std::size_t n = numbers.decimal_at(s, i);
        n != 0 && i + n < s.size() && is_digit(s[i + n])) {
        t.decimal = std::u32string(s.substr(i, n));
        i += n;
        while (i < s.size() && is_digit(s[i])) {
            t.fraction += static_cast<char>(s[i++]);
        }
    }
    return i;
}

std::vector<Token> tokens_of(std::u32string_view s, const Number_Reading& numbers) {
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
        t.begin = i;
        spaced = false;
        const bool first = out.empty();
        if (is_digit(c) ||
            (first && numbers.decimal_at(s, i) != 0 && i + numbers.decimal_at(s, i) < s.size() &&
             is_digit(s[i + numbers.decimal_at(s, i)]))) {
            t.kind = Tok::number;
            i = read_number(s, i, first, numbers, t);
        } else if (is_letter(c)) {
            t.kind = Tok::word;
            while (i < s.size() && is_letter(s[i])) {
                ++i;
            }
        } else {
            ++i;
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
            case U'%':
                t.kind = Tok::percent;
                break;
            case U',':
                t.kind = Tok::list;
                break;
            case U';':
                // The window's gray: "30% (N); 0,1%", one colour and two tolerances.
                t.kind = Tok::alternative;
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
                t.kind = is_minus(c) ? Tok::minus : Tok::other;
                break;
            }
        }
        t.text = s.substr(t.begin, i - t.begin);
        out.push_back(std::move(t));
    }
    return out;
}

// ---- Numbers ---------------------------------------------------------------------------

Decimal decimal_of(const std::string& whole, const std::string& fraction) {
    // The point is moved to the end and the exponent remembers by how much; then zeros are cut at
    // both ends. "4,70" goes from 470 and -2 to 47 and -1, "0,047" gives 47 and -3, and "100"
    // gives 1 and 2. Zero has no digits left, the form whole_of tests for.
    Decimal d{whole + fraction, -static_cast<int>(fraction.size())};
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    d.digits.erase(0, first);
    // The test above has found a digit other than 0, so this loop stops before the string is
    // empty.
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
    // decimal_of has already cut the trailing zeros, so a negative exponent means a real fraction:
    // "6,3" is refused but "10,0" arrives as 1 and 1 and gives 10. Digits plus exponent is the
    // length of the result, and 12 places cannot overflow 64 bits. The sign is tested first
    // because the exponent is then cast to an unsigned type.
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

// ---- The text read ---------------------------------------------------------------------

class Reader {
public:
    Reader(std::u32string_view text, const std::vector<Token>& tokens, std::u32string_view group)
        : text_(text), t_(tokens), group_(group) {}

    Outcome<Reading_Text> read() {
        std::string why = read_value();
        while (why.empty() && at_ < t_.size()) {
            why = read_rest();
        }
        if (why.empty()) {
            why = grouping_doubt();
        }
        if (!why.empty()) {
            return Outcome<Reading_Text>::refused(std::move(why));
        }
        return out_;
    }

private:
    const Token* peek(std::size_t ahead = 0) const {
        return at_ + ahead < t_.size() ? &t_[at_ + ahead] : nullptr;
    }
    bool is(std::size_t ahead, Tok kind, bool joined = false) const {
        const Token* t = peek(ahead);
        return t && t->kind == kind && (!joined || !t->spaced);
    }
    static bool integer(const Token* t) { return t && t->decimal.empty(); }
    // A code letter alone ("K" of "4K7"), which a number follows or ends.
    static const Letter* code_letter(const Token* t) {
        if (!t || t->kind != Tok::word) {
            return nullptr;
        }
        const Meaning m = meaning_of(t->text);
        return m.letter && !m.unit && !m.tolerance ? m.letter : nullptr;
    }
    // What a word means, its stray look-alikes read as what they look like.
    Meaning meaning(const Token& t) {
        std::string why;
        Meaning m = meaning_of_mixed(t.text, why);
        if (!m.known && !why.empty() && stray_.empty()) {
            stray_ = why;
        }
        return m;
    }

    // A single character that may not show, or may look like another one, with its code.
    static std::string shown(const Token& t) {
        std::string text = quoted(t.text);
        if (t.text.size() == 1 && (t.text[0] < 0x21 || t.text[0] > 0x7E) &&
            !is_cyrillic(t.text[0])) {
            text += " (" + code_of(t.text[0]) + ")";
        }
        return text;
    }

    std::string not_understood(const Token& t) const {
        return stray_.empty() ? "Непонятно: " + shown(t) : stray_;
    }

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
            letter && is(1, Tok::number, true) && integer(peek(1)) && !peek(1)->grouped_by_locale) {
            out_.value = decimal_of("0", peek(1)->whole);
            set_letter(letter, *first);
            at_ += 2;
            return read_code_end();
        }
        if (first->kind != Tok::number) {
            return "Нет номинала: текст начинается не с числа, а с " + shown(*first);
        }
        // "4K7", "2u2", "1M0": the letter stands for the point between the digits.
        if (const Letter* letter = code_letter(peek(1));
            letter && integer(first) && !first->grouped_by_locale && !first->whole.empty() &&
            !peek(1)->spaced && is(2, Tok::number, true) && integer(peek(2))) {
            out_.value = decimal_of(first->whole, peek(2)->whole);
            set_letter(letter, *peek(1));
            at_ += 3;
            return read_code_end();
        }
        out_.value = decimal_of(first->whole, first->fraction);
        ++at_;
        if (!is(0, Tok::word)) {
            return {};
        }
        if (is_volt_look_alike(peek()->text)) {
            return "Нет номинала: первым стоит напряжение";
        }
        const Meaning m = meaning(*peek());
        if (!m.known || (!m.letter && !m.unit)) {
            // A tolerance letter, or what follows is not about the value.
            return {};
        }
        if (m.unit == Unit::volt) {
            return "Нет номинала: первым стоит напряжение";
        }
        set_letter(m.letter, *peek());
        out_.unit = m.unit;
        if (m.tolerance) {
            const Token& word = *peek();
            if (std::string why = add_tolerance(*m.tolerance, word.begin + word.text.size() - 1,
                                                word.begin + word.text.size());
                !why.empty()) {
                return why;
            }
        }
        ++at_;
        // "4,7 к Ом": a prefix, then its unit apart.
        if (out_.letter && !out_.unit && !m.tolerance) {
            return read_unit_after_code();
        }
        return {};
    }

    void set_letter(const Letter* letter, const Token& written) {
        out_.letter = letter;
        letter_text_ = written.text;
    }

    // After "4K7" or "R47": a tolerance letter joined to it ("4K7J"), a unit.
    std::string read_code_end() {
        if (is(0, Tok::word, true)) {
            const Token& t = *peek();
            if (t.text.size() == 1) {
                if (const auto tolerance = tolerance_letter(t.text.front())) {
                    if (std::string why = add_tolerance(*tolerance, t.begin, t.begin + 1);
                        !why.empty()) {
                        return why;
                    }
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
        // A unit alone: "4K7 Ом"; a prefixed one is no unit of a code.
        const Meaning m = meaning(*peek());
        const std::optional<Unit> written_unit = m.letter || m.tolerance ? std::nullopt : m.unit;
        if (!written_unit || *written_unit == Unit::volt) {
            return {};
        }
        const bool fits =
            out_.letter->kind == Code_Kind::either
                ? *written_unit != Unit::ohm
                : (*written_unit == Unit::ohm) == (out_.letter->kind == Code_Kind::ohm) &&
                      (*written_unit != Unit::henry);
        if (!fits || (!out_.letter->prefix && *written_unit != Unit::ohm)) {
            return quoted(letter_text_) + " не подходит к " + quoted(peek()->text);
        }
        out_.unit = written_unit;
        ++at_;
        return {};
    }

    // One hundredth of a percent is the finest step a colour names.
    static std::optional<int> hundredths(const Token& number, std::string& why) {
        std::string whole = number.whole;
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
        if (whole.size() > 3) {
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
        int value = 0;
        for (const char c : whole + fraction) {
            value = value * 10 + (c - '0');
        }
        return value;
    }

    // A number and the percent sign after it.
    std::optional<int> percent(std::string& why) {
        // Whenever the result is empty, why has been set, here or in hundredths, and the callers
        // return it as their own reason.
        if (!is(0, Tok::number) || !is(1, Tok::percent)) {
            why = peek() ? not_understood(*peek()) : "Допуск без числа";
            return std::nullopt;
        }
        const auto value = hundredths(*peek(), why);
        at_ += 2;
        return value;
    }

    // Tolerances of one colour are joined by "или" or ";", as the window writes gray's; any
    // other second tolerance that is not the first contradicts it.
    std::string add_tolerance(Tolerance t, std::size_t begin, std::size_t end) {
        const bool known =
            std::find(out_.tolerances.begin(), out_.tolerances.end(), t) != out_.tolerances.end();
        if (!known && !out_.tolerances.empty() && !alternative_) {
            return "Два разных допуска: " + quoted(first_tolerance_) + " и " +
                   quoted(text_.substr(begin, end - begin));
        }
        if (out_.tolerances.empty()) {
            first_tolerance_ = text_.substr(begin, end - begin);
        }
        if (!known) {
            out_.tolerances.push_back(t);
        }
        alternative_ = false;
        return {};
    }

    std::size_t end_of_previous() const { return t_[at_ - 1].begin + t_[at_ - 1].text.size(); }

    std::string read_rest() {
        const Token& t = *peek();
        std::string why;
        switch (t.kind) {
        case Tok::list:
            ++at_;
            return {};
        case Tok::alternative:
            ++at_;
            alternative_ = true;
            return {};
        case Tok::plus_minus: {
            ++at_;
            const auto p = percent(why);
            return p ? add_tolerance({*p, *p}, t.begin, end_of_previous()) : why;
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
            return add_tolerance(plus_first ? Tolerance{*second, *first}
                                            : Tolerance{*first, *second},
                                 t.begin, end_of_previous());
        }
        case Tok::number: {
            if (is(1, Tok::percent)) {
                const auto p = percent(why);
                return p ? add_tolerance({*p, *p}, t.begin, end_of_previous()) : why;
            }
            if (is(1, Tok::word)) {
                const Token& word = *peek(1);
                if (const Meaning m = meaning(word); m.unit == Unit::volt) {
                    return read_volts(m);
                }
                if (is_volt_look_alike(word.text)) {
                    return read_volts(meaning_of(in_cyrillic(word.text)));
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
            alternative_ = alternative_ || agrees;
            at_ += 3;
            return add_tolerance(letter, t.begin, end_of_previous());
        }
        case Tok::word: {
            if (same_letters(t.text, U"или") || same_letters(t.text, U"or")) {
                ++at_;
                alternative_ = true;
                return {};
            }
            // After the value, a letter alone is its tolerance: "47 кОм K" is ±10 %.
            if (t.text.size() == 1) {
                if (const auto tolerance = tolerance_letter(t.text.front())) {
                    ++at_;
                    return add_tolerance(*tolerance, t.begin, t.begin + 1);
                }
            }
            meaning(t);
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
            return "Напряжение " + utf8_of(peek()->text) + utf8_of(peek(1)->text) +
                   " не обозначается цветом";
        }
        out_.volts = *whole;
        at_ += 2;
        return {};
    }

    // "10,000" read as ten thousand because the locale groups with a comma, in a text that
    // also writes a fraction with that comma ("10,000 pF ± 0,5 %"): it may as well be ten.
    std::string grouping_doubt() const {
        if (t_.empty() || !t_.front().grouped_by_locale) {
            return {};
        }
        const Token& value = t_.front();
        for (const Token& t : t_) {
            if (!t.decimal.empty() && t.decimal == group_) {
                return "Неясно, что значит " + quoted(value.text) + ": " + quoted(t.decimal) +
                       " в тексте и разделяет разряды, и отделяет дробь";
            }
        }
        return {};
    }

    std::u32string_view text_;
    const std::vector<Token>& t_;
    std::u32string_view group_; // the locale's grouping symbol, where it groups
    Reading_Text out_;
    std::size_t at_ = 0;
    std::u32string letter_text_;     // the code letter or prefix as written
    std::u32string first_tolerance_; // the first tolerance as written
    bool alternative_ = false;       // "или" or ";" before the next tolerance
    std::string stray_;              // a letter of the other alphabet, named
};

} // namespace

Outcome<Reading_Text> read(std::u32string_view text, const Number_Symbols& symbols) {
    std::u32string s;
    s.reserve(text.size());
    for (const char32_t c : text) {
        if (!is_invisible(c)) {
            s += c;
        }
    }
    const auto blank = [](char32_t c) { return is_space(c) || is_line_break(c); };
    while (!s.empty() && blank(s.back())) {
        s.pop_back();
    }
    const auto first = std::find_if_not(s.begin(), s.end(), blank);
    s.erase(s.begin(), first);
    if (s.empty()) {
        return Outcome<Reading_Text>::refused("Пусто: нет номинала");
    }
    if (s.size() > longest_text) {
        return Outcome<Reading_Text>::refused(
            "Слишком длинный текст: номинал пишут одной короткой строкой");
    }
    if (std::any_of(s.begin(), s.end(), is_line_break)) {
        return Outcome<Reading_Text>::refused("Несколько строк: номинал пишут одной строкой");
    }
    const Number_Reading numbers(symbols);
    const std::vector<Token> tokens = tokens_of(s, numbers);
    return Reader(s, tokens, numbers.group()).read();
}

} // namespace written
