# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# The bash side of x_session.py, to be sourced: a private X session for a shell script.
#
#   start_x_session [--screen WxHxD] [--no-bus] [--xvfb-option ARG]...
#       opens one and sets x_display, x_server_pid and, with a bus, x_bus_address;
#       returns non-zero when it could not
#   stop_x_session
#       closes it, with everything it started; call it from the script's EXIT trap
x_session_py="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/x_session.py"

start_x_session() {
    x_display="" x_server_pid="" x_bus_address=""
    coproc X_SESSION { exec /usr/bin/python3 -B "$x_session_py" serve "$@"; }
    local line output=${X_SESSION[0]}
    while IFS= read -r line <&"$output"; do
        case $line in
        DISPLAY=*) x_display=${line#*=} ;;
        XVFB_PID=*) x_server_pid=${line#*=} ;;
        DBUS_SESSION_BUS_ADDRESS=*) x_bus_address=${line#*=} ;;
        ready) return 0 ;;
        esac
    done
    return 1
}

stop_x_session() {
    [[ -n ${X_SESSION_PID:-} ]] || return 0
    local pid=$X_SESSION_PID input=${X_SESSION[1]:-}
    # The end of its input tells the session to close.
    [[ -z $input ]] || exec {input}>&-
    wait "$pid" 2>/dev/null || true
}
