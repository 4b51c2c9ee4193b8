#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Builds the release preset and measures the program against the toolkit's floor, printing
# one Markdown table of medians and ratios, every pair measured side by side in this run:
#   start-up (exec to map, exec to first full frame), memory and instructions to the first
#   frame of the program and of three floors (the same widgets from the program's table,
#   one label, an empty window), on a private Xvfb;
#   clicks in-process on the offscreen platform, against the same click on the same widgets;
#   one Decode_Bands call, against copying its result.
# BENCH_RUNS sets the start-up runs of each program (default 30, at least 30);
# BENCH_CALLGRIND_RUNS the callgrind runs of each (default 3).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs="${BENCH_RUNS:-30}"
if ! [[ "$runs" =~ ^[0-9]+$ ]] || ((runs < 30)); then
    echo "bench: BENCH_RUNS must be a number of at least 30" >&2
    exit 1
fi
callgrind_runs="${BENCH_CALLGRIND_RUNS:-3}"
if ! [[ "$callgrind_runs" =~ ^[0-9]+$ ]] || ((callgrind_runs < 1)); then
    echo "bench: BENCH_CALLGRIND_RUNS must be a positive number" >&2
    exit 1
fi
build=build/release
jobs="$(nproc)"

bash scripts/setup.sh
cmake --preset release >/dev/null
targets=(colour-bands same-widgets one-label bare-window startup_bench window_bench)
have_decode_bench=false
if compgen -G "bench/decode/*.cpp" >/dev/null; then
    targets+=(decode_bench)
    have_decode_bench=true
fi
cmake --build --preset release -j "$jobs" --target "${targets[@]}" >/dev/null

