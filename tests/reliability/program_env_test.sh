#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Runs the built program in one hostile environment and checks how it ends.
#
#   program_env_test.sh CASE PROGRAM [NAME=VALUE...]
#
# The program always starts from an empty environment: PATH, a fresh HOME and
# XDG_RUNTIME_DIR, the sanitizer settings of the test run, and the NAME=VALUE settings.
# CASE, and what it must come to:
#   no-display        nothing names a display: one line on stderr, status 1
#   dead-display      DISPLAY names a display that no server answers: one line, status 1
#   refused-display   the X server refuses the connection (no authorisation): status 1,
#                     the last line the program's own (libX11 prints the server's reason
#                     itself, before it)
#   unknown-platform  QT_QPA_PLATFORM names no platform plugin: one line, status 1
#   dead-wayland      a Wayland session whose compositor is gone: one line naming
#                     WAYLAND_DISPLAY, status 1
#   unset-displays    displays named wrongly or not at all, each with the variables the
#                     line must name: one line, status 1, no variable shown as empty
#   eight-bit-display an X server whose only screen is 8-bit colour-mapped (PseudoColor),
#                     which Qt cannot paint on: one line naming it, status 1, no warnings
#   bad-scale-factor  on a private X server, QT_SCALE_FACTOR set to what is no scale
#                     factor (negative, zero, no number, not finite): one line naming it,
#                     status 1, for each
#   runs              on a private X server the window opens and a click on Exit ends the
#                     program with status 0, nothing printed
#   server-gone       the X server ends under the open window: Qt's one line, status 1
#   no-files-no-net   as runs, traced by strace: the program starts no other program, writes
#                     no file and opens no network socket (see check_trace for what the
#                     libraries it uses may do)
# In no case a signal (abort, crash), a core file or a hang. KEEP_WORK=1 keeps the
# scratch folder (outputs, trace) for a look afterwards.
set -euo pipefail

