// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Writes the fuzzer's seed corpus into the folder given: every hand-worked written reading
// of the core's tests, accepted and refused, from the state it is read from, under the
// Russian symbols and under each other set.

#include "fuzz_input.h"
#include "written_cases.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: written_reading_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int n = 0;
    const auto write = [&](const Reading& current, std::u32string_view text) {
        for (std::size_t s = 0; s < fuzz_input::symbol_sets.size(); ++s) {
            std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
            out << fuzz_input::encoded(fuzz_input::state_byte(current, s), current, text);
        }
    };
    for (const auto& c : written_cases::accepted) {
        write(c.current, c.text);
    }
    for (const auto& c : written_cases::refused) {
        write(c.current, c.text);
    }
    std::ofstream(folder / "stamp") << n << " seeds\n";
    return 0;
}
