// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Prints the tests' reference data as JSON, for the tests written in Python (the ones that
// drive the built program from outside): the colour code, the window's colours and which
// controls each reachable state shows, and where each control lies. With "after NAME...", the state
// after each click on the named controls in turn, from the start.

#include "band_reference.h"
#include "click_reference.h"
#include "colour_reference.h"
#include "layout_reference.h"

#include <cstdio>
#include <string>

namespace {

// Pads with zeros to six digits: 0x004040 becomes "#004040". The mask keeps the text at seven
// characters, which fill the buffer together with the terminating null.
std::string rgb(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

// Whatever is neither resistance nor capacitance comes out as "G", so a further kind would need
// its own branch here.
const char* kind_letter(Elem_Kind kind) {
    return kind == Elem_Kind::resistance ? "R" : kind == Elem_Kind::capacitance ? "C" : "G";
}

// [{"kind": "R", "bands": 5, "selection": [9, 9, 9, 9, 9]}, ...]
int print_states_after(int count, char** clicks) {
    reference::Click_State state;
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        // Each click acts on the state the previous one left, so the order of the arguments
        // matters. The single click Op_G gives kind "G", 4 bands and the selection [9, 9, 9, 10,
        // 9].
        state = reference::after(state, clicks[i]);
        // The separator goes before each entry but the first, as JSON allows no trailing comma.
        // Wrapping it in std::string makes + join texts; two plain literals cannot be added.
        out += std::string(i ? ", " : "") + "{\"kind\": \"" + kind_letter(state.kind) +
               "\", \"bands\": " + std::to_string(state.bands) + ", \"selection\": [";
        for (std::size_t b = 0; b < state.selection.size(); ++b) {
            out += std::string(b ? ", " : "") + std::to_string(state.selection[b]);
        }
        out += "]}";
    }
    out += "]\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The program's name and "after" are skipped, leaving the control names. With "after" alone
    // the count is 0 and the output is an empty array.
    if (argc > 1 && std::string(argv[1]) == "after") {
        return print_states_after(argc - 2, argv + 2);
    }
    using namespace reference;
    std::string out = "{\n  \"colours\": [";
    // An entry's position in the array is its colour index, which the white, gold and silver
    // numbers printed below refer to, so the order must stay that of the table.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        out += std::string(i ? "," : "") + "\n    {\"legend\": \"" +
               std::string(colours[i].legend) + "\", \"rgb\": \"" + rgb(colours[i].rgb) +
               "\", \"grid_row\": " + std::to_string(colours[i].grid_row) + "}";
    }
    // The constants have no names at run time, so each is paired here with its JSON key. A new
    // window colour reaches the output only when it is added to this list.
    const std::pair<const char*, std::uint32_t> window[] = {
        {"background", window_colour::background},
        {"box_grey", window_colour::box_grey},
        {"body_fill", window_colour::body_fill},
        {"body_border", window_colour::body_border},
        {"lead", window_colour::lead},
        {"outline", window_colour::outline},
        {"caption_text", window_colour::caption_text},
        {"heading_text", window_colour::heading_text},
    };
    out += "\n  ],\n  \"white\": " + std::to_string(reference::white) +
           ", \"gold\": " + std::to_string(reference::gold) +
           ", \"silver\": " + std::to_string(reference::silver) + ",\n  \"window_colours\": {";
    for (std::size_t i = 0; i < std::size(window); ++i) {
        out += std::string(i ? ", " : "") + "\"" + window[i].first + "\": \"" +
               rgb(window[i].second) + "\"";
    }
    out += "},\n  \"states\": [";
    for (std::size_t i = 0; i < reachable_states.size(); ++i) {
        const Shown& state = reachable_states[i];
        out += std::string(i ? "," : "") + "\n    {\"kind\": \"" + kind_letter(state.kind) +
               "\", \"bands\": " + std::to_string(state.bands) + ", \"shown\": {";
        // The names become keys of one JSON object, so visibility() must list each control once.
        // The range loop has no index, hence the flag for the separator.
        bool first = true;
        for (const auto& [name, shown] : visibility(state)) {
            out +=
                std::string(first ? "" : ", ") + "\"" + name + "\": " + (shown ? "true" : "false");
            first = false;
        }
        out += "}}";
    }
    out += "\n  ],\n  \"controls\": [";
    bool first_control = true;
    // The four numbers under "twips" are left, top, width and height, in that order; readers have
    // only the position to tell them apart.
    for (const Placed& p : placed_controls()) {
        out += std::string(first_control ? "" : ",") + "\n    {\"name\": \"" + std::string(p.name) +
               "\", \"container\": \"" + std::string(p.container) + "\", \"twips\": [" +
               std::to_string(p.left) + ", " + std::to_string(p.top) + ", " +
               std::to_string(p.width) + ", " + std::to_string(p.height) + "]}";
        first_control = false;
    }
    out += "\n  ]\n}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
