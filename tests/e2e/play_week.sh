#!/usr/bin/env bash
# Plays one week in the real program under a virtual X display, with real mouse clicks and key
# presses: a sign, "Klar", a result row, "Rätta", the export and "Avsluta". Then checks the
# files that appeared and, in a screenshot, the colour of the graded coupon lists.
set -euo pipefail

program=$(readlink -f "$1")
for tool in Xvfb xdotool convert import; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

# shellcheck source=../x11session.sh
source "$(dirname "$0")/../x11session.sh"
cd "$work"
start_display

fail() {
    echo "FAIL: $*"
    cat "$work/app.log" 2>/dev/null || true
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/trivane-e2e-failure.png
    exit 1
}

"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(xdotool search --sync --name '^Trivane ver 1.5' | head -1)
[ -n "$window" ] || fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y

# Layout units are 15 to a pixel; click the centre of a rectangle given in units.
click_at() {
    xdotool mousemove $((origin_x + $1 / 15)) $((origin_y + $2 / 15)) click 1
    sleep 0.2
}
# A scroll bar's right arrow: its right end, mid-height, in units (left, top of the bar).
slider_right_arrow() {
    click_at $(($1 + 615 - 75)) $(($2 + 127))
}

# Message boxes have no window manager to focus them: focus by hand and press Return.
close_message() {
    local box
    box=$(xdotool search --sync --onlyvisible --name '^Trivane$' | head -1)
    [ -n "$box" ] || fail "no message box"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
}

# Match 1: from "S1  " one step right to "S X ".
slider_right_arrow 120 2400
click_at $((120 + 727)) $((5880 + 307)) # Klar
stamp=$(date +%y%m%d)
report="Trivane-$stamp.txt"
[ -f "$report" ] || fail "no report $report"
grep -q $'^De s\xe4kra matcherna.valt tecken   1.X  2.1  3.1  4.1  ' "$report" ||
    fail "the report does not show the chosen secure sign"

# Result row: X on match 1 and on matches 9 and 13, which is coupon 9's single row.
for match in 1 9 13; do
    slider_right_arrow 1680 $((2400 + 240 * (match - 1)))
done
click_at $((2640 + 547)) $((6000 + 487)) # Rätta
sleep 0.5
import -window root "$work/graded.png"

# The colour most of a coupon list shows: its background.
list_colour() {
    local left=$((origin_x + (2640 + 360 * ($1 - 1)) / 15 + 2))
    convert "$work/graded.png" -crop "21x200+${left}+$((origin_y + 162))" +repage \
        -format %c histogram:info:- | sort -rn | head -1 | grep -o '#[0-9A-F]\{6\}'
}
[ "$(list_colour 9)" = "#FF0000" ] || fail "coupon 9 is $(list_colour 9), not red"
[ "$(list_colour 10)" = "#FFFF00" ] || fail "coupon 10 is $(list_colour 10), not yellow"
[ "$(list_colour 11)" = "#80FFFF" ] || fail "coupon 11 is $(list_colour 11), not light cyan"
[ "$(list_colour 13)" = "#80FF80" ] || fail "coupon 13 is $(list_colour 13), not light green"

click_at $((3840 + 3727)) $((6000 + 607)) # export
close_message
close_message
m_file="Trivane-SvSpM-$stamp.txt"
e_file="Trivane-SvSpE$stamp.txt"
[ "$(head -n 1 "$m_file" | od -An -c | tr -s " ")" = " S t r y k t i p s e t \\r \\n" ] || fail "$m_file does not start right"
[ "$(grep -c $'\r$' "$m_file")" = 9 ] || fail "$m_file does not have 9 lines"
grep -qx $'M8,X,1,1,1,X2,1,1,1,X2,1,X2,1,1\r' "$m_file" || fail "$m_file misses coupon 1"
[ "$(grep -c $'\r$' "$e_file")" = 17 ] || fail "$e_file does not have 17 lines"
grep -qx $'E,X,1,1,1,1,1,1,1,X,1,1,1,X\r' "$e_file" || fail "$e_file misses coupon 9"

click_at $((120 + 727)) $((6600 + 307)) # Avsluta
for _ in $(seq 50); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
    fail "Avsluta did not end the program"
fi
wait "$app" || fail "the program exited with an error"
app=
echo "PASS: a week played in the real window: report, grading colours, M and E files"
