// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The pasted or typed text is the program's one input from outside. Any text, any state,
// any regional symbols: reading it must end, without a fault the sanitizers see, in either
// one valid line of reason or a state whose bands, decoded and copied, say what the text
// said: the same value in the same kind, its tolerance and its voltage.

#include "band_layout.h"
#include "decode_bands.h"
#include "exact_reading.h"
#include "fuzz_input.h"
#include "parse_reading.h"
#include "reading_texts.h"
#include "utf32_of.h"
#include "utf8_text.h"
#include "written_reading.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const fuzz_input::Input& in, const char* what, const std::string& more) {
    std::fprintf(stderr, "written reading fuzzer: %s\ntext: %s\nstate: kind %d, %d bands\n%s\n",
                 what, utf8_of(in.text).c_str(), static_cast<int>(in.current.kind),
                 in.current.Band_Count, more.c_str());
    std::abort();
}

void check(bool ok, const fuzz_input::Input& in, const char* what, const std::string& more = {}) {
    if (!ok) {
        fail(in, what, more);
    }
}

int own_unit_exponent(Elem_Kind kind) {
    return kind == Elem_Kind::resistance ? 0 : kind == Elem_Kind::inductance ? -6 : -12;
}

// The value the text wrote, in millionths of the kind's own unit (as Exact_Reading holds
// it), worked from what the reader saw; nullopt where it is no whole number of them.
std::optional<std::int64_t> written_nominal(const written::Reading_Text& w, Elem_Kind kind) {
    if (w.value.digits.empty()) {
        return 0;
    }
    int exponent = w.value.exponent - value_exponent;
    if (w.unit || w.letter) {
        exponent += (w.letter ? w.letter->exponent : 0) - own_unit_exponent(kind);
    }
    if (exponent < 0 || w.value.digits.size() + static_cast<std::size_t>(exponent) > 18) {
        return std::nullopt;
    }
    std::int64_t n = std::stoll(w.value.digits);
    for (int i = 0; i < exponent; ++i) {
        n *= 10;
    }
    return n;
}

void check_accepted(const fuzz_input::Input& in, const Reading& r) {
    const Number_Symbols& symbols = *in.symbols;
    check(r.Band_Count >= 3 && r.Band_Count <= (r.kind == Elem_Kind::inductance ? 4 : 5), in,
          "a band count the kind has not");
    // Reached by clicks: every band that changes is offered by its column in the new state.
    for (int band = 1; band <= r.Band_Count; ++band) {
        const Colour_Index now = r.band(band);
        const bool kept = now == in.current.band(band) && r.kind == in.current.kind;
        check(kept || column_offers(r.kind, r.Band_Count, band, now), in,
              "a colour its column does not offer", "band " + std::to_string(band));
    }
    const std::optional<Exact_Reading> exact = exact_reading(r);
    check(exact.has_value(), in, "a state with no value");

    const Outcome<written::Reading_Text> read = written::read(in.text, symbols);
    check(read.ok(), in, "accepted by the parser, refused by the reader", read.reason());
    const written::Reading_Text& w = read.value();
    if (w.unit) {
        const Elem_Kind of_unit = *w.unit == written::Unit::ohm     ? Elem_Kind::resistance
                                  : *w.unit == written::Unit::henry ? Elem_Kind::inductance
                                                                    : Elem_Kind::capacitance;
        check(r.kind == of_unit, in, "another kind than its unit's");
    }
    const std::optional<std::int64_t> nominal = written_nominal(w, r.kind);
    check(nominal && *nominal == exact->nominal, in, "the bands show another value",
          std::to_string(exact->nominal) + " millionths");
    for (const Tolerance t : w.tolerances) {
        check(std::find(exact->tolerances.begin(), exact->tolerances.end(), t) !=
                  exact->tolerances.end(),
              in, "the bands show another tolerance");
    }
    if (w.volts) {
        check(exact->voltage && *exact->voltage == std::to_string(*w.volts) + "v", in,
              "the bands show another voltage");
    }

    // The line the window copies from that state reads back to the same boxes.
    const std::string separator = utf8_of(symbols.decimal);
    const std::string line = reading_line(r, separator);
    check(!line.empty() && is_utf8(line), in, "no copied line", line);
    const Parsed_Reading back = parse_reading(r, utf32_of(line), symbols);
    check(back.ok(), in, "the copied line is refused", line + ": " + back.reason());
    const Decoded shown = Decode_Bands(r, separator);
    const Decoded again = Decode_Bands(back.value(), separator);
    check(back.value().kind == r.kind && back.value().Band_Count == r.Band_Count &&
              again.R_Full == shown.R_Full && again.Result3 == shown.Result3 &&
              again.Result4 == shown.Result4,
          in, "the copied line reads back to other boxes", line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_input::Input in = fuzz_input::decoded(data, size);
    const Parsed_Reading parsed = parse_reading(in.current, in.text, *in.symbols);
    if (parsed.ok()) {
        check_accepted(in, parsed.value());
    } else {
        const std::string& why = parsed.reason();
        check(!why.empty() && why.size() < 400 && is_utf8(why) &&
                  why.find('\n') == std::string::npos,
              in, "a reason that is not one short line of text", why);
    }
    return 0;
}