case_name=$1 program=$2
shift 2
settings=("$@")
desktop_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/../desktop" && pwd)"
# shellcheck source=../desktop/x_session.sh
source "$desktop_tests/x_session.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/colour-bands-env.XXXXXX")"
mkdir -m 700 "$work/home" "$work/runtime" "$work/cwd"
program_pid=""
cleanup() {
    [[ -z $program_pid ]] || kill -9 "$program_pid" 2>/dev/null || true
    stop_x_session
    [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"
}
trap cleanup EXIT
ulimit -c unlimited 2>/dev/null || true

fail() {
    echo "FAIL ($case_name): $*" >&2
    for output in stdout stderr; do
        if [[ -s $work/$output ]]; then
            echo "--- the program's $output:" >&2
            head -c 4000 "$work/$output" >&2
        fi
    done
    exit 1
}

# Missing tools skip the test on a developer's machine; on CI setup installs them.
require() {
    local missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if ((${#missing[@]})); then
        if [[ -n ${CI:-} ]]; then
            fail "missing ${missing[*]}: scripts/setup.sh installs them"
        fi
        echo "SKIP: missing ${missing[*]} (scripts/setup.sh installs them)" >&2
        exit 77
    fi
}

# A session bus address where none listens: the Qt D-Bus code then finds no bus and
# does not start one of its own, which would outlive the test.
no_bus="unix:path=$work/no-bus"
base_env=(PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
          DBUS_SESSION_BUS_ADDRESS="$no_bus")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [[ -z ${!name:-} ]] || base_env+=("$name=${!name}")
done

# Starts the program in the background: env -i, base settings, then the arguments.
start_program() {
    (cd "$work/cwd" && exec timeout -k 5 60 env -i "${base_env[@]}" "$@" \
        >"$work/stdout" 2>"$work/stderr") &
    program_pid=$!
}

finish_program() {
    status=0
    wait "$program_pid" || status=$?
    program_pid=""
    ((status != 124 && status != 137)) || fail "the program did not end within 60 s"
    ((status < 128)) || fail "the program was ended by signal $((status - 128))"
    if compgen -G "$work/cwd/core*" >/dev/null; then
        fail "the program left a core file"
    fi
}

expect_one_line_and_status_1() {
    local start=$1
    ((status == 1)) || fail "status $status, expected 1"
    [[ ! -s $work/stdout ]] || fail "it printed on stdout"
    local lines
    lines=$(wc -l <"$work/stderr")
    ((lines == 1)) || fail "$lines lines on stderr, expected one"
    [[ $(head -c "${#start}" "$work/stderr") == "$start" ]] ||
        fail "the line does not begin with \"$start\""
    # A variable that is not set is never shown with an empty value.
    ! grep -qE '[A-Z_]+=[,)]' "$work/stderr" || fail "the line names an unset variable"
}

# A display number that nothing uses: no socket, no lock file.
unused_display() {
    local n
    for ((n = 4700 + RANDOM % 4000; ; ++n)); do
        if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
            echo ":$n"
            return
        fi
    done
}

# A private X server on a free display, without a session bus.
x_server_options=()
start_x() {
    require Xvfb xdotool
    start_x_session --screen 800x600x24 --no-bus "${x_server_options[@]}" ||
        fail "no private X server (x_session.py)"
    display=$x_display
}

wait_for_window() {
    for _ in $(seq 600); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Vorna' 2>/dev/null |
            head -n 1) || true
        [[ -z $window ]] || return 0
        kill -0 "$program_pid" 2>/dev/null || {
            finish_program
            fail "the program ended with status $status before its window opened"
        }
        sleep 0.1
    done
    fail "no window within 60 s"
}

# Clicks the Exit button until the program ends: a click that comes before the window
# takes input is lost, and another one is harmless.
click_exit() {
    local x y
    read -r x y < <(/usr/bin/python3 -B "$desktop_tests/layout.py" click-point Exit_Btn)
    for _ in $(seq 10); do
        DISPLAY=$display xdotool mousemove --window "$window" "$x" "$y" click 1
        for _ in $(seq 30); do
            kill -0 "$program_pid" 2>/dev/null || return 0
            sleep 0.1
        done
    done
}

expect_clean_run() {
    ((status == 0)) || fail "status $status after Exit, expected 0"
    [[ ! -s $work/stdout && ! -s $work/stderr ]] || fail "it printed something"
}

# What the traced program did, judged from its system calls. Allowed, and whose it is:
#  - writes under $HOME/.cache/fontconfig: fontconfig's cache of the font folders, written
#    when the system's cache is missing or stale;
#  - mkdir of $XDG_RUNTIME_DIR itself: Qt's standard paths make sure the runtime folder
#    exists (it does: the call fails with EEXIST);
#  - Unix-domain connections to the X server's socket (Qt's xcb platform), to the session
#    bus address (Qt's D-Bus code, for accessibility and the desktop theme) and to nscd's
#    socket (the C library's look-up of the user's name).
# Anything else is the program's own and fails the test.
check_trace() {
    local trace=$work/trace
    local programs
    programs=$(grep -c 'execve(' "$trace" || true)
    ((programs == 1)) || fail "it started other programs: $(grep 'execve(' "$trace" | tail -n +2)"

    local bad
    bad=$(grep -E '\<socket\(' "$trace" | grep -v 'socket(AF_UNIX' || true)
    [[ -z $bad ]] || fail "it opened a socket that is not Unix-domain: $bad"
    bad=$(grep -E '\<(bind|listen|accept4?)\(' "$trace" || true)
    [[ -z $bad ]] || fail "it listens on a socket: $bad"
    local x_socket="/tmp/.X11-unix/X${display#:}"
    bad=$(grep -E '\<connect\(' "$trace" |
        grep -v -F -e "sun_path=@\"$x_socket\"" -e "sun_path=\"$x_socket\"" \
            -e "sun_path=\"$work/no-bus\"" -e 'sun_path="/var/run/nscd/socket"' \
            -e 'sun_path="/run/nscd/socket"' || true)
    [[ -z $bad ]] || fail "it connected somewhere of its own: $bad"

    local writes
    writes=$( (grep -E '\<(open|openat|openat2)\(' "$trace" |
        grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND' || true
    grep -E '\<(creat|mkdir|mkdirat|rmdir|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|lchown|mknod|mknodat|utimes|utimensat)\("' "$trace" || true
    grep -E '\<(mkdirat|renameat|renameat2|unlinkat|linkat|symlinkat|fchmodat|fchownat|mknodat|utimensat)\(AT_FDCWD, "' "$trace" || true) |
        grep -o '"[^"]*"' | tr -d '"' | grep -v -F "$work/home/.cache/fontconfig/" |
        grep -v -x -F "$work/runtime" || true)
    [[ -z $writes ]] || fail "it wrote files of its own: $(sort -u <<<"$writes" | tr '\n' ' ')"

    local left
    left=$(cd "$work" && find home runtime cwd -mindepth 1 \
        -not -path 'home/.cache' -not -path 'home/.cache/fontconfig' \
        -not -path 'home/.cache/fontconfig/*')
    [[ -z $left ]] || fail "it left files behind: $left"
}

case $case_name in
no-display)
    start_program "${settings[@]}" "$program"
    finish_program
    expect_one_line_and_status_1 "colour-bands: no display"
    ;;
dead-display)
    dead=$(unused_display)
    start_program DISPLAY="$dead" "${settings[@]}" "$program"
    finish_program
    expect_one_line_and_status_1 "colour-bands: cannot open a window (DISPLAY=$dead)"
    ;;
refused-display)
    require xauth
    # The server takes only clients that show this cookie; the program has none.
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    xauth -q -f "$work/server-auth" add :0 . "$cookie"
    x_server_options=(--xvfb-option=-auth "--xvfb-option=$work/server-auth")
    start_x
    start_program DISPLAY="$display" "${settings[@]}" "$program"
    finish_program
    expect_one_line_and_status_1 "colour-bands: cannot open a window (DISPLAY=$display)"
    ;;
