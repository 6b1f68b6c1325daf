# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the real program on a virtual X display. Gives a scratch
# folder $work, with the program's settings and its season in it rather than in the user's,
# starts Xvfb on a free display (exported as DISPLAY) and, on exit, stops the program in $app
# and the display and removes the scratch folder.
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    # Waited for, so that its display number is free again before the next test asks.
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_display() {
    exec 3<> <(:)
    # -noreset: without it the server resets when its last client goes, and a program
    # started in that moment finds no display.
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    local display
    read -r -t 20 display <&3
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    # Ready means a client gets in, not only that the server said its number.
    local tries=0
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        if [ $((tries += 1)) -gt 100 ]; then
            echo "FAIL: no client can connect to Xvfb on $DISPLAY"
            cat "$work/xvfb.log"
            exit 1
        fi
        sleep 0.1
    done
}
