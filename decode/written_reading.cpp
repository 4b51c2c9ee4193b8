/*
 * Reads a typed component value into a Reading_Text, or gives a Russian reason why it cannot.
 * read() decodes the UTF-8, trims the text and limits its length, tokens_of cuts it into numbers,
 * words and signs, and a Reader walks the tokens once from left to right. read_value takes the
 * value from the front; read_rest then takes one tolerance, voltage or separator per call. The
 * same letter can mean different things by its place, so the order of these steps decides the
 * result. An empty string means success, and the first reason found ends the reading.
 */
#include "written_reading.h"

#include <algorithm>

namespace written {

namespace {

// A reading is a short line; anything longer is not one, and is not looked at further.
constexpr std::size_t longest_text = 100; // characters

// ---- Characters ------------------------------------------------------------------------

std::u32string decode_utf8(std::string_view text) {
    // Gives one element per character, so that later steps can compare and count characters. The
    // two bytes D0 9E, for example, give 0x10 shifted by 6 bits plus 0x1E, which is U+041E, the
    // Cyrillic О.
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
        // Tested before the loop so that a character cut off at the end is not read past the text.
        // A stray byte has extra equal to the whole size, which makes this false at every
        // position.
        bool valid = i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out += valid ? c : U'\uFFFD';
        // A broken sequence costs one byte only, so decoding starts again at the very next byte
        // and a whole character after it is kept.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

// The way back from decode_utf8, needed for quoting the user's own words in a reason: U+041E
// becomes D0 9E again.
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

// Every character used in letters and unit_words has to be accepted here; one that is not becomes
// a token of kind other, and the tables are never asked about it. That is why the ohm and micro
// signs are listed beside the two alphabets.
bool is_letter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'\u0400' && c <= U'\u04FF') || c == U'\u03A9' || c == U'\u2126' ||
           c == U'\u00B5' || c == U'\u03BC';
}

// ---- Tokens ----------------------------------------------------------------------------

enum class Tok { number, word, plus_minus, plus, minus, percent, list, slash, open, close, other };

// The digits stay text so that decimal_of and hundredths can take them exactly, leading zeros
// included. A number written without a decimal separator has an empty fraction, which is what
// integer() tests.
struct Token {
    Tok kind = Tok::other;
    std::u32string text;  // as written
    bool spaced = false;  // white space before it
    std::string whole;    // number: the digits before the separator ...
    std::string fraction; // ... and after it
};

// A word ends at the first digit and a number at the first letter, so "4K7J" gives the tokens 4,
// K, 7 and J. White space makes no token but is remembered in spaced, which lets the Reader tell
// "4K7" from "4 K 7".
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
                // "+-" and "+/-" count as "±" only when the signs touch. In "+80/-20 %" a digit
                // follows the plus, so it stays a plus and the slash becomes a token of its own.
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

// The match is exact, unlike that of unit_of, or "m" and "M" would be the same letter. The pointer
// leads into the constant table, so it stays valid in the Reading_Text after the Reader is gone.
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

std::string quoted(std::u32string_view text) {
    return "«" + encode_utf8(text) + "»";
}

// ---- The text read ---------------------------------------------------------------------

class Reader {
public:
    Reader(const std::vector<Token>& tokens, Reading_Text& out)
        : t_(std::move(tokens)), out_(out) {}

    // Empty when the whole text was read; else the reason it cannot be.
    std::string read() {
        if (std::string why = read_value(); !why.empty()) {
            return why;
        }
        // The loop ends because each call of read_rest either moves at_ forward or returns a
        // reason.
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
    // With joined set, the token must also follow the one before it without white space.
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
        // A letter that already carries a unit ("кОм") or a tolerance ("KJ") cannot stand for the
        // decimal point.
        return m.letter && !m.unit && !m.tolerance ? m.letter : nullptr;
    }

    std::string not_understood(const Token& t) const { return "Непонятно: " + quoted(t.text); }

