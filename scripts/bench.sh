#!/usr/bin/env bash
# Builds the release preset and measures the program against the toolkit's floor, printing
# one Markdown table of medians and ratios, every pair measured side by side in this run:
#   start-up and memory of the program and of an empty Qt window, on a private Xvfb;
#   clicks in-process on the offscreen platform, against setting six line-edit texts;
#   one Decode_Bands call, against copying its result.
# BENCH_RUNS sets the start-up runs of each program (default 25, at least 20).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs="${BENCH_RUNS:-25}"
if ! [[ "$runs" =~ ^[0-9]+$ ]] || ((runs < 20)); then
    echo "bench: BENCH_RUNS must be a number of at least 20" >&2
    exit 1
fi
build=build/release
jobs="$(nproc)"

bash scripts/setup.sh
cmake --preset release >/dev/null
targets=(colour-bands bare-window startup_bench window_bench)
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
display=$x_display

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

echo "bench: start-up and memory, $runs runs each on display $display" >&2
DISPLAY="$display" "${with_bus[@]}" "$build/bench/startup/startup_bench" --runs "$runs" \
    "$build/app/colour-bands" "$build/bench/baseline/bare-window" >"$work/startup.tsv" \
    2>"$work/startup.log" || failed startup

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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "–"; else printf "%.2f", a / b }'; }
fmt() { awk -v v="$1" -v d="$2" 'BEGIN { if (v == "") print "–"; else printf "%." d "f", v }'; }

row() { # what, program, baseline, unit, goal, digits
    local r
    r="$(ratio "$2" "$3")"
    printf '| %s | %s %s | %s | %s | %s |\n' "$1" "$(fmt "$2" "$6")" "$4" \
        "$( [[ -n "$3" ]] && echo "$(fmt "$3" "$6") $4" || echo "–")" "$r" "$5"
}

w="$work/window.json"
base_us="$(median_us "$w" BM_Baseline_Six_Line_Edit_Texts)"
base_paint_us="$(median_us "$w" BM_Baseline_Six_Line_Edit_Texts_And_Paint)"
rss_p="$(startup rss_kib 2)"
rss_b="$(startup rss_kib 3)"

echo
echo "Measured $(date +%Y-%m-%d) on $(nproc) cores; medians; ratio = program / baseline."
echo
echo "| Measure | Program | Baseline | Ratio | Goal |"
echo "|---|---|---|---|---|"
row "Start-up: exec to window mapped ($runs runs each, alternating) vs empty Qt window" \
    "$(startup startup_ms 2)" "$(startup startup_ms 3)" ms "≤ 1.15" 1
row "Resident memory 0.5 s after mapping vs empty Qt window" \
    "$(awk -v k="$rss_p" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$rss_b" 'BEGIN { print k / 1024 }')" MiB "≤ 1.10" 1
row "Swatch click, mouse press and release to outputs rewritten vs six line-edit texts" \
    "$(median_us "$w" BM_Swatch_Click)" "$base_us" µs "≤ 2" 1
row "Band-count click 3 ↔ 5, with the repaint Qt does inside a button's click" \
    "$(median_us "$w" BM_Band_Count_Switch)" "" µs "≪ 1000 µs" 1
row "Kind click resistance ↔ capacitance, likewise" \
    "$(median_us "$w" BM_Kind_Switch_Resistance_Capacitance)" "" µs "≪ 1000 µs" 1
row "Kind click to inductance from five bands, likewise" \
    "$(median_us "$w" BM_Kind_Switch_To_Inductance_From_Five_Bands)" "" µs "≪ 1000 µs" 1
row "Decode_Bands per call vs copying its result" \
    "$(median_us "$work/decode.json" BM_Decode_Bands)" \
    "$(median_us "$work/decode.json" BM_Copy_Decoded)" µs "–" 3
echo "| *Where the time goes* | | | | |"
row "Swatch_Click called directly, no mouse event" \
    "$(median_us "$w" BM_Direct_Swatch_Click)" "$base_us" µs "–" 1
row "Click on a label without handler: Qt's delivery alone" \
    "$(median_us "$w" BM_Click_Without_Handler)" "$base_us" µs "–" 1
row "Band-count switch by code, no button repaint" \
    "$(median_us "$w" BM_Direct_Band_Count_Switch)" "" µs "–" 1
row "Swatch click and the repaint after it vs six texts and their repaint" \
    "$(median_us "$w" BM_Swatch_Click_And_Paint)" "$base_paint_us" µs "< 16 667 µs" 1
row "Repaint of the whole window" "$(median_us "$w" BM_Full_Repaint)" "" µs "–" 1