unknown-platform)
    start_program QT_QPA_PLATFORM=no-such-platform "${settings[@]}" "$program"
    finish_program
    expect_one_line_and_status_1 "colour-bands: cannot open a window"
    ;;
dead-wayland)
    start_program XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$work/runtime/wayland-0" \
        "${settings[@]}" "$program"
    finish_program
    # The line names the Wayland display that could not be reached.
    expect_one_line_and_status_1 \
        "colour-bands: cannot open a window (WAYLAND_DISPLAY=$work/runtime/wayland-0"
    ;;
unset-displays)
    # What is set | what the line names in its brackets. Qt tries Wayland first and then
    # X when WAYLAND_DISPLAY is set.
    while IFS='|' read -r setting named; do
        read -ra variables <<<"$setting"
        start_program "${variables[@]}" "${settings[@]}" "$program"
        finish_program
        expect_one_line_and_status_1 "colour-bands: cannot open a window ($named):"
    done <<'CASES'
WAYLAND_DISPLAY=nope|WAYLAND_DISPLAY=nope
WAYLAND_DISPLAY=nope XDG_SESSION_TYPE=wayland|WAYLAND_DISPLAY=nope
QT_QPA_PLATFORM=xcb|DISPLAY not set
QT_QPA_PLATFORM=wayland|WAYLAND_DISPLAY not set
QT_QPA_PLATFORM=wayland;xcb|WAYLAND_DISPLAY and DISPLAY not set
QT_QPA_PLATFORM=no-such-platform|QT_QPA_PLATFORM=no-such-platform
CASES
    ;;
eight-bit-display)
    x_server_options=(--screen 1024x768x8) # the last --screen is the one that counts
    start_x
    start_program DISPLAY="$display" "${settings[@]}" "$program"
    finish_program
    expect_one_line_and_status_1 "colour-bands: cannot open a window (DISPLAY=$display)"
    grep -q '8-bit' "$work/stderr" || fail "the line does not name the 8-bit screen"
    ;;
bad-scale-factor)
    # Qt 6.4 crashes on a negative factor, fails to paint with zero (which reads as a
    # screen it cannot paint on) and ignores a text that is no number.
    start_x
    while IFS= read -r factor; do
        start_program DISPLAY="$display" QT_SCALE_FACTOR="$factor" "${settings[@]}" "$program"
        finish_program
        expect_one_line_and_status_1 "colour-bands: cannot open a window: QT_SCALE_FACTOR=$factor "
    done <<'CASES'
-1
-0.5
0
-0
0.0
abc
1,5
2x
inf
-inf
nan
1e400
CASES
    ;;
runs)
    start_x
    start_program DISPLAY="$display" "${settings[@]}" "$program"
    wait_for_window
    click_exit
    finish_program
    expect_clean_run
    ;;
server-gone)
    start_x
    start_program DISPLAY="$display" "${settings[@]}" "$program"
    wait_for_window
    kill "$x_server_pid"
    finish_program
    expect_one_line_and_status_1 "The X11 connection broke"
    ;;
no-files-no-net)
    require strace
    start_x
    # The leak check cannot run under ptrace, and is not what this test is about.
    base_env+=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
    start_program DISPLAY="$display" "${settings[@]}" \
        strace -f -qq -s 512 -o "$work/trace" -e trace=%file,%network,%process "$program"
    wait_for_window
    click_exit
    finish_program
    expect_clean_run
    check_trace
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok: $case_name ${settings[*]}"
