// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Cost of one decode, against the cost of merely copying its result. Read the ratio of
// BM_Decode_Bands to BM_Copy_Decoded from the same run.

#include "decode_bands.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

struct State {
    Elem_Kind kind;
    int bands;
    std::array<std::int16_t, 5> sel;
};

// A fixed spread over every kind and band count, with selections from a small
// linear-congruential sequence so each run sees the same states.
std::vector<State> spread_of_states(std::size_t count) {
    constexpr std::array<std::pair<Elem_Kind, int>, 8> combos{{
        {Elem_Kind::resistance, 3},
        {Elem_Kind::resistance, 4},
        {Elem_Kind::resistance, 5},
        {Elem_Kind::capacitance, 3},
        {Elem_Kind::capacitance, 4},
        {Elem_Kind::capacitance, 5},
        {Elem_Kind::inductance, 3},
        {Elem_Kind::inductance, 4},
    }};
    std::uint32_t x = 12345;
    const auto next = [&x](std::uint32_t range) {
        x = x * 1664525u + 1013904223u;
        return static_cast<std::int16_t>((x >> 16) % range);
    };
    std::vector<State> states;
    states.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto [kind, bands] = combos[i % combos.size()];
        // Bands 1 and 2 offer digit colours only; band 3 of a five-band resistor is a digit
        // band too, but may hold gold or silver carried over from another band count.
        states.push_back({kind, bands, {next(10), next(10), next(12), next(12), next(12)}});
    }
    return states;
}

const std::vector<State>& states() {
    static const std::vector<State> s = spread_of_states(512);
    return s;
}

void BM_Decode_Bands(benchmark::State& st) {
    const auto& in = states();
    std::size_t i = 0;
    for (auto _ : st) {
        const State& s = in[i];
        Decoded d = Decode_Bands({s.kind, s.bands, s.sel}, ",");
        benchmark::DoNotOptimize(d);
        i = (i + 1) % in.size();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Decode_Bands);

// The same spread through one kind and band count at a time.
void BM_Decode_Bands_Per_Combination(benchmark::State& st) {
    const auto kind = static_cast<Elem_Kind>(st.range(0));
    const int bands = static_cast<int>(st.range(1));
    const auto& in = states();
    std::size_t i = 0;
    for (auto _ : st) {
        Decoded d = Decode_Bands({kind, bands, in[i].sel}, ",");
        benchmark::DoNotOptimize(d);
        i = (i + 1) % in.size();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Decode_Bands_Per_Combination)
    ->ArgNames({"kind", "bands"})
    ->Args({static_cast<int>(Elem_Kind::resistance), 3})
    ->Args({static_cast<int>(Elem_Kind::resistance), 5})
    ->Args({static_cast<int>(Elem_Kind::capacitance), 5})
    ->Args({static_cast<int>(Elem_Kind::inductance), 4});

// Baseline: copying an already decoded result of the same spread, which allocates and
// copies the same six texts a decode has to produce.
void BM_Copy_Decoded(benchmark::State& st) {
    const auto& in = states();
    std::vector<Decoded> decoded;
    decoded.reserve(in.size());
    for (const State& s : in) {
        decoded.push_back(Decode_Bands({s.kind, s.bands, s.sel}, ","));
    }
    std::size_t i = 0;
    for (auto _ : st) {
        Decoded d = decoded[i];
        benchmark::DoNotOptimize(d);
        i = (i + 1) % decoded.size();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Copy_Decoded);

} // namespace