    // Takes the value and the letter, unit or tolerance that belongs to it. The power of the
    // letter is not worked into out_.value but left in out_.letter: "4K7" gives 47 with exponent
    // -1 and the letter K. read_volts, in contrast, applies its prefix at once.
    std::string read_value() {
        const Token* first = peek();
        if (!first || first->kind == Tok::minus) {
            return first ? "Номинал не бывает отрицательным" : "Нет номинала";
        }
        // This has to come before the test for a number, which would answer "?" with its general
        // reason.
        if (first->text == U"?") {
            return "Номинал неизвестен: «?»";
        }
        // "R47", "n47": the letter stands for the point before the digits.
        if (const Letter* letter = code_letter(first);
            letter && is(1, Tok::number, true) && integer(peek(1))) {
            // The leading "0" stands for the missing whole part: "R47" becomes 047 with exponent
            // -2, then 47 with -2, that is 0,47.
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
            // The digits on both sides of the letter are used like those around a comma: "2u2"
            // gives 22 with exponent -1, and "1M0" gives 1 with exponent 0.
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
        // A letter that can be both is a prefix at this place: "47 K" is 47 kΩ, whereas the K in
        // "47 кОм K" is left for read_rest and means ±10 %.
        const Meaning m = meaning_of(peek()->text);
        // Here at_ stays on the word, so read_rest meets it next; that is how the J of "47 J"
        // becomes a tolerance.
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
        // A joined letter is tried as a tolerance before it is tried as a unit, and white space
        // changes the result: the F of "4u7F" is ±1 %, but in "4u7 F" it is the farad.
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

    // Needs out_.letter to be set, as both callers make sure. A word that is not a plain unit is
    // no error here; it stays in place for read_rest.
    std::string read_unit_after_code() {
        if (!is(0, Tok::word)) {
            return {};
        }
        const auto unit = unit_of(peek()->text);
        if (!unit || *unit == Unit::volt) {
            return {};
        }
        // Letters of the kind either go with farad and henry, ohm letters with the ohm alone and
        // farad letters with the farad alone. So "4u7 Гн" is accepted, while "4n7 Гн" and "4K7 Ф"
        // are refused.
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
        // Zeros beyond the second place add no precision, so "5,000" is cut to "00" and accepted,
        // while "5,001" is refused below.
        while (fraction.size() > 2 && fraction.back() == '0') {
            fraction.pop_back();
        }
        if (fraction.size() > 2) {
            why = "Допуск точнее 0,01 % не обозначается цветом";
            return std::nullopt;
        }
        // Filling up on the right gives the digits their place: "0,5" has the fraction "50" and
        // comes to 50 hundredths. With at most four whole digits the sum cannot go above 999999.
        fraction.resize(2, '0');
        return std::stoi(number.whole) * 100 + std::stoi(fraction);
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

    // The same tolerance written twice, as in "5 % J", is kept once, so a second entry always
    // means a second possible reading.
    void add_tolerance(Tolerance t) {
        if (std::find(out_.tolerances.begin(), out_.tolerances.end(), t) == out_.tolerances.end()) {
            out_.tolerances.push_back(t);
        }
    }

    std::string read_rest() {
        // The reference stays good while at_ moves on, because the tokens themselves do not
        // change.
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
            // The percent sign and the slash after the first number may both be missing; the sign
            // after the second number may not, since percent() asks for it.
            at_ += first_percent ? 1 : 0;
            at_ += is(0, Tok::slash) ? 1 : 0;
            if (!is(0, plus_first ? Tok::minus : Tok::plus)) {
                return plus_first ? "Допуск только в плюс: нет минуса"
                                  : "Допуск только в минус: нет плюса";
            }
            ++at_;
            // The first number is judged only after the opposite sign has been found, so a missing
            // side is reported before a tolerance that is out of bounds.
            const auto first = hundredths(first_number, why);
            // If the first number failed, percent() is not called and cannot replace the reason
            // already in why.
            const auto second = first ? percent(why) : std::nullopt;
            if (!second) {
                return why;
            }
            // Tolerance takes the minus side first, whichever was written first: "+80 % −20 %" and
            // "−20 % +80 %" both give {2000, 8000}, the same as the letter Z.
            add_tolerance(plus_first ? Tolerance{*second, *first} : Tolerance{*first, *second});
            return {};
        }
        case Tok::number: {
            // A percentage without any sign counts as ±. Any other number after the value has to
            // be a voltage, so a second value such as the 10 in "47 кОм 10 кОм" is refused.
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
            // With tolerances already read, the letter must match one of them: "5 % (J)" passes
            // and "5 % (K)" does not. With none read, the letter itself gives the tolerance.
            if (!out_.tolerances.empty() && !agrees) {
                return "Буква " + quoted(peek(1)->text) + " не совпадает с допуском";
            }
            add_tolerance(letter);
            at_ += 3;
            return {};
        }
        case Tok::word: {
            // The word is skipped like a comma, with no check of what stands on either side; the
            // tolerances around it are collected one by one.
            if (same_letters(t.text, U"или") || same_letters(t.text, U"or")) {
                ++at_;
                return {};
            }
            // After the value, a letter alone is its tolerance: "47 кОм K" is ±10 %.
            if (t.text.size() == 1) {
                if (const auto tolerance = tolerance_letter(t.text.front())) {
                    add_tolerance(*tolerance);
                    ++at_;
                    return {};
                }
            }
            return not_understood(t);
        }
        default:
            return not_understood(t);
        }
    }

    std::string read_volts(const Meaning& m) {
        // A second voltage is refused even when it equals the first.
        if (out_.volts) {
            return "Напряжение указано дважды";
        }
        Decimal volts = decimal_of(peek()->whole, peek()->fraction);
        // The prefix moves the exponent: "1kV" goes from 1 and 0 to 1 and 3, which whole_of turns
        // into 1000. Zero has no digits to move and is left alone.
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

    // Both members are references, so the tokens and the result have to outlive the Reader.
    const std::vector<Token>& t_;
    Reading_Text& out_;
    std::size_t at_ = 0;
};

} // namespace

// After a failure out may already hold a part of the reading, such as the value before a tolerance
// that was refused, so it counts only when the returned string is empty.
std::string read(std::string_view text, Reading_Text& out) {
    std::u32string s = decode_utf8(text);
    const auto blank = [](char32_t c) { return is_space(c) || is_line_break(c); };
    // Line breaks at the ends go too, so a line copied together with its line end is accepted;
    // only a break inside the text is refused further down.
    while (!s.empty() && blank(s.back())) {
        s.pop_back();
    }
    const auto first = std::find_if_not(s.begin(), s.end(), blank);
    s.erase(s.begin(), first);
    if (s.empty()) {
        return "Пусто: нет номинала";
    }
    // The limit applies after trimming and counts characters, not bytes, so Cyrillic text is not
    // cut to half the length.
    if (s.size() > longest_text) {
        return "Слишком длинный текст: номинал пишут одной короткой строкой";
    }
    if (std::any_of(s.begin(), s.end(), is_line_break)) {
        return "Несколько строк: номинал пишут одной строкой";
    }

    const std::vector<Token> tokens = tokens_of(s);
    return Reader(tokens, out).read();
}

} // namespace written