work="$(mktemp -d)"
# A private X server on a free display (the bus for the run comes with the start-up runs).
source tests/desktop/x_session.sh
cleanup() {
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT
start_x_session --screen 1280x1024x24 --no-bus || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY="$x_display"

failed() {
    echo "bench: the $1 benchmark failed:" >&2
    cat "$work/$1.log" >&2
    exit 1
}

# A private session bus for the run, as on a desktop, gone when the run ends.
with_bus=()
if command -v dbus-run-session >/dev/null; then
    with_bus=(dbus-run-session --)
fi

programs=("$build/app/colour-bands" "$build/bench/baseline/same-widgets"
          "$build/bench/baseline/one-label" "$build/bench/baseline/bare-window")
echo "bench: start-up and memory, $runs runs each on display $DISPLAY" >&2
"${with_bus[@]}" "$build/bench/startup/startup_bench" --runs "$runs" "${programs[@]}" \
    >"$work/startup.tsv" 2>"$work/startup.log" || failed startup
echo "bench: instructions to the first frame, $callgrind_runs callgrind runs each" >&2
mkdir -p "$work/callgrind"
"${with_bus[@]}" "$build/bench/startup/startup_bench" --runs "$callgrind_runs" \
    --callgrind "$work/callgrind" "${programs[@]}" >>"$work/startup.tsv" \
    2>"$work/callgrind.log" || failed callgrind

echo "bench: click handlers, in-process" >&2
# Repetitions of all benchmarks run interleaved in random order, so that a load spike on
# the machine falls on program and baseline alike; the medians are read.
gbench=(--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
        --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true
        --benchmark_format=json)
"$build/bench/window/window_bench" "${gbench[@]}" >"$work/window.json" 2>"$work/window.log" ||
    failed window
if $have_decode_bench; then
    echo "bench: decoder" >&2
    "$build/bench/decode_bench" "${gbench[@]}" \
        --benchmark_filter='^(BM_Decode_Bands|BM_Copy_Decoded)$' >"$work/decode.json" \
        2>"$work/decode.log" || failed decode
else
    echo '{"benchmarks": []}' >"$work/decode.json"
fi

# Median real time in microseconds of one benchmark, "" when it did not run.
median_us() {
    jq -r --arg name "$2" '.benchmarks[]
        | select(.run_name == $name and .aggregate_name == "median")
        | .real_time * ({"ns": 0.001, "us": 1, "ms": 1000, "s": 1000000}[.time_unit])' "$1"
}
startup() { awk -F'\t' -v m="$1" -v c="$2" '$1 == m { print $c }' "$work/startup.tsv"; }

ratio() { # a, b, digits (2 unless given)
    awk -v a="$1" -v b="$2" -v d="${3:-2}" \
        'BEGIN { if (a == "" || b == "" || b == 0) print "–"; else printf "%." d "f", a / b }'
}
fmt() { awk -v v="$1" -v d="$2" 'BEGIN { if (v == "") print "–"; else printf "%." d "f", v }'; }

row() { # what, program, baseline, unit, goal, digits, digits of the ratio (2 unless given)
    local r
    r="$(ratio "$2" "$3" "${7:-2}")"
    printf '| %s | %s %s | %s | %s | %s |\n' "$1" "$(fmt "$2" "$6")" "$4" \
        "$( [[ -n "$3" ]] && echo "$(fmt "$3" "$6") $4" || echo "–")" "$r" "$5"
}

w="$work/window.json"
base_us="$(median_us "$w" BM_Baseline_Click)"
base_paint_us="$(median_us "$w" BM_Baseline_Click_And_Paint)"
# Column 2 is the program, 3 the same widgets, 4 one label, 5 the empty window.
floors=("" "" "" "the same widgets" "one label" "an empty window")
startup_rows() { # metric, what, unit, scale, digits, goal against the same widgets,
    # digits of the ratio
    local column goal
    for column in 3 4 5; do
        goal="–"
        ((column == 3)) && goal="$6"
        row "$2 vs ${floors[$column]}" \
            "$(awk -v v="$(startup "$1" 2)" -v s="$4" 'BEGIN { print v / s }')" \
            "$(awk -v v="$(startup "$1" "$column")" -v s="$4" 'BEGIN { print v / s }')" \
            "$3" "$goal" "$5" "${7:-2}"
    done
}

echo
echo "Measured $(date +%Y-%m-%d) on $(nproc) cores; medians; ratio = program / baseline."
echo
echo "| Measure | Program | Baseline | Ratio | Goal |"
echo "|---|---|---|---|---|"
startup_rows frame_ms "Start-up: exec to first full frame ($runs runs each, by turns)" ms 1 1 "≤ 1.03"
# The instruction counts repeat to 0.1 %, and the goals on them and on memory lie within
# 2 or 3 %: their ratios get a third digit.
startup_rows instructions "Instructions to the first frame (callgrind, $callgrind_runs runs)" M 1000000 2 "≤ 1.02" 3
startup_rows rss_kib "Resident memory 0.5 s after the first frame" MiB 1024 2 "≤ 1.02" 3
startup_rows map_ms "Start-up: exec to window mapped" ms 1 1 "–"
row "Swatch click, mouse press and release to outputs rewritten vs the same click on the same widgets" \
    "$(median_us "$w" BM_Swatch_Click)" "$base_us" µs "≤ 1.3" 1
row "Band-count click 3 ↔ 5, with the repaint Qt does inside a button's click" \
    "$(median_us "$w" BM_Band_Count_Switch)" "$base_us" µs "< 1000 µs" 1
row "Kind click resistance ↔ capacitance, likewise" \
    "$(median_us "$w" BM_Kind_Switch_Resistance_Capacitance)" "$base_us" µs "< 1000 µs" 1
row "Kind click to inductance from five bands, likewise" \
    "$(median_us "$w" BM_Kind_Switch_To_Inductance_From_Five_Bands)" "$base_us" µs "< 1000 µs" 1
row "Paste of a reading that changes kind, band count and colours vs a kind click plus a band-count click" \
    "$(median_us "$w" BM_Paste_Kind_Band_Count_And_Colours)" \
    "$(median_us "$w" BM_Kind_And_Band_Count_Clicks)" µs "≤ 1" 1
row "Decode_Bands per call vs copying its result" \
    "$(median_us "$work/decode.json" BM_Decode_Bands)" \
    "$(median_us "$work/decode.json" BM_Copy_Decoded)" µs "–" 3
echo "| *Where the time goes* | | | | |"
row "Swatch_Click called directly, no mouse event" \
    "$(median_us "$w" BM_Direct_Swatch_Click)" "$base_us" µs "–" 1
row "Click on a label without handler: Qt's delivery alone" \
    "$(median_us "$w" BM_Click_Without_Handler)" "$base_us" µs "–" 1
row "Band-count switch by code, no button repaint" \
    "$(median_us "$w" BM_Direct_Band_Count_Switch)" "$base_us" µs "–" 1
row "Swatch click and the repaint after it vs the same for the click baseline" \
    "$(median_us "$w" BM_Swatch_Click_And_Paint)" "$base_paint_us" µs "< 16 667 µs" 1
row "Repaint of the whole window" "$(median_us "$w" BM_Full_Repaint)" "" µs "–" 1
